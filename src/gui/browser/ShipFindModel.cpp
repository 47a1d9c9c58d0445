// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/ShipFindModel.h"

#include "document/TableEditor.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/SpecText.h"

#include <QFontMetrics>

#include <algorithm>

namespace keelmark::gui {

// The model keeps only a reference to the table and reads nothing from it until the first search
// or width query builds the index.
ShipFindModel::ShipFindModel(const ShipSpecTable& table, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(table)
{
}

void ShipFindModel::Search(const QString& text)
{
    // The index is built here on first use and rebuilt here after Follow dropped it, so a search
    // always scans texts that match the table.
    if (!m_indexed)
        BuildIndex();
    beginResetModel();
    m_search = text;
    m_matches.clear();
    // Both sides are case-folded, so "MAR" matches a class "Marauder"; an empty text lists no ship
    // at all.
    const QString needle = text.toCaseFolded();
    if (!needle.isEmpty()) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries[i];
            // A ship matches on its class or its full name; the race is shown but never searched.
            // Matches keep entry order, which is table-row order.
            if (entry.foldedClass.contains(needle) || entry.foldedFullName.contains(needle))
                m_matches.push_back(static_cast<int>(i));
        }
    }
    endResetModel();
}

int ShipFindModel::TableRow(int result) const
{
    if (result < 0 || result >= MatchCount())
        return -1;
    return m_entries[static_cast<std::size_t>(m_matches[static_cast<std::size_t>(result)])].row;
}

void ShipFindModel::Follow(const TableChange& change)
{
    // Without an index there is nothing kept to update; the next search or width query builds one
    // from the table as it is then.
    if (!m_indexed)
        return;
    bool changed = false;
    // A reset, moved rows or a changed file kind can shift every row, so the index is dropped
    // whole rather than patched.
    if (change.reset || change.rowsMoved || change.kindChanged) {
        m_indexed = false;
        changed = true;
    } else {
        for (const int row : change.rows) {
            // Entries are built in ascending row order, so a binary search finds a row's entry; a
            // row with no entry lands on the next higher one or the end.
            const auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), row,
                                                [](const Entry& e, int r) { return e.row < r; });
            const bool listed = entry != m_entries.end() && entry->row == row;
            // A row is a ship when its race column is filled; a row past the table's end counts as
            // no ship.
            const bool shown = row < m_table.RecordCount()
                && !m_table.Records()[static_cast<std::size_t>(row)].Column(col::kRace).empty();
            if (listed != shown) {
                // A comment row became a ship or the other way round.
                m_indexed = false;
                changed = true;
                break;
            }
            if (!listed)
                continue;
            Entry fresh = MakeEntry(row);
            // Only a changed race, class or full name counts as a change; edits of other columns
            // leave the results alone.
            if (fresh.race != entry->race || fresh.className != entry->className
                || fresh.fullName != entry->fullName) {
                *entry = std::move(fresh);
                changed = true;
            }
        }
    }
    // With a search under way the results are recomputed, which also rebuilds a dropped index;
    // with none the work waits for the next query.
    if (changed && !m_search.isEmpty())
        Search(m_search);
}

ShipFindModel::Entry ShipFindModel::MakeEntry(int row) const
{
    const ShipRecord& record = m_table.Records()[static_cast<std::size_t>(row)];
    Entry entry;
    entry.row = row;
    entry.race = ToQString(record.Column(col::kRace));
    entry.className = ToQString(record.Column(m_table.ClassColumn()));
    entry.fullName = ToQString(record.Column(m_table.FullNameColumn()));
    entry.foldedClass = entry.className.toCaseFolded();
    entry.foldedFullName = entry.fullName.toCaseFolded();
    return entry;
}

// Measured over all indexed ships, not only the matches, so the widths stay the same as the search
// text changes.
std::pair<int, int> ShipFindModel::WidestRaceAndClass(const QFontMetrics& metrics)
{
    if (!m_indexed)
        BuildIndex();
    int race = 0;
    int className = 0;
    const QString* lastRace = nullptr;
    for (const Entry& entry : m_entries) {
        // Ships of a race stand together: each run of a race is measured once.
        if (!lastRace || *lastRace != entry.race)
            race = std::max(race, metrics.horizontalAdvance(entry.race));
        lastRace = &entry.race;
        className = std::max(className, metrics.horizontalAdvance(entry.className));
    }
    return {race, className};
}

void ShipFindModel::BuildIndex()
{
    m_entries.clear();
    m_entries.reserve(static_cast<std::size_t>(m_table.RecordCount()));
    for (int row = 0; row < m_table.RecordCount(); ++row) {
        // Rows with an empty race column are not ships and never appear in results.
        if (m_table.Records()[static_cast<std::size_t>(row)].Column(col::kRace).empty())
            continue;
        Entry entry = MakeEntry(row);
        // Ships of a race stand together: a run of them shares one copy of its name.
        if (!m_entries.empty() && m_entries.back().race == entry.race)
            entry.race = m_entries.back().race;
        m_entries.push_back(std::move(entry));
    }
    m_indexed = true;
}

int ShipFindModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MatchCount();
}

int ShipFindModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ShipFindModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= MatchCount())
        return {};
    // The tooltip repeats the cell text, so a cut-off class or name can be read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Entry& entry = m_entries[static_cast<std::size_t>(m_matches[static_cast<std::size_t>(index.row())])];
    switch (index.column()) {
    case kRaceColumn:
        return entry.race;
    case kClassColumn:
        return entry.className;
    case kFullNameColumn:
        return entry.fullName;
    default:
        return {};
    }
}

QVariant ShipFindModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kRaceColumn:
        return tr("Race");
    case kClassColumn:
        return tr("Class");
    case kFullNameColumn:
        return tr("Full Name");
    default:
        return {};
    }
}

} // namespace keelmark::gui
