// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ArcArt.h"

#include "art/ArtStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <initializer_list>
#include <vector>

namespace keelmark::art {

namespace {

/// A sector in degrees from dead ahead, positive towards port; `to` > `from`.
struct Sector {
    double from;
    double to;
};

/// The narrow wedge dead astern that the "X" arcs add.
constexpr Sector kAsternWedge{172, 188};

/// An arc picture: its code and the sectors it fills.
struct ArcShape {
    std::string_view code;
    std::vector<Sector> sectors;
};

/// Every arc picture, in the order of the arc page's buttons.
const std::vector<ArcShape>& ArcShapes()
{
    static const std::vector<ArcShape> shapes{
        {"LLR", {{60, 180}}},
        {"L", {{60, 120}}},
        {"FAL", {{-60, 120}}},
        {"FLLX", {{0, 120}, kAsternWedge}},
        {"FLL", {{0, 120}}},
        {"RAL", {{60, 240}}},
        {"LW", {{0, 120}, {180, 300}}},
        {"LWX", {{0, 240}}},
        {"LS", {{0, 180}}},
        {"FHL", {{-90, 120}}},
        {"LP", {{-30, 150}}},
        {"ALL", {{0, 360}}},
        {"FA", {{-60, 60}}},
        {"FH", {{-90, 90}}},
        {"FX", {{-120, 120}}},
        {"RA", {{120, 240}}},
        {"RH", {{90, 270}}},
        {"RX", {{60, 300}}},
        {"RAR", {{120, 300}}},
        {"RW", {{60, 180}, {240, 360}}},
        {"RWX", {{120, 360}}},
        {"RS", {{180, 360}}},
        {"FHR", {{-120, 90}}},
        {"RP", {{-150, 30}}},
        {"RRR", {{180, 300}}},
        {"R", {{240, 300}}},
        {"FAR", {{-120, 60}}},
        {"FRRX", {{-120, 0}, kAsternWedge}},
        {"FRR", {{-120, 0}}},
        {"KFX", {{-120, 120}, kAsternWedge}},
        {"MLR", {{-10, 10}}},
        {"FARA", {{-60, 60}, {120, 240}}},
    };
    return shapes;
}

const ArcShape* FindShape(std::string_view code)
{
    for (const ArcShape& shape : ArcShapes()) {
        if (shape.code == code)
            return &shape;
    }
    return nullptr;
}

/// A wedge from the centre; Qt's angles run counter-clockwise from three o'clock, which
/// is the picture's ahead-then-port direction, so the sector's degrees carry over.
QPainterPath Wedge(const QPointF& centre, double radius, const Sector& sector)
{
    QPainterPath path;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (sector.to - sector.from >= 360) {
        path.addEllipse(box);
        return path;
    }
    path.moveTo(centre);
    path.arcTo(box, sector.from, sector.to - sector.from);
    path.closeSubpath();
    return path;
}

/// The compass behind the arcs: a ring with a tick at every 60 degrees, the sides of
/// the hex the ship stands in.
void PaintCompass(QPainter& painter, const QPointF& centre, double radius, const FaceColors& colors)
{
    painter.setPen(QPen(colors.subdued, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath ticks;
    for (int degrees = 0; degrees < 360; degrees += 60) {
        QLineF tick = QLineF::fromPolar(radius, degrees).translated(centre);
        QLineF inner = QLineF::fromPolar(radius - 3, degrees).translated(centre);
        ticks.moveTo(inner.p2());
        ticks.lineTo(tick.p2());
    }
    painter.drawPath(ticks);
}

/// A small ship pointing right (ahead) with port up; its red port and green
/// starboard lights tell the sides apart.
void PaintShip(QPainter& painter, const QPointF& centre, double length, Face face)
{
    const FaceColors& colors = ColorsFor(face);
    const double half = length / 2;
    const double beam = length * 0.36;
    QPainterPath hull;
    hull.moveTo(centre.x() + half, centre.y());
    hull.lineTo(centre.x() - half, centre.y() - beam);
    hull.lineTo(centre.x() - half * 0.45, centre.y());
    hull.lineTo(centre.x() - half, centre.y() + beam);
    hull.closeSubpath();
    const QColor outline = face == Face::Down ? QColor(0x0a, 0x12, 0x22) : colors.faceTop;
    painter.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colors.ink);
    painter.drawPath(hull);

    if (face == Face::Disabled)
        return;
    const double light = length * 0.11;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0x22, 0x22));
    painter.drawEllipse(QPointF(centre.x() - half * 0.7, centre.y() - beam * 0.78), light, light);
    painter.setBrush(QColor(0x1f, 0xb8, 0x3c));
    painter.drawEllipse(QPointF(centre.x() - half * 0.7, centre.y() + beam * 0.78), light, light);
}

} // namespace

std::vector<std::string_view> ArcCodes()
{
    std::vector<std::string_view> codes;
    for (const ArcShape& shape : ArcShapes())
        codes.push_back(shape.code);
    return codes;
}

bool PaintArcPicture(QPainter& painter, const QRectF& rect, std::string_view code, Face face)
{
    const ArcShape* shape = FindShape(code);
    if (!shape)
        return false;
    const FaceColors& colors = ColorsFor(face);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintButtonFace(painter, rect, face);

    const double side = qMin(rect.width(), rect.height());
    const QPointF centre = rect.center();
    const double radius = side / 2 - 4;
    PaintCompass(painter, centre, radius, colors);

    QColor fill = colors.accent;
    fill.setAlpha(face == Face::Disabled ? 255 : 215);
    painter.setPen(QPen(colors.accentEdge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    for (const Sector& sector : shape->sectors)
        painter.drawPath(Wedge(centre, radius, sector));

    PaintShip(painter, centre, side * 0.36, face);
    painter.restore();
    return true;
}

bool PaintDroneReloadPicture(QPainter& painter, const QRectF& rect, int reload, Face face)
{
    if (reload < 1 || reload > 3)
        return false;
    const FaceColors& colors = ColorsFor(face);
    const QString digit = QString::number(reload);
    const QString word = reload == 1 ? QCoreApplication::translate("Pictures", "Reload")
                                      : QCoreApplication::translate("Pictures", "Reloads");
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintButtonFace(painter, rect, face);

    // The greyed picture is narrower and taller: the digit over the word. A button
    // shows it from its top-left corner, so the digit stays in its upper part.
    const bool stacked = rect.height() > rect.width();
    const QRectF digitBox = stacked ? QRectF(rect.left(), rect.top() + 2, rect.width(), 42)
                                    : QRectF(rect.left() + 4, rect.top(), 40, rect.height());
    const QRectF wordBox = stacked
        ? QRectF(rect.left(), rect.top() + 46, rect.width(), rect.bottom() - rect.top() - 50)
        : QRectF(rect.left() + 44, rect.top() + 4, rect.width() - 50, rect.height() * 0.5);

    painter.setFont(PictureFont(34));
    painter.setPen(colors.accent.darker(face == Face::Up ? 115 : 100));
    painter.drawText(digitBox, Qt::AlignCenter, digit);

    painter.setFont(PictureFont(stacked ? 13 : 15));
    painter.setPen(colors.ink);
    painter.drawText(wordBox, Qt::AlignCenter, word);

    if (!stacked) {
        // One drone per reload under the word.
        const double y = rect.top() + rect.height() * 0.74;
        const double step = 18;
        const double first = wordBox.center().x() - step * (reload - 1) / 2;
        painter.setPen(QPen(colors.ink, 1));
        painter.setBrush(colors.accent);
        for (int i = 0; i < reload; ++i) {
            const double x = first + i * step;
            QPainterPath drone;
            drone.moveTo(x + 7, y);
            drone.lineTo(x + 3, y - 2.5);
            drone.lineTo(x - 5, y - 2.5);
            drone.lineTo(x - 7, y - 4.5);
            drone.lineTo(x - 7, y + 4.5);
            drone.lineTo(x - 5, y + 2.5);
            drone.lineTo(x + 3, y + 2.5);
            drone.closeSubpath();
            painter.drawPath(drone);
        }
    }
    painter.restore();
    return true;
}

} // namespace keelmark::art
