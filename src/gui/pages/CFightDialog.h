// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CWeaponSlotPage.h"

class QLabel;

namespace keelmark::gui {

class CFWeaponEditDialog;

/// The fighter General page: the fighter's systems (speed, damage, size, point value,
/// years, ECM, ECCM, ground attack bonus, carrier size, ADD 6), its interface name ("UI")
/// with its picture, its model file ("Geometry"), and its five weapon slots as a grid of
/// colour cells (number, type, arc and shots), edited through the fighter weapon edit
/// dialog.
///
/// The UI list takes only its listed names: typing into it puts the selected entry back
/// (or empties it when none is selected). A fighter's point value is its own column, typed
/// like any other; the program computes none.
class CFightDialog : public CWeaponSlotPage {
    Q_OBJECT
public:
    explicit CFightDialog(PageHost& host, QWidget* parent = nullptr);

    /// Control ids of the page.
    enum ControlId {
        kSpeed = 1053,
        kDamage = 1387,
        kAdd6 = 1388,
        kGaBonus = 1389,
        kEcm = 1390,
        kEccm = 1391,
        kBpv = 1392,
        kCarrierSize = 1393,
        kYearFirst = 1394,
        kYearLast = 1395,
        kSize = 1396,
        kInterfaceList = 1397,
        kGeometry = 1398,
        kBrowse = 1399,
        kPicture = 1069,
    };

    /// Loads the fighter; an open weapon edit dialog shows its slot 1.
    void LoadRecord(const ShipRecord& record) override;
    /// Writes the slots, then the fields.
    void CommitRecord(ShipRecord& record) override;
    void ClearFields() override;

    /// Shows the fighter's interface picture (the "-a" archive of `name`); hidden while no
    /// hard-point layouts are loaded.
    void UpdateFighterPicture(const QString& name);

    /// The open weapon edit dialog, or nullptr.
    CFWeaponEditDialog* WeaponEditor() const;

protected:
    const FieldLimit* FindLimit(int id) const override;

    CWeaponEditDialogBase* CreateEditor() override;
    void LoadEditorSlot(CWeaponEditDialogBase& editor, int slot) override;
    bool TypeHasShots(const QString& type) const override;

private:
    void BindFields();
    void SetTabOrder();
    QWidget* BuildSystems();
    QWidget* BuildInterface();
    QWidget* BuildGeometry();
    /// The user picked a UI name from the list: shows its picture.
    void OnInterfaceEdited();
    void OnBrowse();

    QLabel* m_picture = nullptr;
};

} // namespace keelmark::gui
