// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "compare/TableDiff.h"
#include "compare/TableMerge.h"

namespace keelmark::cli {

/// The comparison as a modder reads it: file differences, one block per changed ship
/// (race, class, then each changed column as name, old and new text), the added and
/// removed ships and comment rows, and a count. Empty when the tables are equal.
std::string FormatDiffReport(const TableDiff& diff, const ShipSpecTable& a, const ShipSpecTable& b);

/// The comparison for scripts: one line per difference, race, class, column, old, new,
/// tab-separated and escaped.
std::string FormatDiffTsv(const TableDiff& diff, const ShipSpecTable& a, const ShipSpecTable& b);

/// The conflicts of a merge, one a line: race, class, column, base, mine, theirs.
std::string FormatConflicts(const std::vector<MergeConflict>& conflicts, bool fighterFiles);

/// One line that says what the merge took from THEIRS.
std::string FormatMergeSummary(const MergeOutcome& outcome, MergePreference prefer, bool fighterFiles);

} // namespace keelmark::cli
