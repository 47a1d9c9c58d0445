// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

namespace keelmark {

/// Race indexes run from 0 (no race) to 19; 12 to 19 are the Orion cartels.
inline constexpr int kRaceCount = 20;
inline constexpr int kFirstCartel = 12;

/// The race names stored in column 0, by race index. Index 0 is the empty name.
extern const std::array<std::string_view, kRaceCount> kRaceNames;

/// The race index of `name` (compared exactly, letter case included), or -1 when the
/// name is not in the race table. The empty name is index 0.
int RaceIndexOf(std::string_view name);

} // namespace keelmark
