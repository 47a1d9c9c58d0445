// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CWeaponPickPage.h"

#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"

namespace keelmark::gui {

CWeaponPickPage::CWeaponPickPage(const QString& caption, int mnemonic, QSize sizeUnits, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_mnemonic(mnemonic)
{
    setObjectName(caption);
    // The minimum size is the page's size in dialog units turned into pixels by the shared
    // Units(), so the page keeps room for every control placed by the same units.
    setFont(DialogUnits::DialogFont());
    setMinimumSize(Units().Size(sizeUnits.width(), sizeUnits.height()));
}

QString CWeaponPickPage::TabText() const
{
    // A mnemonic of -1, or one at or past the caption's end, leaves the caption unmarked;
    // otherwise '&' goes before that letter, so "Number" with mnemonic 0 becomes "&Number".
    if (m_mnemonic < 0 || m_mnemonic >= m_caption.size())
        return m_caption;
    QString text = m_caption;
    text.insert(m_mnemonic, QLatin1Char('&'));
    return text;
}

void CWeaponPickPage::PostToOwner(int message) const
{
    // m_owner is a QPointer, so it reads as null once the owner page has been destroyed.
    PostPrivateMessage(m_owner, message);
}

CMyBitmapButton* CWeaponPickPage::AddPictureButton(int id, const QString& caption, int x, int y,
                                                   const QString& accessibleName,
                                                   const QString& toolTip)
{
    auto* button = new CMyBitmapButton(this);
    button->setText(caption);
    // The id is set before AutoLoad, which takes over the page's control of that id and fails when
    // there is none.
    SetControlId(button, id);
    button->move(Units().Point(x, y));
    button->AutoLoad(id, this);
    button->setAccessibleName(accessibleName);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

const DialogUnits& CWeaponPickPage::Units()
{
    // Built once, on first use, and shared by every page; it holds the fixed base units rather
    // than measurements of a font.
    static const DialogUnits units = DialogUnits::ForDialogFont();
    return units;
}

} // namespace keelmark::gui
