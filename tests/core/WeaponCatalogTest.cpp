// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/WeaponCatalog.h"

namespace keelmark {
namespace {

// Tests the weapon catalog's lookups and tables. They cover which codes count as seeking weapons,
// how ship and fighter type, arc and reload codes are found regardless of letter case, and how
// descriptions keep their layout. They also check that the hand-entered button layouts, group
// lists and control ids agree with the tables. Type lookups return the row plus one, with 0 for no
// match; arc lookups return the row index, with -1 for no match; descriptions are fetched by type
// number.
TEST(WeaponCatalog, SeekingWeaponsAreDroneRacksAndAdds)
{
    // Per these cases, a code is seeking when it begins with Dro or ADD in any case; Dr is too
    // short, and XDroA fails because the match must be at the start.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"DroA", true}, {"DROM", true}, {"dro", true}, {"ADD6", true}, {"aDd12", true},
        {"PLaF", false}, {"PlaX", false}, {"Ph1", false}, {"Dr", false}, {"", false},
        {"XDroA", false},
    };
    for (const auto& [code, seeking] : cases)
        EXPECT_EQ(IsSeekingWeapon(code), seeking) << code;
}

std::string Lower(std::string_view text)
{
    // Casts to unsigned char because std::tolower is undefined for negative values other than EOF.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

TEST(WeaponCatalog, FindsTypesAndArcsWithoutRegardToCase)
{
    // Every code finds its own row, whatever its letter case; the description index is
    // the row number, so the description shown is the row's.
    for (std::size_t row = 0; row < kShipWeaponTypes.size(); ++row) {
        const WeaponType& type = kShipWeaponTypes[row];
        for (const std::string& code : {std::string(type.code), Lower(type.code), Upper(type.code)}) {
            // Asserted so that a code not found stops before its number is used to fetch a
            // description.
            ASSERT_EQ(FindShipWeaponType(code), static_cast<int>(row) + 1) << code;
            EXPECT_EQ(ShipWeaponDescription(FindShipWeaponType(code)), type.description) << code;
        }
    }
    for (std::size_t row = 0; row < kShipArcs.size(); ++row) {
        // Arcs count from 0, unlike types.
        EXPECT_EQ(FindShipArc(Lower(kShipArcs[row].code)), static_cast<int>(row)) << kShipArcs[row].code;
        EXPECT_EQ(FindShipArc(Upper(kShipArcs[row].code)), static_cast<int>(row)) << kShipArcs[row].code;
    }
    for (std::size_t row = 0; row < kFighterWeaponTypes.size(); ++row) {
        const FighterWeaponType& type = kFighterWeaponTypes[row];
        ASSERT_EQ(FindFighterWeaponType(Lower(type.code)), static_cast<int>(row) + 1) << type.code;
        EXPECT_EQ(FighterWeaponDescription(FindFighterWeaponType(Upper(type.code))), type.description) << type.code;
        EXPECT_EQ(FighterTypeHasShots(Lower(type.code)), type.hasShots) << type.code;
    }
    for (std::size_t row = 0; row < kFighterArcs.size(); ++row)
        EXPECT_EQ(FindFighterArc(Lower(kFighterArcs[row].code)), static_cast<int>(row)) << kFighterArcs[row].code;

    EXPECT_EQ(FindShipWeaponType("DisDev"), 0);  // priced, but no button offers it
    // Number 0, an unknown code and one past the last row all give a single space.
    EXPECT_EQ(ShipWeaponDescription(0), " ");
    EXPECT_EQ(ShipWeaponDescription(FindShipWeaponType("Xyz")), " ");
    EXPECT_EQ(ShipWeaponDescription(static_cast<int>(kShipWeaponTypes.size()) + 1), " ");
    EXPECT_EQ(ShipWeaponDescription(FindShipWeaponType("add6")), "ADD 6");
    EXPECT_EQ(FindShipArc("1"), -1);
    // Of these two, only 3 is a reload code.
    EXPECT_TRUE(IsReloadCode("3"));
    EXPECT_FALSE(IsReloadCode("4"));

    EXPECT_TRUE(FighterTypeHasShots("disf"));
    EXPECT_FALSE(FighterTypeHasShots("PhG"));
    EXPECT_FALSE(FighterTypeHasShots(""));
    EXPECT_EQ(FindFighterArc("KFX"), -1);
    EXPECT_EQ(FighterWeaponDescription(0), " ");
    // The fighter PhoF type and the ship Phot type share one description.
    EXPECT_EQ(FighterWeaponDescription(FindFighterWeaponType("PhoF")),
              ShipWeaponDescription(FindShipWeaponType("Phot")));
}

TEST(WeaponCatalog, DescriptionsKeepTheirLayout)
{
    // Descriptions keep their tabs, line breaks, double spaces and trailing blank lines;
    // ShownDescription turns each && into & and leaves a single & as it is.
    const std::string_view rackA = ShipWeaponDescription(FindShipWeaponType("DroA"));
    EXPECT_TRUE(rackA.starts_with("Drone Rack A,\tFire Rate 1 per Turn\n"));
    EXPECT_NE(rackA.find("\n R4*\t19/9\t38/18\t57/27\t76/36\n"), std::string_view::npos);
    EXPECT_TRUE(rackA.ends_with("Federation && Klingon, other races lack full controls."));
    EXPECT_EQ(ShownDescription("Federation && Klingon & more"), "Federation & Klingon & more");
    EXPECT_TRUE(ShipWeaponDescription(FindShipWeaponType("PPD")).ends_with("Underloaded\n\n"));
    EXPECT_NE(ShipWeaponDescription(FindShipWeaponType("PLaI")).find("as a  point defense"), std::string_view::npos);
}

// The layouts and group lists are entered separately from the tables; they must name
// every button exactly once and agree with each row's group.
TEST(WeaponCatalog, LayoutsAndGroupsCoverEveryButtonOnce)
{
    // Keyed by caption; the size check below proves that no two types share one.
    std::map<std::string_view, const WeaponType*> byCaption;
    for (const WeaponType& type : kShipWeaponTypes)
        byCaption[type.caption] = &type;
    ASSERT_EQ(byCaption.size(), kShipWeaponTypes.size());

    // Each laid-out caption must name a type of the given group, and the sorted control ids must
    // equal the group's list, so each button appears exactly as often as it is listed.
    auto checkGroup = [&](const auto& layout, const auto& controls, WeaponGroup group) {
        std::vector<int> laidOut;
        for (LayoutLine line : layout)
            for (std::string_view caption : line) {
                ASSERT_TRUE(byCaption.count(caption)) << caption;
                EXPECT_EQ(byCaption[caption]->group, group) << caption;
                laidOut.push_back(byCaption[caption]->controlId);
            }
        std::vector<int> listed(controls.begin(), controls.end());
        std::sort(laidOut.begin(), laidOut.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(laidOut, listed);
    };
    checkGroup(kDirectFireLayout, kDirectFireGroupControls, WeaponGroup::DirectFire);
    checkGroup(kSeekingLayout, kSeekingGroupControls, WeaponGroup::Seeking);

    // Multisets count duplicates, so an arc placed twice in a layout fails the comparison.
    std::multiset<std::string_view> shipArcs;
    for (LayoutLine row : kShipArcLayout)
        shipArcs.insert(row.begin(), row.end());
    std::multiset<std::string_view> expectedShip;
    for (const WeaponArc& arc : kShipArcs)
        expectedShip.insert(arc.code);
    EXPECT_EQ(shipArcs, expectedShip);

    std::multiset<std::string_view> fighterArcs;
    for (LayoutLine row : kFighterArcLayout)
        fighterArcs.insert(row.begin(), row.end());
    std::multiset<std::string_view> expectedFighter;
    // Fighter arcs must be the first kFighterArcCount ship arcs, code for code.
    for (int i = 0; i < kFighterArcCount; ++i) {
        EXPECT_EQ(kFighterArcs[i].code, kShipArcs[i].code);
        expectedFighter.insert(kFighterArcs[i].code);
    }
    EXPECT_EQ(fighterArcs, expectedFighter);

    std::multiset<std::string_view> fighterTypes;
    for (LayoutLine column : kFighterTypeLayout)
        fighterTypes.insert(column.begin(), column.end());
    std::multiset<std::string_view> expectedTypes;
    for (const FighterWeaponType& type : kFighterWeaponTypes)
        expectedTypes.insert(type.caption);
    EXPECT_EQ(fighterTypes, expectedTypes);
}

TEST(WeaponCatalog, ArcCaptionsFollowTheirCodes)
{
    // One set spans arcs, reloads and weapon types, so a control id reused in any two of them
    // fails its insert.
    std::set<int> controls;
    for (const WeaponArc& arc : kShipArcs) {
        EXPECT_EQ(arc.caption, "ARC_" + std::string(arc.code));
        EXPECT_FALSE(arc.sectors.empty()) << arc.code;
        EXPECT_TRUE(controls.insert(arc.controlId).second) << arc.code;
    }
    for (const WeaponArc& reload : kReloads)
        EXPECT_TRUE(controls.insert(reload.controlId).second) << reload.code;
    for (const WeaponType& type : kShipWeaponTypes)
        EXPECT_TRUE(controls.insert(type.controlId).second) << type.code;
}

} // namespace
} // namespace keelmark
