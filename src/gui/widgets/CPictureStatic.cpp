// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/CPictureStatic.h"

#include "art/PictureLibrary.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace keelmark::gui {

CPictureStatic::CPictureStatic(QWidget* parent)
    : QAbstractButton(parent)
{
}

bool CPictureStatic::SetPicture(const QString& name)
{
    // A name counts as found when the library gives it a non-empty size.
    const bool found = !art::PictureLibrary::Instance().PictureSize(name).isEmpty();
    const QString shown = found ? name : QString();
    // An unknown name clears the shown picture; a repaint happens only when the shown name
    // changes, yet the result still reports whether `name` was found.
    if (shown != m_name) {
        m_name = shown;
        update();
    }
    return found;
}

QSize CPictureStatic::sizeHint() const
{
    const QSize size = art::PictureLibrary::Instance().PictureSize(m_name);
    // 16 by 16 when nothing is shown.
    return size.isValid() ? size : QSize(16, 16);
}

void CPictureStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_name.isEmpty()) {
        painter.setClipRect(rect());
        // Unscaled and clipped to the control, the same way CMyBitmapButton draws.
        painter.drawPixmap(QPointF(0, 0),
                           art::PictureLibrary::Instance().Picture(m_name, devicePixelRatioF()));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The style's focus frame, inset 2 pixels so it falls on the picture rather than on the
        // control's edge.
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace keelmark::gui
