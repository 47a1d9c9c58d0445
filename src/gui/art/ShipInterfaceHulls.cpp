// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ShipInterfaceHulls.h"

#include "art/ArtStyle.h"
#include "util/AsciiCase.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <string>

namespace keelmark::art {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    return lower;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath Rounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Mirrors a path drawn on the right half onto the left and joins both.
QPainterPath BothSides(const QPainterPath& right)
{
    return right.united(QTransform::fromScale(-1, 1).map(right));
}

// A flat ring of width `band` inside the ellipse at (cx, cy) with radii rx and ry.
QPainterPath Ring(double cx, double cy, double rx, double ry, double band)
{
    return Ellipse(cx, cy, rx, ry).subtracted(Ellipse(cx, cy, rx - band, ry - band));
}

// A keel through the middle of a wide flat ring, a blunt prow ahead of it and a broad
// engine block astern.
QPainterPath CruiserOutline()
{
    QPainterPath hull = Ring(0, -8, 34, 26, 10);
    hull = hull.united(Rounded(-7, -46, 14, 82, 6));
    hull = hull.united(Polygon({{-7, -40}, {7, -40}, {11, -30}, {-11, -30}}));
    hull = hull.united(Rounded(-16, 28, 32, 16, 5));
    hull = hull.united(BothSides(Rounded(12, 34, 10, 10, 3)));
    return hull;
}

// A round ring on a short keel, with swept fins beside a small engine block.
QPainterPath FrigateOutline()
{
    QPainterPath hull = Ring(0, -14, 26, 26, 9);
    hull = hull.united(Rounded(-6, -44, 12, 78, 5));
    hull = hull.united(BothSides(Polygon({{4, 16}, {18, 30}, {19, 40}, {4, 36}})));
    hull = hull.united(Rounded(-9, 28, 18, 16, 4));
    return hull;
}

// A broad anvil-shaped prow on a thick neck, a long body and two stub engines splayed
// astern; `span` sets the width of the prow and the engines.
QPainterPath WarshipOutline(double span)
{
    QPainterPath hull = Polygon({{0, -49}, {span * 0.75, -44}, {span * 0.85, -37}, {span * 0.4, -28},
                                 {-span * 0.4, -28}, {-span * 0.85, -37}, {-span * 0.75, -44}});
    hull = hull.united(Rounded(-8, -32, 16, 28, 3));
    hull = hull.united(Polygon({{-14, -8}, {14, -8}, {18, 22}, {12, 36}, {-12, 36}, {-18, 22}}));
    hull = hull.united(BothSides(Polygon({{12, 12}, {span * 0.55 + 8, 26}, {span * 0.55 + 10, 42},
                                          {span * 0.55 + 2, 44}, {10, 30}})));
    return hull;
}

// A manta: a smooth wing of a body with two short lobes beside a rounded prow and a
// slender tail.
QPainterPath WarbirdOutline()
{
    QPainterPath half;
    half.moveTo(0, -30);
    half.cubicTo(4, -33, 7, -38, 9, -44);
    half.cubicTo(14, -42, 16, -36, 15, -28);
    half.cubicTo(26, -22, 40, -6, 48, 14);
    half.cubicTo(38, 14, 24, 16, 14, 26);
    half.cubicTo(10, 30, 6, 34, 3, 38);
    half.lineTo(2, 48);
    half.lineTo(0, 48);
    half.closeSubpath();
    QPainterPath hull = BothSides(half);
    hull = hull.united(Ellipse(0, -2, 13, 28));
    return hull;
}

QPainterPath TurtleOutline()
{
    QPainterPath hull = Ellipse(0, 2, 30, 38);
    hull = hull.united(Ellipse(0, -38, 12, 10));
    hull = hull.united(BothSides(Ellipse(30, -18, 10, 14)));
    hull = hull.united(BothSides(Ellipse(30, 24, 10, 14)));
    return hull;
}

QPainterPath RangerOutline()
{
    QPainterPath hull = Ellipse(0, 8, 32, 32);
    hull = hull.united(Rounded(-5, -46, 10, 40, 4));
    hull = hull.united(BothSides(Polygon({{14, -22}, {22, -40}, {28, -38}, {28, -14}})));
    hull = hull.united(BothSides(Rounded(28, 0, 12, 30, 5)));
    return hull;
}

QPainterPath CatamaranOutline()
{
    QPainterPath hull = BothSides(Rounded(18, -40, 14, 84, 7));
    hull = hull.united(Polygon({{-20, -16}, {20, -16}, {20, 18}, {-20, 18}}));
    hull = hull.united(Ellipse(0, -20, 12, 14));
    return hull;
}

// A long dart with a short wing and an angular booster, pointed forward, at each tip.
QPainterPath DartOutline()
{
    QPainterPath hull = Polygon({{0, -48}, {12, 10}, {10, 40}, {-10, 40}, {-12, 10}});
    hull = hull.united(BothSides(Polygon({{8, -4}, {30, 4}, {32, 14}, {10, 16}})));
    hull = hull.united(BothSides(Polygon({{33, -16}, {39, -2}, {38, 34}, {28, 38}, {27, -2}})));
    return hull;
}

// A rounded shield of a hull tapering astern, three claws raking back from each flank
// and a short tail.
QPainterPath ArrowheadOutline()
{
    QPainterPath half;
    half.moveTo(0, -44);
    half.cubicTo(16, -44, 30, -34, 30, -14);
    half.cubicTo(30, 6, 20, 24, 8, 34);
    half.lineTo(0, 36);
    half.closeSubpath();
    QPainterPath hull = BothSides(half);
    for (int i = 0; i < 3; ++i) {
        const double y = -18 + i * 15;
        const double x = 29 - i * 5.5;
        hull = hull.united(BothSides(Polygon({{x - 6, y}, {x + 1, y - 2}, {x + 14 - i * 2, y + 14}, {x - 5, y + 8}})));
    }
    hull = hull.united(Rounded(-6, 28, 12, 18, 4));
    return hull;
}

// A slim hull with a swept wing on each side, an engine block at each wing's trailing
// tip; `reach` sets how far the wings reach out.
QPainterPath RaiderOutline(double reach)
{
    QPainterPath hull = Polygon({{0, -46}, {7, -30}, {8, 30}, {4, 42}, {-4, 42}, {-8, 30}, {-7, -30}});
    hull = hull.united(BothSides(Polygon({{6, -6}, {reach, 18}, {reach + 2, 34}, {reach - 6, 34}, {6, 14}})));
    hull = hull.united(BothSides(Rounded(reach - 6, 26, 11, 16, 3)));
    return hull;
}

QPainterPath StationOutline()
{
    QPainterPath hull;
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(i * 60.0 - 90.0);
        hexagon << QPointF(34 * std::cos(a), 34 * std::sin(a));
    }
    hull.addPolygon(hexagon);
    hull.closeSubpath();
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(i * 60.0 - 90.0);
        hull = hull.united(Ellipse(40 * std::cos(a), 40 * std::sin(a), 8, 8));
    }
    return hull;
}

QPainterPath MonsterOutline()
{
    QPainterPath hull;
    const std::array<double, 16> reach{40, 30, 44, 28, 38, 33, 46, 29, 41, 31, 36, 27, 44, 32, 39, 30};
    for (std::size_t i = 0; i < reach.size(); ++i) {
        const double a = qDegreesToRadians(i * 360.0 / reach.size() - 90.0);
        const QPointF p(reach[i] * std::cos(a), reach[i] * std::sin(a));
        if (i == 0)
            hull.moveTo(p);
        else
            hull.quadTo(QPointF(reach[i] * 0.8 * std::cos(a - 0.2), reach[i] * 0.8 * std::sin(a - 0.2)), p);
    }
    hull.closeSubpath();
    return hull;
}

QPainterPath FighterOutline()
{
    QPainterPath hull = Polygon({{0, -44}, {8, -10}, {40, 18}, {40, 26}, {10, 20}, {12, 36}, {-12, 36}, {-10, 20},
                                 {-40, 26}, {-40, 18}, {-8, -10}});
    return hull;
}

} // namespace

HullStyle HullStyleForInterface(std::string_view interfaceName)
{
    const std::string name = Lower(interfaceName);
    const auto startsWith = [&](std::string_view prefix) { return name.rfind(prefix, 0) == 0; };
    const auto endsWith = [&](std::string_view suffix) {
        return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (startsWith("ftr"))
        return HullStyle::Fighter;
    if (startsWith("fed"))
        return endsWith("ff") || endsWith("dd") ? HullStyle::Frigate : HullStyle::Cruiser;
    if (startsWith("kln") || startsWith("kli"))
        return endsWith("f5") || endsWith("e4") ? HullStyle::Escort : HullStyle::Warship;
    if (startsWith("rom"))
        return endsWith("kr") ? HullStyle::Warship : HullStyle::Warbird;
    if (startsWith("gor"))
        return HullStyle::Turtle;
    if (startsWith("hyd"))
        return HullStyle::Ranger;
    if (startsWith("lyr"))
        return HullStyle::Catamaran;
    if (startsWith("isc"))
        return HullStyle::Dart;
    if (startsWith("mir"))
        return HullStyle::Arrowhead;
    if (startsWith("ori"))
        return endsWith("lr") ? HullStyle::LightRaider : HullStyle::Raider;
    if (startsWith("neu"))
        return HullStyle::Station;
    if (startsWith("mon"))
        return HullStyle::Monster;
    return HullStyle::Cruiser;
}

QColor HullColourForInterface(std::string_view interfaceName)
{
    // A fighter interface ("FtrKln") takes the colour of its race.
    std::string name = Lower(interfaceName);
    if (name.rfind("ftr", 0) == 0)
        name.erase(0, 3);
    const auto startsWith = [&](std::string_view prefix) { return name.rfind(prefix, 0) == 0; };
    if (startsWith("fed")) return QColor(0xc8, 0xd0, 0xdc);
    if (startsWith("kln") || startsWith("kli")) return QColor(0x7a, 0x8a, 0x70);
    if (startsWith("rom")) return QColor(0x9a, 0xb8, 0x9c);
    if (startsWith("gor")) return QColor(0xa8, 0x90, 0x60);
    if (startsWith("hyd")) return QColor(0x6a, 0xa8, 0xa0);
    if (startsWith("lyr")) return QColor(0xd8, 0xb0, 0x58);
    if (startsWith("isc")) return QColor(0xe8, 0xec, 0xf4);
    if (startsWith("mir")) return QColor(0xc8, 0x80, 0x48);
    if (startsWith("ori")) return QColor(0x60, 0x88, 0x70);
    if (startsWith("neu")) return QColor(0xa0, 0xa4, 0xac);
    if (startsWith("mon")) return QColor(0x8a, 0x50, 0xa8);
    return QColor(0xb0, 0xb4, 0xbc);
}

QPainterPath HullOutline(HullStyle style)
{
    switch (style) {
    case HullStyle::Cruiser: return CruiserOutline();
    case HullStyle::Frigate: return FrigateOutline();
    case HullStyle::Warship: return WarshipOutline(40);
    case HullStyle::Escort: return WarshipOutline(28);
    case HullStyle::Warbird: return WarbirdOutline();
    case HullStyle::Turtle: return TurtleOutline();
    case HullStyle::Ranger: return RangerOutline();
    case HullStyle::Catamaran: return CatamaranOutline();
    case HullStyle::Dart: return DartOutline();
    case HullStyle::Arrowhead: return ArrowheadOutline();
    case HullStyle::Raider: return RaiderOutline(30);
    case HullStyle::LightRaider: return RaiderOutline(18).united(Polygon({{0, -46}, {14, -20}, {8, -10}, {-8, -10}, {-14, -20}}));
    case HullStyle::Station: return StationOutline();
    case HullStyle::Monster: return MonsterOutline();
    case HullStyle::Fighter: return FighterOutline();
    }
    return CruiserOutline();
}

void PaintHull(QPainter& painter, HullStyle style, const QColor& base)
{
    const QPainterPath hull = HullOutline(style);
    painter.save();
    // Lit from the upper left: a diagonal sheen over the plating.
    QLinearGradient plating(-50, -50, 50, 50);
    plating.setColorAt(0, base.lighter(140));
    plating.setColorAt(0.5, base);
    plating.setColorAt(1, base.darker(190));
    painter.setPen(QPen(base.darker(300), 1.2));
    painter.setBrush(plating);
    painter.drawPath(hull);

    // Panel lines and a centre spine, clipped to the hull.
    painter.setClipPath(hull, Qt::IntersectClip);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 0.6));
    for (int y = -44; y <= 44; y += 11)
        painter.drawLine(QPointF(-50, y), QPointF(50, y));
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.4));
    painter.drawLine(QPointF(0, -50), QPointF(0, 50));
    painter.restore();

    // Engine glows at the stern of the hull.
    const QRectF bounds = hull.boundingRect();
    painter.save();
    painter.setPen(Qt::NoPen);
    const QColor engine = style == HullStyle::Monster ? QColor(0xff, 0x40, 0x30, 200) : QColor(0x80, 0xd0, 0xff, 200);
    for (double x = bounds.left() + 4; x <= bounds.right() - 4; x += 1.0) {
        const QPointF probe(x, bounds.bottom() - 1.5);
        if (hull.contains(probe) && static_cast<int>(x) % 7 == 0) {
            QRadialGradient glow(probe + QPointF(0, 2), 4.0);
            glow.setColorAt(0, engine);
            glow.setColorAt(1, WithAlpha(engine, 0));
            painter.setBrush(glow);
            painter.drawEllipse(probe + QPointF(0, 2), 4.0, 4.0);
        }
    }
    painter.restore();
}

} // namespace keelmark::art
