// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CWeaponEditDialogBase.h"

namespace keelmark::gui {

class CFWeaponArc;
class CFWeaponNumber;
class CFWeaponType;

/// The fighter's weapon edit dialog: the ship dialog's twin for the five slots of a
/// fighter, with its own type, arc and "Num / Shots" pages, the slot's shots in the
/// "Current" box beside the number, and one picture of the fighter (no hard-point
/// switches). The check of an incomplete slot asks for the shots too while the slot's
/// type has shots.
class CFWeaponEditDialog : public CWeaponEditDialogBase {
    Q_OBJECT
public:
    enum ControlId {
        kShotsText = 1365,
        kSlotLabel = 1492,
        kNumberText = 1493,
        kTypeText = 1494,
        kArcText = 1495,
        kTabPlaceholder = 1498,
    };

    /// Size of the dialog in dialog units.
    static constexpr int kWidthUnits = 367;
    static constexpr int kHeightUnits = 332;

    explicit CFWeaponEditDialog(LayoutSource& host, QWidget* parent = nullptr);

    /// Shows slot `slotNumber` (from 1) with its texts on every page and the type's
    /// description.
    void LoadWeapon(int slotNumber, const QString& number, const QString& type, const QString& arc,
                    const QString& shots);
    /// Whether the slot's type has shots: enables the shots buttons and makes the check
    /// ask for the shots.
    void SetShotsEnabled(bool enabled);
    /// Shows the fighter picture of interface `name` (its "1" picture without hard
    /// points); hidden while no hard-point layouts are loaded.
    void LoadPictures(const QString& name);

    QString TypeCode() const override;
    QString ArcCode() const override;
    QString NumberText() const override;
    QString ShotsText() const override;

    CFWeaponType* TypePage() const { return m_typePage; }
    CFWeaponArc* ArcPage() const { return m_arcPage; }
    CFWeaponNumber* NumberPage() const { return m_numberPage; }

private:
    void PlaceControls();

    CFWeaponType* m_typePage = nullptr;
    CFWeaponArc* m_arcPage = nullptr;
    CFWeaponNumber* m_numberPage = nullptr;
};

} // namespace keelmark::gui
