// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CWeaponType.h"

#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QPushButton>

#include <algorithm>

namespace keelmark::gui {

namespace {

// Both groups fill the same area of the page: columns left to right, each top to bottom.
constexpr int kTop = 8;
constexpr int kRowPitch = 29;
constexpr int kDirectFireLeft = 12;
// Column c of the direct-fire group starts at 12 + c * 57, giving 12, 69, 126 and so on; the
// seeking group's columns step 70 from 21.
constexpr int kDirectFireColumnPitch = 57;
constexpr int kSeekingLeft = 21;
constexpr int kSeekingColumnPitch = 70;
// Below the type buttons: both group choices share this top, direct-fire at 12 and 70 wide,
// seeking at 88 (12 + 76) and 80 wide.
constexpr int kGroupChoiceTop = 164;

QString Latin1(std::string_view text)
{
    // The length is passed because a string_view need not end in a null; catalog texts are read as
    // Latin-1.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// The row (1 to 38) of the type whose button has `caption`.
int RowOfCaption(std::string_view caption)
{
    const auto found = std::find_if(kShipWeaponTypes.begin(), kShipWeaponTypes.end(),
                                    [caption](const WeaponType& type) { return type.caption == caption; });
    // Rows are the catalog's positions counted from 1; 0 when no type has the caption.
    return found == kShipWeaponTypes.end() ? 0 : static_cast<int>(found - kShipWeaponTypes.begin()) + 1;
}

bool InGroup(const auto& group, int controlId)
{
    return std::find(group.begin(), group.end(), controlId) != group.end();
}

} // namespace

CWeaponType::CWeaponType(QWidget* parent)
    : CTypePickPage(QSize(292, 191), kShipWeaponTypeCount, parent)
{
    // The type buttons and both group choices must exist before RefreshSelection, since showing
    // the marked type's group touches both.
    BuildTypeButtons();
    BuildGroupChoice();
    RefreshSelection();
}

void CWeaponType::BuildTypeButtons()
{
    // Each layout lists, per column, the captions of its buttons from top to bottom; the caption
    // finds the row, and the row gives the button's id, texts and tool tip.
    auto place = [this](const auto& layout, int left, int columnPitch) {
        for (std::size_t column = 0; column < layout.size(); ++column) {
            for (std::size_t line = 0; line < layout[column].size(); ++line) {
                const int row = RowOfCaption(layout[column][line]);
                const WeaponType& type = kShipWeaponTypes[static_cast<std::size_t>(row - 1)];
                AddTypeButton(row, type.controlId, Latin1(type.caption), left + static_cast<int>(column) * columnPitch,
                              kTop + static_cast<int>(line) * kRowPitch, Latin1(type.displayName),
                              Latin1(type.toolTip));
            }
        }
    };
    // Both groups are placed in the same area; ShowGroup then hides the one not chosen.
    place(kDirectFireLayout, kDirectFireLeft, kDirectFireColumnPitch);
    place(kSeekingLayout, kSeekingLeft, kSeekingColumnPitch);
}

void CWeaponType::BuildGroupChoice()
{
    auto makeChoice = [this](int id, const QString& text, int x, int width, Group group) {
        auto* button = new QPushButton(text, this);
        button->setCheckable(true);
        // Auto-exclusive checkable push buttons act as a pair of radio buttons; auto-default is
        // off so that Enter does not press them.
        button->setAutoExclusive(true);
        button->setAutoDefault(false);
        button->setGeometry(Units().Rect(x, kGroupChoiceTop, width, 14));
        SetControlId(button, id);
        // Only a click comes through here; a group shown from SelectionRefreshed goes straight to
        // ShowGroup, which checks the matching button itself.
        connect(button, &QAbstractButton::clicked, this, [this, group] { ShowGroup(group); });
        return button;
    };
    m_directFire = makeChoice(kDirectFireRadio, tr("Direct &Fire"), kDirectFireLeft, 70, kDirectFire);
    m_seeking = makeChoice(kSeekingRadio, tr("&Seeking Weapons"), kDirectFireLeft + 76, 80, kSeeking);
}

int CWeaponType::FindRow(std::string_view code) const
{
    return FindShipWeaponType(code);
}

std::string_view CWeaponType::RowCode(int row) const
{
    // row must be 1 to kShipWeaponTypeCount, since it indexes the catalog at row - 1.
    return kShipWeaponTypes[static_cast<std::size_t>(row - 1)].code;
}

void CWeaponType::SelectionRefreshed()
{
    // 0 means no type is marked, which falls to the direct-fire group.
    const int row = DescriptionIndex();
    const bool seeking =
        row != 0 && InGroup(kSeekingGroupControls, kShipWeaponTypes[static_cast<std::size_t>(row - 1)].controlId);
    ShowGroup(seeking ? kSeeking : kDirectFire);
}

void CWeaponType::ShowGroup(Group group)
{
    m_group = group;
    // Checked by code here so that the choice also matches a group shown from SelectionRefreshed,
    // which no click produced.
    m_directFire->setChecked(group == kDirectFire);
    m_seeking->setChecked(group == kSeeking);
    // Hide first, so that the focus never rests on a button of the hidden group.
    for (const bool showing : {false, true}) {
        for (int row = 1; row <= kShipWeaponTypeCount; ++row) {
            const bool seekingButton = InGroup(kSeekingGroupControls, kShipWeaponTypes[static_cast<std::size_t>(row - 1)].controlId);
            // True when the button belongs to the shown group; the first pass hides those that do
            // not, the second shows those that do. Example: with seeking shown, a direct-fire
            // button gives false == false on the hiding pass and is hidden.
            if ((seekingButton == (group == kSeeking)) == showing)
                TypeButton(row)->setVisible(showing);
        }
    }
}

} // namespace keelmark::gui
