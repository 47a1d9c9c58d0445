// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "problems/ProblemsPanel.h"

#include "document/ShipBrowser.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "problems/ProblemsModel.h"
#include "settings/AppSettings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace keelmark::gui {

namespace {

/// Kinds with more findings than this start collapsed.
constexpr int kExpandedUpTo = 100;

// These strings label the menu and are also the names stored in the hidden-kinds setting, which
// matches them by exact text.
QString KindName(ProblemKind kind)
{
    const std::string_view name = ProblemKindName(kind);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// The field-name callback captures the browser by reference, so the browser must outlive the
// model. The model is the panel's child and is deleted with it.
ProblemsPanel::ProblemsPanel(CKeelmarkDoc& document, ShipBrowser& browser, QWidget* parent)
    : QWidget(parent)
    , m_browser(browser)
    , m_model(new ProblemsModel(document.Table(), [&browser](int column) { return browser.ColumnName(column); }, this))
{
    setObjectName(QStringLiteral("problemsPanel"));
    setAccessibleName(tr("Problems"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("problemsSummary"));
    m_summary->setAccessibleName(tr("Problems summary"));
    // A push button leaves room for its menu's arrow beside the text.
    m_kindsButton = new QPushButton(tr("&Kinds"), this);
    m_kindsButton->setObjectName(QStringLiteral("problemKinds"));
    m_kindsButton->setAccessibleName(tr("Kinds"));
    m_kindsButton->setToolTip(tr("Show or hide each kind of problem"));
    m_kindsButton->setAutoDefault(false);
    // This must run before UpdateCounts, which looks up the menu's actions by kind.
    BuildKindsMenu();

    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("problemsTree"));
    m_tree->setAccessibleName(tr("Problems found"));
    m_tree->setModel(m_model);
    m_tree->setUniformRowHeights(true);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setExpandsOnDoubleClick(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Widths are multiples of the width of 'M', so they follow the font. The problem column takes
    // the rest because the last section stretches.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(ProblemsModel::kShipColumn, 13 * em);
    // Line numbers of six digits fit from the start; longer ones widen it when shown.
    m_tree->setColumnWidth(ProblemsModel::kLineColumn,
                           std::max(4 * em, m_tree->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + em));
    m_tree->setColumnWidth(ProblemsModel::kFieldColumn, 8 * em);

    auto* top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    top->addWidget(m_kindsButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(m_tree, 1);
    setFocusProxy(m_tree);

    // Enter on a line, or a double click (kind lines open and close instead).
    connect(m_tree, &QAbstractItemView::activated, this, &ProblemsPanel::ShowFinding);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &ProblemsPanel::OnContextMenu);
    connect(m_model, &ProblemsModel::CountsChanged, this, &ProblemsPanel::UpdateCounts);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        for (int kind = 0; kind < kProblemKindCount; ++kind) {
            const auto problemKind = static_cast<ProblemKind>(kind);
            // Each kind row spans all columns, so its "name (count)" label is not cut at the ship
            // column. Kinds of up to 100 findings are opened; larger ones stay closed.
            m_tree->setFirstColumnSpanned(kind, QModelIndex(), true);
            m_tree->setExpanded(m_model->KindIndex(problemKind), m_model->Count(problemKind) <= kExpandedUpTo);
        }
    });
    // New findings are measured as they arrive, and the columns widen to fit them.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ProblemsPanel::FitNameColumns);
    // (Opened after a reset too.)
    connect(m_tree, &QTreeView::expanded, this,
            [this](const QModelIndex& kind) { FitNameColumns(kind, 0, m_model->rowCount(kind) - 1); });
    connect(&document.Editor(), &TableEditor::TableChanged, this, &ProblemsPanel::OnTableChanged);
    // Stored hidden kinds are read before the first UpdateCounts, which sets the menu checks from
    // them. The model is still empty at this point, so the summary reads "No problems found."
    // until a rebuild.
    LoadHiddenKinds();
    UpdateCounts();
}

void ProblemsPanel::BuildKindsMenu()
{
    m_kindsMenu = new QMenu(m_kindsButton);
    m_kindsMenu->setAccessibleName(tr("Kinds of problem"));
    for (int kind = 0; kind < kProblemKindCount; ++kind) {
        QAction* action = m_kindsMenu->addAction(KindName(static_cast<ProblemKind>(kind)));
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::toggled, this,
                [this, kind](bool shown) { SetKindHidden(static_cast<ProblemKind>(kind), !shown); });
    }
    m_kindsButton->setMenu(m_kindsMenu);
}

void ProblemsPanel::SetKindHidden(ProblemKind kind, bool hidden)
{
    bool& stored = m_hidden[static_cast<std::size_t>(kind)];
    // An unchanged state returns at once, so the setting is written only on a real change.
    if (stored == hidden)
        return;
    stored = hidden;
    SaveHiddenKinds();
    UpdateCounts();
}

bool ProblemsPanel::ShowFinding(const QModelIndex& index)
{
    const ProblemsModel::Finding* finding = m_model->FindingAt(index);
    // A kind row gives no finding and returns false. A finding asks the browser to show its row
    // and column.
    return finding && m_browser.ShowShipField(finding->row, finding->column);
}

void ProblemsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale) {
        m_stale = false;
        m_model->Rebuild();
    }
}

void ProblemsPanel::OnTableChanged(const TableChange& change)
{
    // Hidden, the panel checks nothing; it catches up when shown.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    // While stale, the findings' rows may not match the table, so this change cannot be followed
    // on its own, and one full check replaces it.
    if (m_stale) {
        m_stale = false;
        m_model->Rebuild();
        return;
    }
    m_model->Follow(change);
}

void ProblemsPanel::FitNameColumns(const QModelIndex& kind, int first, int last)
{
    // Closed kinds (those of thousands of lines) are measured when opened.
    if (!kind.isValid() || kind.parent().isValid() || !m_tree->isExpanded(kind) || first > last)
        return;
    const QFontMetrics metrics(m_tree->font());
    // The item's text margins on both sides, and room to spare.
    const int margin = 2 * (m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1) + 6;
    int ship = 0;
    int field = 0;
    int line = 0;
    // Only rows first to last are measured, so an insert costs only its new findings.
    for (int row = first; row <= last; ++row) {
        line = std::max(line, metrics.horizontalAdvance(
                                  m_model->index(row, ProblemsModel::kLineColumn, kind).data().toString()));
        ship = std::max(ship, metrics.horizontalAdvance(
                                  m_model->index(row, ProblemsModel::kShipColumn, kind).data().toString()));
        field = std::max(field, metrics.horizontalAdvance(
                                    m_model->index(row, ProblemsModel::kFieldColumn, kind).data().toString()));
    }
    // A finding stands one level in, below its kind's branch.
    ship += 2 * m_tree->indentation() + margin;
    field += margin;
    // Columns only grow here. Example: a widest ship text of 90 px, an indentation of 20 and a
    // margin of 12 give 90 + 40 + 12 = 142 px, applied only when the column is narrower.
    if (ship > m_tree->columnWidth(ProblemsModel::kShipColumn))
        m_tree->setColumnWidth(ProblemsModel::kShipColumn, ship);
    if (field > m_tree->columnWidth(ProblemsModel::kFieldColumn))
        m_tree->setColumnWidth(ProblemsModel::kFieldColumn, field);
    line += margin;
    if (line > m_tree->columnWidth(ProblemsModel::kLineColumn))
        m_tree->setColumnWidth(ProblemsModel::kLineColumn, line);
}

void ProblemsPanel::OnContextMenu(const QPoint& position)
{
    const QModelIndex index = m_tree->indexAt(position);
    std::optional<ProblemKind> kind = m_model->KindAt(index);
    // Right-clicking a finding offers its parent's kind. Empty space gives an invalid index, and
    // nothing happens.
    if (!kind && index.isValid())
        kind = m_model->KindAt(index.parent());
    if (!kind)
        return;
    QMenu menu(this);
    QAction* hide = menu.addAction(tr("&Hide \"%1\"").arg(KindName(*kind)));
    if (menu.exec(m_tree->viewport()->mapToGlobal(position)) == hide)
        SetKindHidden(*kind, true);
}

void ProblemsPanel::UpdateCounts()
{
    const QLocale locale;
    // The total includes hidden kinds. With kinds of 5 and 2 findings and the second hidden, the
    // summary reads "7 problems, 2 of them hidden".
    int total = 0;
    int hidden = 0;
    const QList<QAction*> actions = m_kindsMenu->actions();
    for (int kind = 0; kind < kProblemKindCount; ++kind) {
        const auto problemKind = static_cast<ProblemKind>(kind);
        const int count = m_model->Count(problemKind);
        const bool isHidden = IsKindHidden(problemKind);
        total += count;
        if (isHidden)
            hidden += count;
        // A kind that turns up opens when it is short.
        if (m_shownCounts[static_cast<std::size_t>(kind)] == 0 && count > 0 && count <= kExpandedUpTo)
            m_tree->setExpanded(m_model->KindIndex(problemKind), true);
        // Only a change from zero opens a kind, so a kind the user closed stays closed while it
        // keeps findings.
        m_shownCounts[static_cast<std::size_t>(kind)] = count;
        // A kind's row is hidden when the kind is hidden or has no findings.
        m_tree->setRowHidden(kind, QModelIndex(), isHidden || count == 0);
        // This relies on BuildKindsMenu having added one action per kind, in kind order.
        QAction* action = actions[kind];
        // Blocking signals keeps setChecked from firing toggled, which would call SetKindHidden
        // and save the setting again.
        const QSignalBlocker quiet(action);
        action->setChecked(!isHidden);
        action->setText(QStringLiteral("%1 (%2)").arg(KindName(problemKind), locale.toString(count)));
    }
    QString summary;
    if (total == 0)
        summary = tr("No problems found.");
    else
        summary = total == 1 ? tr("1 problem") : tr("%1 problems").arg(locale.toString(total));
    if (hidden > 0)
        summary += tr(", %1 of them hidden").arg(locale.toString(hidden));
    m_summary->setText(summary);
}

void ProblemsPanel::SaveHiddenKinds() const
{
    QStringList names;
    for (int kind = 0; kind < kProblemKindCount; ++kind) {
        if (m_hidden[static_cast<std::size_t>(kind)])
            names.append(KindName(static_cast<ProblemKind>(kind)));
    }
    // Hidden kinds are stored as their names joined by ';'.
    settings::kHiddenProblemKinds.Write(names.join(QLatin1Char(';')));
}

void ProblemsPanel::LoadHiddenKinds()
{
    // With SkipEmptyParts, an empty setting hides nothing. Names matching no kind are ignored and
    // dropped at the next save.
    const QStringList names = settings::kHiddenProblemKinds.Read().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int kind = 0; kind < kProblemKindCount; ++kind)
        m_hidden[static_cast<std::size_t>(kind)] = names.contains(KindName(static_cast<ProblemKind>(kind)));
}

} // namespace keelmark::gui
