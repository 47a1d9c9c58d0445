// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "compare/ShipDifferences.h"

#include "compare/RowMatcher.h"
#include "compare/TableDiff.h"
#include "spec/Columns.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>

namespace keelmark::gui {

namespace {

// Gives the text shown in the notes for a line-end kind. The two pure kinds stay untranslated,
// "mixed" is translated, and any other value gives an empty string.
QString LineEndsName(LineEnds ends)
{
    switch (ends) {
    case LineEnds::CrLf: return QStringLiteral("CR LF");
    case LineEnds::Lf: return QStringLiteral("LF");
    case LineEnds::Mixed: return QCoreApplication::translate("ShipDifferences", "mixed");
    }
    return {};
}

QString Label(int column, bool fighters)
{
    return ToQString(ColumnLabel(column, fighters));
}

// Builds the entry for a ship found in one table only. `row` indexes that table's records and is
// not checked, so the caller must pass a valid row. An Added ship's row belongs to the other table
// and goes to otherRow; a Removed ship's row goes to thisRow. The whole record is kept so that
// ColumnsOf can list its columns later.
ShipDifference Lone(ShipDifference::Kind kind, const ShipSpecTable& table, int row, int occurrence)
{
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
    ShipDifference ship;
    ship.kind = kind;
    ship.race = ToQString(record.Column(col::kRace));
    ship.className = ToQString(record.Column(table.ClassColumn()));
    ship.occurrence = occurrence;
    (kind == ShipDifference::Kind::Added ? ship.otherRow : ship.thisRow) = row;
    ship.lone = record;
    return ship;
}

// Collects the file-wide differences shown beside the ship list. The list is empty when version,
// line ends, header, ship order and comment rows all agree.
QStringList Notes(const TableDiff& diff)
{
    QStringList notes;
    if (diff.versionA != diff.versionB)
        notes << QCoreApplication::translate("ShipDifferences", "Format version %1 here, %2 in the other file; %3 columns one of them "
                                "does not store are not compared.")
                     .arg(diff.versionA)
                     .arg(diff.versionB)
                     .arg(diff.uncomparedColumns.size());
    if (diff.lineEndsA != diff.lineEndsB)
        notes << QCoreApplication::translate("ShipDifferences", "Line ends: %1 here, %2 in the other file.")
                     .arg(LineEndsName(diff.lineEndsA), LineEndsName(diff.lineEndsB));
    if (diff.HeaderDiffers())
        notes << QCoreApplication::translate("ShipDifferences", "The headers differ.");
    if (diff.orderDiffers)
        notes << QCoreApplication::translate("ShipDifferences", "The ships stand in another order.");
    if (!diff.commentsAdded.empty() || !diff.commentsRemoved.empty())
        notes << QCoreApplication::translate("ShipDifferences", "Comment rows: %1 only in the other file, %2 only here.")
                     .arg(diff.commentsAdded.size())
                     .arg(diff.commentsRemoved.size());
    return notes;
}

// Race and class name are read from this file's row, so the entry is titled as this file names the
// ship. Each column keeps this file's text first and the other file's text second.
ShipDifference FromChanged(const ChangedShip& changed, const ShipSpecTable& thisTable, bool fighters)
{
    const ShipRecord& record = thisTable.Records()[static_cast<std::size_t>(changed.rowA)];
    ShipDifference ship;
    ship.race = ToQString(record.Column(col::kRace));
    ship.className = ToQString(record.Column(thisTable.ClassColumn()));
    ship.occurrence = changed.occurrence;
    ship.thisRow = changed.rowA;
    ship.otherRow = changed.rowB;
    for (const ColumnChange& change : changed.columns)
        ship.columns.push_back({change.column, Label(change.column, fighters), ToQString(change.before),
                                ToQString(change.after)});
    return ship;
}

} // namespace

// Ships are listed in three runs: changed first, then added, then removed. CompareRowAgain depends
// on the changed run leading the list. The per-row match and occurrence are kept so that a single
// edited row can be compared again without redoing the whole table.
ShipDifferences ShipDifferences::From(const TableDiff& diff, const ShipSpecTable& thisTable,
                                      const ShipSpecTable& otherTable)
{
    ShipDifferences result;
    const bool fighters = diff.fighterFiles;
    for (const ChangedShip& changed : diff.changed)
        result.ships.push_back(FromChanged(changed, thisTable, fighters));
    for (const LoneRow& lone : diff.added)
        result.ships.push_back(Lone(ShipDifference::Kind::Added, otherTable, lone.row, lone.occurrence));
    for (const LoneRow& lone : diff.removed)
        result.ships.push_back(Lone(ShipDifference::Kind::Removed, thisTable, lone.row, lone.occurrence));
    result.changed = static_cast<int>(diff.changed.size());
    result.added = static_cast<int>(diff.added.size());
    result.removed = static_cast<int>(diff.removed.size());
    result.notes = Notes(diff);
    result.fighters = fighters;
    result.comparedColumns = ComparedColumns(thisTable, otherTable);
    result.otherRowOf = diff.matchA;
    result.occurrenceOf = diff.occurrenceA;
    result.thisLineEnds = diff.lineEndsA;
    return result;
}

// Returns Refused when this row cannot be compared alone, so the caller must compare the whole
// table. It returns Reordered when an entry is inserted or erased, and Same when the list keeps
// its shape.
ShipDifferences::RowCompared ShipDifferences::CompareRowAgain(int row, const ShipSpecTable& thisTable,
                                                              const ShipSpecTable& otherTable)
{
    // Rows beyond the stored match, such as rows added since the last whole comparison, cannot be
    // compared alone.
    if (row < 0 || row >= static_cast<int>(otherRowOf.size()) || row >= thisTable.RecordCount())
        return RowCompared::Refused;
    const int otherRow = otherRowOf[static_cast<std::size_t>(row)];
    // A row with no usable match in the other table is refused.
    if (otherRow < 0 || otherRow >= otherTable.RecordCount())
        return RowCompared::Refused;
    // A row that ends its line as the whole file does leaves the file's line ends as they
    // were; only another line end needs the whole file looked at.
    const bool crLf = thisTable.RowEndsWithCr(thisTable.Records()[static_cast<std::size_t>(row)]);
    // Example: if the file was recorded as CR LF and the row ends in CR, the whole-file scan is
    // skipped. If that row ends in LF instead, the table is scanned; if the file's line ends are
    // now mixed, the row is refused so the line-end note is rebuilt.
    const bool sameEnds = thisLineEnds == (crLf ? LineEnds::CrLf : LineEnds::Lf);
    if (!sameEnds && LineEndsOf(thisTable) != thisLineEnds)
        return RowCompared::Refused;
    const std::optional<ChangedShip> changedShip =
        CompareShipRows(thisTable, otherTable, row, otherRow, occurrenceOf[static_cast<std::size_t>(row)]);
    // The changed ships lead the list in this file's order.
    auto at = ships.begin();
    // Walks past changed entries of lower rows, stopping at the first entry that is not Changed or
    // whose row is at or after `row`.
    while (at != ships.end() && at->kind == ShipDifference::Kind::Changed && at->thisRow < row)
        ++at;
    const bool listed = at != ships.end() && at->kind == ShipDifference::Kind::Changed && at->thisRow == row;
    // The row still differs and is already listed, so its entry is replaced in place and the
    // counts stay as they are.
    if (changedShip && listed) {
        *at = FromChanged(*changedShip, thisTable, fighters);
        return RowCompared::Same;
    }
    // Example: changed rows 2 and 5 are listed and row 4 now differs. `at` stops at row 5's entry,
    // the new entry is inserted before it, and `changed` goes from 2 to 3.
    if (changedShip) {
        ships.insert(at, FromChanged(*changedShip, thisTable, fighters));
        ++changed;
        return RowCompared::Reordered;
    }
    if (listed) {
        ships.erase(at);
        --changed;
        return RowCompared::Reordered;
    }
    return RowCompared::Same;
}

// Changed ships carry their own columns. A lone ship lists each compared column with non-empty
// content, with the text placed on the side where the ship exists.
std::vector<ShipDifference::Column> ShipDifferences::ColumnsOf(const ShipDifference& ship) const
{
    if (ship.kind == ShipDifference::Kind::Changed)
        return ship.columns;
    std::vector<ShipDifference::Column> columns;
    for (const int column : comparedColumns) {
        const std::string_view text = ContentOf(ship.lone, column);
        if (text.empty())
            continue;
        ShipDifference::Column shown{column, Label(column, fighters), {}, {}};
        (ship.kind == ShipDifference::Kind::Added ? shown.otherText : shown.thisText) = ToQString(text);
        columns.push_back(std::move(shown));
    }
    return columns;
}

} // namespace keelmark::gui
