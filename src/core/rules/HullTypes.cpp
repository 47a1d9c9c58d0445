// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/HullTypes.h"

#include <algorithm>
#include <array>

namespace keelmark {

namespace {

constexpr std::array<std::string_view, 24> kHullTypes = {
    "BB", "BC", "BR", "BS", "CA", "CL", "CR", "CV", "CVL", "CW", "DD", "DN",
    "DW", "FF", "FRD", "FRT", "LR", "MON", "POL", "SAL", "SB", "SC", "SLV", "TH",
};
// Keeps the binary_search in IsKnownHullType valid: a code added out of alphabetical order stops
// compilation instead of making lookups miss.
static_assert(std::is_sorted(kHullTypes.begin(), kHullTypes.end()));

} // namespace

std::span<const std::string_view> HullTypes()
{
    return kHullTypes;
}

bool IsKnownHullType(std::string_view code)
{
    // Byte-wise comparison, so "dd" is not a known hull type.
    return std::binary_search(kHullTypes.begin(), kHullTypes.end(), code);
}

} // namespace keelmark
