// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fighters/CFWeaponType.h"

#include "rules/WeaponCatalog.h"

#include <algorithm>

namespace keelmark::gui {

namespace {

// Three columns of four buttons, centred on the page (dialog units).
constexpr int kLeft = 35;
// Columns at 35, 105 and 175 units; rows at 26, 66, 106 and 146.
constexpr int kTop = 26;
constexpr int kColumnPitch = 70;
constexpr int kRowPitch = 40;

// Built from the explicit length, so the view needs no terminating null.
QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Each caption in kFighterTypeLayout is looked up in kFighterWeaponTypes by caption; that type
// supplies the button's id, tool tip and place.
CFWeaponType::CFWeaponType(QWidget* parent)
    : CTypePickPage(QSize(250, 198), kFighterWeaponTypeCount, parent)
{
    for (std::size_t column = 0; column < kFighterTypeLayout.size(); ++column) {
        const LayoutLine captions = kFighterTypeLayout[column];
        for (std::size_t line = 0; line < captions.size(); ++line) {
            const auto found = std::find_if(kFighterWeaponTypes.begin(), kFighterWeaponTypes.end(),
                                            [&](const FighterWeaponType& type) { return type.caption == captions[line]; });
            // Rows count from 1: the first table entry is row 1.
            const int row = static_cast<int>(found - kFighterWeaponTypes.begin()) + 1;
            // Several types share a tool tip ("Phaser"); the description's first line
            // tells them apart.
            const std::string_view description = found->description;
            // find returns npos when the description has no newline, and substr then keeps the
            // whole text.
            AddTypeButton(row, found->controlId, Latin1(found->caption),
                          kLeft + static_cast<int>(column) * kColumnPitch, kTop + static_cast<int>(line) * kRowPitch,
                          Latin1(description.substr(0, description.find('\n'))), Latin1(found->toolTip));
        }
    }
    // Marks the button of the starting type code.
    RefreshSelection();
}

int CFWeaponType::FindRow(std::string_view code) const
{
    return FindFighterWeaponType(code);
}

// Undoes the + 1 of the constructor: row 1 reads kFighterWeaponTypes[0].
std::string_view CFWeaponType::RowCode(int row) const
{
    return kFighterWeaponTypes[static_cast<std::size_t>(row - 1)].code;
}

} // namespace keelmark::gui
