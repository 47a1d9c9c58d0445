#include "weapons/CWeaponType.h"

#include "util/AsciiCase.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

#include <QPushButton>

#include <algorithm>

namespace keelmark::gui {

namespace {

// Both groups fill the same area of the page: columns left to right, each top to bottom.
constexpr int kTop = 8;
constexpr int kRowPitch = 29;
constexpr int kDirectFireLeft = 12;
constexpr int kDirectFireColumnPitch = 57;
constexpr int kSeekingLeft = 21;
constexpr int kSeekingColumnPitch = 70;
constexpr int kGroupChoiceTop = 164;

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// The row (1 to 38) of the type whose button has `caption`.
int RowOfCaption(std::string_view caption)
{
    const auto found = std::find_if(kShipWeaponTypes.begin(), kShipWeaponTypes.end(),
                                    [caption](const WeaponType& type) { return type.caption == caption; });
    return found == kShipWeaponTypes.end() ? 0 : static_cast<int>(found - kShipWeaponTypes.begin()) + 1;
}

bool InGroup(const auto& group, int controlId)
{
    return std::find(group.begin(), group.end(), controlId) != group.end();
}

} // namespace

CWeaponType::CWeaponType(QWidget* parent)
    : CWeaponPickPage(QStringLiteral("Type Select"), 0, QSize(292, 191), parent)
{
    ToolTipGate::Govern(this);
    BuildTypeButtons();
    BuildGroupChoice();
    RefreshSelection();
}

void CWeaponType::BuildTypeButtons()
{
    auto place = [this](const auto& layout, int left, int columnPitch) {
        for (std::size_t column = 0; column < layout.size(); ++column) {
            for (std::size_t line = 0; line < layout[column].size(); ++line) {
                const int row = RowOfCaption(layout[column][line]);
                const WeaponType& type = kShipWeaponTypes[static_cast<std::size_t>(row - 1)];
                CMyBitmapButton* button = AddPictureButton(
                    type.controlId, Latin1(type.caption), left + static_cast<int>(column) * columnPitch,
                    kTop + static_cast<int>(line) * kRowPitch, Latin1(type.displayName), Latin1(type.toolTip));
                connect(button, &QAbstractButton::clicked, this, [this, row] { OnTypeClicked(row); });
                m_buttons[static_cast<std::size_t>(row - 1)] = button;
            }
        }
    };
    place(kDirectFireLayout, kDirectFireLeft, kDirectFireColumnPitch);
    place(kSeekingLayout, kSeekingLeft, kSeekingColumnPitch);
}

void CWeaponType::BuildGroupChoice()
{
    auto makeChoice = [this](int id, const QString& text, int x, int width, Group group) {
        auto* button = new QPushButton(text, this);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setAutoDefault(false);
        button->setGeometry(Units().Rect(x, kGroupChoiceTop, width, 14));
        SetControlId(button, id);
        connect(button, &QAbstractButton::clicked, this, [this, group] { ShowGroup(group); });
        return button;
    };
    m_directFire = makeChoice(kDirectFireRadio, QStringLiteral("Direct &Fire"), kDirectFireLeft, 70, kDirectFire);
    m_seeking = makeChoice(kSeekingRadio, QStringLiteral("&Seeking Weapons"), kDirectFireLeft + 76, 80, kSeeking);
}

void CWeaponType::OnTypeClicked(int row)
{
    const WeaponType& type = kShipWeaponTypes[static_cast<std::size_t>(row - 1)];
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_typeCode), type.code)) {
        m_typeCode = Latin1(type.code);
        PostToOwner(WM_WEAPON_TYPE_CHANGED);
    }
    RefreshSelection();
}

void CWeaponType::RefreshSelection()
{
    m_descriptionIndex = FindShipWeaponType(ToSpecBytes(m_typeCode));
    for (int row = 1; row <= kShipWeaponTypeCount; ++row)
        TypeButton(row)->SetSelected(row == m_descriptionIndex);
    const bool seeking = m_descriptionIndex != 0
                         && InGroup(kSeekingGroupControls,
                                    kShipWeaponTypes[static_cast<std::size_t>(m_descriptionIndex - 1)].controlId);
    ShowGroup(seeking ? kSeeking : kDirectFire);
}

void CWeaponType::ShowGroup(Group group)
{
    m_group = group;
    m_directFire->setChecked(group == kDirectFire);
    m_seeking->setChecked(group == kSeeking);
    // Hide first, so that the focus never rests on a button of the hidden group.
    for (const bool showing : {false, true}) {
        for (int row = 1; row <= kShipWeaponTypeCount; ++row) {
            const bool seekingButton = InGroup(kSeekingGroupControls, kShipWeaponTypes[static_cast<std::size_t>(row - 1)].controlId);
            if ((seekingButton == (group == kSeeking)) == showing)
                TypeButton(row)->setVisible(showing);
        }
    }
}

} // namespace keelmark::gui
