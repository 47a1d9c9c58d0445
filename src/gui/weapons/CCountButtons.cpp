// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CCountButtons.h"

#include "rules/WeaponSlotRules.h"
#include "util/AsciiCase.h"
#include "weapons/CWeaponPickPage.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"

namespace keelmark::gui {

// Parented to `page`, so it is deleted with the page, which also keeps `m_page` valid for its
// lifetime.
CCountButtons::CCountButtons(CWeaponPickPage& page, const std::array<int, 4>& ids, QPoint topLeft, int pitch,
                             int message, const QString& namePrefix)
    : QObject(&page)
    , m_page(page)
    , m_message(message)
{
    for (int count = 1; count <= 4; ++count) {
        const auto index = static_cast<std::size_t>(count - 1);
        // Count 1 sits at topLeft.y() and count 4 at three pitches below; a pitch of 20 puts them
        // 0, 20, 40 and 60 units down.
        CMyBitmapButton* button =
            page.AddPictureButton(ids[index], QStringLiteral("NUMBER_%1").arg(count), topLeft.x(),
                                  topLeft.y() + (count - 1) * pitch, namePrefix + QString::number(count));
        connect(button, &QAbstractButton::clicked, this, [this, count] { OnClicked(count); });
        m_buttons[index] = button;
    }
    // The text is still empty here, so this clears every mark.
    RefreshSelection();
}

void CCountButtons::RefreshSelection()
{
    // Only the leading digits count: "3x" marks button 3, while "12" marks none.
    const int marked = MarkedNumber(ToSpecBytes(m_text));
    for (int count = 1; count <= 4; ++count)
        Button(count)->SetSelected(count == marked);
}

void CCountButtons::SetEnabled(bool enabled)
{
    for (CMyBitmapButton* button : m_buttons) {
        button->Enable(enabled);
        // Each button is repainted at once, so its enabled or "X" picture shows without waiting
        // for another paint.
        button->update();
    }
}

void CCountButtons::OnClicked(int count)
{
    const QString text = QString::number(count);
    // A click on the count already held posts nothing but still re-marks the buttons.
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_text), ToSpecBytes(text))) {
        m_text = text;
        // The message goes to the owner page of `m_page`, not to `m_page` itself.
        PostPrivateMessage(m_page.OwnerPage(), m_message);
    }
    for (int other = 1; other <= 4; ++other)
        Button(other)->SetSelected(other == count);
}

} // namespace keelmark::gui
