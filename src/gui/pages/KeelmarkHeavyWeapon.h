// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CWeaponSlotPage.h"

namespace keelmark::gui {

class CWeaponEditDialog;

/// The Weapons page: the ship's 25 weapon hard points as a grid of colour cells (number,
/// type and arc of each slot), coloured by the hard-point layout of the ship's interface,
/// and the heavy weapon counts (T-bombs, nuclear mines, drone control). The cells are
/// edited through the weapon edit dialog.
class KeelmarkHeavyWeapon : public CWeaponSlotPage {
    Q_OBJECT
public:
    /// Control ids of the heavy weapon fields.
    enum ControlId {
        kTBombsBase = 1202,
        kTBombsMax = 1205,
        kNuclearMineBase = 1208,
        kNuclearMineMax = 1212,
        kDroneControl = 1421,
    };

    explicit KeelmarkHeavyWeapon(PageHost& host, QWidget* parent = nullptr);

    void LoadRecord(const ShipRecord& record) override;
    void CommitRecord(ShipRecord& record) override;
    void ClearFields() override;

    /// The interface name of the shown ship, which selects the layout and the pictures.
    const QString& InterfaceName() const { return m_interfaceName; }
    /// The open weapon edit dialog, or nullptr.
    CWeaponEditDialog* WeaponEditor() const;

    /// The template ids of slot `slot`'s (1 to 25) Num, Type and Arc cells.
    static int NumberCellId(int slot);
    static int TypeCellId(int slot);
    static int ArcCellId(int slot);

protected:
    CWeaponEditDialogBase* CreateEditor() override;
    void LoadEditorSlot(CWeaponEditDialogBase& editor, int slot) override;
    /// A drone rack or ADD keeps only a reload, a direct-fire weapon anything but one, and
    /// no weapon no arc.
    void FitArcToType(Slot& slot) const override;

private:
    QWidget* BuildHeavyWeapons();
    void ColorCells();

    QString m_interfaceName;
};

} // namespace keelmark::gui
