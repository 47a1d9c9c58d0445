#pragma once

#include "art/ArtPainters.h"

#include <QColor>

class QFont;
class QPainter;
class QRectF;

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

} // namespace keelmark::art
