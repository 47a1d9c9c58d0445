// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ArtStyle.h"
#include "art/WeaponPageArt.h"

#include <QPainter>
#include <QRectF>

namespace keelmark::art {

bool PaintNumberPicture(QPainter& painter, const QRectF& rect, int number, Face face)
{
    // Only 1 to 4 are drawn. Any other number returns false before the painter's state is touched.
    if (number < 1 || number > 4)
        return false;
    const FaceColors& colors = ColorsFor(face);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintButtonFace(painter, rect, face);

    // The digit sits in the top two thirds, starting 3 pixels down. This leaves room for the row
    // of mounts at 80 percent of the height.
    const QRectF digitBox(rect.left(), rect.top() + 3, rect.width(), rect.height() * 0.66);
    painter.setFont(PictureFont(rect.height() * 0.56));
    painter.setPen(face == Face::Up ? colors.ink : colors.accent);
    painter.drawText(digitBox, Qt::AlignCenter, QString::number(number));

    // One mount per weapon: a small turret with its barrel pointing ahead (right).
    const double y = rect.top() + rect.height() * 0.8;
    const double step = 14;
    // Mounts are spaced 14 apart and centred as a group. For 3, first is the centre minus 14, so
    // the mounts sit at -14, 0 and +14 from the middle.
    const double first = rect.center().x() - step * (number - 1) / 2;
    for (int i = 0; i < number; ++i) {
        const QPointF centre(first + i * step, y);
        painter.setPen(QPen(colors.ink, 2, Qt::SolidLine, Qt::RoundCap));
        // The barrel is drawn before the turret, so the disc covers its inner end.
        painter.drawLine(centre, centre + QPointF(6.5, 0));
        painter.setPen(QPen(colors.ink, 1));
        painter.setBrush(face == Face::Up ? colors.accent : colors.accent.darker(110));
        painter.drawEllipse(centre, 4, 4);
    }
    painter.restore();
    return true;
}

} // namespace keelmark::art
