// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/FrameDocks.h"

#include "app/CKeelmarkApp.h"
#include "browser/CKeelmarkView.h"
#include "compare/CCompareDock.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "fleet/FleetTableDock.h"
#include "problems/ProblemsPanel.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace keelmark::gui {

// The window parents this object. m_baseSize is the frame's size without docks, which FitDocks
// grows from. Each dock is wired to the menu action in `toggles` that shows it.
FrameDocks::FrameDocks(QMainWindow& window, QSize baseSize, CKeelmarkApp& app,
                       CKeelmarkDoc& document, CKeelmarkView& view, const Toggles& toggles)
    : QObject(&window)
    , m_window(window)
    , m_baseSize(baseSize)
    , m_app(app)
    , m_document(document)
    , m_view(&view)
{
    CreateProblemsDock(toggles.problems);
    CreateCompareDock(toggles.compare);
    CreateFleetDock(toggles.fleetTable);
}

// Cuts every signal from the frame's direct dock children to this object, so later hides, shows or
// floats no longer run FitDocks or the other handlers here.
void FrameDocks::Detach()
{
    for (QDockWidget* dock : m_window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        disconnect(dock, nullptr, this, nullptr);
}

void FrameDocks::CreateProblemsDock(QAction* toggle)
{
    m_problemsPanel = new ProblemsPanel(m_document, *m_view, &m_window);
    // Room for about twelve text rows. FitDocks reads it through the dock's size hints when it
    // sizes the window.
    m_problemsPanel->setMinimumHeight(12 * m_problemsPanel->fontMetrics().height());
    m_problemsDock = new QDockWidget(tr("Problems"), &m_window);
    m_problemsDock->setObjectName(QStringLiteral("problemsDock"));
    m_problemsDock->setAccessibleName(tr("Problems"));
    m_problemsDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    // Closable and floatable but not movable, so a docked panel stays in the bottom area.
    m_problemsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
    m_problemsDock->setWidget(m_problemsPanel);
    m_window.addDockWidget(Qt::BottomDockWidgetArea, m_problemsDock);
    m_problemsDock->hide();

    // triggered fires only from the menu or toolbar. Focus goes to the panel only when it is being
    // shown.
    connect(toggle, &QAction::triggered, this, [this](bool shown) {
        m_problemsDock->setVisible(shown);
        if (shown)
            m_problemsPanel->setFocus(Qt::ShortcutFocusReason);
    });
    // Closing the dock by its own title-bar button unchecks the menu action.
    connect(m_problemsDock->toggleViewAction(), &QAction::toggled, toggle, &QAction::setChecked);
    // Hiding, showing or floating the dock changes how much extra room the window needs.
    connect(m_problemsDock, &QDockWidget::visibilityChanged, this, &FrameDocks::FitDocks);
    connect(m_problemsDock, &QDockWidget::topLevelChanged, this, &FrameDocks::FitDocks);
}

void FrameDocks::CreateCompareDock(QAction* toggle)
{
    m_compareDock = new CCompareDock(m_document, *m_view, &m_window);
    m_compareDock->setAllowedAreas(Qt::RightDockWidgetArea);
    // Hidden before it floats: a floating dock shown even for a moment becomes a window
    // of its own that the system may activate, taking the focus from the form.
    m_compareDock->hide();
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_compareDock);
    // A floating dock adds nothing to the window's size, because FitDocks skips floating docks.
    m_compareDock->setFloating(true);
    m_compareDock->hide();

    // The View command stays disabled until the first comparison is done.
    connect(m_compareDock, &CCompareDock::Compared, toggle, [toggle] { toggle->setEnabled(true); });
    // toggled, not triggered, so a programmatic setChecked also shows or hides the dock. Setting
    // the same state again emits nothing, so the link below cannot loop.
    connect(toggle, &QAction::toggled, m_compareDock, &QWidget::setVisible);
    connect(m_compareDock, &QDockWidget::visibilityChanged, this, [this, toggle] {
        // Reads isHidden rather than the signal's argument, so the check follows whether the dock
        // was explicitly hidden.
        toggle->setChecked(!m_compareDock->isHidden());
        FitDocks();
    });
    connect(m_compareDock, &QDockWidget::topLevelChanged, this, &FrameDocks::FitDocks);
}

void FrameDocks::CreateFleetDock(QAction* toggle)
{
    FleetFormLink link;
    link.finishEdits = [this] { m_view->FinishEdits(); };
    link.reloadShown = [this] { m_view->FollowShownRow(); };
    link.showField = [this](int row, int column) {
        // The field may be shown from a floating table window, so the frame is brought forward.
        // The frame is not raised when the view cannot show the field.
        if (!m_view->ShowShipField(row, column))
            return false;
        m_window.activateWindow();
        m_window.raise();
        return true;
    };
    link.listItems = [this](int column) {
        // Only the pages' drop-down lists complete a value; the class box lists ships.
        CShipPage* page = nullptr;
        // Yields an empty list when the column has no page or its control is not a combo box.
        auto* box = qobject_cast<QComboBox*>(m_view->ControlOfColumn(column, &page));
        QStringList items;
        for (int i = 0; page && box && i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    link.rangeCheckOn = [this] { return m_app.RangeCheck(); };
    m_fleetDock = new FleetTableDock(m_document.Table(), m_document.Editor(), std::move(link), &m_window);
    // Hidden before and after RestorePlace, which may float or show the dock as it places it. The
    // dock stays out of sight until View > Fleet Table.
    m_fleetDock->hide();
    m_window.addDockWidget(Qt::BottomDockWidgetArea, m_fleetDock);
    m_fleetDock->RestorePlace();
    m_fleetDock->hide();

    // A floating dock is its own window, so it is raised and activated before its table takes the
    // focus.
    connect(toggle, &QAction::triggered, this, [this](bool shown) {
        m_fleetDock->setVisible(shown);
        if (shown) {
            m_fleetDock->raise();
            m_fleetDock->activateWindow();
            m_fleetDock->widget()->setFocus(Qt::ShortcutFocusReason);
        }
    });
    connect(m_fleetDock->toggleViewAction(), &QAction::toggled, toggle, &QAction::setChecked);
    connect(m_fleetDock, &QDockWidget::visibilityChanged, this, &FrameDocks::FitDocks);
    connect(m_fleetDock, &QDockWidget::topLevelChanged, this, &FrameDocks::FitDocks);
}

// Only visible, docked docks count. Per side the largest dock wins, not the sum. Example: base
// 753×635, a bottom dock 200 high and a separator of 4 give a 753×839 window.
void FrameDocks::FitDocks()
{
    int extraWidth = 0;
    int extraHeight = 0;
    const int separator = m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_window);
    for (QDockWidget* dock : m_window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock->isHidden() || dock->isFloating())
            continue;
        const QSize size = dock->sizeHint().expandedTo(dock->minimumSizeHint());
        const Qt::DockWidgetArea area = m_window.dockWidgetArea(dock);
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
            extraHeight = std::max(extraHeight, size.height() + separator);
        else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
            extraWidth = std::max(extraWidth, size.width() + separator);
    }
    // Fixed size, so the user cannot resize the frame; only the docks change it.
    m_window.setFixedSize(m_baseSize.width() + extraWidth, m_baseSize.height() + extraHeight);
}

} // namespace keelmark::gui
