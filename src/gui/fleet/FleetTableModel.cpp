// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetTableModel.h"

#include "document/TableEditor.h"
#include "query/QueryField.h"
#include "query/RowOrder.h"
#include "query/ShipQuery.h"
#include "rules/CellEdit.h"
#include "spec/Columns.h"
#include "widgets/SpecText.h"

#include <QColor>

#include <algorithm>

namespace keelmark::gui {

namespace {

/// Changed cells: the amber of a highlighter, dark text stays readable on it.
const QColor kChangedColor(255, 226, 140);

} // namespace

// Columns start empty, so the grid shows no columns until SetColumns; Refresh builds the row list
// at once.
FleetTableModel::FleetTableModel(ShipSpecTable& table, TableEditor& editor, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_editor(editor)
{
    // Table changes either rebuild the rows or repaint the changed cells; see OnTableChanged.
    connect(&m_editor, &TableEditor::TableChanged, this, &FleetTableModel::OnTableChanged);
    Refresh();
}

void FleetTableModel::SetColumns(std::vector<int> columns)
{
    // A reset, because the column count changes; a sort column that is no longer shown is dropped,
    // so Refresh puts the rows back in table order.
    beginResetModel();
    m_columns = std::move(columns);
    if (std::find(m_columns.begin(), m_columns.end(), m_sortColumn) == m_columns.end())
        m_sortColumn = -1;
    endResetModel();
    // The rows keep their order unless the sort column went.
    Refresh();
}

void FleetTableModel::SetFilter(const QString& text)
{
    m_filter = text;
    Refresh();
}

void FleetTableModel::SortByRecordColumn(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    Refresh();
}

// Out-of-range rows give -1; m_gridRows has one entry per table row as of the last IndexRows.
int FleetTableModel::GridRow(int tableRow) const
{
    if (tableRow < 0 || tableRow >= static_cast<int>(m_gridRows.size()))
        return -1;
    return m_gridRows[static_cast<std::size_t>(tableRow)];
}

bool FleetTableModel::IsFighterFile() const
{
    return m_table.IsFighterFile();
}

void FleetTableModel::Refresh()
{
    // The whole list is rebuilt; the error is cleared first so a filter that parses leaves none
    // behind.
    beginResetModel();
    m_rows.clear();
    m_filterError.clear();
    m_filterErrorPosition = 0;
    m_shipCount = 0;
    const auto& records = m_table.Records();
    // Counts every row with a race whatever the filter, for a count such as "12 of 300 ships".
    for (int row = 0; row < m_table.RecordCount(); ++row) {
        // A row without a race is a remark of the file, not a ship.
        if (!records[static_cast<std::size_t>(row)].Column(col::kRace).empty())
            ++m_shipCount;
    }
    // A filter of only spaces counts as none: every row with a race is shown in table order.
    if (m_filter.trimmed().isEmpty()) {
        for (int row = 0; row < m_table.RecordCount(); ++row) {
            if (!records[static_cast<std::size_t>(row)].Column(col::kRace).empty())
                m_rows.push_back(row);
        }
    } else {
        // The query is built from the filter text for the table's file kind.
        const ShipQuery query(ToSpecBytes(m_filter), IsFighterFile());
        if (query.IsValid()) {
            m_rows = query.MatchingRows(m_table);
        } else {
            // A filter that fails to parse leaves m_rows empty, so no ship shows, and keeps the
            // message and position for FilterError.
            m_filterError = ToQString(query.Error());
            m_filterErrorPosition = query.ErrorPosition();
        }
    }
    // Sorting comes after filtering and indexing after sorting, so m_gridRows holds the sorted
    // positions.
    ApplySort();
    IndexRows();
    endResetModel();
    // Sent after endResetModel, so listeners read the new row count.
    emit RowsRefreshed();
}

void FleetTableModel::ApplySort()
{
    // With -1 the rows keep the order the filter produced.
    if (m_sortColumn >= 0)
        SortRowsByColumn(m_table, m_rows, m_sortColumn, m_sortOrder == Qt::DescendingOrder);
}

void FleetTableModel::IndexRows()
{
    // Every table row starts at -1, then each shown row gets its place: m_rows {7,2} sets
    // m_gridRows[7] to 0 and m_gridRows[2] to 1.
    m_gridRows.assign(static_cast<std::size_t>(m_table.RecordCount()), -1);
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_gridRows[static_cast<std::size_t>(m_rows[i])] = static_cast<int>(i);
}

void FleetTableModel::OnTableChanged(const TableChange& change)
{
    // Structural changes, or a record count that no longer matches the index, rebuild everything;
    // otherwise the shown rows and their order stay and only the changed cells repaint.
    if (change.reset || change.rowsMoved || change.kindChanged
        || m_gridRows.size() != static_cast<std::size_t>(m_table.RecordCount())) {
        Refresh();
        return;
    }
    int first = -1;
    int last = -1;
    // Changed rows that are not shown are skipped; the rest span one range, so changes in grid
    // rows 4 and 9 repaint rows 4 to 9 across all columns.
    for (const int row : change.rows) {
        const int gridRow = GridRow(row);
        if (gridRow < 0)
            continue;
        first = first < 0 ? gridRow : std::min(first, gridRow);
        last = std::max(last, gridRow);
    }
    // With no columns there is no valid index to report.
    if (first >= 0 && !m_columns.empty())
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

int FleetTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int FleetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant FleetTableModel::data(const QModelIndex& index, int role) const
{
    // Checked because the row and column are used as indices into m_rows and m_columns below.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = TableRow(index.row());
    const int column = RecordColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit give the same stored text, so an editor opens on exactly what the file
        // holds.
        return ToQString(m_table.Records()[static_cast<std::size_t>(row)].Column(column));
    case Qt::TextAlignmentRole:
        // Numeric fields are right-aligned, all others left.
        if (IsNumericField({FieldKind::Column, column}, IsFighterFile()))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case kChangedRole:
        return m_editor.IsCellChanged(row, column);
    case Qt::BackgroundRole:
        if (m_editor.IsCellChanged(row, column))
            return kChangedColor;
        return {};
    case Qt::ForegroundRole:
        // The highlight is light whatever the palette: its text stays dark.
        if (m_editor.IsCellChanged(row, column))
            return QColor(Qt::black);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // The same text serves the tool tip and screen readers.
        if (m_editor.IsCellChanged(row, column))
            return tr("Changed since the file was read or saved");
        return {};
    default:
        return {};
    }
}

QVariant FleetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString label = ToQString(ColumnLabel(RecordColumn(section), IsFighterFile()));
    if (role == Qt::DisplayRole)
        return QString(label).replace(QStringLiteral(" / "), QStringLiteral("\n"));
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        return label;
    return {};
}

Qt::ItemFlags FleetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editable only when an edit function is set and the column is not computed.
    if (m_edit && !IsComputedColumn(RecordColumn(index.column()), IsFighterFile()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool FleetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_edit)
        return false;
    // The edit function's answer is setData's answer.
    return m_edit(TableRow(index.row()), RecordColumn(index.column()), value.toString());
}

void FleetTableModel::sort(int column, Qt::SortOrder order)
{
    // Maps the grid section to its record column; an out-of-range section sorts back to table
    // order.
    SortByRecordColumn(column >= 0 && column < columnCount() ? RecordColumn(column) : -1, order);
}

} // namespace keelmark::gui
