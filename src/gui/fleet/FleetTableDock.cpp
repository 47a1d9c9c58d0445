// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetTableDock.h"

#include "settings/AppSettings.h"
#include "fleet/FleetTableWindow.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace keelmark::gui {

FleetTableDock::FleetTableDock(ShipSpecTable& table, TableEditor& editor, FleetFormLink link, QWidget* parent)
    : QDockWidget(tr("Fleet Table"), parent)
{
    setObjectName(QStringLiteral("fleetTableDock"));
    setAccessibleName(tr("Fleet Table"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable);
    m_window = new FleetTableWindow(table, editor, std::move(link), this);
    setWidget(m_window);
    connect(this, &QDockWidget::topLevelChanged, this, [this] {
        if (isVisible())
            SavePlace();
    });
}

FleetTableDock::~FleetTableDock()
{
    if (isVisible())
        SavePlace();
}

void FleetTableDock::RestorePlace()
{
    // Read both before floating it: a change of floating keeps the place it has.
    const bool floating = settings::kFleetFloating.Read() != 0;
    const QByteArray geometry = QByteArray::fromBase64(settings::kFleetGeometry.Read().toLatin1());
    setFloating(floating);
    m_placed = !isFloating() || (!geometry.isEmpty() && restoreGeometry(geometry));
}

void FleetTableDock::showEvent(QShowEvent* event)
{
    if (!m_placed && isFloating()) {
        // The first time it floats: wide enough for a set of columns, beside the form.
        // The frame's layout places a floating dock as it shows: the size comes after.
        m_placed = true;
        QTimer::singleShot(0, this, [this] {
            const QFontMetrics metrics = fontMetrics();
            // Tall enough for the chart's legend of every race, within the screen.
            int height = metrics.height() * 44;
            if (const QScreen* shown = screen())
                height = std::min(height, shown->availableGeometry().height() * 9 / 10);
            resize(metrics.averageCharWidth() * 120, height);
            if (parentWidget())
                move(parentWidget()->frameGeometry().topLeft() + QPoint(metrics.height() * 3, metrics.height() * 5));
        });
    }
    QDockWidget::showEvent(event);
}

void FleetTableDock::SavePlace() const
{
    settings::kFleetFloating.Write(isFloating() ? 1 : 0);
    if (isFloating())
        settings::kFleetGeometry.Write(QString::fromLatin1(saveGeometry().toBase64()));
}

void FleetTableDock::hideEvent(QHideEvent* event)
{
    SavePlace();
    QDockWidget::hideEvent(event);
}

} // namespace keelmark::gui
