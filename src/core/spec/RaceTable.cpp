// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/RaceTable.h"

namespace keelmark {

// The entry order is the race index, so inserting or reordering names changes every stored index
// and shifts kFirstCartel.
const std::array<std::string_view, kRaceCount> kRaceNames = {
    "",
    "Federation",
    "Klingon",
    "Romulan",
    "Gorn",
    "Hydran",
    "Lyran",
    "Orion",
    "Neutral",
    "Monster",
    "Mirak",
    "ISC",
    "OrionOrion",
    "OrionBeastRaiders",
    "OrionCamboro",
    "OrionKorgath",
    "OrionPrime",
    "OrionSyndicate",
    "OrionTigerHeart",
    "OrionWyldeFire",
};

// A linear scan with exact comparison, so letter case matters: "federation" gives -1.
int RaceIndexOf(std::string_view name)
{
    for (int i = 0; i < kRaceCount; ++i) {
        if (kRaceNames[i] == name)
            return i;
    }
    return -1;
}

} // namespace keelmark
