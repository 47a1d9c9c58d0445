// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/ChangedMarkDelegate.h"

#include <QPainter>
#include <QPixmap>

namespace keelmark::gui {

namespace {

// Logical pixels on each side of both the bullet and the blank icon.
constexpr int kMarkSize = 12;

/// A round bullet, sharp at 1x and 2x.
QIcon MakeBullet(const QColor& color)
{
    QIcon icon;
    // One pixmap per ratio, each 12 * ratio device pixels with that ratio set, so all three are 12
    // logical pixels and the icon can use the one that suits the screen.
    for (const int ratio : {1, 2, 3}) {
        QPixmap pixmap(kMarkSize * ratio, kMarkSize * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        // An invalid colour leaves the pixmap transparent, which gives the blank icon of the same
        // size.
        if (color.isValid()) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // A 6-pixel disc centred in the 12-pixel square.
            painter.drawEllipse(QRectF(3, 3, kMarkSize - 6, kMarkSize - 6));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

ChangedMarkDelegate::ChangedMarkDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_bullet(MakeBullet(QColor(0xd0, 0x60, 0x00)))
    , m_blank(MakeBullet(QColor()))
{
}

void ChangedMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The decoration is forced on every entry and replaces any icon the model gives; an entry
    // without the role reads false and gets the blank, which keeps the room.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(kMarkSize, kMarkSize);
    option->icon = index.data(kChangedMarkRole).toBool() ? m_bullet : m_blank;
}

} // namespace keelmark::gui
