// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/WeaponSlotRules.h"

#include "rules/WeaponCatalog.h"
#include "util/IntText.h"

namespace keelmark {

// Checks run in a fixed order (type, arc, number, then shots), so only the first gap is reported.
// For example, number "2" with type set but arc empty gives "Weapon Arc Must be Set" on the Arc
// page.
std::optional<MissingSlotValue> FirstMissingSlotValue(const SlotTexts& slot, bool shotsUsed)
{
    const bool hasNumber = !slot.number.empty();
    const bool hasType = !slot.type.empty();
    const bool hasArc = !slot.arc.empty();
    const bool hasShots = !slot.shots.empty();
    if (!hasNumber && !hasType && !hasArc && !hasShots)
        return std::nullopt;
    // With `shotsUsed` false, empty shots still count as complete. With it true, a slot lacking
    // only shots falls through to the last return.
    if (hasNumber && hasType && hasArc && (hasShots || !shotsUsed))
        return std::nullopt;
    if (!hasType)
        return MissingSlotValue{"Weapon Type Must be Set", WeaponPage::Type};
    if (!hasArc)
        return MissingSlotValue{"Weapon Arc Must be Set", WeaponPage::Arc};
    if (!hasNumber)
        return MissingSlotValue{"Weapon Number Must be Set", WeaponPage::Number};
    // Reached only when number, type and arc are set but shots are missing while used. Shots are
    // asked for on the Number page.
    return MissingSlotValue{"Weapon Shots Must be Set", WeaponPage::Number};
}

// `arcOrNumber` points to the Arc page until an arc is set, then to the Number page. For example,
// after a type choice with arc "FA" and no number, the result is Number.
std::optional<WeaponPage> GuidedPage(SlotChange change, const SlotTexts& slot)
{
    const bool hasArc = !slot.arc.empty();
    const bool hasNumber = !slot.number.empty();
    const WeaponPage arcOrNumber = hasArc ? WeaponPage::Number : WeaponPage::Arc;
    switch (change) {
    case SlotChange::Type:
        // A type choice that left the type empty guides nowhere.
        if (!slot.type.empty() && (!hasArc || !hasNumber))
            return arcOrNumber;
        return std::nullopt;
    case SlotChange::Arc:
        if (!hasArc || !hasNumber)
            return arcOrNumber;
        return std::nullopt;
    case SlotChange::Number:
        if (!hasArc)
            return WeaponPage::Arc;
        return std::nullopt;
    case SlotChange::Shots:
        return std::nullopt;
    }
    // Reached only for a `change` value outside the four enumerators.
    return std::nullopt;
}

// `%` keeps the sign of its left operand, so a negative remainder is lifted by `count`. For
// example, current 0, step -1, count 5 gives -1, then 4; current 4, step 1 gives 0. A `count` of
// zero or less returns 0 and avoids dividing by zero.
int StepSlot(int current, int step, int count)
{
    if (count <= 0)
        return 0;
    const int next = (current + step) % count;
    return next < 0 ? next + count : next;
}

ArcSelection SelectShipArc(std::string_view type, std::string_view arc)
{
    ArcSelection selection;
    if (type.empty()) {
        selection.buttons = ArcButtons::NoWeapon;
        selection.clearArc = !arc.empty();
        return selection;
    }
    if (!IsSeekingWeapon(type)) {
        selection.buttons = ArcButtons::DirectFire;
        // A reload on a direct-fire weapon is cleared and `arcIndex` stays -1.
        if (IsReloadCode(arc)) {
            selection.clearArc = true;
            return selection;
        }
        // An empty or unknown arc gives -1: the text is kept but no button is marked.
        selection.arcIndex = FindShipArc(arc);
        return selection;
    }
    selection.buttons = ArcButtons::Seeking;
    if (IsReloadCode(arc))
        selection.reloadIndex = arc.front() - '1';
    else
        selection.clearArc = !arc.empty();
    return selection;
}

int MarkedNumber(std::string_view number)
{
    const int value = ReadInt(number);
    // Anything outside 1 to 4 marks no button; "5" gives 0.
    return value >= 1 && value <= 4 ? value : 0;
}

} // namespace keelmark
