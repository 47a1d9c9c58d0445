// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetTableDock.h"

#include "app/AppSettings.h"
#include "fleet/FleetTableWindow.h"

#include <QByteArray>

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
    connect(this, &QDockWidget::topLevelChanged, this, [this] { SavePlace(); });
}

FleetTableDock::~FleetTableDock()
{
    if (isVisible())
        SavePlace();
}

void FleetTableDock::RestorePlace()
{
    setFloating(settings::kFleetFloating.Read() != 0);
    const QByteArray geometry = QByteArray::fromBase64(settings::kFleetGeometry.Read().toLatin1());
    if (!isFloating() || geometry.isEmpty() || !restoreGeometry(geometry)) {
        if (isFloating()) {
            resize(900, 480);
            if (parentWidget())
                move(parentWidget()->geometry().topLeft() + QPoint(40, 80));
        }
    }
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
