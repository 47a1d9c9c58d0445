#pragma once

#include "data/HardpointLayouts.h"

#include <cstdint>
#include <optional>

namespace keelmark {

/// A red, green, blue colour.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The heavy weapon slots are 1 to this; the weapon slots follow.
inline constexpr int kLastHeavySlot = 10;

/// The colour that marks a hard point of the given kind: pink for a weapon slot among the
/// heavy slots 1 to 10, yellow for one among slots 11 to 25, cyan for a special slot
/// anywhere. None (the platform's menu colour) where the layout has no slot. The General
/// page's H, W and S counters use the same three colours.
std::optional<Rgb> HardpointColour(int slot, SlotKind kind);

} // namespace keelmark
