// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

namespace keelmark {

/// The hull type codes the table check knows (column 1 of a ship row), in alphabetical
/// order: the hulls of the game's ship classes, from frigates ("FF") to dreadnoughts
/// ("DN"), bases and auxiliaries.
std::span<const std::string_view> HullTypes();

/// Whether `code` is one of HullTypes(), compared exactly.
bool IsKnownHullType(std::string_view code);

} // namespace keelmark
