// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

#include "spec/ShipRecord.h"

namespace keelmark {

/// The ship's point value (the "BPV" column) computed from its weapons, hull, systems
/// and modifiers. Pure; never fails: unknown codes and non-numeric texts count nothing.
int ComputePointValue(const ShipRecord& record);

/// Brings the stored point value (column 4) in line with the computed one: when the
/// integer value of column 4 differs, column 4 becomes the computed value as "%d".
/// Returns whether the column was rewritten.
bool StorePointValue(ShipRecord& record);

/// Cost of one weapon of a type code (any letter case), or nothing when the point value
/// table does not price the code.
std::optional<double> WeaponCost(std::string_view typeCode);

/// Factor of an arc or reload code (any letter case), or nothing when it is not listed.
std::optional<double> ArcFactor(std::string_view arcCode);

} // namespace keelmark
