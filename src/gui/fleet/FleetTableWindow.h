// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "fleet/FleetFormLink.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace keelmark {
class ShipSpecTable;
struct BatchChange;
struct RefusedValue;
}

namespace keelmark::gui {

class FleetChart;
class FleetGridView;
class FleetTableModel;
class TableEditor;
struct TableChange;

/// The Fleet Table: every ship of the open file as a row of a grid, with a filter line
/// in the query language, a column chooser with named sets, sorting, editing in place,
/// batch changes of a column, and tab-separated copy and paste; beside the grid, a chart of
/// the same ships. Every change goes through the table editor as one undo step, by the
/// rules the pages keep.
class FleetTableWindow : public QWidget {
    Q_OBJECT
public:
    FleetTableWindow(ShipSpecTable& table, TableEditor& editor, FleetFormLink link, QWidget* parent = nullptr);

    FleetGridView* Grid() const { return m_grid; }
    FleetTableModel* Model() const { return m_model; }
    QLineEdit* FilterLine() const { return m_filter; }
    QLabel* FilterError() const { return m_error; }
    QLabel* CountLabel() const { return m_count; }
    QComboBox* SetBox() const { return m_setBox; }
    /// The tabs of the grid and the chart, and the chart.
    QTabWidget* Tabs() const { return m_tabs; }
    FleetChart* Chart() const { return m_chart; }

    /// Shows `columns` and keeps them as the file kind's choice.
    void ShowColumns(const std::vector<int>& columns);

    /// The commands of the window's buttons and menu.
    void ChooseColumns();
    void SetColumnCommand();
    void ChangeColumnCommand();
    void CopySelection();
    void PasteClipboard();

private:
    void BuildControls();
    void BuildActions();
    void ConnectControls();
    void LoadColumnsForKind();
    void FillSetBox();
    void OnSetChosen(int index);
    void SaveUserSet(const QString& name, const std::vector<int>& columns);
    void OnTableChanged(const TableChange& change);
    void OnFilterEdited();
    void OnSortChanged(int section, Qt::SortOrder order);
    void RestoreSort();
    void UpdateFilterError();
    void UpdateCount();
    bool EditCell(int tableRow, int column, const QString& typed);
    void ShowInForm(const QModelIndex& index);
    /// A ship chosen on the chart: selected in the grid and shown in the form on the page
    /// of `column`.
    void ShowChosenShip(int tableRow, int column);
    /// Makes the ships of `tableRows` the grid's selection.
    void SelectTableRows(const std::vector<int>& tableRows);
    void OnGridSelectionChanged();
    /// Selected ships as table rows in grid order, and selected columns in grid order.
    std::vector<int> SelectedTableRows() const;
    std::vector<int> SelectedColumns() const;
    void RunBatch(bool set);
    /// Lists `refused` and asks whether to go on with the `accepted` values; true to go on.
    bool ConfirmRefusals(const std::vector<RefusedValue>& refused, int accepted);
    QString ShipName(int tableRow) const;
    QString ShortLabel(int column) const;
    /// The text typed for a cell completed to a list item as the form's list would.
    std::string CompletedText(int column, const std::string& text) const;
    void AfterChange();
    bool IsFighterFile() const;

    ShipSpecTable& m_table;
    TableEditor& m_editor;
    FleetFormLink m_link;
    bool m_fighterColumns = false;
    FleetTableModel* m_model = nullptr;
    FleetGridView* m_grid = nullptr;
    QTabWidget* m_tabs = nullptr;
    FleetChart* m_chart = nullptr;
    QComboBox* m_setBox = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_setButton = nullptr;
    QPushButton* m_changeButton = nullptr;
};

} // namespace keelmark::gui
