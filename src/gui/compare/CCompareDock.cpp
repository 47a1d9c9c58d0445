#include "compare/CCompareDock.h"

#include "app/AppSettings.h"
#include "app/CKeelmarkDoc.h"
#include "archive/ShipImport.h"
#include "browser/CKeelmarkView.h"
#include "compare/RowMatcher.h"
#include "compare/SpecFile.h"
#include "compare/TableDiff.h"
#include "spec/Columns.h"
#include "util/PathText.h"
#include "widgets/PromptService.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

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
    QSize sizeHint() const override
    {
        return {CCompareDock::kPreferredWidth, QWidget::sizeHint().height()};
    }
};

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString FromCore(const std::string& text)
{
    return QString::fromStdString(text);
}

QString ShipName(const ShipDifference& ship)
{
    QString name = ship.race + QLatin1Char(' ') + ship.className;
    if (ship.occurrence > 1)
        name += QStringLiteral(" [%1]").arg(ship.occurrence);
    return name;
}

QString ColumnCount(int count)
{
    return count == 1 ? QStringLiteral("1 column") : QStringLiteral("%1 columns").arg(count);
}

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

} // namespace

CCompareDock::CCompareDock(CKeelmarkDoc& document, CKeelmarkView& view, QWidget* parent)
    : QDockWidget(QStringLiteral("Compare"), parent)
    , m_document(document)
    , m_view(view)
{
    setObjectName(QStringLiteral("compareDock"));
    setAccessibleName(QStringLiteral("Compare"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    BuildContents();
    // The title bar's own buttons.
    const std::pair<const char*, const char*> titleButtons[] = {
        {"qt_dockwidget_closebutton", "Close"},
        {"qt_dockwidget_floatbutton", "Dock or float"},
    };
    for (const auto& [name, text] : titleButtons) {
        if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            button->setAccessibleName(QString::fromLatin1(text));
    }

    m_recompareTimer.setSingleShot(true);
    connect(&m_recompareTimer, &QTimer::timeout, this, &CCompareDock::Recompare);
    connect(&m_document, &CKeelmarkDoc::Edited, this, &CCompareDock::ScheduleRecompare);
    connect(&m_document, &CKeelmarkDoc::ContentsChanged, this, &CCompareDock::ScheduleRecompare);
    ShowDifferences(std::nullopt, {});
}

CCompareDock::~CCompareDock() = default;

void CCompareDock::BuildContents()
{
    auto* contents = new DockContents(this);
    auto* layout = new QVBoxLayout(contents);

    m_summary = new QLabel(contents);
    m_summary->setWordWrap(true);
    m_summary->setAccessibleName(QStringLiteral("Comparison"));
    layout->addWidget(m_summary);

    auto* splitter = new QSplitter(Qt::Vertical, contents);
    splitter->setChildrenCollapsible(false);

    auto* listPart = new QWidget(splitter);
    auto* listLayout = new QVBoxLayout(listPart);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* listLabel = new QLabel(QStringLiteral("Ships that &differ:"), listPart);
    m_ships = new QTreeWidget(listPart);
    m_ships->setObjectName(QStringLiteral("compareShips"));
    m_ships->setAccessibleName(QStringLiteral("Ships that differ"));
    m_ships->setColumnCount(2);
    m_ships->setHeaderLabels({QStringLiteral("Ship"), QStringLiteral("Differs in")});
    m_ships->setUniformRowHeights(true);
    m_ships->header()->setStretchLastSection(false);
    m_ships->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ships->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    listLabel->setBuddy(m_ships);
    listLayout->addWidget(listLabel);
    listLayout->addWidget(m_ships);
    connect(m_ships, &QTreeWidget::currentItemChanged, this, [this] { OnChosen(); });
    connect(m_ships, &QTreeWidget::itemActivated, this, [this] { OnActivated(); });

    auto* shipPart = new QWidget(splitter);
    auto* shipLayout = new QVBoxLayout(shipPart);
    shipLayout->setContentsMargins(0, 0, 0, 0);
    m_shipTitle = new QLabel(shipPart);
    m_shipTitle->setWordWrap(true);
    m_shipTitle->setAccessibleName(QStringLiteral("Chosen ship"));
    auto* columnsLabel = new QLabel(QStringLiteral("Col&umns:"), shipPart);
    m_columns = new QTableWidget(0, 3, shipPart);
    m_columns->setObjectName(QStringLiteral("compareColumns"));
    m_columns->setAccessibleName(QStringLiteral("Columns that differ"));
    m_columns->setHorizontalHeaderLabels(
        {QStringLiteral("Column"), QStringLiteral("This file"), QStringLiteral("Other file")});
    m_columns->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_columns->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_columns->verticalHeader()->hide();
    m_columns->verticalHeader()->setDefaultSectionSize(m_columns->fontMetrics().height() + 6);
    m_columns->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_columns->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_columns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_columns->setWordWrap(false);
    m_columns->setTabKeyNavigation(false);
    columnsLabel->setBuddy(m_columns);
    connect(m_columns, &QTableWidget::itemSelectionChanged, this, &CCompareDock::UpdateButtons);
    shipLayout->addWidget(m_shipTitle);
    shipLayout->addWidget(columnsLabel);
    shipLayout->addWidget(m_columns);

    splitter->addWidget(listPart);
    splitter->addWidget(shipPart);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    BuildButtons(contents);
    setWidget(contents);
}

void CCompareDock::BuildButtons(QWidget* contents)
{
    auto* row = new QHBoxLayout;
    m_takeColumn = new QPushButton(QStringLiteral("Take &Column"), contents);
    m_takeColumn->setAccessibleName(QStringLiteral("Take Column"));
    m_takeColumn->setToolTip(QStringLiteral("Give the chosen ship the other file's values of the selected columns"));
    m_takeShip = new QPushButton(QStringLiteral("Take &Whole Ship"), contents);
    m_takeShip->setAccessibleName(QStringLiteral("Take Whole Ship"));
    m_refresh = new QPushButton(QStringLiteral("&Refresh"), contents);
    m_refresh->setAccessibleName(QStringLiteral("Refresh"));
    m_refresh->setToolTip(QStringLiteral("Read the other file again and compare anew"));
    for (QPushButton* button : {m_takeColumn, m_takeShip, m_refresh})
        button->setAutoDefault(false);
    connect(m_takeColumn, &QPushButton::clicked, this, &CCompareDock::TakeColumns);
    connect(m_takeShip, &QPushButton::clicked, this, &CCompareDock::TakeWholeShip);
    connect(m_refresh, &QPushButton::clicked, this, &CCompareDock::Refresh);
    row->addWidget(m_takeColumn);
    row->addWidget(m_takeShip);
    row->addStretch(1);
    row->addWidget(m_refresh);
    static_cast<QVBoxLayout*>(contents->layout())->addLayout(row);
}

void CCompareDock::OnCompareWith()
{
    if (!m_document.Table().HasRecords())
        return;
    if (!m_view.CanChangeRows()) {
        Prompts().inform(QStringLiteral("Invalid Spec File Version"));
        return;
    }
    m_view.CommitForm();
    QString folder = settings::kComparePath.Read();
    if (folder.isEmpty() && !m_document.PathName().isEmpty())
        folder = QFileInfo(m_document.PathName()).absolutePath();
    const QString path =
        Prompts().chooseOpenFile(QStringLiteral("Compare With"), folder, CKeelmarkDoc::kFileFilter);
    if (path.isEmpty())
        return;
    settings::kComparePath.Write(QString::fromStdString(FolderOfPath(path.toStdString())));
    CompareWith(path);
}

bool CCompareDock::CompareWith(const QString& path)
{
    const ShipSpecTable& table = m_document.Table();
    if (!table.HasRecords())
        return false;
    if (!m_view.CanChangeRows()) {
        Prompts().inform(QStringLiteral("Invalid Spec File Version"));
        return false;
    }
    m_view.CommitForm();
    auto file = std::make_unique<SpecFile>();
    const SpecFileLoad load = LoadSpecFile(ToPath(path), *file);
    if (!load.result) {
        Prompts().inform(load.unreadable ? QStringLiteral("Error reading file\n") + FromCore(load.result.message)
                                         : FromCore(load.result.message));
        return false;
    }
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
    {
        const QSignalBlocker blocker(m_ships);
        m_ships->clear();
    }
    setWindowTitle(QStringLiteral("Compare with %1").arg(QFileInfo(path).fileName()));
    m_columns->horizontalHeaderItem(2)->setToolTip(QDir::toNativeSeparators(m_otherPath));
    ShowDifferences(std::nullopt, {});
    // The keyboard starts at the first group: Down reaches its first ship.
    m_ships->setCurrentItem(m_ships->topLevelItem(0));
    if (isFloating() && !m_placed && parentWidget())
        PlaceBeside(*parentWidget()->window());
    show();
    m_recompareTimer.stop();  // showing compares again; this comparison is fresh
    raise();
    activateWindow();
    m_ships->setFocus();
    emit Compared();
    return true;
}

void CCompareDock::Refresh()
{
    if (!m_other)
        return;
    m_view.CommitForm();
    auto file = std::make_unique<SpecFile>();
    const SpecFileLoad load = LoadSpecFile(ToPath(m_otherPath), *file);
    if (!load.result) {
        // The file as read before stays the one compared with.
        Prompts().inform(load.unreadable ? QStringLiteral("Error reading file\n") + FromCore(load.result.message)
                                         : FromCore(load.result.message));
    } else {
        m_other = std::move(file);
    }
    Recompare();
}

void CCompareDock::ScheduleRecompare()
{
    // A hidden dock compares when it is shown again.
    if (m_other && !isHidden())
        m_recompareTimer.start(kRefreshDelayMs);
}

void CCompareDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (m_other && !event->spontaneous())
        m_recompareTimer.start(0);
}

void CCompareDock::Recompare()
{
    m_recompareTimer.stop();
    std::optional<ShipDifference> keep;
    if (const ShipDifference* chosen = Chosen())
        keep = *chosen;
    const QList<int> keepColumns = SelectedColumns();
    m_failure.clear();
    m_differences = ShipDifferences{};
    const ShipSpecTable& table = m_document.Table();
    if (m_other && !table.HasRecords()) {
        m_failure = QStringLiteral("No spec file is open.");
    } else if (m_other) {
        TableDiff diff;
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
        if (m_other && m_failure.isEmpty()) {
            AddGroup(QStringLiteral("Changed"), ShipDifference::Kind::Changed, m_differences.changed);
            AddGroup(QStringLiteral("Only in the other file"), ShipDifference::Kind::Added, m_differences.added);
            AddGroup(QStringLiteral("Only in this file"), ShipDifference::Kind::Removed, m_differences.removed);
        }
        if (keep) {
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
        summary = QStringLiteral("Choose File > Compare With... to compare the open file with another.");
    } else {
        summary = QStringLiteral("Other file: %1").arg(QFileInfo(m_otherPath).fileName());
        if (!m_failure.isEmpty()) {
            summary += QLatin1Char('\n') + m_failure;
        } else {
            summary += QStringLiteral("\n%1 changed, %2 added, %3 removed")
                           .arg(m_differences.changed)
                           .arg(m_differences.added)
                           .arg(m_differences.removed);
            for (const QString& note : m_differences.notes)
                summary += QLatin1Char('\n') + note;
        }
    }
    m_summary->setText(summary);
    m_summary->setToolTip(QDir::toNativeSeparators(m_otherPath));
    ShowChosenColumns(keepColumns);
}

void CCompareDock::AddGroup(const QString& title, ShipDifference::Kind kind, int count)
{
    auto* group = new QTreeWidgetItem(m_ships, {QStringLiteral("%1 (%2)").arg(title).arg(count)});
    group->setData(0, kGroupRole, static_cast<int>(kind));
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
    if (!index.isValid() || index.toUInt() >= m_differences.ships.size())
        return nullptr;
    return &m_differences.ships[index.toUInt()];
}

void CCompareDock::ShowChosenColumns(const QList<int>& keepColumns)
{
    const ShipDifference* ship = Chosen();
    const std::vector<ShipDifference::Column> columns =
        ship ? m_differences.ColumnsOf(*ship) : std::vector<ShipDifference::Column>{};
    {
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
            if (keepColumns.contains(column.column)) {
                m_columns->selectionModel()->select(m_columns->model()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            ++row;
        }
    }

    QString title;
    if (!ship) {
        title = m_other && m_failure.isEmpty() ? QStringLiteral("Choose a ship to see its columns.") : QString();
    } else if (ship->kind == ShipDifference::Kind::Changed) {
        const int count = static_cast<int>(ship->columns.size());
        title = QStringLiteral("%1: %2 %3.")
                    .arg(ShipName(*ship), ColumnCount(count),
                         count == 1 ? QStringLiteral("differs") : QStringLiteral("differ"));
        if (ship->occurrence > 1)
            title += QStringLiteral(" The browser shows the first ship of this race and class.");
    } else if (ship->kind == ShipDifference::Kind::Added) {
        title = QStringLiteral("%1 is only in the other file.").arg(ShipName(*ship));
        title += ship->occurrence > 1 ? QStringLiteral(" This file holds a ship of this race and class already.")
                                      : QStringLiteral(" Take Whole Ship adds it.");
    } else {
        title = QStringLiteral("%1 is only in this file.").arg(ShipName(*ship));
        title += ship->occurrence > 1 ? QStringLiteral(" The browser deletes the first ship of this race and class only.")
                                      : QStringLiteral(" Take Whole Ship deletes it.");
    }
    m_shipTitle->setText(title);
    UpdateButtons();
}

void CCompareDock::UpdateButtons()
{
    const ShipDifference* ship = Chosen();
    const bool editable = m_other && m_failure.isEmpty() && m_view.CanChangeRows();
    m_takeColumn->setEnabled(editable && ship && ship->kind == ShipDifference::Kind::Changed
                             && !SelectedColumns().isEmpty());
    m_takeShip->setEnabled(editable && ship
                           && (ship->kind == ShipDifference::Kind::Changed || ship->occurrence == 1));
    m_refresh->setEnabled(m_other != nullptr);
    QString tip = QStringLiteral("Give the chosen ship every value the other file holds");
    if (ship && ship->kind == ShipDifference::Kind::Added)
        tip = QStringLiteral("Add the ship as the other file holds it");
    else if (ship && ship->kind == ShipDifference::Kind::Removed)
        tip = QStringLiteral("Delete the ship, which the other file does not hold");
    m_takeShip->setToolTip(tip);
}

QList<int> CCompareDock::SelectedColumns() const
{
    QList<int> columns;
    for (const QModelIndex& index : m_columns->selectionModel()->selectedRows(0))
        columns.append(index.data(kColumnRole).toInt());
    return columns;
}

void CCompareDock::OnChosen()
{
    ShowChosenColumns({});
    ShowChosenInBrowser();
}

void CCompareDock::OnActivated()
{
    if (!Chosen())
        return;
    ShowChosenInBrowser();
    m_columns->setFocus();
    if (m_columns->rowCount() > 0 && !m_columns->currentIndex().isValid())
        m_columns->setCurrentCell(0, 0);
}

void CCompareDock::ShowChosenInBrowser()
{
    const ShipDifference* ship = Chosen();
    if (!ship || ship->kind == ShipDifference::Kind::Added || !m_view.CanChangeRows())
        return;
    m_view.ShowShip(ship->race, ship->className);
}

const ShipDifference* CCompareDock::FreshChosen()
{
    const ShipDifference* chosen = Chosen();
    if (!chosen || !m_other)
        return nullptr;
    const ShipDifference key = *chosen;
    m_view.CommitForm();
    Recompare();
    const ShipDifference* fresh = Chosen();
    return fresh && fresh->SameShip(key) ? fresh : nullptr;
}

void CCompareDock::TakeColumns()
{
    if (!m_view.CanChangeRows())
        return;
    const QList<int> columns = SelectedColumns();
    const ShipDifference* ship = FreshChosen();
    if (!ship || ship->kind != ShipDifference::Kind::Changed || columns.isEmpty())
        return;
    const ShipDifference taken = *ship;
    // The browser may have moved on since the ship was chosen: what is taken is shown.
    ShowChosenInBrowser();
    WriteColumns(taken, columns);
    ReloadShownShip();
    Recompare();
}

void CCompareDock::TakeWholeShip()
{
    if (!m_view.CanChangeRows())
        return;
    const ShipDifference* ship = FreshChosen();
    if (!ship)
        return;
    const ShipDifference taken = *ship;
    switch (taken.kind) {
    case ShipDifference::Kind::Changed: {
        QList<int> columns;
        for (const ShipDifference::Column& column : taken.columns)
            columns.append(column.column);
        ShowChosenInBrowser();
        WriteColumns(taken, columns);
        ReloadShownShip();
        break;
    }
    case ShipDifference::Kind::Added:
        if (taken.occurrence > 1)
            return;
        AddShipFromOther(taken);
        break;
    case ShipDifference::Kind::Removed:
        if (taken.occurrence > 1)
            return;
        DeleteShip(taken);
        break;
    }
    Recompare();
    if (!Chosen()) {
        // The ship no longer differs: say what became of it where its columns were.
        const QString name = ShipName(taken);
        m_shipTitle->setText(taken.kind == ShipDifference::Kind::Added     ? QStringLiteral("%1 was added.").arg(name)
                             : taken.kind == ShipDifference::Kind::Removed ? QStringLiteral("%1 was deleted.").arg(name)
                                                                          : QStringLiteral("%1 now holds what the other file holds.").arg(name));
    }
}

void CCompareDock::WriteColumns(const ShipDifference& ship, const QList<int>& columns)
{
    ShipRecord& target = m_document.Table().Records()[static_cast<std::size_t>(ship.thisRow)];
    const ShipRecord& source = m_other->table.Records()[static_cast<std::size_t>(ship.otherRow)];
    for (const ShipDifference::Column& column : ship.columns) {
        if (columns.contains(column.column))
            m_document.SetColumnIfChanged(target, column.column,
                                          TextForContent(target, column.column, ContentOf(source, column.column)));
    }
}

void CCompareDock::AddShipFromOther(const ShipDifference& ship)
{
    ShipSpecTable& table = m_document.Table();
    const ShipRecord& source = m_other->table.Records()[static_cast<std::size_t>(ship.otherRow)];
    const int index = table.AddShipRecord(source.Column(col::kRace), source.Column(table.ClassColumn()));
    if (index < 0) {
        Prompts().inform(QString::fromLatin1(kShipAlreadyPresentText.data(),
                                             static_cast<qsizetype>(kShipAlreadyPresentText.size())));
        return;
    }
    ShipRecord& row = table.Records()[static_cast<std::size_t>(index)];
    for (const int column : m_differences.comparedColumns)
        m_document.SetColumnIfChanged(row, column, TextForContent(row, column, ContentOf(source, column)));
    m_document.SetModifiedFlag(true);
    m_view.ShowShip(ship.race, ship.className);
    m_view.CommitCurrentShip();
}

void CCompareDock::ReloadShownShip()
{
    // The pages show what was taken, and their commit keeps the derived columns (shield
    // total, total crew) as after any edit: now, not at some later commit.
    m_view.LoadCurrentShip();
    m_view.CommitCurrentShip();
}

void CCompareDock::DeleteShip(const ShipDifference& ship)
{
    m_view.ShowShip(ship.race, ship.className);
    // The browser deletes the ship it shows: only when that is this row.
    if (m_view.CurrentRecordIndex() != ship.thisRow)
        return;
    m_view.OnDeleteShip();
}

void CCompareDock::PlaceBeside(const QWidget& frame)
{
    const QRect outer = frame.frameGeometry();
    QRect rect(outer.right() + 1, outer.top(), kPreferredWidth, frame.height());
    if (const QScreen* screen = frame.screen()) {
        const QRect available = screen->availableGeometry();
        if (rect.right() > available.right())
            rect.moveRight(available.right());
        if (rect.left() < available.left())
            rect.moveLeft(available.left());
    }
    setGeometry(rect);
    m_placed = true;
}

} // namespace keelmark::gui
