// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "spec/ShipSpecTable.h"
#include "util/Result.h"

namespace keelmark {

/// How the lines of a file end.
enum class LineEnds { CrLf, Lf, Mixed };

/// The line ends of a table as read: the header's lines and, in a ship file, the CR that
/// ends each row's remainder. (A fighter row's CR is not kept, so there the header
/// speaks for the file.)
LineEnds LineEndsOf(const ShipSpecTable& table);

/// A column whose content differs between the two rows of a ship.
struct ColumnChange {
    int column;
    std::string_view before;
    std::string_view after;
};

/// A ship found in both tables whose rows differ.
struct ChangedShip {
    int rowA;
    int rowB;
    int occurrence;  ///< 1 for the first row of this race and class, 2 for the second, ...
    std::vector<ColumnChange> columns;
};

/// A ship or a comment row found in one table only.
struct LoneRow {
    int row;  ///< the row's index in its table
    int occurrence;
};

/// A header line that one table holds and the other does not: a line above the title
/// line, or the title line itself when the tables' format versions differ.
struct HeaderLineChange {
    bool added;  ///< in the second table only; otherwise in the first only
    std::string_view text;  ///< without its line end
};

/// A title of the title line (the header's last line) that differs, by position, between
/// two tables of one format version.
struct TitleChange {
    int position;  ///< 1 for the first title
    int column;    ///< the stored column below the title; -1 past the remainder
    std::optional<std::string_view> before;  ///< nothing where the line has no such title
    std::optional<std::string_view> after;
};

/// What differs between two tables of the same kind. Ships are matched by race and
/// class, a repeated pair by its order of occurrence; comment rows by their content.
/// Columns are compared over the columns both format versions store; a row's final CR
/// is its line end, not content. The texts are views into the two tables.
struct TableDiff {
    bool fighterFiles = false;
    int versionA = 0;
    int versionB = 0;
    std::vector<int> uncomparedColumns;  ///< columns one format version stores and the other not
    LineEnds lineEndsA = LineEnds::CrLf;
    LineEnds lineEndsB = LineEnds::CrLf;
    std::vector<HeaderLineChange> headerLines;
    std::vector<TitleChange> titles;
    bool orderDiffers = false;  ///< the ships both tables hold stand in another order
    std::vector<ChangedShip> changed;  ///< in the first table's order
    std::vector<LoneRow> removed;      ///< ships of the first table only, in its order
    std::vector<LoneRow> added;        ///< ships of the second table only, in its order
    std::vector<LoneRow> commentsRemoved;
    std::vector<LoneRow> commentsAdded;
    /// For each row of the first table, the row of the second it was matched with (-1 for
    /// none, and for comment rows), and its occurrence: what comparing one edited row
    /// again needs.
    std::vector<int> matchA;
    std::vector<int> occurrenceA;

    bool HeaderDiffers() const { return !headerLines.empty() || !titles.empty(); }
    bool Equal() const;
};

/// Compares table `a` (the first, old one) with table `b`. Refuses a ship file against a
/// fighter file.
Result CompareTables(const ShipSpecTable& a, const ShipSpecTable& b, TableDiff& diff);

/// Compares row `rowA` of `a` with row `rowB` of `b`, a pair CompareTables matched, as it
/// compares them: the ship with its differing columns, or nothing when they do not differ.
/// For comparing again only a row whose columns were edited in place.
std::optional<ChangedShip> CompareShipRows(const ShipSpecTable& a, const ShipSpecTable& b, int rowA, int rowB,
                                           int occurrence);

/// The header without its line ends' CRs: what a comparison sees of it.
std::string HeaderContent(std::string_view header);

} // namespace keelmark
