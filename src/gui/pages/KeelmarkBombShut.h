// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The Hull/Shuttle/Crew page: hull boxes, crew and boarding parties, shuttle bays and
/// administrative shuttles, and the four fighter bays. It shows the total crew, which
/// counts deck crews and boarding parties as half a unit each, and keeps it current
/// while the crew is typed.
class KeelmarkBombShut : public CShipPage {
    Q_OBJECT
public:
    /// Control ids of the page.
    enum ControlId {
        kForwardHull = 1206,
        kCenterHull = 1209,
        kAftHull = 1213,
        kCargo = 1218,
        kBarracks = 1221,
        kArmor = 1203,
        kExcessDamage = 1259,
        kRegularCrew = 1023,
        kMinimumCrew = 1027,
        kDeckCrew = 1029,
        kTotalCrew = 1067,
        kBoardingBase = 1025,
        kBoardingMax = 1026,
        kShuttleBaySize = 1169,
        kShuttleLaunchRate = 1171,
        kAdminShuttlesBase = 1173,
        kAdminShuttlesMax = 1175,
        kFighterBay1 = 1189,
        kFighterBay1Type = 1422,
        kFighterBay2 = 1191,
        kFighterBay2Type = 1425,
        kFighterBay3 = 1194,
        kFighterBay3Type = 1427,
        kFighterBay4 = 1197,
        kFighterBay4Type = 1429,
    };

    explicit KeelmarkBombShut(PageHost& host, QWidget* parent = nullptr);

    /// Writes the fields, settles the total crew against the stored one and writes it.
    void CommitRecord(ShipRecord& record) override;

protected:
    void FieldChanged(int id) override;

private:
    QWidget* BuildHull();
    QWidget* BuildCrew();
    QWidget* BuildBoardingParties();
    QWidget* BuildShuttles();
    QWidget* BuildFighterBays();
};

} // namespace keelmark::gui
