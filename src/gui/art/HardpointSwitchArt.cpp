// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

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

/// A warship seen from above, facing right, filling `box`.
QPainterPath Hull(const QRectF& box)
{
    // Maps fractions of the box to points, so (0, 0) is its top left and (1, 1) its bottom right.
    auto at = [&box](double x, double y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    QPainterPath hull;
    // The bow is the point at the right middle. The outline runs back along the upper side to the
    // stern notch at x 0.1 and returns along the lower side, mirrored about y 0.5.
    hull.moveTo(at(1.0, 0.5));
    hull.lineTo(at(0.62, 0.3));
    hull.lineTo(at(0.18, 0.08));
    hull.lineTo(at(0.0, 0.12));
    hull.lineTo(at(0.1, 0.4));
    hull.lineTo(at(0.1, 0.6));
    hull.lineTo(at(0.0, 0.88));
    hull.lineTo(at(0.18, 0.92));
    hull.lineTo(at(0.62, 0.7));
    hull.closeSubpath();
    return hull;
}

} // namespace

void PaintHardpointSwitchPicture(QPainter& painter, const QRectF& rect, bool show, Face face)
{
    const FaceColors& colors = ColorsFor(face);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintButtonFace(painter, rect, face);

    // The hull is inset 6 on the left, 5 on the right and 7 at top and bottom, so a 50 by 50
    // switch gives a 39 by 36 box.
    const QRectF box = rect.adjusted(6, 7, -5, -7);
    painter.setPen(QPen(colors.ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A pressed face fills the hull with the subdued colour. Other faces use the bottom colour,
    // darkened by the factor 112.
    painter.setBrush(face == Face::Down ? colors.subdued : colors.faceBottom.darker(112));
    painter.drawPath(Hull(box));

    auto at = [&box](double x, double y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    struct Mount {
        QPointF centre;
        int color;
    };
    // Five mounts, symmetric about the centre line: one at the bow, two amidships and two aft.
    // color indexes kHardpointColors, so it must stay between 0 and 2.
    const std::array<Mount, 5> mounts{{{at(0.78, 0.5), 0},
                                       {at(0.5, 0.34), 1},
                                       {at(0.5, 0.66), 1},
                                       {at(0.2, 0.2), 2},
                                       {at(0.2, 0.8), 2}}};
    const double radius = 3.6;
    for (const Mount& mount : mounts) {
        // The library passes true only for WEAPON_UI_ENABLE, where each mount is filled in its
        // hard-point colour with a dark rim.
        if (show) {
            painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.9));
            painter.setBrush(kHardpointColors[static_cast<std::size_t>(mount.color)]);
        } else {
            // The places stay visible, empty.
            painter.setPen(QPen(colors.ink, 0.9, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawEllipse(mount.centre, radius, radius);
    }
    painter.restore();
}

} // namespace keelmark::art
