// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "compare/CCompareDock.h"

#include "compare/SpecFile.h"
#include "compare/TableDiff.h"
#include "document/CKeelmarkDoc.h"
#include "document/ShipBrowser.h"
#include "document/TableEditor.h"
#include "settings/AppSettings.h"
#include "spec/Columns.h"
#include "util/PathText.h"
#include "widgets/CoreText.h"
#include "widgets/PromptService.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace keelmark::gui {

namespace {

/// An entry's index into the differences' ships; a group entry has none.
constexpr int kShipRole = Qt::UserRole;
/// A column table row's column.
constexpr int kColumnRole = Qt::UserRole;
/// A group entry's kind of difference.
constexpr int kGroupRole = Qt::UserRole + 1;

/// The dock's contents, which ask for the dock's width whether it floats or is docked.
class DockContents : public QWidget {
public:
    using QWidget::QWidget;
    // The width comes from kPreferredWidth rather than the layout, so floating and docked states
    // start equally wide; the height stays the layout's.
    QSize sizeHint() const override
    {
        return {CCompareDock::kPreferredWidth, QWidget::sizeHint().height()};
    }
};

/// The spec file at `path`, or nothing when it cannot be read or is none (the user was
/// told why).
std::unique_ptr<SpecFile> ReadOtherFile(const QString& path)
{
    // The file is read into a fresh object, so a failed read leaves any file compared before
    // untouched.
    auto file = std::make_unique<SpecFile>();
    const SpecFileLoad load = LoadSpecFile(ToPath(path), *file);
    // On failure the user is told here: an unreadable file gets a leading line before the message,
    // any other failure the message alone.
    if (load.result)
        return file;
    Prompts().inform(load.unreadable
                         ? QCoreApplication::translate("keelmark::gui::CCompareDock", "Error reading file\n") + FromCore(load.result.message)
                                     : FromCore(load.result.message));
    return nullptr;
}

QString ShipName(const ShipDifference& ship)
{
    QString name = ship.race + QLatin1Char(' ') + ship.className;
    // The first ship of a race and class shows no number; later ones show their occurrence, e.g.
    // "Alpha Scout [2]".
    if (ship.occurrence > 1)
        name += QStringLiteral(" [%1]").arg(ship.occurrence);
    return name;
}

QString ColumnCount(int count)
{
    // Singular for exactly one, otherwise the plural with the count, e.g. "3 columns".
    return count == 1 ? QCoreApplication::translate("keelmark::gui::CCompareDock", "1 column")
                      : QCoreApplication::translate("keelmark::gui::CCompareDock", "%1 columns").arg(count);
}

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable the cells can be selected but never edited; the tooltip shows text
    // that the column width cuts off.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

} // namespace

CCompareDock::CCompareDock(CKeelmarkDoc& document, ShipBrowser& browser, QWidget* parent)
    : QDockWidget(tr("Compare"), parent)
    , m_document(document)
    , m_browser(browser)
    , m_taker(document, browser)
{
    setObjectName(QStringLiteral("compareDock"));
    setAccessibleName(tr("Compare"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    BuildContents();
    // The title bar's own buttons.
    const std::pair<const char*, const char*> titleButtons[] = {
        {"qt_dockwidget_closebutton", QT_TR_NOOP("Close")},
        {"qt_dockwidget_floatbutton", QT_TR_NOOP("Dock or float")},
    };
    // The title bar's buttons are looked up by Qt's internal object names; a name not found is
    // skipped and that button keeps no accessible name.
    for (const auto& [name, text] : titleButtons) {
        if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            button->setAccessibleName(tr(text));
    }

    // Single-shot, and each start restarts the delay, so a burst of edits ends in one Recompare.
    m_recompareTimer.setSingleShot(true);
    connect(&m_recompareTimer, &QTimer::timeout, this, &CCompareDock::Recompare);
    // TableChanged only records which rows changed; the Edited signal schedules, so the recompare
    // sees all rows gathered meanwhile.
    connect(&m_document.Editor(), &TableEditor::TableChanged, this, &CCompareDock::NoteTableChange);
    connect(&m_document, &CKeelmarkDoc::Edited, this, &CCompareDock::ScheduleRecompare);
    connect(&m_document, &CKeelmarkDoc::ContentsChanged, this, [this] {
        // New contents make a row-by-row update meaningless, so the next comparison covers the
        // whole table.
        m_compareAll = true;
        ScheduleRecompare();
    });
    // With no other file yet, the dock shows only the hint on how to start a comparison.
    ShowDifferences(std::nullopt, {});
}

CCompareDock::~CCompareDock() = default;

void CCompareDock::BuildContents()
{
    auto* contents = new DockContents(this);
    auto* layout = new QVBoxLayout(contents);
    m_summary = new QLabel(contents);
    m_summary->setWordWrap(true);
    m_summary->setAccessibleName(tr("Comparison"));
    layout->addWidget(m_summary);

    auto* splitter = new QSplitter(Qt::Vertical, contents);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(BuildShipList(splitter));
    splitter->addWidget(BuildColumnTable(splitter));
    // The ship list and the column table share extra height 2:3 as the splitter grows.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    layout->addLayout(BuildButtons(contents));
    setWidget(contents);
}

QWidget* CCompareDock::BuildShipList(QWidget* parent)
{
    auto* part = new QWidget(parent);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Ships that &differ:"), part);
    m_ships = new QTreeWidget(part);
    m_ships->setObjectName(QStringLiteral("compareShips"));
    m_ships->setAccessibleName(tr("Ships that differ"));
    m_ships->setColumnCount(2);
    m_ships->setHeaderLabels({tr("Ship"), tr("Differs in")});
    m_ships->setUniformRowHeights(true);
    m_ships->header()->setStretchLastSection(false);
    m_ships->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ships->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    label->setBuddy(m_ships);
    layout->addWidget(label);
    layout->addWidget(m_ships);
    // currentItemChanged fires on every move of the current entry, by keyboard as well, and brings
    // the browser to that ship; itemActivated also moves focus into the columns.
    connect(m_ships, &QTreeWidget::currentItemChanged, this, [this] { OnChosen(); });
    connect(m_ships, &QTreeWidget::itemActivated, this, [this] { OnActivated(); });
    return part;
}

QWidget* CCompareDock::BuildColumnTable(QWidget* parent)
{
    auto* part = new QWidget(parent);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    m_shipTitle = new QLabel(part);
    m_shipTitle->setWordWrap(true);
    m_shipTitle->setAccessibleName(tr("Chosen ship"));
    auto* label = new QLabel(tr("Col&umns:"), part);
    m_columns = new QTableWidget(0, 3, part);
    m_columns->setObjectName(QStringLiteral("compareColumns"));
    m_columns->setAccessibleName(tr("Columns that differ"));
    m_columns->setHorizontalHeaderLabels(
        {tr("Column"), tr("This file"), tr("Other file")});
    m_columns->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_columns->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_columns->verticalHeader()->hide();
    // The default row height is one line plus a margin; ResizeToContents below grows rows whose
    // text wraps.
    m_columns->verticalHeader()->setDefaultSectionSize(m_columns->fontMetrics().height() + 6);
    // A long value (a full name, a comment) wraps onto more lines rather than being cut.
    m_columns->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_columns->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_columns->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_columns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_columns->setWordWrap(true);
    // Tab leaves the table for the buttons instead of moving between cells.
    m_columns->setTabKeyNavigation(false);
    label->setBuddy(m_columns);
    // Any change of the selected columns enables or disables Take Column.
    connect(m_columns, &QTableWidget::itemSelectionChanged, this, &CCompareDock::UpdateButtons);
    layout->addWidget(m_shipTitle);
    layout->addWidget(label);
    layout->addWidget(m_columns);
    return part;
}

QLayout* CCompareDock::BuildButtons(QWidget* contents)
{
    auto* row = new QHBoxLayout;
    m_takeColumn = new QPushButton(tr("Take &Column"), contents);
    m_takeColumn->setAccessibleName(tr("Take Column"));
    m_takeColumn->setToolTip(tr("Give the chosen ship the other file's values of the selected columns"));
    m_takeShip = new QPushButton(tr("Take &Whole Ship"), contents);
    m_takeShip->setAccessibleName(tr("Take Whole Ship"));
    m_refresh = new QPushButton(tr("&Refresh"), contents);
    m_refresh->setAccessibleName(tr("Refresh"));
    m_refresh->setToolTip(tr("Read the other file again and compare anew"));
    for (QPushButton* button : {m_takeColumn, m_takeShip, m_refresh})
        button->setAutoDefault(false);
    connect(m_takeColumn, &QPushButton::clicked, this, &CCompareDock::TakeColumns);
    connect(m_takeShip, &QPushButton::clicked, this, &CCompareDock::TakeWholeShip);
    connect(m_refresh, &QPushButton::clicked, this, &CCompareDock::Refresh);
    row->addWidget(m_takeColumn);
    row->addWidget(m_takeShip);
    row->addStretch(1);
    row->addWidget(m_refresh);
    return row;
}

void CCompareDock::OnCompareWith()
{
    // Nothing to compare without an open table; a file whose rows cannot change is refused with a
    // message.
    if (!m_document.Table().HasRecords())
        return;
    if (!m_browser.CanChangeRows()) {
        Prompts().inform(tr("Invalid Spec File Version"));
        return;
    }
    m_browser.FinishEdits();
    // Starts in the folder last compared from, else in the open document's folder.
    QString folder = settings::kComparePath.Read();
    if (folder.isEmpty() && !m_document.PathName().isEmpty())
        folder = QFileInfo(m_document.PathName()).absolutePath();
    const QString path =
        Prompts().chooseOpenFile(tr("Compare With"), folder, CKeelmarkDoc::FileFilter());
    if (path.isEmpty())
        return;
    // Only the folder is remembered, so the next Compare With opens there.
    settings::kComparePath.Write(QString::fromStdString(FolderOfPath(path.toStdString())));
    CompareWith(path);
}

bool CCompareDock::CompareWith(const QString& path)
{
    const ShipSpecTable& table = m_document.Table();
    if (!table.HasRecords())
        return false;
    if (!m_browser.CanChangeRows()) {
        Prompts().inform(tr("Invalid Spec File Version"));
        return false;
    }
    // The form's edits are finished first so the comparison sees what the form shows.
    m_browser.FinishEdits();
    std::unique_ptr<SpecFile> file = ReadOtherFile(path);
    // On any failure m_other and the shown comparison stay as they were; only a successful
    // comparison replaces them.
    if (!file)
        return false;
    TableDiff diff;
    if (const Result compared = CompareTables(table, file->table, diff); !compared) {
        Prompts().inform(FromCore(compared.message));
        return false;
    }
    m_other = std::move(file);
    m_otherPath = QFileInfo(path).absoluteFilePath();
    m_recompareTimer.stop();
    m_failure.clear();
    m_differences = ShipDifferences::From(diff, table, m_other->table);
    // A fresh comparison of the whole table: no full compare pending and no rows noted for a
    // row-wise update.
    m_compareAll = false;
    m_editedRows.clear();
    {
        // Signals are blocked while the list is emptied, so losing the current entry does not
        // reach OnChosen and move the browser.
        const QSignalBlocker blocker(m_ships);
        m_ships->clear();
    }
    setWindowTitle(tr("Compare with %1").arg(QFileInfo(path).fileName()));
    m_columns->horizontalHeaderItem(2)->setToolTip(QDir::toNativeSeparators(m_otherPath));
    ShowDifferences(std::nullopt, {});
    // The keyboard starts at the first group: Down reaches its first ship.
    m_ships->setCurrentItem(m_ships->topLevelItem(0));
    // The dock is placed beside the main window only the first time it floats; later positions are
    // left to the user.
    if (isFloating() && !m_placed && parentWidget())
        PlaceBeside(*parentWidget()->window());
    show();
    m_recompareTimer.stop();  // showing compares again; this comparison is fresh
    raise();
    activateWindow();
    m_ships->setFocus();
    // Emitted only after a successful comparison, once the dock is shown.
    emit Compared();
    return true;
}

void CCompareDock::Refresh()
{
    if (!m_other)
        return;
    m_browser.FinishEdits();
    // A refresh always compares the whole table, not only the edited rows.
    m_compareAll = true;
    // A file that cannot be read now leaves the one read before to compare with.
    if (std::unique_ptr<SpecFile> file = ReadOtherFile(m_otherPath))
        m_other = std::move(file);
    Recompare();
}

void CCompareDock::NoteTableChange(const TableChange& change)
{
    // A reset, moved rows, changed keys or a changed file kind can change which ships correspond,
    // so the next comparison covers the whole table.
    if (change.reset || change.rowsMoved || change.keysChanged || change.kindChanged) {
        m_compareAll = true;
        m_editedRows.clear();
        return;
    }
    // While a whole comparison is pending single rows need not be noted; a row may appear more
    // than once and is compared again each time.
    if (!m_compareAll)
        m_editedRows.insert(m_editedRows.end(), change.rows.begin(), change.rows.end());
}

// Each call restarts the kRefreshDelayMs delay, so continued editing puts the comparison off until
// a pause.
void CCompareDock::ScheduleRecompare()
{
    // A hidden dock compares when it is shown again.
    if (m_other && !isHidden())
        m_recompareTimer.start(kRefreshDelayMs);
}

void CCompareDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Only a show the program makes, not a spontaneous one from the window system, compares again,
    // at once through the timer.
    if (m_other && !event->spontaneous())
        m_recompareTimer.start(0);
}

void CCompareDock::Recompare()
{
    m_recompareTimer.stop();
    // The chosen ship and its selected columns are kept by value, since the rebuilt lists hold new
    // items and the old differences are replaced.
    std::optional<ShipDifference> keep;
    if (const ShipDifference* chosen = Chosen())
        keep = *chosen;
    const QList<int> keepColumns = SelectedColumns();
    const ShipSpecTable& table = m_document.Table();
    // The pending state is read and reset together, so changes noted while this comparison runs
    // count for the next one.
    const bool compareAll = std::exchange(m_compareAll, false);
    const std::vector<int> edited = std::exchange(m_editedRows, {});
    // A row-wise update needs an earlier successful comparison and an open table; otherwise the
    // whole table is compared below.
    if (!compareAll && m_other && m_failure.isEmpty() && table.HasRecords()) {
        // Only rows edited in place: the rest of the comparison stands.
        using RowCompared = ShipDifferences::RowCompared;
        bool reordered = false;
        bool refused = false;
        for (const int row : edited) {
            const RowCompared compared = m_differences.CompareRowAgain(row, table, m_other->table);
            refused = refused || compared == RowCompared::Refused;
            reordered = reordered || compared == RowCompared::Reordered;
            // One refused row makes the rest pointless: the whole table is compared below.
            if (refused)
                break;
        }
        // A reordered row needs the list rebuilt; ShowDifferences restores the chosen ship and its
        // selected columns.
        if (!refused && reordered) {
            ShowDifferences(keep, keepColumns);
            return;
        }
        if (!refused) {
            // The same ships: only their column counts and the chosen ship's columns.
            ShowColumnCounts();
            ShowChosenColumns(keepColumns);
            return;
        }
    }
    m_failure.clear();
    m_differences = ShipDifferences{};
    // A comparison without an open table ends in a failure text rather than an empty list.
    if (m_other && !table.HasRecords()) {
        m_failure = tr("No spec file is open.");
    } else if (m_other) {
        TableDiff diff;
        // A failed comparison leaves the differences empty and puts its message in the summary.
        if (const Result compared = CompareTables(table, m_other->table, diff); !compared)
            m_failure = FromCore(compared.message);
        else
            m_differences = ShipDifferences::From(diff, table, m_other->table);
    }
    ShowDifferences(keep, keepColumns);
}

void CCompareDock::ShowDifferences(const std::optional<ShipDifference>& keep, const QList<int>& keepColumns)
{
    {
        const QSignalBlocker blocker(m_ships);
        m_ships->clear();
        // Groups appear only after a successful comparison, in the order changed, only in the
        // other file, only in this file.
        if (m_other && m_failure.isEmpty()) {
            AddGroup(tr("Changed"), ShipDifference::Kind::Changed, m_differences.changed);
            AddGroup(tr("Only in the other file"), ShipDifference::Kind::Added, m_differences.added);
            AddGroup(tr("Only in this file"), ShipDifference::Kind::Removed, m_differences.removed);
        }
        if (keep) {
            // The kept ship is found by SameShip, not by index, since its place in the new
            // differences may differ; if it is gone, no kept ship is made current.
            for (QTreeWidgetItemIterator it(m_ships); *it; ++it) {
                const QVariant index = (*it)->data(0, kShipRole);
                if (index.isValid() && m_differences.ships[index.toUInt()].SameShip(*keep)) {
                    m_ships->setCurrentItem(*it);
                    m_ships->scrollToItem(*it);
                    break;
                }
            }
        }
    }

    QString summary;
    if (!m_other) {
        summary = tr("Choose File > Compare With... to compare the open file with another.");
    } else {
        summary = tr("Other file: %1").arg(QFileInfo(m_otherPath).fileName());
        if (!m_failure.isEmpty()) {
            summary += QLatin1Char('\n') + m_failure;
        } else {
            // For example "3 changed, 1 added, 0 removed", then each note of the comparison on a
            // line of its own.
            summary += tr("\n%1 changed, %2 added, %3 removed")
                           .arg(m_differences.changed)
                           .arg(m_differences.added)
                           .arg(m_differences.removed);
            for (const QString& note : m_differences.notes)
                summary += QLatin1Char('\n') + note;
        }
    }
    m_summary->setText(summary);
    m_summary->setToolTip(QDir::toNativeSeparators(m_otherPath));
    // The column table follows whatever ship is current now, with keepColumns selected again.
    ShowChosenColumns(keepColumns);
}

// Updates the counts in place, keeping the tree's items, current entry and scroll position, when
// only column counts may have changed.
void CCompareDock::ShowColumnCounts()
{
    for (int group = 0; group < m_ships->topLevelItemCount(); ++group) {
        QTreeWidgetItem* groupItem = m_ships->topLevelItem(group);
        for (int child = 0; child < groupItem->childCount(); ++child) {
            QTreeWidgetItem* item = groupItem->child(child);
            const QVariant index = item->data(0, kShipRole);
            if (!index.isValid() || index.toUInt() >= m_differences.ships.size())
                continue;
            const ShipDifference& ship = m_differences.ships[index.toUInt()];
            if (ship.kind != ShipDifference::Kind::Changed)
                continue;
            const QString count = ColumnCount(static_cast<int>(ship.columns.size()));
            if (item->text(1) != count)
                item->setText(1, count);
        }
    }
}

void CCompareDock::AddGroup(const QString& title, ShipDifference::Kind kind, int count)
{
    // The group title carries its count, e.g. "Changed (4)".
    auto* group = new QTreeWidgetItem(m_ships, {QStringLiteral("%1 (%2)").arg(title).arg(count)});
    group->setData(0, kGroupRole, static_cast<int>(kind));
    // A group is enabled but not selectable and holds no ship index, so Chosen returns nothing
    // while it is current.
    group->setFlags(Qt::ItemIsEnabled);
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < m_differences.ships.size(); ++i) {
        const ShipDifference& ship = m_differences.ships[i];
        if (ship.kind != kind)
            continue;
        // Only changed ships show a column count; added and removed ships differ as a whole.
        auto* item = new QTreeWidgetItem({ShipName(ship), kind == ShipDifference::Kind::Changed
                                                              ? ColumnCount(static_cast<int>(ship.columns.size()))
                                                              : QString()});
        item->setData(0, kShipRole, static_cast<uint>(i));
        items.append(item);
    }
    group->addChildren(items);
    group->setExpanded(true);
}

const ShipDifference* CCompareDock::Chosen() const
{
    const QTreeWidgetItem* item = m_ships->currentItem();
    if (!item)
        return nullptr;
    const QVariant index = item->data(0, kShipRole);
    // Group entries have no ship index; an index past the differences also yields no ship.
    if (!index.isValid() || index.toUInt() >= m_differences.ships.size())
        return nullptr;
    return &m_differences.ships[index.toUInt()];
}

void CCompareDock::ShowChosenColumns(const QList<int>& keepColumns)
{
    const ShipDifference* ship = Chosen();
    const std::vector<ShipDifference::Column> columns =
        ship ? m_differences.ColumnsOf(*ship) : std::vector<ShipDifference::Column>{};
    // After an edit elsewhere the chosen ship's columns are those shown, with their
    // selection: filling the table anew would measure every wrapped row again.
    if (!ColumnTableShows(columns)) {
        const QSignalBlocker blocker(m_columns);
        m_columns->clearContents();
        m_columns->setRowCount(static_cast<int>(columns.size()));
        int row = 0;
        for (const ShipDifference::Column& column : columns) {
            auto* label = ReadOnlyItem(column.label);
            label->setData(kColumnRole, column.column);
            m_columns->setItem(row, 0, label);
            m_columns->setItem(row, 1, ReadOnlyItem(column.thisText));
            m_columns->setItem(row, 2, ReadOnlyItem(column.otherText));
            ++row;
        }
    }
    // The selection is rebuilt only when the kept set differs from the present one, compared as
    // sets so order does not matter.
    const QList<int> selected = SelectedColumns();
    if (QSet<int>(keepColumns.begin(), keepColumns.end()) != QSet<int>(selected.begin(), selected.end())) {
        const QSignalBlocker blocker(m_columns);
        m_columns->clearSelection();
        for (int row = 0; row < m_columns->rowCount(); ++row) {
            // A row is reselected by its column number, not its position, so a selection survives
            // rows shifting.
            if (keepColumns.contains(m_columns->item(row, 0)->data(kColumnRole).toInt())) {
                m_columns->selectionModel()->select(m_columns->model()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }
    }

    QString title;
    if (!ship) {
        // Without a chosen ship the title asks for one, and stays empty when no comparison is
        // shown.
        title = m_other && m_failure.isEmpty() ? tr("Choose a ship to see its columns.") : QString();
    } else if (ship->kind == ShipDifference::Kind::Changed) {
        const int count = static_cast<int>(ship->columns.size());
        title = (count == 1 ? tr("%1: %2 differs.") : tr("%1: %2 differ."))
                    .arg(ShipName(*ship), ColumnCount(count));
    } else if (ship->kind == ShipDifference::Kind::Added) {
        title = tr("%1 is only in the other file.").arg(ShipName(*ship));
        // An added ship whose race and class this file already holds cannot be taken whole; the
        // title says so instead of offering Take Whole Ship.
        title += ship->occurrence > 1 ? tr(" This file holds a ship of this race and class already.")
                                      : tr(" Take Whole Ship adds it.");
    } else {
        title = tr("%1 is only in this file.").arg(ShipName(*ship));
        title += tr(" Take Whole Ship deletes it.");
    }
    m_shipTitle->setText(title);
    UpdateButtons();
}

bool CCompareDock::ColumnTableShows(const std::vector<ShipDifference::Column>& columns) const
{
    // The table matches only when the row count and, row by row, the column number and all three
    // texts agree; a missing item counts as a mismatch.
    if (m_columns->rowCount() != static_cast<int>(columns.size()))
        return false;
    int row = 0;
    for (const ShipDifference::Column& column : columns) {
        const QTableWidgetItem* label = m_columns->item(row, 0);
        const QTableWidgetItem* thisText = m_columns->item(row, 1);
        const QTableWidgetItem* otherText = m_columns->item(row, 2);
        if (!label || !thisText || !otherText || label->data(kColumnRole).toInt() != column.column ||
            label->text() != column.label || thisText->text() != column.thisText ||
            otherText->text() != column.otherText)
            return false;
        ++row;
    }
    return true;
}

void CCompareDock::UpdateButtons()
{
    const ShipDifference* ship = Chosen();
    // Any take needs a successful comparison and a form that can change rows.
    const bool editable = m_other && m_failure.isEmpty() && m_browser.CanChangeRows();
    m_takeColumn->setEnabled(editable && ship && ship->kind == ShipDifference::Kind::Changed
                             && !SelectedColumns().isEmpty());
    // Take Whole Ship is allowed for changed and removed ships and for added ships of occurrence
    // 1; any other added ship meets a race and class this file already holds.
    m_takeShip->setEnabled(editable && ship
                           && (ship->kind != ShipDifference::Kind::Added || ship->occurrence == 1));
    m_refresh->setEnabled(m_other != nullptr);
    QString tip = tr("Give the chosen ship every value the other file holds");
    if (ship && ship->kind == ShipDifference::Kind::Added)
        tip = tr("Add the ship as the other file holds it");
    else if (ship && ship->kind == ShipDifference::Kind::Removed)
        tip = tr("Delete the ship, which the other file does not hold");
    m_takeShip->setToolTip(tip);
}

QList<int> CCompareDock::SelectedColumns() const
{
    QList<int> columns;
    // selectedRows(0) yields one index per fully selected row; its column number is read from the
    // label cell.
    for (const QModelIndex& index : m_columns->selectionModel()->selectedRows(0))
        columns.append(index.data(kColumnRole).toInt());
    return columns;
}

void CCompareDock::OnChosen()
{
    // A newly chosen ship starts with no column selected.
    ShowChosenColumns({});
    ShowChosenInBrowser();
}

void CCompareDock::OnActivated()
{
    if (!Chosen())
        return;
    ShowChosenInBrowser();
    m_columns->setFocus();
    // An empty column table leaves nothing to select.
    if (m_columns->rowCount() == 0)
        return;
    // A column is chosen at once, so that Take Column works without another key.
    if (!m_columns->currentIndex().isValid())
        m_columns->setCurrentCell(0, 0);
    if (!m_columns->selectionModel()->hasSelection())
        m_columns->selectRow(m_columns->currentRow());
}

void CCompareDock::ShowChosenInBrowser()
{
    const ShipDifference* ship = Chosen();
    // An added ship has no row in this file, so the browser is left where it is.
    if (!ship || ship->kind == ShipDifference::Kind::Added || !m_browser.CanChangeRows())
        return;
    m_browser.ShowRow(ship->thisRow);
}

const ShipDifference* CCompareDock::FreshChosen()
{
    const ShipDifference* chosen = Chosen();
    if (!chosen || !m_other)
        return nullptr;
    // The key is copied because Recompare replaces the differences that chosen points into.
    const ShipDifference key = *chosen;
    m_browser.FinishEdits();
    Recompare();
    const ShipDifference* fresh = Chosen();
    // Null when the fresh comparison no longer has the same ship current, for example when
    // finishing the edits made it equal.
    return fresh && fresh->SameShip(key) ? fresh : nullptr;
}

void CCompareDock::TakeColumns()
{
    if (!m_browser.CanChangeRows())
        return;
    // The selection is read before FreshChosen compares again, so the columns are those the user
    // picked.
    const QList<int> columns = SelectedColumns();
    const ShipDifference* ship = FreshChosen();
    if (!ship || ship->kind != ShipDifference::Kind::Changed || columns.isEmpty())
        return;
    m_taker.TakeColumns(ShipDifference(*ship), m_other->table, columns);
    // Compared again at once rather than through the timer, so the list shows the result as soon
    // as the take is done.
    Recompare();
}

void CCompareDock::TakeWholeShip()
{
    if (!m_browser.CanChangeRows())
        return;
    const ShipDifference* ship = FreshChosen();
    if (!ship)
        return;
    // A copy: the takes change the table, and the comparison that follows the list.
    const ShipDifference taken = *ship;
    QString done;
    switch (taken.kind) {
    case ShipDifference::Kind::Changed: {
        QList<int> columns;
        for (const ShipDifference::Column& column : taken.columns)
            columns.append(column.column);
        m_taker.TakeColumns(taken, m_other->table, columns);
        done = tr("%1 now holds what the other file holds.");
        break;
    }
    case ShipDifference::Kind::Added:
        // A second ship of a race and class is refused, and so is an add that AddShip reports as
        // failed; in both cases nothing is shown.
        if (taken.occurrence > 1 || !m_taker.AddShip(taken, m_other->table, m_differences.comparedColumns))
            return;
        done = tr("%1 was added.");
        break;
    case ShipDifference::Kind::Removed:
        m_taker.DeleteShip(taken);
        done = tr("%1 was deleted.");
        break;
    }
    Recompare();
    // A ship that no longer differs leaves the list: its place says what became of it.
    if (!Chosen())
        m_shipTitle->setText(done.arg(ShipName(taken)));
}

void CCompareDock::PlaceBeside(const QWidget& frame)
{
    const QRect outer = frame.frameGeometry();
    // The dock goes just right of the frame's outer edge, level with its top and as tall as the
    // frame's inner area.
    QRect rect(outer.right() + 1, outer.top(), kPreferredWidth, frame.height());
    if (const QScreen* screen = frame.screen()) {
        const QRect available = screen->availableGeometry();
        // The right edge is clamped first, then the left, so a dock wider than the screen keeps
        // its left edge visible; e.g. with the frame ending at 1500 and the screen at 1919, a
        // 500-wide dock at 1501..2000 moves to 1420..1919.
        if (rect.right() > available.right())
            rect.moveRight(available.right());
        if (rect.left() < available.left())
            rect.moveLeft(available.left());
    }
    setGeometry(rect);
    m_placed = true;
}

} // namespace keelmark::gui
