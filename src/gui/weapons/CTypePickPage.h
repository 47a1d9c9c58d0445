// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CWeaponPickPage.h"

#include <string_view>
#include <vector>

namespace keelmark::gui {

/// What the ship's and the fighter's type pages share: one picture button per row of a
/// weapon type table, the slot's type code and the description index (the row whose code
/// equals the type code in any letter case, 0 for none). A type click stores the row's
/// code and posts WM_WEAPON_TYPE_CHANGED when the code changes (letter case aside), then
/// refreshes the marks.
class CTypePickPage : public CWeaponPickPage {
    Q_OBJECT
public:
    void SetTypeCode(const QString& code) { m_typeCode = code; }
    const QString& TypeCode() const { return m_typeCode; }
    /// The row of the type code, 0 when no row matches: the description shown.
    int DescriptionIndex() const { return m_descriptionIndex; }

    /// Marks the button of the type code and sets the description index.
    void RefreshSelection();

    /// The button of row `row` (from 1).
    CMyBitmapButton* TypeButton(int row) const { return m_buttons[static_cast<std::size_t>(row - 1)]; }
    int RowCount() const { return static_cast<int>(m_buttons.size()); }

protected:
    CTypePickPage(QSize sizeUnits, int rowCount, QWidget* parent = nullptr);

    /// The row (from 1) whose code equals `code` in any letter case; 0 when none does.
    virtual int FindRow(std::string_view code) const = 0;
    /// The code of row `row`.
    virtual std::string_view RowCode(int row) const = 0;
    /// Called by RefreshSelection once the marks follow the type code.
    virtual void SelectionRefreshed() {}

    /// Adds the picture button of row `row` (see AddPictureButton).
    CMyBitmapButton* AddTypeButton(int row, int id, const QString& caption, int x, int y,
                                   const QString& accessibleName, const QString& toolTip);

private:
    void OnTypeClicked(int row);

    std::vector<CMyBitmapButton*> m_buttons;
    QString m_typeCode;
    int m_descriptionIndex = 0;
};

} // namespace keelmark::gui
