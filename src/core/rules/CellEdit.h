// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "spec/ShipRecord.h"

namespace keelmark {

/// Whether the program computes `column` from other columns, so that it is shown but not
/// typed (a ship's shield total and total crew; a fighter has none).
bool IsComputedColumn(int column, bool fighterFile);

/// Stores a value typed for one column of a row as the pages would: the text made safe
/// for the column, then the values computed from it brought up to date (the shield total
/// after a shield, the total crew after a crew count, and the point value when the value
/// the rules give for the ship moved). A point value the ship's other columns do not
/// move is left as typed. Returns whether the record changed.
bool SetCellText(ShipRecord& record, int column, std::string_view text, bool fighterFile);

} // namespace keelmark
