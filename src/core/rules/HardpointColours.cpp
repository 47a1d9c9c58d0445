/*
 * Maps a slot number and kind to its marking colour; weapon slots split at kLastHeavySlot, and
 * empty slots get none.
 */
#include "rules/HardpointColours.h"

namespace keelmark {

std::optional<Rgb> HardpointColour(int slot, SlotKind kind)
{
    switch (kind) {
    case SlotKind::Weapon:
        return slot <= kLastHeavySlot ? Rgb{255, 199, 255} : Rgb{255, 255, 170};
    case SlotKind::Special:
        return Rgb{142, 255, 255};
    case SlotKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace keelmark
