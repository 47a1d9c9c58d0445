// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/Columns.h"

#include "spec/ShipRecord.h"

#include <array>
#include <string>
#include <utility>

namespace keelmark {

namespace {

using Labels = std::array<std::string, kColumnCount>;

/// Labels of the ship columns a page edits; the slots are added by ShipLabels().
constexpr std::pair<int, const char*> kShipLabels[] = {
    {col::kRace, "Race"},
    {col::kHull, "General / Hull"},
    {col::kClass, "Class"},
    {col::kClassType, "Class Type"},
    {col::kBpv, "General / BPV"},
    {col::kSpecialRole, "General / Special Role"},
    {col::kYearFirst, "Year Available / First"},
    {col::kYearLast, "Year Available / Last"},
    {col::kSizeClass, "Movement / Size Class"},
    {col::kTurnMode, "Movement / Turn Mode"},
    {col::kMoveCost, "Movement / Move Cost"},
    {col::kHetNimble, "Movement / HET+2/Nimble"},
    {col::kHetBreakdown, "Movement / HET Breakdown"},
    {col::kStealth, "Movement / Stealth (+ECM)"},
    {col::kCrewRegular, "Crew / Regular"},
    {col::kBoardingBase, "Boarding Parties / Base"},
    {col::kBoardingMax, "Boarding Parties / Max"},
    {col::kCrewDeck, "Crew / Deck"},
    {col::kTotalCrew, "Crew / Total Crew"},
    {col::kCrewMinimum, "Crew / Minimum"},
    {col::kShield1, "Shields / Shield 1"},
    {col::kShield2And6, "Shields / Shield 2 And 6"},
    {col::kShield3And5, "Shields / Shield 3 And 5"},
    {col::kShield4, "Shields / Shield 4"},
    {col::kShieldTotal, "Shields / Shield Total"},
    {col::kCloakCost, "Defensive / Cloak Cost"},
    {col::kProbes, "Systems / Probes"},
    {col::kTBombsBase, "T Bombs / Base"},
    {col::kTBombsMax, "T Bombs / Max"},
    {col::kNuclearMineBase, "Nuclear Mine / Base"},
    {col::kNuclearMineMax, "Nuclear Mine / Max"},
    {col::kDroneControl, "Drone Control"},
    {col::kAdd6, "Defensive / ADD_6"},
    {col::kAdd12, "Defensive / ADD_12"},
    {col::kShuttleBaySize, "Shuttle Bays / Bay Size"},
    {col::kShuttleLaunchRate, "Shuttle Bays / Launch Rate"},
    {col::kAdminShuttlesBase, "General Shuttle / Base"},
    {col::kAdminShuttlesMax, "General Shuttle / Max"},
    {col::kFighterBay1, "Fighter Bay 1 / Bay"},
    {col::kFighterBay1Type, "Fighter Bay 1 / Type"},
    {col::kFighterBay2, "Fighter Bay 2 / Bay"},
    {col::kFighterBay2Type, "Fighter Bay 2 / Type"},
    {col::kFighterBay3, "Fighter Bay 3 / Bay"},
    {col::kFighterBay3Type, "Fighter Bay 3 / Type"},
    {col::kFighterBay4, "Fighter Bay 4 / Bay"},
    {col::kFighterBay4Type, "Fighter Bay 4 / Type"},
    {col::kArmor, "Hull / Armor"},
    {col::kForwardHull, "Hull / Forward Hull"},
    {col::kCenterHull, "Hull / Center Hull"},
    {col::kAftHull, "Hull / Aft Hull"},
    {col::kCargo, "Hull / Cargo"},
    {col::kBarracks, "Hull / Barracks"},
    {col::kRepair, "Systems / Repair"},
    {col::kRightLeftWarp, "Engines / R/L Warp"},
    {col::kCenterWarp, "Engines / Center Warp"},
    {col::kImpulse, "Engines / Impulse"},
    {col::kApr, "Engines / APR"},
    {col::kBattery, "Engines / Battery"},
    {col::kBridge, "Hull Systems / Bridge"},
    {col::kSecurity, "Hull Systems / Security"},
    {col::kLab, "Hull Systems / Lab"},
    {col::kTransporters, "Hull Systems / Transporters"},
    {col::kTractors, "Hull Systems / Tractors"},
    {col::kMechTractors, "Hull Systems / Mech Tractors"},
    {col::kSpecialSensors, "Systems / Special Sensors"},
    {col::kSensors, "Systems / Sensors"},
    {col::kScanners, "Systems / Scanners"},
    {col::kExplosion, "Defensive / Explosion"},
    {col::kAcceleration, "Movement / Acceleration"},
    {col::kDamageControl, "Systems / Damage Control"},
    {col::kExcessDamage, "Hull / Excess Damage"},
    {col::kShipCost, "General / Ship Cost"},
    {col::kRefitBaseClass, "Refits / Base Class"},
    {col::kGeometry, "Geometry"},
    {col::kInterface, "UI"},
    {col::kFullName, "Full Name"},
    {col::kRefits, "Refits / Refits"},
    {col::kBalance, "General / Balance"},
    {col::kRemainder, "Comment"},
};

// Fighter labels carry no group prefix; the slot columns are added by FighterLabels().
constexpr std::pair<int, const char*> kFighterLabels[] = {
    {fcol::kRace, "Race"},
    {fcol::kClass, "Class"},
    {fcol::kSpeed, "Speed"},
    {fcol::kDamage, "Damage"},
    {fcol::kAdd6, "ADD 6"},
    {fcol::kGaBonus, "GA Bonus"},
    {fcol::kEcm, "ECM"},
    {fcol::kEccm, "ECCM"},
    {fcol::kBpv, "BPV"},
    {fcol::kCarrierSize, "Carrier Size"},
    {fcol::kYearFirst, "First Year"},
    {fcol::kYearLast, "Last Year"},
    {fcol::kSize, "Size"},
    {fcol::kInterface, "UI"},
    {fcol::kGeometry, "Geometry"},
    {fcol::kFullName, "Full Name"},
    {fcol::kComment, "Comment"},
    {fcol::kRemainder, "Remainder"},
};

// Three passes write into the same array, each overriding the one before. Every column first gets
// a placeholder, then the named labels replace theirs, then the slot labels. Columns named by
// neither pass, such as 106, 114 to 120 and 156, keep "Column N (older formats)". Every index
// written must be below kColumnCount.
Labels ShipLabels()
{
    Labels labels;
    for (int column = 0; column < kColumnCount; ++column)
        labels[column] = "Column " + std::to_string(column) + " (older formats)";
    for (const auto& [column, label] : kShipLabels)
        labels[column] = label;
    // Slots 1 to 25 take three columns each, filling 26 to 100. For example, slot 7 starts at 26 +
    // 3 × 6 = 44, giving "Slot 7 Num" at 44, "Slot 7 Type" at 45 and "Slot 7 Arc" at 46.
    for (int slot = 1; slot <= col::kSlotCount; ++slot) {
        const std::string prefix = "Slot " + std::to_string(slot);
        labels[col::SlotNumColumn(slot)] = prefix + " Num";
        labels[col::SlotTypeColumn(slot)] = prefix + " Type";
        labels[col::SlotArcColumn(slot)] = prefix + " Arc";
    }
    return labels;
}

// Follows the same three passes as ShipLabels(), with the fighter table and its placeholder text.
// Columns past 36, other than the remainder at 162, keep "Column N (not in fighter files)".
Labels FighterLabels()
{
    Labels labels;
    for (int column = 0; column < kColumnCount; ++column)
        labels[column] = "Column " + std::to_string(column) + " (not in fighter files)";
    for (const auto& [column, label] : kFighterLabels)
        labels[column] = label;
    // Fighter slots take four columns each, filling 3 to 22. For example, slot 2 starts at 3 + 4 =
    // 7: Num at 7, Type at 8, Arc at 9 and Shots at 10.
    for (int slot = 1; slot <= fcol::kSlotCount; ++slot) {
        const std::string prefix = "Slot " + std::to_string(slot);
        labels[fcol::SlotNumColumn(slot)] = prefix + " Num";
        labels[fcol::SlotTypeColumn(slot)] = prefix + " Type";
        labels[fcol::SlotArcColumn(slot)] = prefix + " Arc";
        labels[fcol::SlotShotsColumn(slot)] = prefix + " Shots";
    }
    return labels;
}

// A column outside 0 to kColumnCount - 1 gets an empty view instead of an out-of-bounds read.
std::string_view Lookup(const Labels& labels, int column)
{
    if (column < 0 || column >= kColumnCount)
        return {};
    return labels[column];
}

} // namespace

// The function-local static is built once, on the first call, and that initialisation is
// thread-safe in C++11 and later. The returned views point into this static array, so they stay
// valid for the rest of the program.
std::string_view ShipColumnLabel(int column)
{
    static const Labels labels = ShipLabels();
    return Lookup(labels, column);
}

// Like ShipColumnLabel(): built once, and the views stay valid for the program's lifetime.
std::string_view FighterColumnLabel(int column)
{
    static const Labels labels = FighterLabels();
    return Lookup(labels, column);
}

} // namespace keelmark
