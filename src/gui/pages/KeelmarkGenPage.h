// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CShipPage.h"

class QLabel;
class QPushButton;

namespace keelmark::gui {

class CColorCellButton;

/// The General page: hull, special role, balance, cost, years of availability, refits,
/// the interface name ("UI") with its two pictures and hard-point counts, and the model
/// file ("Geometry"). It also shows the ship's point value, read-only.
///
/// The interface pictures follow the UI field: every load shows those of the stored
/// name, and a name chosen or typed in the UI list shows its own at once.
class KeelmarkGenPage : public CShipPage {
    Q_OBJECT
public:
    explicit KeelmarkGenPage(PageHost& host, QWidget* parent = nullptr);

    /// Control ids of the page.
    enum ControlId {
        kHullList = 1003,
        kSpecialRoleList = 1005,
        kBalance = 1214,
        kBpv = 1004,
        kShipCost = 1274,
        kYearFirst = 1006,
        kYearLast = 1008,
        kRefitBaseClass = 1222,
        kRefits = 1219,
        kInterfaceList = 1270,
        kGeometry = 1281,
        kBrowse = 1284,
        kNormalPicture = 1071,
        kAlternatePicture = 1069,
        kHeavyCount = 1372,
        kWeaponCount = 1373,
        kSpecialCount = 1375,
        kHint = 1514,
    };

    void LoadRecord(const ShipRecord& record) override;
    void ClearFields() override;

    /// Shows the interface pictures and hard-point counts of interface `name`. Without
    /// hard-point layouts the pictures are hidden and the counts keep their texts.
    void UpdateShipPicture(const QString& name);
    /// Shows or hides the hint that asks for a file.
    void SetHintVisible(bool visible);

private:
    QWidget* BuildGeneral();
    QWidget* BuildYears();
    QWidget* BuildRefits();
    QWidget* BuildInterface();
    QWidget* BuildGeometry();
    CColorCellButton* MakeCountCell(int id, const QString& caption, const QColor& background,
                                    const QString& accessibleName);

    /// The user picked an item of the UI list (with the mouse, the arrow keys or by
    /// typing its beginning).
    void OnInterfaceChosen();
    /// "Browse": choose the model file.
    void OnBrowse();

    QLabel* m_normalPicture = nullptr;
    QLabel* m_alternatePicture = nullptr;
    CColorCellButton* m_heavyCount = nullptr;
    CColorCellButton* m_weaponCount = nullptr;
    CColorCellButton* m_specialCount = nullptr;
    QLabel* m_hint = nullptr;
};

} // namespace keelmark::gui
