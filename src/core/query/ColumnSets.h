// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keelmark {

/// A named choice of columns for a grid of ships.
struct ColumnSet {
    std::string name;
    std::vector<int> columns;
};

/// The columns a grid of the file kind may show, in file order: every stored column of a
/// fighter row; of a ship row every column but the remainder, which carries the row's
/// line end.
std::vector<int> ChoosableColumns(bool fighterFile);

/// The sets the program offers: "Shields", "Weapons", "Crew" and "Bookkeeping" for a ship
/// file, "Weapons" and "Bookkeeping" for a fighter file. Each starts with race and class.
std::vector<ColumnSet> BuiltInColumnSets(bool fighterFile);

/// The columns a grid shows before the user chose any.
std::vector<int> DefaultColumns(bool fighterFile);

/// A column list as stored in the settings: "0,2,20,21".
std::string ColumnListText(const std::vector<int>& columns);

/// The columns of a stored list that the file kind can show, in the stored order;
/// nothing when none of it is usable.
std::optional<std::vector<int>> ParseColumnList(std::string_view text, bool fighterFile);

} // namespace keelmark
