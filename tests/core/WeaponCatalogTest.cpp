// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/WeaponCatalog.h"

namespace keelmark {
namespace {

TEST(WeaponCatalog, SeekingWeaponsAreDroneRacksAndAdds)
{
    const std::vector<std::pair<const char*, bool>> cases = {
        {"DroA", true}, {"DROM", true}, {"dro", true}, {"ADD6", true}, {"aDd12", true},
        {"PLaF", false}, {"PlaX", false}, {"Ph1", false}, {"Dr", false}, {"", false},
        {"XDroA", false},
    };
    for (const auto& [code, seeking] : cases)
        EXPECT_EQ(IsSeekingWeapon(code), seeking) << code;
}

TEST(WeaponCatalog, FindsTypesAndArcsWithoutRegardToCase)
{
    EXPECT_EQ(FindShipWeaponType("ph1"), 20);
    EXPECT_EQ(kShipWeaponTypes[20 - 1].caption, "TYPE_PHAS1");
    EXPECT_EQ(FindShipWeaponType("PLAE"), 37);
    EXPECT_EQ(FindShipWeaponType("DisDev"), 0);  // priced, but no button offers it
    EXPECT_EQ(ShipWeaponDescription(0), " ");
    EXPECT_EQ(ShipWeaponDescription(FindShipWeaponType("Xyz")), " ");
    EXPECT_EQ(ShipWeaponDescription(26), "ADD 6");
    EXPECT_EQ(FindShipArc("fa"), 12);
    EXPECT_EQ(FindShipArc("1"), -1);
    EXPECT_TRUE(IsReloadCode("3"));
    EXPECT_FALSE(IsReloadCode("4"));

    EXPECT_EQ(FindFighterWeaponType("droi"), 7);
    EXPECT_TRUE(FighterTypeHasShots("disf"));
    EXPECT_FALSE(FighterTypeHasShots("PhG"));
    EXPECT_FALSE(FighterTypeHasShots(""));
    EXPECT_EQ(FindFighterArc("KFX"), -1);
    EXPECT_EQ(FindFighterArc("frr"), 28);
    EXPECT_EQ(FighterWeaponDescription(FindFighterWeaponType("PhoF")),
              ShipWeaponDescription(FindShipWeaponType("Phot")));
}

TEST(WeaponCatalog, DescriptionsKeepTheirLayout)
{
    const std::string_view rackA = ShipWeaponDescription(FindShipWeaponType("DroA"));
    EXPECT_TRUE(rackA.starts_with("Drone Rack A,\tFire Rate 1 per Turn\n"));
    EXPECT_NE(rackA.find("\n R4*\t19/9\t38/18\t57/27\t76/36\n"), std::string_view::npos);
    EXPECT_TRUE(rackA.ends_with("Federation && Klingon, other races lack full controls."));
    EXPECT_EQ(ShownDescription("Federation && Klingon & more"), "Federation & Klingon & more");
    EXPECT_TRUE(ShipWeaponDescription(25).ends_with("Underloaded\n\n"));
    EXPECT_NE(ShipWeaponDescription(14).find("as a  point defense"), std::string_view::npos);
}

// The layouts and group lists are entered separately from the tables; they must name
// every button exactly once and agree with each row's group.
TEST(WeaponCatalog, LayoutsAndGroupsCoverEveryButtonOnce)
{
    std::map<std::string_view, const WeaponType*> byCaption;
    for (const WeaponType& type : kShipWeaponTypes)
        byCaption[type.caption] = &type;
    ASSERT_EQ(byCaption.size(), kShipWeaponTypes.size());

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
