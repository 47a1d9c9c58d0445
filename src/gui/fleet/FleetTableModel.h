// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

namespace keelmark {
class ShipSpecTable;
}

namespace keelmark::gui {

class TableEditor;
struct TableChange;

/// The ships of the open table as rows of a grid, one column per chosen record column.
/// It holds no copy of the table: a row of the grid is an index into the table's rows,
/// and the filter and sort only reorder that list, so a grid of 60,000 ships costs a few
/// bytes per row. Edits go to the edit function the owner sets.
class FleetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// The role of a cell's changed mark (a bool): the cell differs from the file as last
    /// read or saved.
    static constexpr int kChangedRole = Qt::UserRole + 31;

    FleetTableModel(ShipSpecTable& table, TableEditor& editor, QObject* parent = nullptr);

    /// Shows `columns` (record columns, in grid order).
    void SetColumns(std::vector<int> columns);
    const std::vector<int>& Columns() const { return m_columns; }
    /// The record column of grid column `section`.
    int RecordColumn(int section) const { return m_columns[static_cast<std::size_t>(section)]; }

    /// Filters the ships with a query of the filter language; an empty text shows all.
    /// A text that does not parse shows no ship and leaves its error.
    void SetFilter(const QString& text);
    const QString& FilterError() const { return m_filterError; }
    /// The character of the filter text the error is at, counted from 1; 0 without one.
    int FilterErrorPosition() const { return m_filterErrorPosition; }
    /// Ships of the table, shown or not (comment rows are no ships).
    int ShipCount() const { return m_shipCount; }

    /// The record column the rows are sorted by, -1 for the table's order.
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }
    /// Sorts by record column `column` (-1: the table's order).
    void SortByRecordColumn(int column, Qt::SortOrder order);

    /// The table row of grid row `row`, and the grid row of a table row (-1: not shown).
    int TableRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    int GridRow(int tableRow) const;

    /// Where an edit of a cell goes: table row, record column, typed text.
    using EditFunction = std::function<bool(int tableRow, int column, const QString& text)>;
    void SetEditFunction(EditFunction edit) { m_edit = std::move(edit); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    /// The shown rows were filtered or sorted anew.
    void RowsRefreshed();

private:
    void OnTableChanged(const TableChange& change);
    /// Filters and sorts again from the table.
    void Refresh();
    void ApplySort();
    void IndexRows();
    bool IsFighterFile() const;

    ShipSpecTable& m_table;
    TableEditor& m_editor;
    std::vector<int> m_columns;
    std::vector<int> m_rows;
    /// Grid row of each table row, -1 when not shown.
    std::vector<int> m_gridRows;
    QString m_filter;
    QString m_filterError;
    int m_filterErrorPosition = 0;
    int m_shipCount = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    EditFunction m_edit;
};

} // namespace keelmark::gui
