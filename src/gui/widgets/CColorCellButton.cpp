// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/CColorCellButton.h"

#include "widgets/PrivateMessage.h"
#include "widgets/TemplateControl.h"

#include <QPainter>
#include <qdrawutil.h>

namespace keelmark::gui {

namespace {

constexpr int kFocusInset = 4;

} // namespace

CColorCellButton::CColorCellButton(QWidget* parent)
    : QAbstractButton(parent)
{
}

bool CColorCellButton::InitCell(const QString& caption, QWidget* owner, int controlId,
                                const QColor& background, const QColor& textColor)
{
    m_background = background;
    m_textColor = textColor;
    update();
    // Taking over keeps the geometry the control was laid out with.
    if (!TakeOverControl(*this, owner, controlId))
        return false;
    m_owner = owner;
    m_controlId = controlId;
    setText(caption);
    return true;
}

void CColorCellButton::SetBackgroundColor(const QColor& background)
{
    if (m_background == background)
        return;
    m_background = background;
    update();
}

QSize CColorCellButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * kFocusInset + 4,
            metrics.height() + 2 * kFocusInset};
}

void CColorCellButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect item = rect();
    painter.fillRect(item, m_background);

    QPalette edges = palette();
    edges.setColor(QPalette::Button, m_background);
    if (!isEnabled())
        qDrawShadeRect(&painter, item, edges, true, 1, 0);
    else
        qDrawWinPanel(&painter, item, edges, isDown());

    painter.setPen(m_textColor);
    painter.setBackground(m_background);
    painter.drawText(item, Qt::AlignCenter | Qt::TextSingleLine, text());

    if (hasFocus()) {
        // A dotted focus rectangle drawn here rather than by the style: some styles
        // draw none unless the focus came from the keyboard, and the cell shows it
        // however the focus came.
        QPen dotted(m_textColor, 1);
        dotted.setCosmetic(true);
        dotted.setDashPattern({1, 1});
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.adjusted(0, 0, -1, -1));
    }
}

void CColorCellButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // One notice per focus gain, however often the focused cell is repainted.
    if (m_owner && !m_hadFocus)
        PostPrivateMessage(m_owner, WM_CELL_FOCUS, m_controlId, 0);
    m_hadFocus = true;
}

void CColorCellButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    m_hadFocus = false;
}

} // namespace keelmark::gui
