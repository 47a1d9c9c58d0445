// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/ShipStatistics.h"

namespace keelmark {
namespace {

// Checks the plain-text summaries that ComposeStatisticsText and ComposeFighterStatisticsText
// build from a ShipRecord, comparing the whole string byte for byte, CR LF line ends and blank
// separator lines included. Make fills a record from column and text pairs through SetColumn, so
// each case lists exactly the columns it sets and every other column stays empty. Each summary is
// checked once with filled columns and once on a default ShipRecord, which shows which fields
// print blank and which are computed.
ShipRecord Make(const std::vector<std::pair<int, const char*>>& columns)
{
    ShipRecord record;
    for (const auto& [column, text] : columns)
        record.SetColumn(column, text);
    return record;
}

TEST(ShipStatistics, ComposesTheSummaryByteForByte)
{
    // The columns are set in list order. The weapon slots are triples of count, type code and arc,
    // and only counts with known codes reach the weapon lines.
    const ShipRecord ship = Make({
        {2, "K-D7"}, {4, "121"}, {18, ""}, {15, "10"},
        {20, "30"}, {21, "24"}, {22, "20"}, {23, ""}, {24, "148"},
        {10, "1"}, {9, "D"}, {136, "10"}, {137, "6"}, {138, "4"}, {139, "2"}, {140, "3"},
        {144, "5"}, {145, "2"}, {146, ""}, {110, "4"},
        {121, "2"}, {125, "4"}, {127, "x"},
        // Hard points: two phaser slots summed, a disruptor, a drone rack, a code whose
        // letter case differs (not counted), a code no table knows, an empty count.
        {26, "2"}, {27, "Ph1"}, {28, "FH"},
        {29, "3"}, {30, "Dis1"}, {31, "FA"},
        {32, "2"}, {33, "Ph1"}, {34, "LS"},
        {38, "5"}, {39, "dis1"}, {40, "FA"},
        {41, "1"}, {42, "Zap"}, {43, "FA"},
        {56, "2"}, {57, "DroA"}, {58, "1"},
        {98, ""}, {99, "Ph3"}, {100, "RA"},
    });
    // Total Engine Power is the warp total plus impulse and aux: 26 + 4 + 2 = 32. The two Ph1
    // slots give 2 + 2 = 4x Phaser 1, while the lower-case dis1, the unknown Zap and the Ph3 slot
    // with an empty count add no line.
    const std::string expected =
        "Designation: K-D7\r\n"
        "BPV: 121\r\n"
        "Crew: \r\n"
        "Marines: 10\r\n"
        "Shield 1: 30\r\n"
        "Shield 2 & 6: 24\r\n"
        "Shield 3 & 5: 20\r\n"
        "Shield 4: \r\n"
        "Total Shields: 148\r\n"
        "\r\n"
        "Movement Cost: 1\r\n"
        "Turn Mode: D\r\n"
        "Total Warp Power: 26\r\n"
        "Impulse Power: 4\r\n"
        "Aux Power: 2\r\n"
        "Total Engine Power: 32\r\n"
        "Battery: 3\r\n"
        "\r\n"
        "Transporters: 5\r\n"
        "Tractors: 2\r\n"
        "Mech Tractors: \r\n"
        "Shuttles: 4\r\n"
        "Fighters: 6\r\n"
        "\r\n"
        "3x Disruptor 1\r\n"
        "2x Missle Rack A\r\n"
        "4x Phaser 1\r\n";
    EXPECT_EQ(ComposeStatisticsText(ship), expected);
}

TEST(ShipStatistics, LeavesFightersBlankAndListsNoWeaponsForAnEmptyShip)
{
    // Even with every column empty, the two power totals print 0 because they are computed as
    // numbers. Every copied field stays blank, and no weapon line follows the last blank line.
    const std::string expected =
        "Designation: \r\nBPV: \r\nCrew: \r\nMarines: \r\nShield 1: \r\nShield 2 & 6: \r\n"
        "Shield 3 & 5: \r\nShield 4: \r\nTotal Shields: \r\n\r\nMovement Cost: \r\n"
        "Turn Mode: \r\nTotal Warp Power: 0\r\nImpulse Power: \r\nAux Power: \r\n"
        "Total Engine Power: 0\r\nBattery: \r\n\r\nTransporters: \r\nTractors: \r\n"
        "Mech Tractors: \r\nShuttles: \r\nFighters: \r\n\r\n";
    EXPECT_EQ(ComposeStatisticsText(ShipRecord()), expected);
}

TEST(FighterStatistics, ComposesTheSummaryWithOneLinePerSlotInUse)
{
    const ShipRecord fighter = Make({
        {1, "A-10"}, {35, "A-10 Warthog"}, {2, "8"}, {23, "16"}, {32, "2"}, {28, "12"},
        {30, "175"}, {31, "999"},
        // A drone with shots (its code in lower case), a phaser without, an empty slot,
        // a code no table knows, and a slot that holds only shots.
        {3, "2"}, {4, "droi"}, {5, "FA"}, {6, "1"},
        {7, "1"}, {8, "Ph3"}, {9, "FX"},
        {15, "1"}, {16, "Zap"}, {17, "KFX"}, {18, "2"},
        {22, "3"},
    });
    // Unlike the ship summary, a fighter keeps a slot with an unknown code (Zap) and adds its arc.
    // The shot count reads "1 shot" or "2 shots", and a slot holding only shots prints just "3
    // shots".
    const std::string expected =
        "Designation: A-10\r\n"
        "Name: A-10 Warthog\r\n"
        "Speed: 8\r\n"
        "Damage: 16\r\n"
        "Size: 2\r\n"
        "BPV: 12\r\n"
        "Years: 175 - 999\r\n"
        "\r\n"
        "2x Drone I, FA, 1 shot\r\n"
        "1x Phaser 3, FX\r\n"
        "1x Zap, KFX, 2 shots\r\n"
        "3 shots\r\n";
    EXPECT_EQ(ComposeFighterStatisticsText(fighter), expected);
    EXPECT_EQ(ComposeFighterStatisticsText(ShipRecord()),
              "Designation: \r\nName: \r\nSpeed: \r\nDamage: \r\nSize: \r\nBPV: \r\nYears:  - \r\n\r\n");
}

} // namespace
} // namespace keelmark
