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

} // namespace

ShipDifferences ShipDifferences::From(const TableDiff& diff, const ShipSpecTable& thisTable,
                                      const ShipSpecTable& otherTable)
{
    ShipDifferences result;
    const bool fighters = diff.fighterFiles;
    for (const ChangedShip& changed : diff.changed) {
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
        result.ships.push_back(std::move(ship));
    }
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
    return result;
}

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
