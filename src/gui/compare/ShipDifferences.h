// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "compare/TableDiff.h"
#include "spec/ShipRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace keelmark::gui {

/// One ship that differs between the open table ("this file") and the compared one ("the
/// other file"), in texts for the compare dock.
struct ShipDifference {
    enum class Kind { Changed, Added, Removed };

    /// A column of the ship with its content in each file; empty where a file has no
    /// such ship.
    struct Column {
        int column;
        QString label;
        QString thisText;
        QString otherText;
    };

    Kind kind = Kind::Changed;
    QString race;
    QString className;
    int occurrence = 1;  ///< 2 for the second row of this race and class, ...
    int thisRow = -1;    ///< the row in this file; -1 for an added ship
    int otherRow = -1;   ///< the row in the other file; -1 for a removed ship
    /// A changed ship's changed columns.
    std::vector<Column> columns;
    /// A copy of an added or removed ship's row, whose columns are shown when the ship is
    /// chosen.
    ShipRecord lone;

    /// The same ship in another comparison of the same two files.
    bool SameShip(const ShipDifference& other) const
    {
        return kind == other.kind && race == other.race && className == other.className
            && occurrence == other.occurrence;
    }
};

/// The ships that differ and what else differs between two files, as the core's
/// comparison found them.
struct ShipDifferences {
    std::vector<ShipDifference> ships;  ///< changed, then added, then removed
    int changed = 0;
    int added = 0;
    int removed = 0;
    /// Differences of the files that are not ships: format version, line ends, header,
    /// order, comment rows.
    QStringList notes;
    bool fighters = false;
    /// The columns compared: the ones both files' format versions store.
    std::vector<int> comparedColumns;
    /// Per row of this file: its match in the other (-1: none) and its occurrence; and the
    /// line ends of this file, which a note names.
    std::vector<int> otherRowOf;
    std::vector<int> occurrenceOf;
    LineEnds thisLineEnds = LineEnds::CrLf;

    /// The columns the dock lists for `ship`: a changed ship's changed columns, an added
    /// or removed ship's compared columns that hold text.
    std::vector<ShipDifference::Column> ColumnsOf(const ShipDifference& ship) const;

    /// Reads `diff` of `thisTable` against `otherTable`.
    static ShipDifferences From(const TableDiff& diff, const ShipSpecTable& thisTable,
                                const ShipSpecTable& otherTable);

    /// What comparing one row again did to the list of ships.
    enum class RowCompared {
        Refused,   ///< nothing: the whole table must be compared again
        Same,      ///< the list is as it was, but for the columns of the row's entry
        Reordered  ///< the row's entry came or went
    };
    /// Compares row `row` of `thisTable` again after its columns were edited in place (no
    /// row added, removed or given another race or class since the comparison): its
    /// entry among the changed ships is replaced, added or dropped. Refused, changing
    /// nothing, where that cannot tell: a row found in one file only, a comment row, other
    /// line ends.
    RowCompared CompareRowAgain(int row, const ShipSpecTable& thisTable, const ShipSpecTable& otherTable);
};

} // namespace keelmark::gui
