// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/HardpointLayouts.h"
#include "rules/WeaponCatalog.h"
#include "rules/WeaponSlotRules.h"

namespace keelmark {
namespace {

// Tests the rules behind the weapon slot dialog. They check which value a slot still lacks and
// which page shows it, and where the dialog moves after a change. They also check that slot
// stepping wraps, which arc buttons a type offers and when its arc text is cleared, how a marked
// number is read, and which hardpoint mark each slot gets. SlotTexts hold number, type, arc and
// shots in that order, as the trace string below shows.
TEST(WeaponSlotRules, FirstMissingValueFollowsTypeArcNumberShots)
{
    struct Case {
        SlotTexts slot;
        bool shotsUsed;
        const char* message;  // nullptr: the slot may be left
        WeaponPage page;
    };
    // Values are checked in the order type, arc, number, shots: a slot with only shots lacks its
    // type, and one lacking both number and shots reports the number. Shots are asked for only
    // when shotsUsed is set, and a missing shot count opens the number page; an empty slot may be
    // left.
    const Case cases[] = {
        {{"", "", "", ""}, false, nullptr, {}},
        {{"2", "Ph1", "FA", ""}, false, nullptr, {}},
        {{"", "Ph1", "", ""}, false, "Weapon Arc Must be Set", WeaponPage::Arc},
        {{"2", "", "", ""}, false, "Weapon Type Must be Set", WeaponPage::Type},
        {{"2", "", "FA", ""}, false, "Weapon Type Must be Set", WeaponPage::Type},
        {{"", "Ph1", "FA", ""}, false, "Weapon Number Must be Set", WeaponPage::Number},
        // Fighter slots: shots only where the type uses them.
        {{"2", "PhG", "FA", ""}, false, nullptr, {}},
        {{"2", "DroI", "FA", ""}, true, "Weapon Shots Must be Set", WeaponPage::Number},
        {{"2", "DroI", "FA", "1"}, true, nullptr, {}},
        {{"", "", "", "3"}, false, "Weapon Type Must be Set", WeaponPage::Type},
        {{"", "DisF", "FA", "2"}, true, "Weapon Number Must be Set", WeaponPage::Number},
    };
    for (const Case& c : cases) {
        const auto missing = FirstMissingSlotValue(c.slot, c.shotsUsed);
        const std::string where = std::string(c.slot.number) + "/" + std::string(c.slot.type) + "/" +
                                  std::string(c.slot.arc) + "/" + std::string(c.slot.shots);
        // No message means the slot is complete or empty, so nothing may be reported.
        if (!c.message) {
            EXPECT_FALSE(missing) << where;
            continue;
        }
        ASSERT_TRUE(missing) << where;
        EXPECT_EQ(missing->message, c.message) << where;
        EXPECT_EQ(missing->page, c.page) << where;
    }
}

TEST(WeaponSlotRules, GuidedOrderIsTypeArcNumber)
{
    using P = std::optional<WeaponPage>;
    // A new slot: type, then arc, then number, then the dialog stays.
    EXPECT_EQ(GuidedPage(SlotChange::Type, {"", "Ph1", "", ""}), P(WeaponPage::Arc));
    EXPECT_EQ(GuidedPage(SlotChange::Arc, {"", "Ph1", "FA", ""}), P(WeaponPage::Number));
    EXPECT_EQ(GuidedPage(SlotChange::Number, {"2", "Ph1", "FA", ""}), P());
    // A number chosen first sends the user to the arc.
    EXPECT_EQ(GuidedPage(SlotChange::Number, {"2", "Ph1", "", ""}), P(WeaponPage::Arc));
    // A type chosen with the arc kept but no number goes to the number page.
    EXPECT_EQ(GuidedPage(SlotChange::Type, {"", "Ph2", "FA", ""}), P(WeaponPage::Number));
    // An arc cleared by the arc page's rule leads back to the arc page.
    EXPECT_EQ(GuidedPage(SlotChange::Arc, {"2", "DroA", "", ""}), P(WeaponPage::Arc));
    // A complete slot stays where the change was made; an emptied type goes nowhere.
    EXPECT_EQ(GuidedPage(SlotChange::Type, {"2", "Ph2", "FA", ""}), P());
    EXPECT_EQ(GuidedPage(SlotChange::Arc, {"2", "Ph2", "RA", ""}), P());
    EXPECT_EQ(GuidedPage(SlotChange::Type, {"", "", "", ""}), P());
    EXPECT_EQ(GuidedPage(SlotChange::Shots, {"", "DroI", "", "1"}), P());
}

TEST(WeaponSlotRules, StepSlotWrapsAround)
{
    // Stepping below 0 goes to the last slot, and stepping past the last goes to 0, for either
    // count.
    EXPECT_EQ(StepSlot(0, -1, 25), 24);
    EXPECT_EQ(StepSlot(24, 1, 25), 0);
    EXPECT_EQ(StepSlot(6, 1, 25), 7);
    EXPECT_EQ(StepSlot(0, -1, 5), 4);
    EXPECT_EQ(StepSlot(4, 1, 5), 0);
}

TEST(WeaponSlotRules, ArcSelectionClearsWhatTheTypeCannotTake)
{
    // The expected FA index is looked up, not fixed, so the cases follow the table.
    const int fa = FindShipArc("FA");
    struct Case {
        const char* type;
        const char* arc;
        ArcButtons buttons;
        bool clear;
        int arcIndex;
        int reloadIndex;
    };
    // Without a type, no buttons show and any arc is cleared. Direct-fire types clear numeric
    // reload codes but keep unknown text. Seeking types clear arc codes and map reloads 2 and 3 to
    // index 1 and 2.
    const Case cases[] = {
        {"", "", ArcButtons::NoWeapon, false, -1, -1},
        {"", "FA", ArcButtons::NoWeapon, true, -1, -1},
        {"Ph1", "FA", ArcButtons::DirectFire, false, fa, -1},
        {"Ph1", "fa", ArcButtons::DirectFire, false, fa, -1},  // matched, kept as typed
        {"Ph1", "2", ArcButtons::DirectFire, true, -1, -1},
        {"Ph1", "XYZ", ArcButtons::DirectFire, false, -1, -1},  // no button; stays
        {"PLaF", "FA", ArcButtons::DirectFire, false, fa, -1},  // plasma fires on an arc
        {"Dis1", "1", ArcButtons::DirectFire, true, -1, -1},
        {"DroB", "FA", ArcButtons::Seeking, true, -1, -1},
        {"DroB", "2", ArcButtons::Seeking, false, -1, 1},
        {"droa", "3", ArcButtons::Seeking, false, -1, 2},
        {"ADD6", "", ArcButtons::Seeking, false, -1, -1},
        {"ADD12", " 1", ArcButtons::Seeking, true, -1, -1},  // reloads match exactly
    };
    for (const Case& c : cases) {
        const ArcSelection selection = SelectShipArc(c.type, c.arc);
        const std::string where = std::string(c.type) + "/" + c.arc;
        EXPECT_EQ(selection.buttons, c.buttons) << where;
        EXPECT_EQ(selection.clearArc, c.clear) << where;
        EXPECT_EQ(selection.arcIndex, c.arcIndex) << where;
        EXPECT_EQ(selection.reloadIndex, c.reloadIndex) << where;
    }
}

TEST(WeaponSlotRules, MarkedNumberReadsLeadingDigits)
{
    // Per these cases, a leading space or plus sign is skipped and digits are read up to the first
    // other character; results outside 1 to 4, a minus sign or a non-digit start give 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"1", 1}, {"4", 4}, {"5", 0}, {"0", 0}, {"3x", 3}, {" 2", 2}, {"+2", 2},
        {"-1", 0}, {"x2", 0},
    };
    for (const auto& [text, marked] : cases)
        EXPECT_EQ(MarkedNumber(text), marked) << text;
}

TEST(HardpointMarks, HeavyWeaponAndSpecialSlots)
{
    // Weapon slots 1 and 10 are heavy and 11 is not; special slots are Special at either number,
    // and kind None gets no mark.
    EXPECT_EQ(MarkOfSlot(1, SlotKind::Weapon), HardpointMark::Heavy);
    EXPECT_EQ(MarkOfSlot(10, SlotKind::Weapon), HardpointMark::Heavy);
    EXPECT_EQ(MarkOfSlot(11, SlotKind::Weapon), HardpointMark::Weapon);
    EXPECT_EQ(MarkOfSlot(3, SlotKind::Special), HardpointMark::Special);
    EXPECT_EQ(MarkOfSlot(20, SlotKind::Special), HardpointMark::Special);
    EXPECT_EQ(MarkOfSlot(5, SlotKind::None), HardpointMark::None);
}

} // namespace
} // namespace keelmark
