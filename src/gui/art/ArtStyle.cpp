// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ArtStyle.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>

namespace keelmark::art {

// Returns a reference to function-local statics that are built once, on the first call, and last
// until program exit, so callers may keep the reference.
const FaceColors& ColorsFor(Face face)
{
    // The brace order follows the FaceColors fields: faceTop, faceBottom, bevelLight, bevelDark,
    // ink, accent, accentEdge, subdued. Reordering either side silently swaps their roles.
    static const FaceColors up{
        QColor(0xf4, 0xf6, 0xf9), QColor(0xcc, 0xd4, 0xdf), QColor(0xff, 0xff, 0xff),
        QColor(0x5c, 0x67, 0x78), QColor(0x1f, 0x2d, 0x45), QColor(0xee, 0x82, 0x1e),
        QColor(0xa8, 0x4e, 0x08), QColor(0xa4, 0xae, 0xbd)};
    static const FaceColors down{
        QColor(0x17, 0x26, 0x42), QColor(0x2a, 0x40, 0x6b), QColor(0x0a, 0x12, 0x22),
        QColor(0x7f, 0x95, 0xbd), QColor(0xf5, 0xf7, 0xfb), QColor(0xff, 0xb8, 0x3d),
        QColor(0xff, 0xe4, 0xa8), QColor(0x4f, 0x66, 0x92)};
    static const FaceColors disabled{
        QColor(0xdc, 0xdc, 0xdc), QColor(0xdc, 0xdc, 0xdc), QColor(0xf6, 0xf6, 0xf6),
        QColor(0xa6, 0xa6, 0xa6), QColor(0x9c, 0x9c, 0x9c), QColor(0xbf, 0xbf, 0xbf),
        QColor(0xa3, 0xa3, 0xa3), QColor(0xc8, 0xc8, 0xc8)};
    // Face::Up and any value outside the enum both reach the final return and get the released
    // colours.
    switch (face) {
    case Face::Down:
        return down;
    case Face::Disabled:
        return disabled;
    case Face::Up:
        break;
    }
    return up;
}

void PaintButtonFace(QPainter& painter, const QRectF& rect, Face face)
{
    const FaceColors& colors = ColorsFor(face);
    painter.save();
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, colors.faceTop);
    fill.setColorAt(1, colors.faceBottom);
    painter.fillRect(rect, fill);

    // Two-pixel bevel: light above and left, dark below and right (the reverse when
    // pressed); the greyed face gets a one-pixel etched line.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The loop never swaps the pens, so the pressed look comes only from the bevelLight and
    // bevelDark values of the Face::Down table. Each pass insets by i + 0.5 so that a one-pixel
    // pen lands on whole pixels. For a 40 x 20 rect, pass 0 draws at 0.5..39.5 by 0.5..19.5 and
    // pass 1 at 1.5..38.5 by 1.5..18.5.
    const int width = face == Face::Disabled ? 1 : 2;
    for (int i = 0; i < width; ++i) {
        const QRectF edge = rect.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        painter.setPen(QPen(colors.bevelLight, 1));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(QPen(colors.bevelDark, 1));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.restore();
}

QFont PictureFont(double pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Rounds to whole pixels with a floor of one, so 9.6 gives 10 and 0.3 gives 1.
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// The colour arrives by value, so the caller's copy keeps its alpha.
QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

void PaintGlow(QPainter& painter, const QPointF& at, double radius, const QColor& colour)
{
    QRadialGradient glow(at, radius);
    glow.setColorAt(0, colour);
    glow.setColorAt(1, WithAlpha(colour, 0));
    // There is no save or restore here, so the pen stays cleared and the brush stays set to the
    // glow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(at, radius, radius);
}

void PaintFieldBevel(QPainter& painter, const QSizeF& size, bool pressed, const QColor& lit,
                     const QColor& shade)
{
    const double w = 2.0;
    const double width = size.width();
    const double height = size.height();
    QPainterPath topLeft;
    topLeft.moveTo(0, 0);
    topLeft.lineTo(width, 0);
    topLeft.lineTo(width - w, w);
    topLeft.lineTo(w, w);
    topLeft.lineTo(w, height - w);
    topLeft.lineTo(0, height);
    topLeft.closeSubpath();
    // Translating by the size and then turning 180 degrees maps (x, y) to (width - x, height - y),
    // which turns the top-left L into the bottom-right one. With a 40 x 20 size, the inner corner
    // (2, 2) lands on (38, 18).
    QTransform flip;
    flip.translate(width, height).rotate(180);
    painter.setPen(Qt::NoPen);
    // Swapping the two brushes is the whole pressed effect; the pen and brush are left changed
    // afterwards.
    painter.setBrush(pressed ? shade : lit);
    painter.drawPath(topLeft);
    painter.setBrush(pressed ? lit : shade);
    painter.drawPath(flip.map(topLeft));
}

void PaintChosenRing(QPainter& painter, const QRectF& rect, double penWidth, double cornerRadius)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xff, 0xd8, 0x40), penWidth));
    painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
}

} // namespace keelmark::art
