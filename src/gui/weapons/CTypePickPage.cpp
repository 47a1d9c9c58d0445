// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CTypePickPage.h"

#include "util/AsciiCase.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

namespace keelmark::gui {

CTypePickPage::CTypePickPage(QSize sizeUnits, int rowCount, QWidget* parent)
    : CWeaponPickPage(tr("Type Select"), 0, sizeUnits, parent)
    , m_buttons(static_cast<std::size_t>(rowCount), nullptr)
{
    ToolTipGate::Govern(this);
}

CMyBitmapButton* CTypePickPage::AddTypeButton(int row, int id, const QString& caption, int x, int y,
                                              const QString& accessibleName, const QString& toolTip)
{
    CMyBitmapButton* button = AddPictureButton(id, caption, x, y, accessibleName, toolTip);
    connect(button, &QAbstractButton::clicked, this, [this, row] { OnTypeClicked(row); });
    // Rows count from 1, so row 1 fills entry 0.
    m_buttons[static_cast<std::size_t>(row - 1)] = button;
    return button;
}

void CTypePickPage::OnTypeClicked(int row)
{
    const std::string_view code = RowCode(row);
    // A click on the row already held posts nothing but still refreshes the marks.
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_typeCode), code)) {
        m_typeCode = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
        PostToOwner(WM_WEAPON_TYPE_CHANGED);
    }
    // Going through RefreshSelection, not marking the button directly, also updates the
    // description index and runs the SelectionRefreshed hook.
    RefreshSelection();
}

void CTypePickPage::RefreshSelection()
{
    // FindRow gives 0 for no match, and since rows start at 1, no button is marked then; a code
    // "ab" matching row 2's "AB" marks button 2.
    m_descriptionIndex = FindRow(ToSpecBytes(m_typeCode));
    for (int row = 1; row <= RowCount(); ++row)
        TypeButton(row)->SetSelected(row == m_descriptionIndex);
    SelectionRefreshed();
}

} // namespace keelmark::gui
