// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Weapon type buttons: 60 x 42 pictures. The left of each shows its weapon family (a
// glyph on a field of the family's colour), the right its mark (numeral or letter).
#include "art/ArtPainters.h"
#include "art/ArtStyle.h"
#include "art/TypeArtCatalog.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>

namespace keelmark::art {
namespace {

// The design space that every drawing call below works in, 60 by 42 units. PaintTypePicture scales
// it onto the caller's rectangle, so a 120 x 84 rectangle draws everything at twice its size.
constexpr double kWidth = 60.0;
constexpr double kHeight = 42.0;
// The mark's box on the right; a mark of more than one character takes a wider box and
// the glyph on the left is drawn smaller to make room.
const QRectF kMarkBox(31.0, 5.0, 26.0, 32.0);
// Used when a mark has more than one byte, such as "FUS", "12", "G2" or "VI". It starts at x = 24,
// inside the glyph's area, so the glyph has to shrink.
const QRectF kWideMarkBox(24.0, 7.0, 33.0, 28.0);
// The glyph is scaled about the point (2, 21), so its left edge stays put. A glyph ending at x =
// 31 then ends at 2 + 29 * 0.72 ≈ 22.9, just left of the wide box at 24.
constexpr double kWideGlyphScale = 0.72;

// The family chooses both the glyph drawer in DrawGlyph and the colour set in ColoursOf. Esg and
// EsgLance share colours but draw different glyphs.
enum class Family { Phaser, Disruptor, Photon, Fusion, Hellbore, Esg, EsgLance, Plasma, Drone, Add, Ppd, Mauler };

// One row of the catalogue. baseName is the key that FindType matches. mark is the text on the
// right. hasDisabled decides whether PaintTypePicture may draw the Disabled face; without it the
// call returns false.
struct TypeLook {
    std::string_view baseName;
    Family family;
    std::string_view mark;
    bool hasDisabled;
};

// In the order of the type page, then the fighter types that the ship page lacks.
const std::array<TypeLook, 41> kTypes{{
    {"TYPE_DISR1", Family::Disruptor, "1", false},
    {"TYPE_DISR2", Family::Disruptor, "2", false},
    {"TYPE_DISR3", Family::Disruptor, "3", false},
    {"TYPE_DISR4", Family::Disruptor, "4", false},
    {"TYPE_PHOT", Family::Photon, "P", false},
    {"TYPE_FUSI", Family::Fusion, "FUS", false},
    {"TYPE_HELL", Family::Hellbore, "HB", false},
    {"TYPE_ESG", Family::Esg, "ESG", false},
    {"TYPE_PLASF", Family::Plasma, "F", false},
    {"TYPE_PLASG", Family::Plasma, "G", false},
    {"TYPE_PLASS", Family::Plasma, "S", false},
    {"TYPE_PLASR", Family::Plasma, "R", false},
    {"TYPE_PLASD", Family::Plasma, "D", false},
    {"TYPE_PLASI", Family::Plasma, "I", false},
    {"TYPE_DRONA", Family::Drone, "A", false},
    {"TYPE_DRONB", Family::Drone, "B", false},
    {"TYPE_DRONC", Family::Drone, "C", false},
    {"TYPE_DRONF", Family::Drone, "F", false},
    {"TYPE_DRONG", Family::Drone, "G", false},
    {"TYPE_PHAS1", Family::Phaser, "1", false},
    {"TYPE_PHAS2", Family::Phaser, "2", false},
    {"TYPE_PHAS3", Family::Phaser, "3", false},
    {"TYPE_PHASG", Family::Phaser, "G", false},
    {"TYPE_PHAS4", Family::Phaser, "4", false},
    {"TYPE_PPD", Family::Ppd, "PPD", false},
    {"TYPE_ADDA", Family::Add, "6", false},
    {"TYPE_ADDB", Family::Add, "12", false},
    {"TYPE_DISRH", Family::Disruptor, "H", false},
    {"TYPE_DRONM", Family::Drone, "M", false},
    {"TYPE_ESGL", Family::EsgLance, "L", false},
    {"TYPE_MLR", Family::Mauler, "MLR", false},
    {"TYPE_PHASA", Family::Phaser, "A", false},
    {"TYPE_PHASB", Family::Phaser, "B", false},
    {"TYPE_PHASG2", Family::Phaser, "G2", false},
    {"TYPE_PHOTH", Family::Photon, "H", false},
    {"TYPE_PHASX", Family::Phaser, "X", false},
    {"TYPE_PLASE", Family::Plasma, "E", false},
    {"TYPE_PLASX", Family::Plasma, "X", false},
    {"TYPE_DISR", Family::Disruptor, "F", true},
    {"TYPE_DRONE1", Family::Drone, "I", true},
    {"TYPE_DRONE6", Family::Drone, "VI", true},
}};

// Linear search over the 41 rows; the first exact, case-sensitive match wins, so "TYPE_DISR" does
// not match "TYPE_DISR1". Returns nullptr for an unknown name, and every caller here tests for it.
const TypeLook* FindType(std::string_view baseName)
{
    const auto it = std::find_if(kTypes.begin(), kTypes.end(),
                                 [&](const TypeLook& look) { return look.baseName == baseName; });
    return it == kTypes.end() ? nullptr : &*it;
}

// Colours pass through the face: a disabled picture is drawn in flat, faded greys.
class Ink {
public:
    explicit Ink(bool disabled)
        : m_disabled(disabled)
    {
    }
    // When enabled, colours pass through unchanged. When disabled, their brightness is squeezed
    // into a narrow grey band, which gives the flat look.
    QColor operator()(const QColor& colour) const
    {
        if (!m_disabled)
            return colour;
        // qGray gives brightness 0..255, which maps to 110..200, and alpha is kept. For the
        // disruptor accent (0x7c, 0xff, 0x4a), qGray is 181, so grey = 110 + 16290 / 255 = 110 +
        // 63 = 173.
        const int grey = 110 + qGray(colour.rgb()) * 90 / 255;
        return QColor(grey, grey, grey, colour.alpha());
    }
    // A shorthand for colour literals; alpha defaults to opaque.
    QColor operator()(int r, int g, int b, int a = 255) const { return (*this)(QColor(r, g, b, a)); }

private:
    bool m_disabled;
};

// fieldTop and fieldBottom are the two ends of the background gradient; accent colours the glyph
// and, lightened, the mark.
struct FamilyColours {
    QColor fieldTop;
    QColor fieldBottom;
    QColor accent;
};

// Every enumerator has a case, so the trailing empty return only serves a value outside the enum.
// In each row the field's top colour is lighter than its bottom.
FamilyColours ColoursOf(Family family)
{
    switch (family) {
    case Family::Phaser: return {QColor(0x5a, 0x34, 0x0c), QColor(0x22, 0x10, 0x02), QColor(0xff, 0xa8, 0x30)};
    case Family::Disruptor: return {QColor(0x1c, 0x5a, 0x1c), QColor(0x06, 0x20, 0x06), QColor(0x7c, 0xff, 0x4a)};
    case Family::Photon: return {QColor(0x1a, 0x2a, 0x6a), QColor(0x05, 0x0a, 0x28), QColor(0xff, 0xf4, 0xa0)};
    case Family::Fusion: return {QColor(0x0c, 0x50, 0x58), QColor(0x02, 0x1c, 0x20), QColor(0x60, 0xf0, 0xff)};
    case Family::Hellbore: return {QColor(0x6a, 0x24, 0x08), QColor(0x26, 0x08, 0x02), QColor(0xff, 0x70, 0x20)};
    case Family::Esg:
    case Family::EsgLance: return {QColor(0x16, 0x30, 0x7a), QColor(0x04, 0x0c, 0x30), QColor(0x7a, 0xb4, 0xff)};
    case Family::Plasma: return {QColor(0x5a, 0x14, 0x52), QColor(0x20, 0x04, 0x1e), QColor(0xff, 0x6a, 0xe0)};
    case Family::Drone: return {QColor(0x48, 0x50, 0x5a), QColor(0x16, 0x1a, 0x20), QColor(0xd8, 0xe0, 0xea)};
    case Family::Add: return {QColor(0x4a, 0x4c, 0x14), QColor(0x1a, 0x1c, 0x04), QColor(0xe8, 0xee, 0x60)};
    case Family::Ppd: return {QColor(0x3a, 0x1c, 0x6e), QColor(0x12, 0x06, 0x28), QColor(0xc8, 0x90, 0xff)};
    case Family::Mauler: return {QColor(0x6a, 0x0a, 0x14), QColor(0x24, 0x02, 0x06), QColor(0xff, 0x40, 0x50)};
    }
    return {};
}

// Strokes the same line three times, each over the middle of the last: a halo 2.6 times wide at
// alpha 90, the solid core, then a white centre 0.4 times wide with the colour's alpha. For width
// 2.4 that is 6.24, 2.4 and 0.96 units. Round caps make each stroke reach half its width past both
// ends.
void Beam(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width)
{
    p.setPen(QPen(WithAlpha(colour, 90), width * 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 255, 255, colour.alpha()), width * 0.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// An emitter block spans x 4..12; the beam runs from its right edge to x = 31, where the narrow
// mark box begins, with a glow at the emitter's mouth.
void DrawPhaser(QPainter& p, const Ink& ink, const QColor& accent)
{
    p.setPen(QPen(ink(0x10, 0x08, 0x00), 1.0));
    p.setBrush(ink(0xb0, 0xa8, 0xa0));
    p.drawRoundedRect(QRectF(4.0, 15.0, 8.0, 12.0), 2.0, 2.0);
    Beam(p, QPointF(12.0, 21.0), QPointF(31.0, 21.0), accent, 2.4);
    PaintGlow(p, QPointF(12.5, 21.0), 5.0, ink(0xff, 0xe0, 0x90, 220));
}

// A zigzag bolt stroked three times with the same path, widest first, like Beam. RoundJoin keeps
// the corners soft, and the brush is cleared so the open path is not filled.
void DrawDisruptor(QPainter& p, const Ink& ink, const QColor& accent)
{
    QPainterPath bolt;
    bolt.moveTo(5.0, 21.0);
    bolt.lineTo(11.0, 13.0);
    bolt.lineTo(15.0, 26.0);
    bolt.lineTo(20.0, 12.0);
    bolt.lineTo(24.0, 27.0);
    bolt.lineTo(28.0, 17.0);
    bolt.lineTo(31.0, 21.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(accent, 80), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(accent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(ink(255, 255, 255), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
}

// A ball at (17, 21) with eight rays at 22.5°, 67.5° and so on, so that no ray lies on an axis.
// The rays run from radius 8.5 to 12.5, just outside the core of radius 7. The gradient's radius
// of 7.5 means the rim reaches only about 0.93 of it.
void DrawPhoton(QPainter& p, const Ink& ink, const QColor& accent)
{
    const QPointF centre(17.0, 21.0);
    PaintGlow(p, centre, 14.0, ink(0xff, 0xd0, 0x40, 170));
    QRadialGradient core(centre, 7.5);
    core.setColorAt(0, ink(255, 255, 255));
    core.setColorAt(0.5, accent);
    core.setColorAt(1, ink(0xff, 0xa0, 0x20));
    p.setBrush(core);
    p.drawEllipse(centre, 7.0, 7.0);
    p.setPen(QPen(ink(255, 255, 255, 200), 1.0));
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0 + 22.5);
        p.drawLine(centre + QPointF(8.5 * std::cos(a), 8.5 * std::sin(a)),
                   centre + QPointF(12.5 * std::cos(a), 12.5 * std::sin(a)));
    }
}

// A cone opens from its tip at (8, 21) to x = 30, its far side bulging through a quad curve, and
// fades from white to a transparent accent. The three arcs are centred on the tip, and drawArc
// takes 1/16 degree, so -28 * 16 with a span of 56 * 16 sweeps -28° to +28° around the cone's
// axis.
void DrawFusion(QPainter& p, const Ink& ink, const QColor& accent)
{
    QPainterPath cone;
    cone.moveTo(8.0, 21.0);
    cone.lineTo(30.0, 10.0);
    cone.quadTo(33.0, 21.0, 30.0, 32.0);
    cone.closeSubpath();
    QLinearGradient fill(8.0, 21.0, 31.0, 21.0);
    fill.setColorAt(0, ink(255, 255, 255, 230));
    fill.setColorAt(1, WithAlpha(accent, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(cone);
    p.setPen(QPen(accent, 1.0));
    p.setBrush(Qt::NoBrush);
    for (double r : {9.0, 15.0, 21.0})
        p.drawArc(QRectF(8.0 - r, 21.0 - r, 2 * r, 2 * r), -28 * 16, 56 * 16);
    p.setPen(QPen(ink(0x10, 0x10, 0x10), 1.0));
    p.setBrush(ink(0xb0, 0xb8, 0xc0));
    p.drawEllipse(QPointF(7.0, 21.0), 3.5, 3.5);
}

// The ring is stroked twice at the same radius, first a thick accent and then a thin bright line
// on top, with a small hot core at the centre.
void DrawHellbore(QPainter& p, const Ink& ink, const QColor& accent)
{
    const QPointF centre(17.0, 21.0);
    PaintGlow(p, centre, 14.0, ink(0xff, 0x60, 0x10, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(accent, 3.2));
    p.drawEllipse(centre, 9.5, 9.5);
    p.setPen(QPen(ink(0xff, 0xe0, 0x80), 1.2));
    p.drawEllipse(centre, 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink(0xff, 0xf0, 0xb0));
    p.drawEllipse(centre, 2.6, 2.6);
}

// With lance set, the centre moves from x = 16 to 9 and each ring becomes a 100° arc facing right,
// followed by a beam. The ring alphas step down 255, 185, 115 from the inner ring outward.
void DrawEsg(QPainter& p, const Ink& ink, const QColor& accent, bool lance)
{
    const QPointF centre(lance ? 9.0 : 16.0, 21.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink(0xe0, 0xf0, 0xff));
    p.drawEllipse(centre, 3.0, 3.0);
    p.setBrush(Qt::NoBrush);
    int alpha = 255;
    for (double r : {6.5, 10.5, 14.5}) {
        p.setPen(QPen(WithAlpha(accent, alpha), 1.8));
        if (lance)
            p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
        else
            p.drawEllipse(centre, r, r);
        alpha -= 70;
    }
    if (lance)
        Beam(p, QPointF(12.0, 21.0), QPointF(31.0, 21.0), accent, 2.0);
}

// The tail's last curve ends back at its start, (3, 14), leaving a notch at the left. The fade
// runs from transparent at x = 3 to alpha 180 at x = 22, and the glowing ball at (23, 21) caps it.
void DrawPlasma(QPainter& p, const Ink& ink, const QColor& accent)
{
    QPainterPath tail;
    tail.moveTo(3.0, 14.0);
    tail.quadTo(14.0, 17.0, 22.0, 15.0);
    tail.lineTo(22.0, 27.0);
    tail.quadTo(14.0, 25.0, 3.0, 28.0);
    tail.quadTo(10.0, 21.0, 3.0, 14.0);
    QLinearGradient fade(3.0, 21.0, 22.0, 21.0);
    fade.setColorAt(0, WithAlpha(accent, 0));
    fade.setColorAt(1, WithAlpha(accent, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(tail);
    const QPointF centre(23.0, 21.0);
    PaintGlow(p, centre, 11.0, ink(0xff, 0x50, 0xd0, 160));
    QRadialGradient core(centre, 7.0);
    core.setColorAt(0, ink(255, 255, 255));
    core.setColorAt(0.45, accent);
    core.setColorAt(1, ink(0xa0, 0x10, 0x80));
    p.setBrush(core);
    p.drawEllipse(centre, 6.5, 6.5);
}

// The fins are drawn before the body, so the body covers their roots. Both paths share one pen and
// the metal brush, which fills the fins' two open subpaths too. There is an exhaust glow at the
// tail and a red band at x 20..22.
void DrawDrone(QPainter& p, const Ink& ink, const QColor& accent)
{
    QPainterPath body;
    body.moveTo(7.0, 17.5);
    body.lineTo(24.0, 17.5);
    body.quadTo(32.0, 19.0, 32.0, 21.0);
    body.quadTo(32.0, 23.0, 24.0, 24.5);
    body.lineTo(7.0, 24.5);
    body.closeSubpath();
    QLinearGradient metal(0, 17.5, 0, 24.5);
    metal.setColorAt(0, ink(255, 255, 255));
    metal.setColorAt(0.5, accent);
    metal.setColorAt(1, ink(0x70, 0x78, 0x84));
    p.setPen(QPen(ink(0x10, 0x12, 0x16), 0.9));
    p.setBrush(metal);
    QPainterPath fins;
    fins.moveTo(7.0, 17.5);
    fins.lineTo(4.0, 11.0);
    fins.lineTo(12.0, 17.5);
    fins.moveTo(7.0, 24.5);
    fins.lineTo(4.0, 31.0);
    fins.lineTo(12.0, 24.5);
    p.drawPath(fins);
    p.drawPath(body);
    PaintGlow(p, QPointF(4.5, 21.0), 4.5, ink(0xff, 0xa0, 0x40, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(0xd0, 0x30, 0x20));
    p.drawRect(QRectF(20.0, 17.8, 2.0, 6.4));
}

// Guide lines run from (11, 21) to each pellet point, but each pellet is drawn 3 units further
// right, leaving a small gap before it.
void DrawAdd(QPainter& p, const Ink& ink, const QColor& accent)
{
    p.setPen(QPen(ink(0x10, 0x10, 0x04), 1.0));
    p.setBrush(ink(0xa8, 0xa8, 0x98));
    p.drawRoundedRect(QRectF(3.5, 16.0, 7.0, 10.0), 1.5, 1.5);
    const std::array<QPointF, 7> pellets{{{15, 15}, {19, 21}, {15, 27}, {23, 12}, {24, 18.5}, {24, 25}, {22, 31}}};
    for (const QPointF& at : pellets) {
        p.setPen(QPen(WithAlpha(accent, 110), 1.0));
        p.drawLine(QPointF(11.0, 21.0), at);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    for (const QPointF& at : pellets)
        p.drawEllipse(at + QPointF(3.0, 0.0), 1.9, 1.9);
}

// Three beams, each shorter and thinner than the last: 8..16 at width 3, then 19..24.5 at 2.4,
// then 27.5..30.5 at 1.8, with a 3-unit gap between each.
void DrawPpd(QPainter& p, const Ink& ink, const QColor& accent)
{
    PaintGlow(p, QPointF(6.0, 21.0), 6.0, ink(0xd0, 0xa0, 0xff, 200));
    double x = 8.0;
    double length = 8.0;
    for (int i = 0; i < 3; ++i) {
        Beam(p, QPointF(x, 21.0), QPointF(x + length, 21.0), accent, 3.0 - i * 0.6);
        x += length + 3.0;
        length -= 2.5;
    }
}

// A trapezoid muzzle narrows from 16 units tall at x = 3 to 10 at x = 12. Its beam, 6 wide, is the
// thickest of all the glyphs.
void DrawMauler(QPainter& p, const Ink& ink, const QColor& accent)
{
    p.setPen(QPen(ink(0x10, 0x04, 0x04), 1.0));
    p.setBrush(ink(0x90, 0x90, 0x98));
    QPainterPath muzzle;
    muzzle.moveTo(3.0, 13.0);
    muzzle.lineTo(12.0, 16.0);
    muzzle.lineTo(12.0, 26.0);
    muzzle.lineTo(3.0, 29.0);
    muzzle.closeSubpath();
    p.drawPath(muzzle);
    Beam(p, QPointF(12.0, 21.0), QPointF(31.0, 21.0), accent, 6.0);
}

// The accent is passed through ink here once, so every drawer gets an accent that is already grey
// when the face is disabled. A value outside the enum draws nothing.
void DrawGlyph(QPainter& p, Family family, const Ink& ink)
{
    const QColor accent = ink(ColoursOf(family).accent);
    switch (family) {
    case Family::Phaser: DrawPhaser(p, ink, accent); break;
    case Family::Disruptor: DrawDisruptor(p, ink, accent); break;
    case Family::Photon: DrawPhoton(p, ink, accent); break;
    case Family::Fusion: DrawFusion(p, ink, accent); break;
    case Family::Hellbore: DrawHellbore(p, ink, accent); break;
    case Family::Esg: DrawEsg(p, ink, accent, false); break;
    case Family::EsgLance: DrawEsg(p, ink, accent, true); break;
    case Family::Plasma: DrawPlasma(p, ink, accent); break;
    case Family::Drone: DrawDrone(p, ink, accent); break;
    case Family::Add: DrawAdd(p, ink, accent); break;
    case Family::Ppd: DrawPpd(p, ink, accent); break;
    case Family::Mauler: DrawMauler(p, ink, accent); break;
    }
}

// The largest bold font whose text fits the box, so no mark is ever clipped.
QFont FittedFont(const QString& text, const QSizeF& box)
{
    // Pixel sizes run from the box height down to 5, for example from 32 in the narrow box or 28
    // in the wide one. The loop stops at the first size whose tight ink bounds fit both sides; if
    // none fits, it leaves the font at 5 pixels.
    QFont font = PictureFont(box.height());
    font.setStyleStrategy(QFont::PreferAntialias);
    for (int pixels = static_cast<int>(box.height()); pixels > 4; --pixels) {
        font.setPixelSize(pixels);
        const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
        if (bounds.width() <= box.width() && bounds.height() <= box.height())
            break;
    }
    return font;
}

void DrawMark(QPainter& p, std::string_view mark, const Ink& ink, const QColor& accent)
{
    // Each table mark is plain ASCII, so Latin-1 conversion keeps it byte for byte.
    const QString text = QString::fromLatin1(mark.data(), static_cast<qsizetype>(mark.size()));
    // The box is chosen by byte count: "1" takes the narrow box, "12" the wide one. This matches
    // the glyph scaling test in PaintTypePicture.
    const QRectF box = mark.size() > 1 ? kWideMarkBox : kMarkBox;
    const QFont font = FittedFont(text, box.size());
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
    // Centre the ink of the glyphs, not the line box, in the mark's area.
    const QPointF origin(box.center().x() - bounds.center().x(), box.center().y() - bounds.center().y());
    QPainterPath path;
    path.addText(origin, font, text);
    // The dark outline is stroked first, offset by (0.6, 0.8), and the fill follows unshifted.
    // This order keeps the fill on top, so the outline shows only as a shadow and edge.
    p.setPen(QPen(ink(0, 0, 0, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0.6, 0.8));
    p.setPen(Qt::NoPen);
    // The accent comes in raw from the caller; it is lightened first and then inked, so a disabled
    // mark is still grey.
    p.setBrush(ink(accent.lighter(135)));
    p.drawPath(path);
}

// A pressed face lightens the gradient, the bottom more than the top (160 against 135), so the
// field looks lit. A disabled face gets a greyed field and a grey border, then returns before the
// bevel. The border is inset 0.5, so its 1-unit line covers exactly the outermost unit.
void DrawFrame(QPainter& p, Family family, Face face, const Ink& ink)
{
    const FamilyColours colours = ColoursOf(family);
    const bool pressed = face == Face::Down;
    QLinearGradient field(0, 0, 0, kHeight);
    field.setColorAt(0, ink(pressed ? colours.fieldTop.lighter(135) : colours.fieldTop));
    field.setColorAt(1, ink(pressed ? colours.fieldBottom.lighter(160) : colours.fieldBottom));
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    if (face == Face::Disabled) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.0));
        p.drawRect(QRectF(0.5, 0.5, kWidth - 1.0, kHeight - 1.0));
        return;
    }
    PaintFieldBevel(p, QSizeF(kWidth, kHeight), pressed, QColor(255, 255, 255, 140), QColor(0, 0, 0, 180));
}

} // namespace

// Draws nothing and returns false for an unknown name, or for a Disabled face on a type without
// one; only the last three rows have one. The saves nest: the outer one holds the scale and the
// clip; the middle one holds the pressed shift of 0.8 for glyph and mark; the inner one holds the
// glyph-only scale and is undone before the mark. The chosen ring is drawn after the shift is
// undone, so it stays fixed.
bool PaintTypePicture(QPainter& painter, const QRectF& rect, std::string_view baseName, Face face)
{
    const TypeLook* look = FindType(baseName);
    if (look == nullptr || (face == Face::Disabled && !look->hasDisabled))
        return false;
    const Ink ink(face == Face::Disabled);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(rect.topLeft());
    // The axes scale independently, for example 1.5 for a 90 x 63 rectangle. A rectangle of
    // another aspect ratio stretches the picture.
    painter.scale(rect.width() / kWidth, rect.height() / kHeight);
    // Clipping to the design space keeps glows and halos from spilling outside the rectangle.
    painter.setClipRect(QRectF(0, 0, kWidth, kHeight));
    DrawFrame(painter, look->family, face, ink);
    painter.save();
    if (face == Face::Down)
        painter.translate(0.8, 0.8);
    painter.save();
    if (look->mark.size() > 1) {
        // Translating to (2, 21), scaling and translating back scales about that point.
        painter.translate(2.0, kHeight / 2);
        painter.scale(kWideGlyphScale, kWideGlyphScale);
        painter.translate(-2.0, -kHeight / 2);
    }
    DrawGlyph(painter, look->family, ink);
    painter.restore();
    DrawMark(painter, look->mark, ink, ColoursOf(look->family).accent);
    painter.restore();
    if (face == Face::Down)
        PaintChosenRing(painter, QRectF(2.9, 2.9, kWidth - 5.8, kHeight - 5.8), 1.8, 2.5);
    painter.restore();
    return true;
}

// The names come in table order, 41 of them, each a view of a string literal, so they stay valid
// for the whole run.
std::vector<std::string_view> TypePictureNames()
{
    std::vector<std::string_view> names;
    for (const TypeLook& look : kTypes)
        names.push_back(look.baseName);
    return names;
}

bool TypePictureHasDisabled(std::string_view baseName)
{
    // False for an unknown name as well.
    const TypeLook* look = FindType(baseName);
    return look != nullptr && look->hasDisabled;
}

} // namespace keelmark::art
