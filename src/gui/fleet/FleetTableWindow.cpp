// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetTableWindow.h"

#include "settings/AppSettings.h"
#include "document/TableEditor.h"
#include "fleet/FleetBatchDialog.h"
#ifdef KEELMARK_FLEET_CHART
#include "fleet/FleetChart.h"
#endif
#include "fleet/FleetCellDelegate.h"
#include "fleet/FleetColumnDialog.h"
#include "fleet/FleetGridView.h"
#include "fleet/FleetTableModel.h"
#include "query/BatchEdit.h"
#include "query/ColumnSets.h"
#include "query/TableText.h"
#include "rules/CellEdit.h"
#include "rules/FieldLimits.h"
#include "rules/ListExchange.h"
#include "spec/Columns.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace keelmark::gui {

namespace {

/// Refusals listed in one message before the rest is only counted.
constexpr int kListedRefusals = 12;

// Fighter files and other files keep separate column lists.
const Setting<QString>& ColumnsSetting(bool fighter)
{
    return fighter ? settings::kFleetFighterColumns : settings::kFleetColumns;
}

/// The user's sets as stored: "name=0,2,20;name=...".
std::vector<std::pair<QString, QString>> ReadUserSets()
{
    // An entry needs a non-empty name before its "=": "Mine=0,2;x;=5" yields only ("Mine", "0,2").
    std::vector<std::pair<QString, QString>> sets;
    const QStringList entries = settings::kFleetSets.Read().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals > 0)
            sets.emplace_back(entry.left(equals), entry.mid(equals + 1));
    }
    return sets;
}

} // namespace

// Order matters: the grid needs the model, actions attach to the grid, columns exist before
// RestoreSort looks for the sort column among them, and the columns are set before the modelReset
// connection is made.
FleetTableWindow::FleetTableWindow(ShipSpecTable& table, TableEditor& editor, FleetFormLink link, QWidget* parent)
    : QWidget(parent)
    , m_table(table)
    , m_editor(editor)
    , m_link(std::move(link))
{
    setAccessibleName(tr("Fleet Table"));
    setWindowTitle(tr("Fleet Table"));
    m_model = new FleetTableModel(m_table, m_editor, this);
    // Grid edits reach EditCell as table row and record column.
    m_model->SetEditFunction([this](int row, int column, const QString& text) { return EditCell(row, column, text); });
    BuildControls();
    BuildActions();
    LoadColumnsForKind();
    ConnectControls();
    RestoreSort();
    UpdateCount();
}

void FleetTableWindow::BuildControls()
{
    m_setBox = new QComboBox(this);
    m_setBox->setAccessibleName(tr("Column set"));
    m_setBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_chooseButton = new QPushButton(tr("Choose Col&umns..."), this);
    m_chooseButton->setAccessibleName(tr("Choose Columns"));
    m_filter = new QLineEdit(this);
    m_filter->setAccessibleName(tr("Filter"));
    m_filter->setPlaceholderText(tr("race=Klingon and bpv>150"));
    m_filter->setClearButtonEnabled(true);
    m_error = new QLabel(this);
    m_error->setAccessibleName(tr("Filter error"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setForegroundRole(QPalette::BrightText);
    m_error->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_error->hide();
    m_count = new QLabel(this);
    m_count->setAccessibleName(tr("Ship count"));
    m_grid = new FleetGridView(this);
    m_grid->setAccessibleName(tr("Ships"));
    m_grid->setModel(m_model);
    // The delegate gets the form's list items and asks the model for a section's record column
    // each time, so it follows later column changes.
    m_grid->setItemDelegate(new FleetCellDelegate(m_link.listItems,
                                                  [this](int section) { return m_model->RecordColumn(section); }, m_grid));
    m_setButton = new QPushButton(tr("Set C&olumn..."), this);
    m_setButton->setAccessibleName(tr("Set Column"));
    m_changeButton = new QPushButton(tr("Change Colum&n..."), this);
    m_changeButton->setAccessibleName(tr("Change Column"));
    m_tabs = new QTabWidget(this);
    m_tabs->setAccessibleName(tr("Grid and chart"));
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_grid, tr("&Grid"));
#ifdef KEELMARK_FLEET_CHART
    m_chart = new FleetChart(m_table, *m_model, this);
    m_tabs->addTab(m_chart, tr("Ch&art"));
#endif

    auto* setLabel = new QLabel(tr("&Columns:"), this);
    setLabel->setBuddy(m_setBox);
    auto* filterLabel = new QLabel(tr("Fi&lter:"), this);
    filterLabel->setBuddy(m_filter);
    auto* top = new QGridLayout;
    top->addWidget(setLabel, 0, 0);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(m_setBox);
    setRow->addWidget(m_chooseButton);
    setRow->addStretch(1);
    setRow->addWidget(m_count);
    top->addLayout(setRow, 0, 1);
    top->addWidget(filterLabel, 1, 0);
    top->addWidget(m_filter, 1, 1);
    top->addWidget(m_error, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_setButton);
    buttons->addWidget(m_changeButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    // Tab goes from the set box and chooser through the filter and grid to the batch buttons.
    setTabOrder(m_setBox, m_chooseButton);
    setTabOrder(m_chooseButton, m_filter);
    setTabOrder(m_filter, m_grid);
    setTabOrder(m_grid, m_setButton);
    setTabOrder(m_setButton, m_changeButton);
}

void FleetTableWindow::BuildActions()
{
    // The grid's context menu, also reachable with the menu key.
    const auto add = [this](const QString& text, const QKeySequence& key, auto slot) {
        auto* action = new QAction(text, m_grid);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        connect(action, &QAction::triggered, this, slot);
        m_grid->addAction(action);
    };
    add(tr("Show in Form"), QKeySequence(), [this] { ShowInForm(m_grid->currentIndex()); });
    add(tr("Copy"), QKeySequence(), &FleetTableWindow::CopySelection);
    add(tr("Paste"), QKeySequence(), &FleetTableWindow::PasteClipboard);
    add(tr("Set Column..."), QKeySequence(), &FleetTableWindow::SetColumnCommand);
    add(tr("Change Column..."), QKeySequence(), &FleetTableWindow::ChangeColumnCommand);
    // The grid's actions become its context menu.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FleetTableWindow::ConnectControls()
{
    // Every keystroke refilters and updates the error line.
    connect(m_filter, &QLineEdit::textChanged, this, &FleetTableWindow::OnFilterEdited);
    connect(m_model, &FleetTableModel::RowsRefreshed, this, &FleetTableWindow::UpdateCount);
    // activated comes only from the user, so FillSetBox's own index changes never reload the
    // columns.
    connect(m_setBox, &QComboBox::activated, this, &FleetTableWindow::OnSetChosen);
    connect(m_chooseButton, &QPushButton::clicked, this, &FleetTableWindow::ChooseColumns);
    connect(m_setButton, &QPushButton::clicked, this, &FleetTableWindow::SetColumnCommand);
    connect(m_changeButton, &QPushButton::clicked, this, &FleetTableWindow::ChangeColumnCommand);
    connect(m_grid, &FleetGridView::ShowInForm, this, &FleetTableWindow::ShowInForm);
    connect(m_grid, &FleetGridView::CopyRequested, this, &FleetTableWindow::CopySelection);
    connect(m_grid, &FleetGridView::PasteRequested, this, &FleetTableWindow::PasteClipboard);
    // Only records the chosen sort; the view itself passes header clicks to the model's sort.
    connect(m_grid->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &FleetTableWindow::OnSortChanged);
    connect(&m_editor, &TableEditor::TableChanged, this, &FleetTableWindow::OnTableChanged);
#ifdef KEELMARK_FLEET_CHART
    connect(m_chart, &FleetChart::ShipChosen, this, &FleetTableWindow::ShowChosenShip);
    connect(m_chart, &FleetChart::ShipsBanded, this, &FleetTableWindow::SelectTableRows);
#endif
    // A model reset drops the selection, so the chart is told then as well as on selection
    // changes.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FleetTableWindow::OnGridSelectionChanged);
    connect(m_model, &FleetTableModel::modelReset, this, &FleetTableWindow::OnGridSelectionChanged);
}

bool FleetTableWindow::IsFighterFile() const
{
    return m_table.IsFighterFile();
}

void FleetTableWindow::LoadColumnsForKind()
{
    // Remembers the kind the columns were loaded for, so OnTableChanged can tell when a new table
    // needs the other list.
    m_fighterColumns = IsFighterFile();
    const std::optional<std::vector<int>> stored =
        ParseColumnList(ToSpecBytes(ColumnsSetting(m_fighterColumns).Read()), m_fighterColumns);
    // A stored list that fails to parse falls back to the defaults.
    const std::vector<int> columns = stored ? *stored : DefaultColumns(m_fighterColumns);
    m_model->SetColumns(columns);
    FillSetBox();
    m_grid->resizeColumnsToContents();
}

void FleetTableWindow::ShowColumns(const std::vector<int>& columns)
{
    // An empty list is ignored, so this path never leaves the grid without columns.
    if (columns.empty())
        return;
    // Read before SetColumns, which drops the sort column when it is no longer shown.
    const int sortColumn = m_model->SortColumn();
    const Qt::SortOrder order = m_model->SortOrder();
    m_model->SetColumns(columns);
    // Stored under the current kind's setting, so the next load of that kind shows it.
    ColumnsSetting(m_fighterColumns).Write(ToQString(ColumnListText(columns)));
    FillSetBox();
    m_grid->resizeColumnsToContents();
    // The header shows the sort the model kept, or none when its column went.
    const auto found = std::find(columns.begin(), columns.end(), sortColumn);
    // The blocker keeps setting the indicator from re-sorting through the view or writing the sort
    // setting; the model already kept its order.
    const QSignalBlocker block(m_grid->horizontalHeader());
    if (found != columns.end())
        m_grid->horizontalHeader()->setSortIndicator(static_cast<int>(found - columns.begin()), order);
    else
        m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void FleetTableWindow::FillSetBox()
{
    // Blocked so clearing and refilling the box sends no signals.
    const QSignalBlocker block(m_setBox);
    m_setBox->clear();
    const std::vector<int>& shown = m_model->Columns();
    int current = -1;
    // Each item's data is its column list text. The current item is the first set with exactly the
    // shown columns in the same order.
    for (const ColumnSet& set : BuiltInColumnSets(m_fighterColumns)) {
        m_setBox->addItem(ToQString(set.name), ToQString(ColumnListText(set.columns)));
        if (set.columns == shown)
            current = m_setBox->count() - 1;
    }
    for (const auto& [name, list] : ReadUserSets()) {
        const std::optional<std::vector<int>> columns = ParseColumnList(ToSpecBytes(list), m_fighterColumns);
        if (!columns)
            continue;
        m_setBox->addItem(name, list);
        // current < 0 lets a built-in set win over a user set with the same columns.
        if (*columns == shown && current < 0)
            current = m_setBox->count() - 1;
    }
    // Shown columns that match no set get an "(own choice)" entry for them.
    if (current < 0) {
        m_setBox->addItem(tr("(own choice)"), ToQString(ColumnListText(shown)));
        current = m_setBox->count() - 1;
    }
    m_setBox->setCurrentIndex(current);
}

void FleetTableWindow::OnSetChosen(int index)
{
    // A list that does not parse changes nothing.
    const std::optional<std::vector<int>> columns =
        ParseColumnList(ToSpecBytes(m_setBox->itemData(index).toString()), m_fighterColumns);
    if (columns)
        ShowColumns(*columns);
}

void FleetTableWindow::ChooseColumns()
{
    // labels[i] names choosable[i], as the dialog expects.
    const std::vector<int> choosable = ChoosableColumns(m_fighterColumns);
    QStringList labels;
    for (const int column : choosable)
        labels << ToQString(ColumnLabel(column, m_fighterColumns));
    FleetColumnDialog dialog(choosable, labels, m_model->Columns(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int> columns = dialog.Columns();
    // Unticking everything changes nothing and saves no set.
    if (columns.empty())
        return;
    // Saved first, so the set box that ShowColumns refills already lists it.
    if (!dialog.SetName().isEmpty())
        SaveUserSet(dialog.SetName(), columns);
    ShowColumns(columns);
}

void FleetTableWindow::SaveUserSet(const QString& name, const std::vector<int>& columns)
{
    // The stored list separates sets with ";" and a name from its columns with "=".
    QString clean = name;
    // The name loses the two separators: "A;B=C" is kept as "A B C".
    clean.replace(QLatin1Char(';'), QLatin1Char(' ')).replace(QLatin1Char('='), QLatin1Char(' '));
    QStringList entries;
    // A set with the same name is dropped and the new one appended, so saving under an old name
    // replaces it. Sets of both kinds share one list; FillSetBox skips those that do not parse for
    // the current kind.
    for (const auto& [existing, list] : ReadUserSets()) {
        if (existing != clean)
            entries << existing + QLatin1Char('=') + list;
    }
    entries << clean + QLatin1Char('=') + ToQString(ColumnListText(columns));
    settings::kFleetSets.Write(entries.join(QLatin1Char(';')));
}

void FleetTableWindow::OnTableChanged(const TableChange& change)
{
    // A new table of the other kind loads that kind's columns and the stored sort; another table
    // of the same kind only refits the widths.
    if ((change.reset || change.kindChanged) && IsFighterFile() != m_fighterColumns) {
        LoadColumnsForKind();
        RestoreSort();
    } else if (change.reset) {
        // Another file: its texts set the widths.
        m_grid->resizeColumnsToContents();
    }
}

void FleetTableWindow::OnFilterEdited()
{
    m_model->SetFilter(m_filter->text());
    UpdateFilterError();
}

void FleetTableWindow::UpdateFilterError()
{
    const QString& error = m_model->FilterError();
    if (error.isEmpty()) {
        m_error->hide();
        m_error->clear();
        return;
    }
    // The caret under the character the error is at.
    const QString text = m_filter->text();
    // The model counts from 1 with 0 for none; this becomes a character count clamped to the text,
    // so position 5 measures the first 4 characters.
    const int position = std::clamp(m_model->FilterErrorPosition() - 1, 0, static_cast<int>(text.size()));
    const QMargins margins = m_filter->textMargins();
    const int frame = m_filter->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_filter);
    // x is the frame, the text margin and 2 pixels of padding, plus the width of the text before
    // the error.
    int x = frame + margins.left() + 2 + m_filter->fontMetrics().horizontalAdvance(text.left(position));
    const QString message = QStringLiteral("^ ") + error;
    // Keeps the message inside the field: in a 300-pixel field a 120-pixel message starts at most
    // at 176, and never left of 0.
    x = std::max(0, std::min(x, m_filter->width() - m_error->fontMetrics().horizontalAdvance(message) - 4));
    // A left margin moves the "^" under the character.
    m_error->setContentsMargins(x, 0, 0, 0);
    m_error->setText(message);
    m_error->show();
}

void FleetTableWindow::UpdateCount()
{
    // An English locale gives the same grouping everywhere: 60000 shows as "60,000".
    const QLocale english(QLocale::English);
    const QString noun = IsFighterFile() ? tr("fighters") : tr("ships");
    // Shown rows first, then every ship of the table.
    m_count->setText(tr("%1 of %2 %3")
                         .arg(english.toString(m_model->rowCount()), english.toString(m_model->ShipCount()), noun));
}

void FleetTableWindow::OnSortChanged(int section, Qt::SortOrder order)
{
    // The record column, not the section, is stored, so the sort survives a change of columns; -1
    // when no column is sorted.
    const int column = section >= 0 && section < m_model->columnCount() ? m_model->RecordColumn(section) : -1;
    // Stored as "column,order", with 1 for descending.
    settings::kFleetSort.Write(QStringLiteral("%1,%2").arg(column).arg(order == Qt::DescendingOrder ? 1 : 0));
}

void FleetTableWindow::RestoreSort()
{
    // With no stored sort the list has one part, so section is -1 and rows keep table order.
    // "20,1" with column 20 in section 3 sorts section 3 descending.
    const QStringList parts = settings::kFleetSort.Read().split(QLatin1Char(','));
    const int column = parts.value(0).toInt();
    const Qt::SortOrder order = parts.value(1) == QLatin1String("1") ? Qt::DescendingOrder : Qt::AscendingOrder;
    const std::vector<int>& columns = m_model->Columns();
    const auto found = std::find(columns.begin(), columns.end(), column);
    const int section = parts.size() == 2 && found != columns.end() ? static_cast<int>(found - columns.begin()) : -1;
    m_grid->horizontalHeader()->setSortIndicator(section, order);
    // The model's sort maps section -1 to table order.
    m_model->sort(section, order);
}

// Gives the form's list item that ListExchangeIndex picks for the typed text, or the text
// unchanged when the column has no list or nothing matches.
std::string FleetTableWindow::CompletedText(int column, const std::string& text) const
{
    if (!m_link.listItems)
        return text;
    const QStringList items = m_link.listItems(column);
    if (items.isEmpty())
        return text;
    std::vector<std::string> bytes;
    for (const QString& item : items)
        bytes.push_back(ToSpecBytes(item));
    // The views point into bytes, which lives until the function returns.
    const std::vector<std::string_view> views(bytes.begin(), bytes.end());
    const int index = ListExchangeIndex(views, text, true);
    return index >= 0 ? bytes[static_cast<std::size_t>(index)] : text;
}

bool FleetTableWindow::EditCell(int tableRow, int column, const QString& typed)
{
    const bool fighter = IsFighterFile();
    // Bad rows and computed columns are refused; setData then reports false.
    if (tableRow < 0 || tableRow >= m_table.RecordCount() || IsComputedColumn(column, fighter))
        return false;
    std::string text = CompletedText(column, ToSpecBytes(typed));
    // Without the form's setting the range check is on.
    const bool rangeCheck = !m_link.rangeCheckOn || m_link.rangeCheckOn();
    if (const FieldLimit* limit = FindColumnLimit(column, fighter); limit && rangeCheck) {
        // A value outside the limits is replaced by the corrected text, with a beep.
        if (const std::optional<std::string> corrected = CorrectedFieldText(text, *limit)) {
            Prompts().beep();
            text = *corrected;
        }
    }
    // A value equal to the stored one after ColumnSafeText counts as done: no edit is made and the
    // form is not reloaded.
    if (m_table.Records()[static_cast<std::size_t>(tableRow)].Column(column) == ColumnSafeText(text, column))
        return true;
    // The form's pending typing reaches the table first, so this edit does not overwrite it later.
    if (m_link.finishEdits)
        m_link.finishEdits();
    {
        // Edits made while the group lives belong together; the braces close it before the form
        // reloads.
        const EditGroup step(m_editor);
        SetCellText(m_editor.EditRow(tableRow), column, text, fighter);
    }
    AfterChange();
    return true;
}

void FleetTableWindow::AfterChange()
{
    if (m_link.reloadShown)
        m_link.reloadShown();
}

void FleetTableWindow::ShowInForm(const QModelIndex& index)
{
    if (!index.isValid() || !m_link.showField)
        return;
    // The grid cell becomes table row and record column for the form.
    m_link.showField(m_model->TableRow(index.row()), m_model->RecordColumn(index.column()));
}

void FleetTableWindow::ShowChosenShip(int tableRow, int column)
{
    // The row is selected in the grid only if it is shown, then the form shows the field.
    SelectTableRows({tableRow});
    if (m_link.showField)
        m_link.showField(tableRow, column);
}

void FleetTableWindow::SelectTableRows(const std::vector<int>& tableRows)
{
    std::vector<int> gridRows;
    for (const int row : tableRows) {
        const int gridRow = m_model->GridRow(row);
        if (gridRow >= 0)
            gridRows.push_back(gridRow);
    }
    // Sorted so neighbours are found: grid rows {9,3,4,5} become ranges 3 to 5 and 9 to 9, each
    // across all columns.
    std::sort(gridRows.begin(), gridRows.end());
    // Runs of neighbouring rows as one range each: a band over thousands of ships stays cheap.
    QItemSelection selection;
    const int lastColumn = m_model->columnCount() - 1;
    // With no columns there is nothing to select.
    for (std::size_t i = 0; i < gridRows.size() && lastColumn >= 0;) {
        std::size_t end = i + 1;
        while (end < gridRows.size() && gridRows[end] == gridRows[end - 1] + 1)
            ++end;
        selection.select(m_model->index(gridRows[i], 0), m_model->index(gridRows[end - 1], lastColumn));
        i = end;
    }
    QItemSelectionModel* selectionModel = m_grid->selectionModel();
    if (!gridRows.empty()) {
        const QModelIndex current = m_grid->currentIndex();
        const QModelIndex first = m_model->index(gridRows.front(), current.isValid() ? current.column() : 0);
        // NoUpdate moves the current cell to the first row without changing the selection, keeping
        // the current column.
        selectionModel->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        m_grid->scrollTo(first);
    }
    // Replaces the selection; when no chosen row is shown, it clears it.
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
}

void FleetTableWindow::OnGridSelectionChanged()
{
    // Without a chart there is no selection to pass on.
    if (!m_chart)
        return;
    std::vector<int> rows;
    int last = -1;
    // A range covers rows top to bottom; last drops a row repeated where one range ends and the
    // next begins on it.
    for (const QItemSelectionRange& range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (row != last)
                rows.push_back(m_model->TableRow(row));
            last = row;
        }
    }
#ifdef KEELMARK_FLEET_CHART
    m_chart->ShowSelection(rows);
#endif
}

std::vector<int> FleetTableWindow::SelectedTableRows() const
{
    // The set removes repeats and sorts, so rows come back in grid order; with nothing selected
    // the current cell's row is used.
    std::set<int> gridRows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        gridRows.insert(index.row());
    if (gridRows.empty() && m_grid->currentIndex().isValid())
        gridRows.insert(m_grid->currentIndex().row());
    std::vector<int> rows;
    for (const int row : gridRows)
        rows.push_back(m_model->TableRow(row));
    return rows;
}

std::vector<int> FleetTableWindow::SelectedColumns() const
{
    // Sections are sorted, so record columns come back in grid order; with nothing selected the
    // current cell's column is used.
    std::set<int> sections;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        sections.insert(index.column());
    if (sections.empty() && m_grid->currentIndex().isValid())
        sections.insert(m_grid->currentIndex().column());
    std::vector<int> columns;
    for (const int section : sections)
        columns.push_back(m_model->RecordColumn(section));
    return columns;
}

QString FleetTableWindow::ShipName(int tableRow) const
{
    if (tableRow < 0)
        return {};
    const ShipRecord& record = m_table.Records()[static_cast<std::size_t>(tableRow)];
    // Race, a space, then the class column.
    return ToQString(record.Column(col::kRace)) + QLatin1Char(' ') + ToQString(record.Column(m_table.ClassColumn()));
}

QString FleetTableWindow::ShortLabel(int column) const
{
    const QString label = ToQString(ColumnLabel(column, IsFighterFile()));
    // The part after the last " / ": "A / B" gives "B".
    const qsizetype slash = label.lastIndexOf(QStringLiteral(" / "));
    return slash < 0 ? label : label.mid(slash + 3);
}

bool FleetTableWindow::ConfirmRefusals(const std::vector<RefusedValue>& refused, int accepted)
{
    if (refused.empty())
        return true;
    QStringList lines;
    for (const RefusedValue& value : refused) {
        // At most 12 refusals are listed: with 15, twelve lines and "... and 3 more".
        if (lines.size() == kListedRefusals) {
            lines << tr("... and %1 more").arg(refused.size() - kListedRefusals);
            break;
        }
        const QString ship = ShipName(value.recordIndex);
        // A refusal without a ship shows its reason alone.
        lines << (ship.isEmpty() ? QString() : ship + QStringLiteral(": ")) + ToQString(value.reason);
    }
    const QString list = tr("These values are refused:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    // With nothing acceptable the user is told, and false stops the caller.
    if (accepted == 0) {
        Prompts().inform(list + QLatin1Char('\n') + tr("Nothing was changed."));
        return false;
    }
    // Otherwise the user decides whether the accepted values are stored.
    return Prompts().askOkCancel(list + QLatin1Char('\n') + tr("Store the other %1 values?").arg(accepted))
        == PromptService::OkCancelAnswer::Ok;
}

void FleetTableWindow::SetColumnCommand()
{
    RunBatch(true);
}

void FleetTableWindow::ChangeColumnCommand()
{
    RunBatch(false);
}

void FleetTableWindow::RunBatch(bool set)
{
    // The selected ships, or the current cell's ship when nothing is selected.
    const std::vector<int> rows = SelectedTableRows();
    if (rows.empty()) {
        Prompts().inform(tr("Select the ships to change first."));
        return;
    }
    std::vector<int> columns;
    QStringList labels;
    for (const int column : m_model->Columns()) {
        // Only shown columns that are not computed are offered; the dialog starts on the current
        // cell's column.
        if (!IsComputedColumn(column, IsFighterFile())) {
            columns.push_back(column);
            labels << ToQString(ColumnLabel(column, IsFighterFile()));
        }
    }
    const QModelIndex current = m_grid->currentIndex();
    const int currentColumn = current.isValid() ? m_model->RecordColumn(current.column()) : -1;
    FleetBatchDialog dialog(set ? FleetBatchDialog::Mode::Set : FleetBatchDialog::Mode::Change, columns, labels,
                            currentColumn, this);
    // A cancel or a dialog with no column chosen does nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.Column() < 0)
        return;
    const int column = dialog.Column();
    BatchChange change;
    // Set stores one text, completed against the column's list; change parses the dialog text into
    // a change, and text that does not parse ends the command silently.
    if (set) {
        change.column = column;
        change.text = CompletedText(column, ToSpecBytes(dialog.Text()));
    } else if (const std::optional<BatchChange> parsed = ParseColumnChange(dialog.Text().toStdString(), column)) {
        change = *parsed;
    } else {
        return;
    }
    // The plan works out every new value and refusal before anything changes.
    const BatchPlan plan = PlanBatchChange(m_table, rows, change);
    // Stops when the user declines or no value is left to store.
    if (!ConfirmRefusals(plan.refused, static_cast<int>(plan.values.size())) || plan.values.empty())
        return;
    if (m_link.finishEdits)
        m_link.finishEdits();
    {
        // One group named after the command and the column's short label.
        const EditGroup step(m_editor, (set ? tr("Set %1") : tr("Change %1")).arg(ShortLabel(column)));
        for (const PlannedValue& value : plan.values)
            SetCellText(m_editor.EditRow(value.recordIndex), column, value.text, IsFighterFile());
    }
    AfterChange();
}

void FleetTableWindow::CopySelection()
{
    const std::vector<int> rows = SelectedTableRows();
    std::vector<int> columns = SelectedColumns();
    if (rows.empty() || columns.empty())
        return;
    // Columns in the grid's order, not the order they were selected in.
    std::vector<int> ordered;
    // Record columns in grid order.
    for (const int column : m_model->Columns()) {
        if (std::find(columns.begin(), columns.end(), column) != columns.end())
            ordered.push_back(column);
    }
    // The rows come in grid order from SelectedTableRows.
    QApplication::clipboard()->setText(ToQString(CopyTableText(m_table, rows, ordered)));
}

void FleetTableWindow::PasteClipboard()
{
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard or an empty grid pastes nothing.
    if (text.isEmpty() || m_model->rowCount() == 0)
        return;
    const PastedText pasted = ParsePastedText(ToSpecBytes(text), IsFighterFile());
    // Lines go to the selected ships; with one ship selected, to it and the ones below.
    std::vector<int> rows = SelectedTableRows();
    // With one row selected, or none, the target is that row (or the current row, or the top) and
    // every row below it: a selection at grid row 10 of 50 gives rows 10 to 49 in grid order.
    if (rows.size() <= 1) {
        const QModelIndex current = m_grid->currentIndex();
        const int first = rows.empty() ? (current.isValid() ? current.row() : 0) : m_model->GridRow(rows.front());
        rows.clear();
        for (int row = std::max(first, 0); row < m_model->rowCount(); ++row)
            rows.push_back(m_model->TableRow(row));
    }
    // Without a header the cells fill the columns from the first selected one on.
    std::vector<int> columns;
    const std::vector<int> selected = SelectedColumns();
    // Columns start at the first selected one, or at the first column with none selected: shown
    // {0,2,20,21} with 20 selected gives {20,21}.
    bool started = selected.empty();
    for (const int column : m_model->Columns()) {
        started = started || std::find(selected.begin(), selected.end(), column) != selected.end();
        if (started)
            columns.push_back(column);
    }
    // The plan matches pasted cells to these rows and columns and lists refusals before anything
    // changes.
    const PastePlan plan = PlanPaste(m_table, pasted, rows, columns);
    if (!ConfirmRefusals(plan.refused, static_cast<int>(plan.values.size())) || plan.values.empty())
        return;
    if (m_link.finishEdits)
        m_link.finishEdits();
    {
        // All pasted values go into one group named Paste.
        const EditGroup step(m_editor, tr("Paste"));
        for (const PasteValue& value : plan.values)
            SetCellText(m_editor.EditRow(value.recordIndex), value.column, value.text, IsFighterFile());
    }
    // The form then shows its ship anew from the table.
    AfterChange();
}

} // namespace keelmark::gui
