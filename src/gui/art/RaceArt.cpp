// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Race button emblems: 50 x 50 pictures, one per race and two for the group switches.
// Each race has its own field colour and emblem; the Orion cartels all carry the belt of
// Orion over a mark and a colour of their own.
#include "art/ArtPainters.h"
#include "art/ArtStyle.h"
#include "art/RaceArtCatalog.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>

namespace keelmark::art {
namespace {

// Every emblem is drawn in a 50 by 50 frame, which PaintRacePicture scales to the target rect. All
// coordinates below are in these units.
constexpr double kSize = 50.0;
constexpr QPointF kCentre(25.0, 25.0);

// CartelOrion through CartelWylde have no painter of their own in DrawEmblem. They fall to its
// default, which draws a cartel mark and then the belt.
enum class Emblem {
    Federation, Klingon, Romulan, Gorn, Hydran, Lyran, Orion, Neutral, Monster, Mirak, Isc,
    CartelOrion, CartelBeast, CartelCamboro, CartelKorgath, CartelPrime, CartelSyndicate,
    CartelTiger, CartelWylde, Pirates, Races
};

// One row of the race table: the upper-case base name the library registers, the emblem to draw,
// the two ends of the field gradient, and whether a pressed face exists.
struct RaceLook {
    std::string_view baseName;
    Emblem emblem;
    QColor light; // top of the field
    QColor dark;  // bottom of the field
    bool hasDown;
};

// This order is the order RacePictureNames returns, and so the order in which the library adds the
// race families. Only the pirate and race-group buttons lack a pressed face.
const std::array<RaceLook, 21> kRaces{{
    {"RACEFED", Emblem::Federation, QColor(0x3a, 0x72, 0xd0), QColor(0x0b, 0x24, 0x5e), true},
    {"RACEKLING", Emblem::Klingon, QColor(0x5a, 0x10, 0x10), QColor(0x14, 0x03, 0x03), true},
    {"RACEROM", Emblem::Romulan, QColor(0x2e, 0x8c, 0x4c), QColor(0x0a, 0x33, 0x18), true},
    {"RACEGORN", Emblem::Gorn, QColor(0x7c, 0x6a, 0x2a), QColor(0x2a, 0x22, 0x08), true},
    {"RACEHYD", Emblem::Hydran, QColor(0x17, 0x8e, 0x8a), QColor(0x04, 0x36, 0x38), true},
    {"RACELYRAN", Emblem::Lyran, QColor(0xf2, 0xc0, 0x3a), QColor(0x9a, 0x64, 0x06), true},
    {"RACEORION", Emblem::Orion, QColor(0x20, 0x4a, 0x3a), QColor(0x05, 0x14, 0x10), true},
    {"RACENEUT", Emblem::Neutral, QColor(0x9a, 0xa0, 0xa8), QColor(0x42, 0x46, 0x4c), true},
    {"RACEMONS", Emblem::Monster, QColor(0x70, 0x2a, 0x98), QColor(0x1e, 0x08, 0x2c), true},
    {"RACEMIRAK", Emblem::Mirak, QColor(0xe8, 0x7a, 0x24), QColor(0x72, 0x2a, 0x04), true},
    {"RACEISC", Emblem::Isc, QColor(0xe6, 0xf0, 0xfa), QColor(0x86, 0xa8, 0xc8), true},
    {"RACEORIONORION", Emblem::CartelOrion, QColor(0x22, 0xa0, 0x68), QColor(0x05, 0x3a, 0x24), true},
    {"RACEBEAST", Emblem::CartelBeast, QColor(0x9a, 0x45, 0x18), QColor(0x3a, 0x12, 0x04), true},
    {"RACECAMB", Emblem::CartelCamboro, QColor(0x22, 0x7e, 0xa0), QColor(0x06, 0x2c, 0x3e), true},
    {"RACEKORG", Emblem::CartelKorgath, QColor(0x62, 0x6c, 0x7e), QColor(0x1a, 0x1e, 0x28), true},
    {"RACEPRIME", Emblem::CartelPrime, QColor(0x6a, 0x2a, 0x8e), QColor(0x22, 0x08, 0x34), true},
    {"RACESYND", Emblem::CartelSyndicate, QColor(0x30, 0x30, 0x3a), QColor(0x08, 0x08, 0x0e), true},
    {"RACETIGER", Emblem::CartelTiger, QColor(0xf0, 0x8a, 0x18), QColor(0x84, 0x3c, 0x00), true},
    {"RACEWYLDE", Emblem::CartelWylde, QColor(0xc8, 0x26, 0x1a), QColor(0x46, 0x06, 0x04), true},
    {"RACEPIRATE", Emblem::Pirates, QColor(0x3a, 0x3a, 0x3a), QColor(0x00, 0x00, 0x00), false},
    {"RACERACE", Emblem::Races, QColor(0x26, 0x3a, 0x66), QColor(0x08, 0x10, 0x26), false},
}};

// A linear, case-sensitive search by base name; the library passes its upper-case bases, which
// match the table. Returns null for an unknown name.
const RaceLook* FindRace(std::string_view baseName)
{
    const auto it = std::find_if(kRaces.begin(), kRaces.end(),
                                 [&](const RaceLook& look) { return look.baseName == baseName; });
    return it == kRaces.end() ? nullptr : &*it;
}

// Makes 2 x points vertices that alternate between the outer and inner radius, spaced 180/points
// degrees apart. They start straight up (-90 degrees, since y grows downwards) and are turned
// clockwise by turnDegrees. With 4 points the step is 45 degrees, putting tips at the top, right,
// bottom and left.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turnDegrees = 0)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = qDegreesToRadians(turnDegrees - 90.0 + i * 180.0 / points);
        const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Reflects a one-sided shape about the vertical line x = 25 and unites the two, so only one side
// needs drawing. The union merges any overlap into a single outline.
QPainterPath Mirrored(const QPainterPath& rightHalf)
{
    QTransform mirror;
    mirror.translate(kCentre.x(), 0).scale(-1, 1).translate(-kCentre.x(), 0);
    return rightHalf.united(mirror.map(rightHalf));
}

// A four-point sparkle: a soft glow 2.4 times the radius, a star with tips at 1.6 and waist at
// 0.45 times it, and a round core of 0.55. It keeps the caller's pen, so any outline comes from
// the caller.
void BrightStar(QPainter& p, QPointF at, double radius, const QColor& colour = QColor(0xf4, 0xf8, 0xff))
{
    PaintGlow(p, at, radius * 2.4, WithAlpha(colour, 150));
    p.setBrush(colour);
    p.drawPath(StarPath(at, radius * 1.6, radius * 0.45, 4));
    p.drawEllipse(at, radius * 0.55, radius * 0.55);
}

// A gateway: a white arch on two pillars and a gold sill, its gold keystone at the crown
// and a light shining through the opening.
void DrawFederation(QPainter& p)
{
    // The outer shape is a disc of radius 15.5 at the crown plus a 31-wide block below it. The
    // inner shape is a disc of 10 plus a 20-wide block that reaches further down. Their difference
    // is an arch band 5.5 thick on 5.5-wide pillars, open at the bottom.
    const QPointF crown(25.0, 22.0);
    QPainterPath outer;
    outer.addEllipse(crown, 15.5, 15.5);
    outer.addRect(QRectF(9.5, crown.y(), 31.0, 17.5));
    QPainterPath inner;
    inner.addEllipse(crown, 10.0, 10.0);
    inner.addRect(QRectF(15.0, crown.y(), 20.0, 20.0));
    // simplified() merges each disc and block into one outline before subtracting. Otherwise their
    // overlap would count as a hole under the odd-even fill.
    const QPainterPath arch = outer.simplified().subtracted(inner.simplified());
    PaintGlow(p, QPointF(25.0, 29.0), 11.0, QColor(0xc8, 0xe4, 0xff, 190));
    p.setPen(QPen(QColor(0x06, 0x16, 0x40), 1.2));
    p.setBrush(QColor(0xe8, 0xee, 0xff));
    p.drawPath(arch);
    p.setBrush(QColor(0xff, 0xd8, 0x4a));
    QPainterPath keystone;
    keystone.moveTo(21.2, 4.5);
    keystone.lineTo(28.8, 4.5);
    keystone.lineTo(27.3, 13.5);
    keystone.lineTo(22.7, 13.5);
    keystone.closeSubpath();
    p.drawPath(keystone);
    // The sill, drawn with the keystone's gold brush and dark pen.
    p.drawRoundedRect(QRectF(6.0, 39.0, 38.0, 5.0), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawPath(StarPath(QPointF(25.0, 28.0), 5.0, 1.3, 4));
}

// A horned war helm: a steel dome with a nose guard, its eye holes glowing red.
void DrawKlingon(QPainter& p)
{
    const QColor bone(0xf0, 0xe2, 0xbe);
    const QColor outline(0x1a, 0x04, 0x04);
    // One horn on the left, curving from the helm's brow up to a tip at (7, 5) and back; Mirrored
    // adds the right one.
    QPainterPath horn;
    horn.moveTo(16.5, 22.0);
    horn.cubicTo(10.0, 20.0, 6.0, 14.0, 7.0, 5.0);
    horn.cubicTo(10.0, 12.0, 14.0, 14.5, 19.5, 15.5);
    horn.closeSubpath();
    p.setPen(QPen(outline, 1.1));
    p.setBrush(bone);
    p.drawPath(Mirrored(horn));

    // The dome spans x 12.5 to 37.5, and the cheek guards run down to y 44. A gap between x 22 and
    // 28 is left open below y 34.
    QPainterPath helm;
    helm.moveTo(12.5, 27.0);
    helm.cubicTo(12.5, 17.0, 18.0, 12.0, 25.0, 12.0);
    helm.cubicTo(32.0, 12.0, 37.5, 17.0, 37.5, 27.0);
    helm.lineTo(36.5, 38.0);
    helm.lineTo(30.0, 44.0);
    helm.lineTo(28.0, 34.0);
    helm.lineTo(22.0, 34.0);
    helm.lineTo(20.0, 44.0);
    helm.lineTo(13.5, 38.0);
    helm.closeSubpath();
    QLinearGradient steel(14.0, 12.0, 36.0, 44.0);
    steel.setColorAt(0, QColor(0xd8, 0xdc, 0xe0));
    steel.setColorAt(1, QColor(0x5a, 0x60, 0x68));
    p.setPen(QPen(outline, 1.3));
    p.setBrush(steel);
    p.drawPath(helm);
    p.setPen(QPen(QColor(0xd0, 0xa0, 0x40), 1.4));
    p.drawLine(QPointF(13.2, 23.0), QPointF(36.8, 23.0));

    p.setPen(Qt::NoPen);
    // Each eye hole is filled dark, then a red glow is painted over its centre.
    for (double x : {19.5, 30.5}) {
        QPainterPath eye;
        eye.moveTo(x - 4.0, 26.0);
        eye.lineTo(x + 4.0, 26.0);
        eye.lineTo(x + (x < 25.0 ? 3.0 : -3.0), 30.5);
        eye.lineTo(x - (x < 25.0 ? 3.0 : -3.0), 30.5);
        eye.closeSubpath();
        p.setBrush(QColor(0x14, 0x02, 0x02));
        p.drawPath(eye);
        PaintGlow(p, QPointF(x, 28.2), 3.2, QColor(0xff, 0x40, 0x20, 230));
    }
    p.setBrush(QColor(0x9a, 0xa0, 0xa8));
    // The nose guard is drawn last, over the gold brow band, reaching down to y 34.
    p.drawRect(QRectF(23.6, 23.5, 2.8, 10.5));
}

// A silver half mask, the face behind it hidden, with a gold stone on the brow.
void DrawRomulan(QPainter& p)
{
    // The right half of the mask runs from the centre line out to a raised tip at (46.5, 9.5) and
    // back beneath the eye; Mirrored makes it whole.
    QPainterPath half;
    half.moveTo(25.0, 18.0);
    half.cubicTo(31.0, 14.5, 39.0, 16.0, 46.5, 9.5);
    half.cubicTo(46.5, 22.0, 43.0, 33.0, 34.0, 35.5);
    half.cubicTo(29.5, 36.5, 27.5, 32.0, 25.0, 29.5);
    half.closeSubpath();
    QPainterPath mask = Mirrored(half);
    QPainterPath eyes;
    // outward is -1 on the left and +1 on the right, so each almond's far end lies at x + 5 x
    // outward, y 22.5. That end is higher than the inner end at y 26, lifting towards the outer
    // edge.
    for (double x : {16.5, 33.5}) {
        QPainterPath eye;
        const double outward = x < 25.0 ? -1.0 : 1.0;
        eye.moveTo(x - 5.0 * outward, 26.0);
        eye.quadTo(x, 20.0, x + 5.0 * outward, 22.5);
        eye.quadTo(x + 0.5 * outward, 29.0, x - 5.0 * outward, 26.0);
        eyes.addPath(eye);
    }
    QLinearGradient silver(0, 12.0, 0, 35.0);
    silver.setColorAt(0, QColor(0xf4, 0xf8, 0xf0));
    silver.setColorAt(1, QColor(0xa0, 0xb0, 0xa4));
    p.setPen(QPen(QColor(0x04, 0x20, 0x0e), 1.2));
    p.setBrush(silver);
    // The eyes are cut out of the mask so the field shows through, then outlined in gold over the
    // cut.
    p.drawPath(mask.subtracted(eyes));
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(eyes);
    p.setPen(QPen(QColor(0x04, 0x20, 0x0e), 0.8));
    p.setBrush(QColor(0xf0, 0xc0, 0x30));
    QPainterPath stone;
    stone.moveTo(25.0, 12.5);
    stone.lineTo(28.0, 17.5);
    stone.lineTo(25.0, 22.5);
    stone.lineTo(22.0, 17.5);
    stone.closeSubpath();
    p.drawPath(stone);
    // Ribbons that tie the mask on.
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath ribbon;
    ribbon.moveTo(7.0, 27.0);
    ribbon.cubicTo(4.0, 33.0, 9.0, 38.0, 6.0, 44.0);
    QTransform mirror;
    // Translate then scale maps x to 50 - x, the same flip as Mirrored. It is applied plainly,
    // without a union, because the ribbons are open strokes drawn with no brush.
    mirror.translate(50.0, 0).scale(-1, 1);
    p.drawPath(ribbon);
    p.drawPath(mirror.map(ribbon));
}

// A slit-pupilled eye. Almond lids span x 6 to 44 and meet at y 25, filled with a radial gradient
// from yellow at the centre to orange at radius 18. A dark vertical slit and a small highlight up
// and to the right sit on top.
void DrawGorn(QPainter& p)
{
    QPainterPath eye;
    eye.moveTo(6.0, 25.0);
    eye.quadTo(25.0, 5.0, 44.0, 25.0);
    eye.quadTo(25.0, 45.0, 6.0, 25.0);
    QRadialGradient iris(kCentre, 18.0);
    iris.setColorAt(0, QColor(0xff, 0xe0, 0x40));
    iris.setColorAt(1, QColor(0xd0, 0x70, 0x08));
    p.setPen(QPen(QColor(0x1a, 0x14, 0x04), 1.6));
    p.setBrush(iris);
    p.drawPath(eye);
    QPainterPath slit;
    slit.moveTo(25.0, 12.5);
    slit.quadTo(29.5, 25.0, 25.0, 37.5);
    slit.quadTo(20.5, 25.0, 25.0, 12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x0c, 0x02));
    p.drawPath(slit);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(31.0, 20.0), 1.8, 1.8);
}

// A gold trident: a shaft down the middle, a U-shaped fork joining the outer prongs at y 24, and
// an arrowhead on each prong at x 12, 25 and 38. The heads' thin outline uses the Hydran field's
// dark colour.
void DrawHydran(QPainter& p)
{
    const QColor gold(0xf2, 0xd0, 0x5a);
    p.setPen(QPen(gold, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.0, 16.0), QPointF(25.0, 44.0));
    QPainterPath fork;
    fork.moveTo(12.0, 14.0);
    fork.quadTo(12.0, 24.0, 25.0, 24.0);
    fork.quadTo(38.0, 24.0, 38.0, 14.0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fork);
    p.setPen(QPen(QColor(0x04, 0x36, 0x38), 0.8));
    p.setBrush(gold);
    for (double x : {12.0, 25.0, 38.0}) {
        QPainterPath head;
        head.moveTo(x, 4.5);
        head.lineTo(x + 4.2, 14.5);
        head.lineTo(x, 12.0);
        head.lineTo(x - 4.2, 14.5);
        head.closeSubpath();
        p.drawPath(head);
    }
}

// A cat's head in dark silhouette, with ears peaking at (9, 8) and (41, 8) and a chin at y 43.5.
// Two gold almond eyes carry narrow dark pupils, and a pink triangle forms the nose.
void DrawLyran(QPainter& p)
{
    QPainterPath head;
    head.moveTo(9.0, 8.0);
    head.lineTo(18.0, 15.0);
    head.quadTo(25.0, 12.5, 32.0, 15.0);
    head.lineTo(41.0, 8.0);
    head.lineTo(40.0, 24.0);
    head.quadTo(40.0, 41.0, 25.0, 43.5);
    head.quadTo(10.0, 41.0, 10.0, 24.0);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x10, 0x02));
    p.drawPath(head);
    p.setBrush(QColor(0xff, 0xd2, 0x30));
    for (double x : {18.0, 32.0}) {
        QPainterPath eye;
        eye.moveTo(x - 5.0, 26.0);
        eye.quadTo(x, 20.0, x + 5.0, 26.0);
        eye.quadTo(x, 29.0, x - 5.0, 26.0);
        p.drawPath(eye);
    }
    p.setBrush(QColor(0x1a, 0x10, 0x02));
    p.drawEllipse(QPointF(18.0, 25.3), 0.9, 2.2);
    p.drawEllipse(QPointF(32.0, 25.3), 0.9, 2.2);
    p.setBrush(QColor(0xd8, 0x60, 0x50));
    QPainterPath nose;
    nose.moveTo(22.5, 32.5);
    nose.lineTo(27.5, 32.5);
    nose.lineTo(25.0, 35.5);
    nose.closeSubpath();
    p.drawPath(nose);
}

// The belt of Orion: three stars on a rising diagonal, the motif every Orion shares.
void DrawOrionBelt(QPainter& p, double radius = 2.3)
{
    // A faint line through the three star centres, drawn first so the stars cover it. At x 25 it
    // passes through (25, 25).
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.9));
    p.drawLine(QPointF(13.5, 33.0), QPointF(36.5, 17.0));
    BrightStar(p, QPointF(14.0, 32.5), radius);
    BrightStar(p, QPointF(25.0, 25.0), radius);
    BrightStar(p, QPointF(36.0, 17.5), radius);
}

// Four corner stars, two of them tinted, are joined by faint lines to the belt's end stars, and
// the top two to each other. The belt sits in the middle with radius 1.9, a little smaller than
// the default 2.3 on the cartel buttons.
void DrawOrion(QPainter& p)
{
    const std::array<QPointF, 4> corners{{{12.0, 7.5}, {38.5, 9.5}, {10.5, 43.0}, {40.0, 41.0}}};
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.9));
    p.drawLine(corners[0], QPointF(14.0, 32.5));
    p.drawLine(corners[1], QPointF(36.0, 17.5));
    p.drawLine(corners[2], QPointF(14.0, 32.5));
    p.drawLine(corners[3], QPointF(36.0, 17.5));
    p.drawLine(corners[0], corners[1]);
    BrightStar(p, corners[0], 2.2, QColor(0xff, 0x9a, 0x50));
    BrightStar(p, corners[1], 1.6);
    BrightStar(p, corners[2], 1.5);
    BrightStar(p, corners[3], 2.1, QColor(0xb0, 0xd0, 0xff));
    DrawOrionBelt(p, 1.9);
}

// A near-white ring with an equals sign inside it.
void DrawNeutral(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf8, 0xf8, 0xf8), 3.2));
    p.drawEllipse(kCentre, 16.0, 16.0);
    p.setPen(QPen(QColor(0xf8, 0xf8, 0xf8), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.0, 20.5), QPointF(34.0, 20.5));
    p.drawLine(QPointF(16.0, 29.5), QPointF(34.0, 29.5));
}

void DrawMonster(QPainter& p)
{
    QPainterPath body;
    // Fourteen radii, one every 360/14 (about 25.7) degrees, alternate long (18 to 21) and short
    // (11 to 13) to give a ragged, spiky outline. The length of the list sets the point count.
    const std::array<double, 14> reach{19, 12, 20, 13, 18, 11, 21, 12, 19, 13, 20, 11, 18, 12};
    for (std::size_t i = 0; i < reach.size(); ++i) {
        const double angle = qDegreesToRadians(i * 360.0 / reach.size());
        const QPointF point(25.0 + reach[i] * std::cos(angle), 25.0 + reach[i] * std::sin(angle));
        if (i == 0)
            body.moveTo(point);
        else
            body.lineTo(point);
    }
    body.closeSubpath();
    p.setPen(QPen(QColor(0xd0, 0x90, 0xf0), 1.0));
    p.setBrush(QColor(0x3a, 0x10, 0x52));
    p.drawPath(body);
    QRadialGradient eye(kCentre, 8.0);
    eye.setColorAt(0, QColor(0xff, 0xf0, 0x60));
    eye.setColorAt(0.6, QColor(0xff, 0x30, 0x10));
    eye.setColorAt(1, QColor(0x80, 0x00, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(eye);
    // A glowing eye at the centre, with a vertical black slit pupil 1.6 by 5.2.
    p.drawEllipse(kCentre, 8.0, 8.0);
    p.setBrush(Qt::black);
    p.drawEllipse(kCentre, 1.6, 5.2);
}

// Three claw marks, each a crescent sweeping from (16, 7) down to (33, 44). They are shifted 9
// apart, so dx is -9, 0 and 9.
void DrawMirak(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x0c, 0x02));
    for (int i = 0; i < 3; ++i) {
        const double dx = (i - 1) * 9.0;
        QPainterPath claw;
        claw.moveTo(16.0 + dx, 7.0);
        claw.quadTo(31.0 + dx, 18.0, 33.0 + dx, 44.0);
        claw.quadTo(24.5 + dx, 22.0, 16.0 + dx, 7.0);
        p.drawPath(claw);
    }
}

// Two navy rings and a navy hub, with six dots on a circle of radius 13.5 between the rings, one
// every 60 degrees from the top. A white six-point star sits on the hub.
void DrawIsc(QPainter& p)
{
    const QColor navy(0x12, 0x2a, 0x5a);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(navy, 2.0));
    p.drawEllipse(kCentre, 17.0, 17.0);
    p.drawEllipse(kCentre, 10.0, 10.0);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(kCentre, 4.5, 4.5);
    for (int i = 0; i < 6; ++i) {
        const double angle = qDegreesToRadians(i * 60.0 - 90.0);
        p.drawEllipse(QPointF(25.0 + 13.5 * std::cos(angle), 25.0 + 13.5 * std::sin(angle)), 2.2, 2.2);
    }
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawPath(StarPath(kCentre, 3.2, 1.4, 6));
}

// The cartel marks sit behind the belt in a shade of their field colour.
void DrawCartelMark(QPainter& p, Emblem emblem)
{
    const QColor mark(255, 255, 255, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    // Called before the belt is drawn, so each mark lies beneath it. An emblem with no case here
    // gets no mark, only the belt.
    switch (emblem) {
    case Emblem::CartelOrion: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2.0));
        p.drawEllipse(kCentre, 19.0, 19.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0xf0, 0xff));
        // Three small dots on a steep line below the belt's middle star: t = 0, 1 and 2 give (22,
        // 31), (22.8, 34.8) and (23.6, 38.6).
        for (double t : {0.0, 1.0, 2.0})
            p.drawEllipse(QPointF(22.0 + t * 0.8, 31.0 + t * 3.8), 1.1, 1.1);
        break;
    }
    case Emblem::CartelBeast: {
        p.setBrush(QColor(0xf4, 0xee, 0xdc));
        // Two fangs hang from the top edge at x 15 and 35, their tips turned 2 towards the centre.
        for (double x : {15.0, 35.0}) {
            QPainterPath fang;
            fang.moveTo(x - 5.0, 5.5);
            fang.quadTo(x + 1.0, 18.0, x + (x < 25 ? 2.0 : -2.0), 24.0);
            fang.quadTo(x + 3.0, 14.0, x + 5.0, 5.5);
            fang.closeSubpath();
            p.drawPath(fang);
        }
        break;
    }
    case Emblem::CartelCamboro: {
        QPainterPath moon;
        moon.addEllipse(kCentre, 18.0, 18.0);
        QPainterPath bite;
        // A crescent: the disc of radius 18 minus a disc of radius 16 shifted up and to the right,
        // which leaves a bright rim on the lower left.
        bite.addEllipse(QPointF(32.0, 19.0), 16.0, 16.0);
        p.setBrush(QColor(0xd8, 0xf0, 0xff, 150));
        p.drawPath(moon.subtracted(bite));
        break;
    }
    case Emblem::CartelKorgath: {
        // An outlined shield, flat across y 7 and narrowing to a point at (25, 45).
        QPainterPath shield;
        shield.moveTo(9.0, 7.0);
        shield.lineTo(41.0, 7.0);
        shield.lineTo(41.0, 24.0);
        shield.quadTo(41.0, 38.0, 25.0, 45.0);
        shield.quadTo(9.0, 38.0, 9.0, 24.0);
        shield.closeSubpath();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xd0, 0xd8, 0xe8), 2.6));
        p.drawPath(shield);
        break;
    }
    case Emblem::CartelPrime: {
        // A crown with three points at (9, 16), (25, 7) and (41, 16), filled in translucent gold
        // down to its base at y 44.
        QPainterPath crown;
        crown.moveTo(9.0, 16.0);
        crown.lineTo(16.0, 23.0);
        crown.lineTo(25.0, 7.0);
        crown.lineTo(34.0, 23.0);
        crown.lineTo(41.0, 16.0);
        crown.lineTo(38.0, 44.0);
        crown.lineTo(12.0, 44.0);
        crown.closeSubpath();
        p.setBrush(QColor(0xf0, 0xc0, 0x30, 170));
        p.drawPath(crown);
        break;
    }
    case Emblem::CartelSyndicate: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xb8, 0x9c, 0xff), 2.2));
        // A diamond with a ring at each corner.
        const std::array<QPointF, 4> corners{{{25.0, 4.5}, {45.5, 25.0}, {25.0, 45.5}, {4.5, 25.0}}};
        QPainterPath diamond;
        diamond.moveTo(corners[0]);
        for (std::size_t i = 1; i < corners.size(); ++i)
            diamond.lineTo(corners[i]);
        diamond.closeSubpath();
        p.drawPath(diamond);
        // The corner rings use the diamond's pen with no brush, so they are drawn open.
        for (const QPointF& corner : corners)
            p.drawEllipse(corner, 2.5, 2.5);
        break;
    }
    case Emblem::CartelTiger: {
        p.setBrush(QColor(0x24, 0x10, 0x00, 200));
        // Four stripes on the left edge, 10 apart starting at y 9, each copied to the right edge
        // by x to 50 - x. A red heart is then drawn over the centre.
        for (int i = 0; i < 4; ++i) {
            const double y = 9.0 + i * 10.0;
            QPainterPath stripe;
            stripe.moveTo(2.0, y);
            stripe.quadTo(9.0, y + 2.0, 13.0, y + 6.0);
            stripe.quadTo(7.0, y + 5.0, 2.0, y + 4.0);
            p.drawPath(stripe);
            QTransform mirror;
            mirror.translate(50.0, 0).scale(-1, 1);
            p.drawPath(mirror.map(stripe));
        }
        QPainterPath heart;
        heart.moveTo(25.0, 44.0);
        heart.cubicTo(6.0, 30.0, 10.0, 10.0, 25.0, 17.0);
        heart.cubicTo(40.0, 10.0, 44.0, 30.0, 25.0, 44.0);
        p.setBrush(QColor(0xb8, 0x10, 0x18, 210));
        p.drawPath(heart);
        break;
    }
    case Emblem::CartelWylde: {
        QPainterPath flame;
        // A flame rising from a base at (25, 45) to a main tip at (28, 4), with a shorter tongue
        // at (17, 14). It is shaded from yellow at the top to orange at the bottom.
        flame.moveTo(25.0, 45.0);
        flame.cubicTo(8.0, 42.0, 9.0, 24.0, 17.0, 14.0);
        flame.cubicTo(17.0, 22.0, 21.0, 24.0, 22.0, 24.0);
        flame.cubicTo(20.0, 14.0, 26.0, 8.0, 28.0, 4.0);
        flame.cubicTo(30.0, 14.0, 38.0, 18.0, 39.0, 26.0);
        flame.cubicTo(41.0, 38.0, 34.0, 44.0, 25.0, 45.0);
        QLinearGradient fire(25.0, 4.0, 25.0, 45.0);
        fire.setColorAt(0, QColor(0xff, 0xf0, 0x60));
        fire.setColorAt(1, QColor(0xff, 0x80, 0x10));
        p.setBrush(fire);
        p.drawPath(flame);
        break;
    }
    default:
        break;
    }
}

// A skull over crossed bones. The bones are drawn first as thick round-capped strokes, then the
// skull, jaw, eye sockets, nose and three tooth lines over them.
void DrawPirates(QPainter& p)
{
    const QColor bone(0xf2, 0xee, 0xe2);
    p.setPen(QPen(bone, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.0, 30.0), QPointF(40.0, 44.0));
    p.drawLine(QPointF(40.0, 30.0), QPointF(10.0, 44.0));
    p.setPen(Qt::NoPen);
    p.setBrush(bone);
    p.drawEllipse(QPointF(25.0, 20.0), 12.0, 11.0);
    p.drawRoundedRect(QRectF(19.0, 26.0, 12.0, 9.0), 2.0, 2.0);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(20.5, 20.0), 3.4, 3.8);
    p.drawEllipse(QPointF(29.5, 20.0), 3.4, 3.8);
    QPainterPath nose;
    nose.moveTo(25.0, 24.0);
    nose.lineTo(26.8, 27.5);
    nose.lineTo(23.2, 27.5);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(Qt::black, 1.0));
    for (double x : {22.5, 25.0, 27.5})
        p.drawLine(QPointF(x, 31.0), QPointF(x, 35.0));
}

void DrawRaces(QPainter& p)
{
    // Four worlds at the corners of a square, each lit from its upper left by a radial gradient
    // offset 2.5 that way, with a white four-point star where they meet. The first and last
    // colours match the Federation and Lyran field tops.
    const std::array<std::pair<QPointF, QColor>, 4> worlds{{
        {{16.0, 16.0}, QColor(0x3a, 0x72, 0xd0)},
        {{34.0, 16.0}, QColor(0xd8, 0x1e, 0x1e)},
        {{16.0, 34.0}, QColor(0x2e, 0xa0, 0x4c)},
        {{34.0, 34.0}, QColor(0xf2, 0xc0, 0x3a)},
    }};
    for (const auto& [at, colour] : worlds) {
        QRadialGradient shade(at - QPointF(2.5, 2.5), 10.0);
        shade.setColorAt(0, colour.lighter(150));
        shade.setColorAt(1, colour.darker(160));
        p.setPen(QPen(QColor(0xf0, 0xf4, 0xff), 1.2));
        p.setBrush(shade);
        p.drawEllipse(at, 7.5, 7.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawPath(StarPath(kCentre, 5.0, 2.0, 4));
}

// Emblems with a painter of their own draw only that painter. Every other emblem gets its cartel
// mark and then the belt at the default star radius 2.3.
void DrawEmblem(QPainter& p, Emblem emblem)
{
    switch (emblem) {
    case Emblem::Federation: DrawFederation(p); break;
    case Emblem::Klingon: DrawKlingon(p); break;
    case Emblem::Romulan: DrawRomulan(p); break;
    case Emblem::Gorn: DrawGorn(p); break;
    case Emblem::Hydran: DrawHydran(p); break;
    case Emblem::Lyran: DrawLyran(p); break;
    case Emblem::Orion: DrawOrion(p); break;
    case Emblem::Neutral: DrawNeutral(p); break;
    case Emblem::Monster: DrawMonster(p); break;
    case Emblem::Mirak: DrawMirak(p); break;
    case Emblem::Isc: DrawIsc(p); break;
    case Emblem::Pirates: DrawPirates(p); break;
    case Emblem::Races: DrawRaces(p); break;
    default:
        DrawCartelMark(p, emblem);
        DrawOrionBelt(p);
        break;
    }
}

// The field with a bevel: lit from the top left when released, reversed and ringed in
// gold when pressed.
void DrawField(QPainter& p, const RaceLook& look, bool pressed)
{
    // A vertical gradient from the light colour at the top to the dark colour at the bottom;
    // pressed darkens both ends by the factor 115. The bevel painter then receives the pressed
    // state and the highlight and shadow colours.
    QLinearGradient field(0, 0, 0, kSize);
    field.setColorAt(0, pressed ? look.light.darker(115) : look.light);
    field.setColorAt(1, pressed ? look.dark.darker(115) : look.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRect(QRectF(0, 0, kSize, kSize));
    PaintFieldBevel(p, QSizeF(kSize, kSize), pressed, QColor(255, 255, 255, 150), QColor(0, 0, 0, 170));
}

} // namespace

bool PaintRacePicture(QPainter& painter, const QRectF& rect, std::string_view baseName, Face face)
{
    const RaceLook* look = FindRace(baseName);
    // No race has a disabled face, and a pressed face exists only where hasDown is set; these
    // cases return false. The library registers only the faces that exist, so these checks matter
    // only for direct callers.
    if (look == nullptr || face == Face::Disabled || (face == Face::Down && !look->hasDown))
        return false;
    const bool pressed = face == Face::Down;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(rect.topLeft());
    // All drawing below uses the 50-unit frame. A 100 by 100 rect scales it by 2, and a non-square
    // rect stretches it. The clip keeps glows and marks that reach past the edge inside the
    // button.
    painter.scale(rect.width() / kSize, rect.height() / kSize);
    painter.setClipRect(QRectF(0, 0, kSize, kSize));
    DrawField(painter, *look, pressed);
    // An inner save, so the sinking transform applies only to the emblem and not to the ring drawn
    // after it.
    painter.save();
    if (pressed) {
        // Pushed in: the emblem sinks towards the lower right and shrinks a little.
        painter.translate(kCentre + QPointF(0.8, 0.8));
        painter.scale(0.94, 0.94);
        painter.translate(-kCentre);
    }
    DrawEmblem(painter, look->emblem);
    painter.restore();
    if (pressed)
        PaintChosenRing(painter, QRectF(3.3, 3.3, kSize - 6.6, kSize - 6.6), 2.2, 3.0);
    painter.restore();
    return true;
}

// Base names in table order, viewing the table's string literals, which last for the whole
// program.
std::vector<std::string_view> RacePictureNames()
{
    std::vector<std::string_view> names;
    for (const RaceLook& look : kRaces)
        names.push_back(look.baseName);
    return names;
}

// False for an unknown name, and for the pirate and race-group buttons.
bool RacePictureHasDown(std::string_view baseName)
{
    const RaceLook* look = FindRace(baseName);
    return look != nullptr && look->hasDown;
}

} // namespace keelmark::art
