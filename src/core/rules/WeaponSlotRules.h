// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

namespace keelmark {

/// The pages of a weapon edit dialog, by their index in its sheet.
enum class WeaponPage { Type = 0, Arc = 1, Number = 2 };

/// The texts of one weapon hard point. Ship slots leave `shots` empty.
struct SlotTexts {
    std::string_view number;
    std::string_view type;
    std::string_view arc;
    std::string_view shots;
};

/// A value that an incomplete slot lacks: the message that asks for it and the dialog
/// page where it is chosen.
struct MissingSlotValue {
    std::string_view message;
    WeaponPage page;
};

/// The first value an incomplete slot lacks, in the order type, arc, number, shots; none
/// when the slot is empty or complete. A slot is empty when all four texts are; it is
/// complete when number, type and arc are set and, where the type uses shots
/// (`shotsUsed`), the shots too. Shots are asked for only when `shotsUsed`.
std::optional<MissingSlotValue> FirstMissingSlotValue(const SlotTexts& slot, bool shotsUsed);

/// Which value of a slot the user just chose in the weapon edit dialog.
enum class SlotChange { Type, Arc, Number, Shots };

/// The page that guides the user on after a choice, so that a new slot is filled in the
/// order type, arc, number: after a type, the arc page or, with the arc set, the number
/// page while either is missing; after an arc, the number page while the number is
/// missing (the arc page when the arc was cleared); after a number, the arc page while
/// the arc is missing. None when the slot is complete: the dialog stays where it is.
/// `slot` holds the values after the choice.
std::optional<WeaponPage> GuidedPage(SlotChange change, const SlotTexts& slot);

/// The slot `step` places after `current` (0-based) among `count` slots, wrapping from
/// the last to the first and back.
int StepSlot(int current, int step, int count);

/// The three states of the arc page's buttons.
enum class ArcButtons {
    NoWeapon,    ///< arcs disabled, reloads hidden
    DirectFire,  ///< arcs enabled, reloads hidden
    Seeking,     ///< arcs disabled, reloads shown
};

/// What the arc page shows for a slot's type and arc, and whether the arc must go.
struct ArcSelection {
    ArcButtons buttons = ArcButtons::NoWeapon;
    /// The slot's arc does not suit its type (an arc without a weapon, a reload on a
    /// direct-fire weapon, anything but a reload on a seeking one) and is cleared.
    bool clearArc = false;
    int arcIndex = -1;     ///< the marked firing arc (index into kShipArcs), or -1
    int reloadIndex = -1;  ///< the marked reload (index into kReloads), or -1
};

/// The arc page's rule for a ship slot. A seeking weapon (drone rack, ADD) keeps only a
/// reload "1", "2" or "3"; a direct-fire weapon keeps anything but those three (an arc no
/// button offers stays, unmarked); no weapon keeps nothing. Reloads are compared exactly,
/// firing arcs without regard to letter case.
ArcSelection SelectShipArc(std::string_view type, std::string_view arc);

/// The number button (1 to 4) a number text marks, from its leading digits; 0 when it
/// marks none (empty, or outside 1 to 4).
int MarkedNumber(std::string_view number);

} // namespace keelmark
