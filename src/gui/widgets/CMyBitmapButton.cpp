// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/CMyBitmapButton.h"

#include "art/PictureLibrary.h"
#include "widgets/TemplateControl.h"

#include <QFocusEvent>
#include <QPainter>

namespace keelmark::gui {

namespace {

/// Whether the library has a picture `name`; the library keeps what it draws, so the
/// paint that follows finds it ready.
bool PictureExists(const QString& name, qreal devicePixelRatio)
{
    // A picture counts as existing when the library gives a non-null pixmap at this ratio.
    return !art::PictureLibrary::Instance().Picture(name, devicePixelRatio).isNull();
}

} // namespace

CMyBitmapButton::CMyBitmapButton(QWidget* parent)
    : QAbstractButton(parent)
{
}

bool CMyBitmapButton::LoadBitmaps(const QString& normal, const QString& selected,
                                  const QString& focus, const QString& disabled)
{
    // Clearing first means a failed load leaves no pictures at all rather than the previous set.
    m_pictures = {};
    // Pictures are looked up at the ratio of the screen the button is on now.
    const qreal ratio = devicePixelRatioF();
    if (!PictureExists(normal, ratio))
        return false;
    m_pictures[kNormal] = normal;
    bool allLoaded = true;
    const std::array<std::pair<Slot, const QString*>, 3> others{
        {{kSelected, &selected}, {kFocus, &focus}, {kDisabled, &disabled}}};
    // A missing selected, focus or disabled picture makes the result false but keeps the others
    // that did load.
    for (const auto& [slot, name] : others) {
        if (name->isEmpty())
            continue;
        if (PictureExists(*name, ratio))
            m_pictures[slot] = *name;
        else
            allLoaded = false;
    }
    update();
    return allLoaded;
}

bool CMyBitmapButton::AutoLoad(int controlId, QWidget* owner)
{
    if (!TakeOverControl(*this, owner, controlId))
        return false;
    const QString caption = text();
    // A caption "A" names "AU", "AD", "AF" and "AX". The result of LoadBitmaps is not used: only
    // the normal picture decides, so missing other faces do not fail AutoLoad.
    LoadBitmaps(caption + u'U', caption + u'D', caption + u'F', caption + u'X');
    if (m_pictures[kNormal].isEmpty())
        return false;
    SizeToContent();
    return true;
}

void CMyBitmapButton::SizeToContent()
{
    if (m_pictures[kNormal].isEmpty())
        return;
    const QSize size = art::PictureLibrary::Instance().PictureSize(m_pictures[kNormal]);
    // An invalid size from the library leaves the button's size as it is.
    if (size.isValid())
        resize(size);
}

void CMyBitmapButton::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

bool CMyBitmapButton::Enable(bool enable)
{
    const bool previous = m_enabled;
    // ChosenPicture reads m_enabled, not isEnabled(), so both are kept in step here.
    m_enabled = enable;
    setEnabled(enable);
    update();
    return previous;
}

bool CMyBitmapButton::HasPicture(QChar suffix) const
{
    const QString names = QStringLiteral("UDFX");
    // The string's order matches Slot: 'f' gives 2, kFocus; any other letter gives -1 and so
    // false.
    const qsizetype slot = names.indexOf(suffix.toUpper());
    return slot >= 0 && !m_pictures[static_cast<std::size_t>(slot)].isEmpty();
}

QSize CMyBitmapButton::sizeHint() const
{
    const QSize size = art::PictureLibrary::Instance().PictureSize(m_pictures[kNormal]);
    // 16 by 16 when there is no normal picture, so a layout still gets a size.
    return size.isValid() ? size : QSize(16, 16);
}

const QString& CMyBitmapButton::ChosenPicture() const
{
    // The platform's own pressed, focused and disabled states play no part.
    if (!m_enabled && !m_pictures[kDisabled].isEmpty())
        return m_pictures[kDisabled];
    // The focus picture is never chosen here; focus is shown by the frame in paintEvent instead.
    return m_selected ? m_pictures[kSelected] : m_pictures[kNormal];
}

void CMyBitmapButton::paintEvent(QPaintEvent*)
{
    const QString& name = ChosenPicture();
    if (name.isEmpty())
        return;
    const QPixmap picture = art::PictureLibrary::Instance().Picture(name, devicePixelRatioF());
    if (picture.isNull())
        return;
    // Unscaled from the picture's top-left corner, cut to the button's rectangle.
    QPainter painter(this);
    painter.setClipRect(rect());
    // Drawn at the pixmap's own pixel ratio, so a picture larger than the button is cut off and a
    // smaller one leaves the rest unpainted.
    painter.drawPixmap(QPointF(0, 0), picture);
    if (m_keyboardFocus && hasFocus()) {
        QPen frame(palette().color(QPalette::Highlight), 2);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 so that the 2-pixel pen lies inside the button instead of half outside the
        // clip.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void CMyBitmapButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // Tab, Backtab and shortcuts turn the frame on; a mouse click or any other reason turns it
    // off.
    const Qt::FocusReason reason = event->reason();
    // Coming back to an active window keeps the mark the button had.
    if (reason != Qt::ActiveWindowFocusReason)
        m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                          || reason == Qt::ShortcutFocusReason;
    update();
}

void CMyBitmapButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    // Losing focus to another window keeps the flag, so the frame comes back when the window is
    // active again; hasFocus() keeps it hidden meanwhile.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        m_keyboardFocus = false;
    update();
}

} // namespace keelmark::gui
