// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "spec/ShipSpecTable.h"

namespace keelmark {

/// Sorts `rows` (indexes into `table`) by the text of `column`: numbers as numbers and
/// before texts, texts with letter case ignored, empty cells last; rows that compare equal
/// keep their order. `descending` reverses the order of the values, not of equal rows.
void SortRowsByColumn(const ShipSpecTable& table, std::vector<int>& rows, int column, bool descending);

} // namespace keelmark
