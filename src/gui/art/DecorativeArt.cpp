// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The decorative pictures beside the number buttons: six 334 x 292 space scenes.
#include "art/ArtPainters.h"
#include "art/ArtStyle.h"
#include "art/ShipInterfaceHulls.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace keelmark::art {
namespace {

// Every scene draws in this fixed space, and PaintDecorativePicture scales it to the requested
// rect.
constexpr double kWidth = 334.0;
constexpr double kHeight = 292.0;

// A small linear congruential generator, so every scene is the same on every run.
class Dice {
public:
    explicit Dice(quint32 seed)
        : m_state(seed)
    {
    }
    double Next()
    {
        // Unsigned arithmetic wraps modulo 2^32. Next returns the top 24 bits of the new state
        // divided by 2^24, a value in [0, 1). For example, seed 0 gives the state 1013904223 and
        // about 0.236.
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    quint32 m_state;
};

void Space(QPainter& p, const QColor& top, const QColor& bottom)
{
    QLinearGradient sky(0, 0, kWidth * 0.3, kHeight);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
}

void Nebula(QPainter& p, Dice& dice, const QColor& colour, int clouds)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < clouds; ++i) {
        // Each cloud takes three dice values. Every helper draws from the same Dice, so adding or
        // removing a call shifts every later value in that scene.
        const QPointF at(dice.Between(0, kWidth), dice.Between(0, kHeight));
        const double radius = dice.Between(50, 130);
        QRadialGradient cloud(at, radius);
        cloud.setColorAt(0, WithAlpha(colour, 70));
        cloud.setColorAt(1, WithAlpha(colour, 0));
        p.setBrush(cloud);
        p.drawEllipse(at, radius, radius);
    }
}

void Stars(QPainter& p, Dice& dice, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(dice.Between(0, kWidth), dice.Between(0, kHeight));
        // About nine stars in ten take the small range. Only the large range can exceed 1.2 and
        // get the cross-shaped spikes below.
        const double size = dice.Next() < 0.9 ? dice.Between(0.35, 0.8) : dice.Between(0.9, 1.5);
        // Between(0, 3) stays below 3, so truncation picks tint 0, 1 or 2.
        const int tint = static_cast<int>(dice.Between(0, 3));
        const QColor colour = tint == 0 ? QColor(0xff, 0xf0, 0xd8) : tint == 1 ? QColor(0xd8, 0xe8, 0xff) : QColor(255, 255, 255);
        p.setBrush(WithAlpha(colour, static_cast<int>(dice.Between(120, 255))));
        p.drawEllipse(at, size, size);
        if (size > 1.2) {
            p.setPen(QPen(WithAlpha(colour, 110), 0.5));
            p.drawLine(at - QPointF(size * 3, 0), at + QPointF(size * 3, 0));
            p.drawLine(at - QPointF(0, size * 3), at + QPointF(0, size * 3));
            p.setPen(Qt::NoPen);
        }
    }
}

void Planet(QPainter& p, QPointF centre, double radius, const QColor& colour, QPointF light)
{
    // The halo is drawn first and the body over it. Its gradient holds until 0.88 of the halo
    // radius and fades by the edge, so for radius 120 the band that shows runs from about 118 to
    // 134.4.
    QRadialGradient air(centre, radius * 1.12);
    air.setColorAt(0.88, WithAlpha(colour.lighter(160), 120));
    air.setColorAt(1, WithAlpha(colour.lighter(160), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(air);
    p.drawEllipse(centre, radius * 1.12, radius * 1.12);
    // Moving the gradient centre half a radius towards `light` puts the highlight on the lit side.
    // With (0.6, -0.7) and radius 120, it shifts by (36, -42).
    QRadialGradient body(centre + light * radius * 0.5, radius * 1.5);
    body.setColorAt(0, colour.lighter(150));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(600));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    // Cloud bands across the disc.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // Clipping to the disc keeps the bands, which are 3.2 radii wide, from spilling past the
    // planet; the restore below drops the clip again.
    p.setClipPath(disc);
    p.setPen(QPen(QColor(255, 255, 255, 35), radius * 0.06));
    for (int i = -3; i <= 3; ++i) {
        const double y = centre.y() + i * radius * 0.25;
        // Qt arc angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of
        // each ellipse. The result is seven bands a quarter radius apart.
        p.drawArc(QRectF(centre.x() - radius * 1.6, y - radius * 0.2, radius * 3.2, radius * 0.5), 0, 180 * 16);
    }
    p.restore();
}

void Sun(QPainter& p, QPointF at, double radius, const QColor& colour)
{
    // White at the centre turns into `colour` by one fifth of the radius, so the visible glow
    // reaches four times `radius`.
    QRadialGradient glow(at, radius * 4);
    glow.setColorAt(0, QColor(255, 255, 255));
    glow.setColorAt(0.2, colour);
    glow.setColorAt(0.5, WithAlpha(colour, 60));
    glow.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, radius * 4, radius * 4);
}

void Ship(QPainter& p, HullStyle style, const QColor& colour, QPointF at, double length, double headingDegrees)
{
    p.save();
    // The order is translate, then rotate, then scale, so the hull turns about `at` and is scaled
    // by length / 100; a length of 90 draws it at 0.9 of its unscaled size. Positive headings turn
    // clockwise on screen because y points down.
    p.translate(at);
    p.rotate(headingDegrees);
    p.scale(length / 100.0, length / 100.0);
    PaintHull(p, style, colour);
    p.restore();
}

void Trail(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width)
{
    // The trail is transparent at `from` and densest at `to`, so `to` is the end at the ship.
    QLinearGradient fade(from, to);
    fade.setColorAt(0, WithAlpha(colour, 0));
    fade.setColorAt(1, WithAlpha(colour, 150));
    p.setPen(QPen(QBrush(fade), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void Beam(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    // Three strokes run from widest and faintest to thinnest and brightest. Drawing them in this
    // order keeps the bright core on top.
    p.setPen(QPen(WithAlpha(colour, 90), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 255, 240), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void Flash(QPainter& p, QPointF at, double radius, const QColor& colour)
{
    QRadialGradient burst(at, radius);
    burst.setColorAt(0, QColor(255, 255, 255));
    burst.setColorAt(0.3, colour);
    burst.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(burst);
    p.drawEllipse(at, radius, radius);
}

// 932: a cruiser on patrol past a blue world and its moon.
void Patrol(QPainter& p)
{
    // The seed is the scene's resource id, so each scene gets its own fixed star field; the layers
    // that follow are drawn back to front.
    Dice dice(932);
    Space(p, QColor(0x04, 0x08, 0x1c), QColor(0x02, 0x02, 0x08));
    Nebula(p, dice, QColor(0x30, 0x50, 0xb0), 4);
    Stars(p, dice, 260);
    Planet(p, QPointF(70, 250), 120, QColor(0x2a, 0x68, 0xa8), QPointF(0.6, -0.7));
    Planet(p, QPointF(250, 230), 16, QColor(0x9a, 0x94, 0x8c), QPointF(-0.6, -0.7));
    Trail(p, QPointF(120, 210), QPointF(212, 112), QColor(0x80, 0xc8, 0xff), 3.0);
    Ship(p, HullStyle::Cruiser, QColor(0xd0, 0xd8, 0xe4), QPointF(230, 92), 90, 42);
}

// 934: a squadron in wedge formation before a red nebula.
void Fleet(QPainter& p)
{
    Dice dice(934);
    Space(p, QColor(0x14, 0x04, 0x10), QColor(0x04, 0x02, 0x06));
    Nebula(p, dice, QColor(0xc0, 0x30, 0x40), 6);
    Nebula(p, dice, QColor(0x70, 0x30, 0xa0), 3);
    Stars(p, dice, 220);
    Sun(p, QPointF(286, 40), 6, QColor(0xff, 0xa0, 0x60));
    const QColor hull(0x84, 0x94, 0x7a);
    // Five ships form a wedge: the lead, then two pairs mirrored about x = 167, each pair smaller
    // than the last.
    const struct { QPointF at; double length; } wing[] = {
        {{167, 70}, 78}, {{112, 128}, 58}, {{222, 128}, 58}, {{64, 190}, 44}, {{270, 190}, 44},
    };
    // The trails run from 1.3 to 0.45 lengths below each ship's anchor, 0.28 lengths to either
    // side, with a width of 0.04 lengths. For the 78-long lead that is x ± 21.84, y + 101.4 to y +
    // 35.1, width 3.12. They are drawn before the hull so that it covers their ends.
    for (const auto& ship : wing) {
        // One trail from each of the splayed engines.
        for (double side : {-0.28, 0.28})
            Trail(p, ship.at + QPointF(side * ship.length, ship.length * 1.3),
                  ship.at + QPointF(side * ship.length, ship.length * 0.45), QColor(0x80, 0xc0, 0xff),
                  ship.length * 0.04);
        Ship(p, HullStyle::Warship, hull, ship.at, ship.length, 0);
    }
}

// 935: a cruiser and a warbird trade fire; a plasma torpedo is on its way.
void Battle(QPainter& p)
{
    Dice dice(935);
    Space(p, QColor(0x06, 0x06, 0x14), QColor(0x00, 0x00, 0x04));
    Nebula(p, dice, QColor(0x40, 0x20, 0x70), 3);
    Stars(p, dice, 200);
    const QPointF cruiser(88, 206);
    const QPointF warbird(252, 82);
    Beam(p, cruiser + QPointF(10, -18), warbird + QPointF(-12, 22), QColor(0xff, 0x9a, 0x20));
    Beam(p, cruiser + QPointF(-6, -24), warbird + QPointF(6, 30), QColor(0xff, 0x9a, 0x20));
    // The warbird's shield takes the hits.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0xc0, 0xff, 170), 2.5));
    // The arc starts at 200 degrees, counted counter-clockwise from three o'clock, and spans 70,
    // so the shield shows on the warbird's lower left, towards the cruiser.
    p.drawArc(QRectF(warbird.x() - 56, warbird.y() - 56, 112, 112), 200 * 16, 70 * 16);
    Flash(p, warbird + QPointF(-20, 42), 16, QColor(0xff, 0xc0, 0x60));
    Ship(p, HullStyle::Cruiser, QColor(0xd0, 0xd8, 0xe4), cruiser, 96, 45);
    Ship(p, HullStyle::Warbird, QColor(0x9a, 0xb8, 0x9c), warbird, 100, 225);
    const QPointF plasma(170, 170);
    Trail(p, warbird + QPointF(-30, 36), plasma, QColor(0xff, 0x60, 0xe0), 7.0);
    Flash(p, plasma, 18, QColor(0xff, 0x50, 0xd0));
    // The sparks rely on the pen that the Flash just above leaves cleared; a stroke drawn in
    // between would outline them.
    for (int i = 0; i < 14; ++i) {
        const QPointF at = warbird + QPointF(dice.Between(-40, 0), dice.Between(30, 60));
        p.setBrush(QColor(0xff, 0xd0, 0x80, 200));
        p.drawEllipse(at, 0.9, 0.9);
    }
}

// 936: a starbase with a frigate coming in to dock.
void Starbase(QPainter& p)
{
    Dice dice(936);
    Space(p, QColor(0x02, 0x10, 0x14), QColor(0x00, 0x02, 0x04));
    Nebula(p, dice, QColor(0x20, 0x90, 0x90), 4);
    Stars(p, dice, 240);
    Planet(p, QPointF(320, 20), 70, QColor(0xb0, 0x70, 0x40), QPointF(-0.7, 0.6));
    const QPointF base(150, 156);
    p.setBrush(Qt::NoBrush);
    // The thick rail at radius 98 gets thin outlines at 101 and 95. Six spokes run from radius 40
    // to 96 in 60-degree steps.
    p.setPen(QPen(QColor(0x90, 0xa0, 0xb0), 5.0));
    p.drawEllipse(base, 98, 98);
    p.setPen(QPen(QColor(0x30, 0x38, 0x44), 1.0));
    p.drawEllipse(base, 101, 101);
    p.drawEllipse(base, 95, 95);
    p.setPen(QPen(QColor(0x90, 0xa0, 0xb0), 2.5));
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(i * 60.0);
        p.drawLine(base + QPointF(40 * std::cos(a), 40 * std::sin(a)), base + QPointF(96 * std::cos(a), 96 * std::sin(a)));
    }
    Ship(p, HullStyle::Station, QColor(0xa8, 0xac, 0xb4), base, 110, 30);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // Twelve lights sit on the rail at 15 + 30i degrees, so none falls on a spoke, and they
        // alternate between two colours by parity.
        const double a = qDegreesToRadians(i * 30.0 + 15);
        Flash(p, base + QPointF(98 * std::cos(a), 98 * std::sin(a)), 5, i % 2 ? QColor(0xff, 0x40, 0x40) : QColor(0x40, 0xff, 0x80));
    }
    Trail(p, QPointF(334, 292), QPointF(286, 246), QColor(0x80, 0xc8, 0xff), 2.5);
    Ship(p, HullStyle::Frigate, QColor(0xd0, 0xd8, 0xe4), QPointF(276, 236), 40, -45);
}

// 937: sunrise over a world's rim, a dart-shaped cruiser passing in front.
void Sunrise(QPainter& p)
{
    Dice dice(937);
    Space(p, QColor(0x08, 0x06, 0x18), QColor(0x18, 0x0a, 0x10));
    Stars(p, dice, 180);
    const QPointF sun(206, 196);
    Sun(p, sun, 18, QColor(0xff, 0xc8, 0x70));
    // The planet's limb: a huge dark disc whose rim the sun lights.
    const QPointF world(167, 700);
    const double radius = 500;
    QRadialGradient rim(world, radius * 1.03);
    // The rim colour holds out to 0.965 of 515, about 497, and fades by 515, giving a band across
    // the disc's edge at 500.
    rim.setColorAt(0.965, QColor(0xff, 0xb0, 0x60, 230));
    rim.setColorAt(1, QColor(0x60, 0x90, 0xff, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(world, radius * 1.03, radius * 1.03);
    QRadialGradient night(world + QPointF(0, -radius * 0.9), radius * 0.6);
    night.setColorAt(0, QColor(0x2a, 0x30, 0x50));
    night.setColorAt(1, QColor(0x04, 0x06, 0x0c));
    p.setBrush(night);
    p.drawEllipse(world, radius, radius);
    p.setPen(QPen(QColor(0xff, 0xe0, 0xb0, 200), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(world, radius, radius);
    // Lens flare along the line from the sun through the centre.
    const QPointF centre(kWidth / 2, kHeight / 2);
    p.setPen(Qt::NoPen);
    for (double t : {0.7, 1.3, 1.8}) {
        // The flare spots sit on the sun-to-centre line at 0.98, 1.82 and 2.52 times the offset
        // (-39, -50). That places them near (167.8, 147), (135, 105) and (107.7, 70), with radii
        // growing from 9.5 to 15.
        const QPointF at = sun + (centre - sun) * t * 1.4;
        p.setBrush(QColor(0xa0, 0xd0, 0xff, 22));
        p.setPen(QPen(QColor(0xc0, 0xe0, 0xff, 45), 0.8));
        p.drawEllipse(at, 6 + t * 5, 6 + t * 5);
    }
    p.setPen(Qt::NoPen);
    Sun(p, sun, 5, QColor(0xff, 0xe8, 0xc0));
    Trail(p, QPointF(20, 150), QPointF(90, 110), QColor(0x80, 0xc8, 0xff), 3.0);
    Ship(p, HullStyle::Dart, QColor(0xe8, 0xec, 0xf4), QPointF(118, 92), 70, 60);
}

// 938: a raider slips through an asteroid field with drones on its tail.
void Asteroids(QPainter& p)
{
    Dice dice(938);
    Space(p, QColor(0x10, 0x0c, 0x08), QColor(0x02, 0x02, 0x02));
    Nebula(p, dice, QColor(0xa0, 0x70, 0x30), 4);
    Stars(p, dice, 200);
    for (int i = 0; i < 16; ++i) {
        const QPointF at(dice.Between(0, kWidth), dice.Between(0, kHeight));
        // Rocks within 50 pixels of (180, 140) are skipped to keep the raider at (186, 132) clear.
        // A skipped rock uses two dice values and a kept one uses twelve.
        if (QLineF(at, QPointF(180, 140)).length() < 50)
            continue;
        const double size = dice.Between(6, 26);
        QPainterPath rock;
        // Nine vertices 40 degrees apart close the loop after 320 degrees. Each lies at 0.7 to 1.1
        // times `size`, which makes the outline irregular.
        for (int k = 0; k < 9; ++k) {
            const double a = qDegreesToRadians(k * 40.0);
            const double r = size * dice.Between(0.7, 1.1);
            const QPointF point = at + QPointF(r * std::cos(a), r * std::sin(a));
            if (k == 0)
                rock.moveTo(point);
            else
                rock.lineTo(point);
        }
        rock.closeSubpath();
        QRadialGradient shade(at + QPointF(-size * 0.4, -size * 0.4), size * 1.6);
        shade.setColorAt(0, QColor(0xa8, 0x90, 0x78));
        shade.setColorAt(1, QColor(0x20, 0x18, 0x10));
        p.setPen(QPen(QColor(0x10, 0x0c, 0x08), 0.8));
        p.setBrush(shade);
        p.drawPath(rock);
    }
    const QPointF raider(186, 132);
    for (int i = 0; i < 4; ++i) {
        // The four drones sit at x = 70, 88, 106 and 124, each 12 pixels higher than the last,
        // give or take 8.
        const QPointF drone(70 + i * 18, 250 - i * 12 + dice.Between(-8, 8));
        Trail(p, drone + QPointF(-24, 20), drone, QColor(0xff, 0xa0, 0x40), 2.0);
        Flash(p, drone, 4, QColor(0xff, 0x90, 0x40));
    }
    Trail(p, QPointF(100, 240), raider + QPointF(-20, 30), QColor(0x80, 0xff, 0xc0), 3.0);
    Ship(p, HullStyle::Raider, QColor(0x60, 0x88, 0x70), raider, 80, 35);
}

} // namespace

bool PaintDecorativePicture(QPainter& painter, const QRectF& rect, int resourceId)
{
    // The ids are matched one by one; 933 and any other unlisted id return false before the
    // painter is touched.
    void (*scene)(QPainter&) = nullptr;
    switch (resourceId) {
    case 932: scene = Patrol; break;
    case 934: scene = Fleet; break;
    case 935: scene = Battle; break;
    case 936: scene = Starbase; break;
    case 937: scene = Sunrise; break;
    case 938: scene = Asteroids; break;
    default: return false;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Translating before scaling lets each scene draw in 334 x 292 units; a 167 x 146 rect scales
    // by 0.5 each way.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kWidth, rect.height() / kHeight);
    // The clip keeps parts placed past the edges, such as the huge world of 937 or the planet at
    // (320, 20), inside `rect`.
    painter.setClipRect(QRectF(0, 0, kWidth, kHeight));
    scene(painter);
    // Restoring undoes the transform, the clip, and whatever pen and brush the scene left behind.
    painter.restore();
    return true;
}

} // namespace keelmark::art
