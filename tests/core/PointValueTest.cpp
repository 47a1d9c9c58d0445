// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "rules/PointValue.h"
#include "rules/WeaponCatalog.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

using Columns = std::vector<std::pair<int, const char*>>;

// Builds a record holding only the listed column texts; every other column keeps whatever a
// default ShipRecord holds.
ShipRecord Make(const Columns& columns)
{
    ShipRecord record;
    for (const auto& [column, text] : columns)
        record.SetColumn(column, text);
    return record;
}

struct PointCase {
    const char* name;
    Columns columns;
    int expected;
};

TEST(PointValue, FollowsTheFormulaOnItsEdgeCases)
{
    // Weapon slots are column triples of number, type and arc: slot 1 is 26 to 28, and slot 25 is
    // 26 + 3 × 24 = 98 to 100. For a drone rack the arc column holds the reload count. The traced
    // totals weigh weapons by 0.81 and the other parts by 0.425, then round to the nearest
    // integer: lab 20 weighs 40, and 0.425 × 40 = 17. Stealth and cloak add to one factor rather
    // than multiplying each other.
    const std::vector<PointCase> cases = {
        {"empty record", {}, 0},
        // W = 2 × 1.375 × 3.392 = 9.328; T = 0.81 × W = 7.55568 → 8.
        {"one phaser slot", {{26, "2"}, {27, "Ph1"}, {28, "FX"}}, 8},
        {"codes in any letter case", {{26, "2"}, {27, "ph1"}, {28, "fx"}}, 8},
        {"empty number adds nothing", {{27, "Ph1"}, {28, "FX"}}, 0},
        {"unknown type adds nothing", {{26, "2"}, {27, "Ph9"}, {28, "FX"}}, 0},
        {"unknown arc adds nothing", {{26, "2"}, {27, "Ph1"}, {28, "FXX"}}, 0},
        {"code with a trailing blank is unknown", {{26, "2"}, {27, "Ph1 "}, {28, "FX"}}, 0},
        {"long unknown code", {{26, "2"}, {27, "Ph1Ph1Ph1"}, {28, "FX"}}, 0},
        {"number without digits counts 0", {{26, "two"}, {27, "Ph1"}, {28, "FX"}}, 0},
        // Priced though no type button offers it: 4 × 1.0 × 1.0 × 0.81 = 3.24 → 3.
        {"priced code outside the type table", {{26, "4"}, {27, "DisDev"}, {28, "RA"}}, 3},
        // Drone rack with 3 reloads: 1 × 2.121 × 2.707 × 0.81 = 4.65 → 5.
        {"reload factor", {{26, "1"}, {27, "DroA"}, {28, "3"}}, 5},
        {"last slot counts", {{98, "2"}, {99, "Ph1"}, {100, "FX"}}, 8},
        // Hulls 5+5+5 = 7.5, cargo limited to 30: H = 37.5, T = 15.9375 → 16.
        {"cargo limited to twice the hulls",
         {{130, "5"}, {131, "5"}, {132, "5"}, {133, "50"}}, 16},
        {"cargo at the limit", {{130, "5"}, {131, "5"}, {132, "5"}, {133, "30"}}, 16},
        // H = 7.5 + 20 = 27.5, T = 11.6875 → 12.
        {"cargo below the limit", {{130, "5"}, {131, "5"}, {132, "5"}, {133, "20"}}, 12},
        {"damage control weighs nothing", {{152, "20"}}, 0},
        // Shields 10 + 2×20 + 2×30 + 40 = 150 × 0.25 = 37.5 → T = 15.9375 → 16.
        {"shields", {{20, "10"}, {21, "20"}, {22, "30"}, {23, "40"}}, 16},
        // Warp 2 × 8 + 3 × 4 = 28 → T = 11.9 → 12.
        {"side and centre warp", {{136, "2"}, {137, "3"}}, 12},
        // Fighter bays 2 × 4.7059 × 4 bays = 37.6472 → T = 16.00006 → 16.
        {"fighter bays", {{121, "2"}, {123, "2"}, {125, "2"}, {127, "2"}}, 16},
        {"balance on an empty record", {{161, "-1000"}}, -999},
        // Lab 20 weighs 40: T = 0.425 × 40 = 17, the base of the modifier cases below.
        {"balance adds to the total", {{143, "20"}, {161, "5"}}, 22},
        // T = 17; × 0.875 = 14.875 → 15.
        {"special role S", {{143, "20"}, {5, "S"}}, 15},
        {"special role in lower case does not apply", {{143, "20"}, {5, "s"}}, 17},
        // 17 × 1.12 = 19.04 → 19.
        {"cloak", {{143, "20"}, {25, "3"}}, 19},
        {"cloak cost 0 is no cloak", {{143, "20"}, {25, "0"}}, 17},
        // 17 × (1 + 0.03 × 2) = 18.02 → 18.
        {"stealth", {{143, "20"}, {13, "4"}}, 18},
        // 17 × (1 + 0.03 × 2 + 0.12) = 20.06 → 20.
        {"stealth and cloak", {{143, "20"}, {13, "4"}, {25, "1"}}, 20},
        {"negative stealth counts as none", {{143, "20"}, {13, "-4"}}, 17},
        {"huge counts saturate", {{26, "99999999999"}, {27, "PLaR"}, {28, "3"}}, INT_MAX},
        {"huge negative balance saturates", {{161, "-99999999999"}, {143, "-99999999999"}},
         INT_MIN},
    };
    // Each case builds a fresh record, so no column carries over from a previous case.
    for (const PointCase& c : cases)
        EXPECT_EQ(ComputePointValue(Make(c.columns)), c.expected) << c.name;
}

// Every type, arc and reload the catalog tables offer must have a price, so no choice made in a
// dialog falls into the "adds nothing" path. Reloads are looked up through ArcFactor, the same
// lookup as arcs.
TEST(PointValue, PricesEveryTypeAndArcTheDialogsOffer)
{
    for (const WeaponType& type : kShipWeaponTypes)
        EXPECT_TRUE(WeaponCost(type.code).has_value()) << type.code;
    for (const WeaponArc& arc : kShipArcs)
        EXPECT_TRUE(ArcFactor(arc.code).has_value()) << arc.code;
    for (const WeaponArc& reload : kReloads)
        EXPECT_TRUE(ArcFactor(reload.code).has_value()) << reload.code;
}

// The sample generator computes point values by its own reading of the rules; every
// stored value of the bundled sample must agree with ours.
TEST(PointValue, AgreesWithEveryShipOfTheSample)
{
    // The stored values are compared as text, so a stored value that parses to the right number
    // but is written differently, such as "012", would still fail.
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt"))),
              ParseOutcome::Parsed);
    int ships = 0;
    for (const ShipRecord& record : table.Records()) {
        // Rows with an empty first column are skipped and not compared.
        if (record.Column(0).empty())
            continue;
        ++ships;
        EXPECT_EQ(FormatInt(ComputePointValue(record)), record.Column(4)) << record.Column(2);
    }
    // Guards against the loop passing without checking anything when no ship row is found.
    EXPECT_GT(ships, 0);
}

} // namespace
} // namespace keelmark
