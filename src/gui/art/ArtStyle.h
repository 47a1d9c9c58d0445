// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "art/ArtPainters.h"

#include <QColor>

class QFont;
class QPainter;
class QPointF;
class QRectF;
class QSizeF;

namespace keelmark::art {

/// The colours of one face of the button pictures drawn from code: the released face
/// is light with dark ink, the pressed (selected) face dark with bright ink, so that a
/// selected button stands out in a row of released ones; the greyed face is flat.
struct FaceColors {
    QColor faceTop;
    QColor faceBottom;
    QColor bevelLight;
    QColor bevelDark;
    QColor ink;        ///< text and outlines
    QColor accent;     ///< the picture's highlighted part (an arc, a digit)
    QColor accentEdge;
    QColor subdued;    ///< guides drawn behind the content
};

const FaceColors& ColorsFor(Face face);

/// Paints the background and the bevel of a button picture: raised when released,
/// sunken when pressed, flat and etched when greyed.
void PaintButtonFace(QPainter& painter, const QRectF& rect, Face face);

/// A bold sans-serif font of `pixels` logical pixels, the same on every desktop.
QFont PictureFont(double pixels, bool bold = true);

/// `colour` with the opacity `alpha` (0 to 255).
QColor WithAlpha(QColor colour, int alpha);

/// A soft round glow: `colour` at `at`, fading to nothing at `radius`.
void PaintGlow(QPainter& painter, const QPointF& at, double radius, const QColor& colour);

/// The two-pixel bevel of a picture that fills its own coloured field of `size` from the
/// origin (the race and weapon type pictures): `lit` above and left and `shade` below
/// and right when released, the other way round when pressed.
void PaintFieldBevel(QPainter& painter, const QSizeF& size, bool pressed, const QColor& lit,
                     const QColor& shade);

/// The gold ring that marks a chosen race or weapon type inside its sunken bevel.
void PaintChosenRing(QPainter& painter, const QRectF& rect, double penWidth, double cornerRadius);

} // namespace keelmark::art
