#include "art/ArtStyle.h"
#include "art/WeaponPageArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <array>

namespace keelmark::art {

namespace {

/// The hard-point colours of the General and Weapons pages.
const std::array<QColor, 3> kHardpointColors{QColor(255, 199, 255), QColor(255, 255, 170),
                                              QColor(142, 255, 255)};

QPainterPath ShipOutline(const QRectF& box)
{
    // A top view facing right: saucer forward, engineering hull aft, two nacelles.
    QPainterPath ship;
    const QPointF c = box.center();
    const double w = box.width();
    const double h = box.height();
    ship.addEllipse(QPointF(c.x() + w * 0.18, c.y()), w * 0.2, h * 0.26);
    ship.addRoundedRect(QRectF(c.x() - w * 0.3, c.y() - h * 0.08, w * 0.42, h * 0.16), 2, 2);
    ship.addRoundedRect(QRectF(c.x() - w * 0.42, c.y() - h * 0.36, w * 0.36, h * 0.1), 2, 2);
    ship.addRoundedRect(QRectF(c.x() - w * 0.42, c.y() + h * 0.26, w * 0.36, h * 0.1), 2, 2);
    ship.setFillRule(Qt::WindingFill);
    return ship.simplified();
}

} // namespace

void PaintHardpointSwitchPicture(QPainter& painter, const QRectF& rect, bool show, Face face)
{
    const FaceColors& colors = ColorsFor(face);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintButtonFace(painter, rect, face);

    const QRectF box = rect.adjusted(6, 8, -6, -8);
    const QPainterPath ship = ShipOutline(box);
    // Struts from the nacelles to the hull.
    const QPointF c = box.center();
    const double w = box.width();
    const double h = box.height();
    painter.setPen(QPen(colors.ink, 1.5));
    painter.drawLine(QPointF(c.x() - w * 0.2, c.y() - h * 0.27), QPointF(c.x() - w * 0.1, c.y() - h * 0.06));
    painter.drawLine(QPointF(c.x() - w * 0.2, c.y() + h * 0.27), QPointF(c.x() - w * 0.1, c.y() + h * 0.06));
    painter.setPen(QPen(colors.ink, 1.2));
    painter.setBrush(show ? colors.subdued : colors.faceBottom);
    painter.drawPath(ship);

    if (show) {
        const std::array<QPointF, 5> points{
            QPointF(c.x() + w * 0.3, c.y()), QPointF(c.x() + w * 0.12, c.y() - h * 0.15),
            QPointF(c.x() + w * 0.12, c.y() + h * 0.15), QPointF(c.x() - w * 0.22, c.y() - h * 0.31),
            QPointF(c.x() - w * 0.22, c.y() + h * 0.31)};
        const std::array<int, 5> colorOf{0, 1, 1, 2, 2};
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.8));
        for (std::size_t i = 0; i < points.size(); ++i) {
            painter.setBrush(kHardpointColors[colorOf[i]]);
            painter.drawEllipse(points[i], 3.4, 3.4);
        }
    } else {
        // The places of the hard points, empty.
        painter.setPen(QPen(colors.ink, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(c.x() + w * 0.3, c.y()), 3.4, 3.4);
        painter.drawEllipse(QPointF(c.x() + w * 0.12, c.y() - h * 0.15), 3.4, 3.4);
        painter.drawEllipse(QPointF(c.x() + w * 0.12, c.y() + h * 0.15), 3.4, 3.4);
    }
    painter.restore();
}

} // namespace keelmark::art
