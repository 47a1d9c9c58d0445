// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetChartView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolTip>

namespace keelmark::gui {

FleetChartView::FleetChartView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent)
{
    // SmoothPixmapTransform smooths images drawn at a different size than they are stored, such as
    // marker pictures made at three times their shown size.
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The view's own band zooms; this one selects.
    setRubberBand(QChartView::NoRubberBand);
    // Move events now arrive with no button held; mouseMoveEvent passes those to QChartView
    // because m_pressing is false then.
    setMouseTracking(true);
    // With no drag mode the graphics view neither pans nor rubber-selects items, so a left drag on
    // the plot is left to the band below.
    setDragMode(QGraphicsView::NoDrag);
    // As a child of the viewport, the band takes geometry in viewport pixels, the same coordinates
    // as the event positions it is set from.
    m_band = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_band->hide();
}

bool FleetChartView::viewportEvent(QEvent* event)
{
    // Every tool tip is answered here and consumed by returning true, so the chart's own items
    // show none; with no source or empty text, any tip already shown is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = m_toolTipAt ? m_toolTipAt(help->pos()) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QChartView::viewportEvent(event);
}

void FleetChartView::mousePressEvent(QMouseEvent* event)
{
    // The legend and the axes answer their own clicks; the plot is for choosing ships.
    const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    // Only a left press inside the plot area starts a click or band; it is mapped viewport to
    // scene to chart because plotArea is in the chart's coordinates.
    if (event->button() != Qt::LeftButton || !chart()->plotArea().contains(inChart))
        return QChartView::mousePressEvent(event);
    m_pressing = true;
    m_pressed = event->position().toPoint();
    // A zero-size band at the press point, kept hidden until the drag passes the start distance.
    m_band->setGeometry(QRect(m_pressed, QSize()));
    event->accept();
}

void FleetChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressing)
        return QChartView::mouseMoveEvent(event);
    const QRect rect = QRect(m_pressed, event->position().toPoint()).normalized();
    m_band->setGeometry(rect);
    // Manhattan length: with a start distance of 10, moving 6 right and 5 down (11) shows the
    // band.
    if ((event->position().toPoint() - m_pressed).manhattanLength() >= QApplication::startDragDistance())
        m_band->show();
    event->accept();
}

void FleetChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button while pressing goes to the default handler and leaves m_pressing
    // set.
    if (!m_pressing || event->button() != Qt::LeftButton)
        return QChartView::mouseReleaseEvent(event);
    m_pressing = false;
    const QPoint released = event->position().toPoint();
    // The distance test also catches a quick drag whose release comes before any move event showed
    // the band.
    const bool band = m_band->isVisible()
        || (released - m_pressed).manhattanLength() >= QApplication::startDragDistance();
    m_band->hide();
    event->accept();
    // Normalized, so a drag up and to the left still gives a rect with positive width and height.
    if (band)
        emit Banded(QRect(m_pressed, released).normalized());
    else
        emit Clicked(released);
}

bool FleetChartView::WritePng(const QString& path)
{
    const QSize size = viewport()->size();
    // Twice the pixels with a device pixel ratio of 2, so rendering in the viewport's logical size
    // fills it: an 800x600 view gives a 1600x1200 PNG.
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage's pixels are uninitialized; white gives the export a plain background.
    image.fill(Qt::white);
    {
        // The painter lives only in this block, so painting is finished before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter, QRectF(QPointF(0, 0), size), viewport()->rect());
    }
    QSaveFile file(path);
    // QSaveFile writes a temporary file and only commit replaces the target, so a failing open,
    // save or commit leaves an existing file untouched.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

bool FleetChartView::WriteSvg(const QString& path, const QString& title)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QSize size = viewport()->size();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit one viewport pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter;
    // Returning without commit lets QSaveFile discard what was written.
    if (!painter.begin(&generator))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(QPointF(0, 0), size), viewport()->rect());
    // Ending the painter flushes the generator's output into the file before the commit.
    painter.end();
    return file.commit();
}

} // namespace keelmark::gui
