// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spec/ShipSpecTable.h"

namespace keelmark {

/// The kinds of problem the table check finds, in the order a report groups them.
enum class ProblemKind {
    UnknownRace,        ///< the race is not in the race table
    DuplicateShip,      ///< an earlier row has the same race and class
    OutOfLimits,        ///< a value outside its field's limits
    UnknownHull,        ///< a hull type code the hull list does not hold
    IncompleteSlot,     ///< a weapon slot with some but not all of its values
    UnknownWeaponType,  ///< a weapon type code no table knows
    UnknownArc,         ///< an arc code no table knows
    ArcDoesNotFitType,  ///< a firing arc on a seeking weapon, or a reload on another
    MissingShots,       ///< a fighter weapon that fires shots has none
    PointValue,         ///< the stored point value differs from the computed one
    ShieldTotal,        ///< the stored shield total differs from the computed one
    TotalCrew,          ///< the stored total crew differs from the computed one
};
inline constexpr int kProblemKindCount = 12;

/// A short name of a kind of problem for lists and menus ("Point value differs").
std::string_view ProblemKindName(ProblemKind kind);

/// One problem found in a row of a spec file.
struct RowProblem {
    int line;               ///< line number of the row in the file, counted from 1
    int recordIndex;        ///< index of the record in the table
    std::string problem;    ///< what is wrong, in words a modder can act on
    ProblemKind kind = ProblemKind::OutOfLimits;
    int column = -1;        ///< the column the problem is in, the one to edit to fix it
};

/// Checks every row that is not a comment row: values outside the field limits, hull
/// types outside the hull list, incomplete weapon slots, type and arc codes no table
/// knows (or that do not fit the weapon), stored point values, shield totals and total crews that differ from the
/// computed ones, duplicate race and class pairs and race names outside the race table.
/// Fighter files get the fighter limits and slot rules. Problems come in row order.
std::vector<RowProblem> CheckTable(const ShipSpecTable& table);

/// The line of the file that row `index` of `table` is read from and written to.
int RowLine(const ShipSpecTable& table, int index);

/// Appends the problems of row `index` that need no other row (all but duplicates) in
/// the order CheckTable reports them. A comment row has none.
void CheckRow(const ShipSpecTable& table, int index, std::vector<RowProblem>& problems);

/// The duplicate race and class pairs of the table: one problem for each row after the
/// first with its pair, in row order.
std::vector<RowProblem> CheckDuplicates(const ShipSpecTable& table);

} // namespace keelmark
