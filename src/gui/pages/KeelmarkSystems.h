// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The Power / Systems page: engines, hull systems, movement, defences, sensors and
/// shields. It keeps the shield total current while a shield is typed and stores it
/// when the ship is committed.
class KeelmarkSystems : public CShipPage {
    Q_OBJECT
public:
    /// Control ids of the page.
    enum ControlId {
        kRightLeftWarp = 1227,
        kCenterWarp = 1229,
        kImpulse = 1231,
        kApr = 1233,
        kBattery = 1054,
        kBridge = 1235,
        kLab = 1239,
        kSecurity = 1237,
        kTransporters = 1241,
        kTractors = 1243,
        kMechTractors = 1245,
        kSizeClass = 1010,
        kTurnMode = 1013,
        kMoveCost = 1015,
        kAcceleration = 1272,
        kStealth = 1021,
        kHetNimble = 1017,
        kHetBreakdown = 1019,
        kCloakCost = 1287,
        kAdd6 = 1264,
        kAdd12 = 1267,
        kExplosion = 1210,
        kSensors = 1249,
        kSpecialSensors = 1247,
        kScanners = 1252,
        kRepair = 1224,
        kDamageControl = 1255,
        kProbes = 1216,
        kShield1 = 1192,
        kShield2And6 = 1195,
        kShield3And5 = 1198,
        kShield4 = 1200,
        kShieldTotal = 1065,
    };

    explicit KeelmarkSystems(PageHost& host, QWidget* parent = nullptr);

    /// Shows the stored shield total as it stands, whatever the shields give.
    void LoadRecord(const ShipRecord& record) override;
    /// Writes the fields; the shield total is written only when a shield was edited
    /// since the ship was shown (a total nobody changed stays as stored).
    void CommitRecord(ShipRecord& record) override;
    void ClearFields() override;

protected:
    void FieldChanged(int id) override;

private:
    void BuildEngines(QGridLayout& page);
    void BuildHullSystems(QGridLayout& page);
    void BuildMovement(QGridLayout& page);
    void BuildDefensive(QGridLayout& page);
    void BuildSystems(QGridLayout& page);
    void BuildShields(QGridLayout& page);
    QLabel* ShieldTotalBox();
    /// The shield total of the shield fields as they are now; empty when all are empty.
    QString ShieldTotal() const;
    /// The total that a commit writes for the shields as they are now: their sum, or the
    /// stored total when all four are empty (the column is then left alone).
    QString TotalToWrite() const;

    /// Column 24 as the ship was shown.
    QString m_storedTotal;
};

} // namespace keelmark::gui
