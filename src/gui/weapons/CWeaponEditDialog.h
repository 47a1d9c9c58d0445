// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CWeaponEditDialogBase.h"

#include <QImage>

namespace keelmark::gui {

class CMyBitmapButton;
class CWeaponArc;
class CWeaponNumber;
class CWeaponType;

/// The ship's weapon edit dialog: the type, arc and number pages, the slot in the
/// "Current" box, the type's description and the ship's interface picture, with or
/// without its hard points as the two switches (and the "WeaponWindow"/"WeaponUI"
/// setting) choose.
class CWeaponEditDialog : public CWeaponEditDialogBase {
    Q_OBJECT
public:
    enum ControlId {
        kSlotLabel = 1088,
        kNumberText = 1090,
        kTypeText = 1092,
        kArcText = 1094,
        kShowHardpoints = 1349,
        kHideHardpoints = 1351,
        kTabPlaceholder = 1497,
    };

    /// Size of the dialog in dialog units.
    static constexpr int kWidthUnits = 417;
    static constexpr int kHeightUnits = 332;

    explicit CWeaponEditDialog(LayoutSource& host, QWidget* parent = nullptr);

    /// Shows slot `slotNumber` (from 1) with its texts on every page and the type's
    /// description. The arc page clears (and reports) an arc the type cannot take.
    void LoadWeapon(int slotNumber, const QString& number, const QString& type, const QString& arc);
    /// Loads the ship pictures of interface `name`; the picture is hidden while no
    /// hard-point layouts are loaded.
    void LoadPictures(const QString& name);

    QString TypeCode() const override;
    QString ArcCode() const override;
    QString NumberText() const override;

    CWeaponType* TypePage() const { return m_typePage; }
    CWeaponArc* ArcPage() const { return m_arcPage; }
    CWeaponNumber* NumberPage() const { return m_numberPage; }
    bool HardpointsShown() const { return m_hardpointsShown; }

private:
    void BuildSwitches();
    void PlaceControls();
    void SetHardpointsShown(bool shown);
    void ShowPictures();

    CWeaponType* m_typePage = nullptr;
    CWeaponArc* m_arcPage = nullptr;
    CWeaponNumber* m_numberPage = nullptr;
    CMyBitmapButton* m_showSwitch = nullptr;
    CMyBitmapButton* m_hideSwitch = nullptr;
    QWidget* m_uiBox = nullptr;
    QImage m_normalPicture;
    QImage m_alternatePicture;
    bool m_hardpointsShown = true;
};

} // namespace keelmark::gui
