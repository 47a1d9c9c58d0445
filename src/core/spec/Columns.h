// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace keelmark {

/// The columns of a ship row, by meaning. Every part of the program that reads or
/// writes a column uses these names; the labels are in ColumnLabel().
namespace col {

inline constexpr int kRace = 0;
inline constexpr int kHull = 1;
inline constexpr int kClass = 2;
inline constexpr int kClassType = 3;  ///< stored in version 5 files only
inline constexpr int kBpv = 4;
inline constexpr int kSpecialRole = 5;
inline constexpr int kYearFirst = 6;
inline constexpr int kYearLast = 7;
inline constexpr int kSizeClass = 8;
inline constexpr int kTurnMode = 9;
inline constexpr int kMoveCost = 10;
inline constexpr int kHetNimble = 11;
inline constexpr int kHetBreakdown = 12;
inline constexpr int kStealth = 13;
inline constexpr int kCrewRegular = 14;
inline constexpr int kBoardingBase = 15;
inline constexpr int kBoardingMax = 16;
inline constexpr int kCrewDeck = 17;
inline constexpr int kTotalCrew = 18;  ///< derived from regular, deck and boarding crews
inline constexpr int kCrewMinimum = 19;
inline constexpr int kShield1 = 20;
inline constexpr int kShield2And6 = 21;
inline constexpr int kShield3And5 = 22;
inline constexpr int kShield4 = 23;
inline constexpr int kShieldTotal = 24;  ///< derived from the four shields
inline constexpr int kCloakCost = 25;
inline constexpr int kFirstSlot = 26;  ///< slot 1's number; see SlotNumColumn()
inline constexpr int kLastSlotColumn = 100;
inline constexpr int kProbes = 101;
inline constexpr int kTBombsBase = 102;
inline constexpr int kTBombsMax = 103;
inline constexpr int kNuclearMineBase = 104;
inline constexpr int kNuclearMineMax = 105;
inline constexpr int kDroneControl = 107;  ///< stored in version 5 files only
inline constexpr int kAdd6 = 108;
inline constexpr int kAdd12 = 109;
inline constexpr int kShuttleBaySize = 110;
inline constexpr int kShuttleLaunchRate = 111;
inline constexpr int kAdminShuttlesBase = 112;
inline constexpr int kAdminShuttlesMax = 113;
inline constexpr int kFighterBay1 = 121;
inline constexpr int kFighterBay1Type = 122;  ///< bay n's type: kFighterBay1Type + 2 (n - 1)
inline constexpr int kFighterBay2 = 123;
inline constexpr int kFighterBay2Type = 124;
inline constexpr int kFighterBay3 = 125;
inline constexpr int kFighterBay3Type = 126;
inline constexpr int kFighterBay4 = 127;
inline constexpr int kFighterBay4Type = 128;
inline constexpr int kArmor = 129;
inline constexpr int kForwardHull = 130;
inline constexpr int kCenterHull = 131;
inline constexpr int kAftHull = 132;
inline constexpr int kCargo = 133;
inline constexpr int kBarracks = 134;
inline constexpr int kRepair = 135;
inline constexpr int kRightLeftWarp = 136;
inline constexpr int kCenterWarp = 137;
inline constexpr int kImpulse = 138;
inline constexpr int kApr = 139;
inline constexpr int kBattery = 140;
inline constexpr int kBridge = 141;
inline constexpr int kSecurity = 142;
inline constexpr int kLab = 143;
inline constexpr int kTransporters = 144;
inline constexpr int kTractors = 145;
inline constexpr int kMechTractors = 146;
inline constexpr int kSpecialSensors = 147;
inline constexpr int kSensors = 148;
inline constexpr int kScanners = 149;
inline constexpr int kExplosion = 150;
inline constexpr int kAcceleration = 151;
inline constexpr int kDamageControl = 152;
inline constexpr int kExcessDamage = 153;
inline constexpr int kShipCost = 154;
inline constexpr int kRefitBaseClass = 155;
inline constexpr int kGeometry = 157;
inline constexpr int kInterface = 158;  ///< the "UI" name: pictures and hard-point layout
inline constexpr int kFullName = 159;
inline constexpr int kRefits = 160;
inline constexpr int kBalance = 161;  ///< not stored in version 1 and 2 files
inline constexpr int kRemainder = 162;  ///< the rest of the row; holds the comment
inline constexpr int kLastStored = kBalance;  ///< the last column before the remainder

/// Columns that only files of format versions 1 to 4 store and that no page shows; they
/// are carried through unchanged.
inline constexpr int kOlderFormat106 = 106;
inline constexpr int kOlderFormat114 = 114;
inline constexpr int kOlderFormat120 = 120;  ///< 114 to 120 are one run
inline constexpr int kOlderFormat156 = 156;
constexpr bool IsOlderFormatColumn(int column)
{
    return column == kOlderFormat106 || (column >= kOlderFormat114 && column <= kOlderFormat120)
        || column == kOlderFormat156;
}

inline constexpr int kSlotCount = 25;

/// The number, type and arc columns of weapon slot `slot` (1 to 25).
constexpr int SlotNumColumn(int slot) { return kFirstSlot + 3 * (slot - 1); }
constexpr int SlotTypeColumn(int slot) { return SlotNumColumn(slot) + 1; }
constexpr int SlotArcColumn(int slot) { return SlotNumColumn(slot) + 2; }

/// The bay and type columns of fighter bay `bay` (1 to 4).
constexpr int FighterBayColumn(int bay) { return kFighterBay1 + 2 * (bay - 1); }
constexpr int FighterBayTypeColumn(int bay) { return FighterBayColumn(bay) + 1; }

} // namespace col

/// The columns of a fighter row (format version 6).
namespace fcol {

inline constexpr int kRace = 0;
inline constexpr int kClass = 1;
inline constexpr int kSpeed = 2;
inline constexpr int kFirstSlot = 3;  ///< slot 1's number; see SlotNumColumn()
inline constexpr int kDamage = 23;
inline constexpr int kAdd6 = 24;
inline constexpr int kGaBonus = 25;
inline constexpr int kEcm = 26;
inline constexpr int kEccm = 27;
inline constexpr int kBpv = 28;
inline constexpr int kCarrierSize = 29;
inline constexpr int kYearFirst = 30;
inline constexpr int kYearLast = 31;
inline constexpr int kSize = 32;
inline constexpr int kInterface = 33;
inline constexpr int kGeometry = 34;
inline constexpr int kFullName = 35;
inline constexpr int kComment = 36;  ///< the last stored column; holds the comment
inline constexpr int kRemainder = 162;

inline constexpr int kSlotCount = 5;

/// The number, type, arc and shots columns of fighter weapon slot `slot` (1 to 5).
constexpr int SlotNumColumn(int slot) { return kFirstSlot + 4 * (slot - 1); }
constexpr int SlotTypeColumn(int slot) { return SlotNumColumn(slot) + 1; }
constexpr int SlotArcColumn(int slot) { return SlotNumColumn(slot) + 2; }
constexpr int SlotShotsColumn(int slot) { return SlotNumColumn(slot) + 3; }

} // namespace fcol

/// The label of a ship column as a modder reads it on the pages, with its group in front
/// ("Shields / Shield 1", "Slot 7 Type"); columns no page shows get a plain description
/// ("Column 106 (older formats)").
std::string_view ShipColumnLabel(int column);

/// The label of a fighter column ("Speed", "Slot 2 Shots").
std::string_view FighterColumnLabel(int column);

/// The label of a column of either file kind.
inline std::string_view ColumnLabel(int column, bool fighterFile)
{
    return fighterFile ? FighterColumnLabel(column) : ShipColumnLabel(column);
}

} // namespace keelmark
