// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CWeaponNumber.h"

#include "settings/AppSettings.h"
#include "weapons/CCountButtons.h"
#include "widgets/CPictureStatic.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"

#include <array>

namespace keelmark::gui {

namespace {

// Positions are in dialog units. The number buttons start at (4, 6) and are spaced 47 units apart,
// and the picture sits at (62, 6).
constexpr int kButtonLeft = 4;
constexpr int kButtonTop = 6;
constexpr int kButtonPitch = 47;
constexpr int kPictureLeft = 62;
constexpr int kPictureTop = 6;
// The decorative picture cycles from 1 up to this value and then wraps back to 1.
constexpr int kLastWeaponBit = 6;

// These ids are handed to CCountButtons, which builds the number buttons from them.
const std::array<int, 4> kButtonIds{1333, 1336, 1338, 1340};

} // namespace

CWeaponNumber::CWeaponNumber(QWidget* parent)
    : CWeaponPickPage(tr("Num Select"), 1, QSize(297, 199), parent)
{
    m_numbers = new CCountButtons(*this, kButtonIds, QPoint(kButtonLeft, kButtonTop), kButtonPitch,
                                  WM_WEAPON_NUMBER_CHANGED, QString());
    m_picture = new CPictureStatic(this);
    SetControlId(m_picture, kPicture);
    m_picture->move(Units().Point(kPictureLeft, kPictureTop));
    m_picture->setAccessibleName(tr("Weapon picture"));
    m_picture->setToolTip(QString());
    connect(m_picture, &QAbstractButton::clicked, this, &CWeaponNumber::OnPictureClicked);
    // The first picture comes from the stored setting.
    ShowDecorativePicture(settings::kWeaponBit.Read());
}

void CWeaponNumber::SetNumber(const QString& number)
{
    m_numbers->SetText(number);
}

const QString& CWeaponNumber::Number() const
{
    return m_numbers->Text();
}

CMyBitmapButton* CWeaponNumber::NumberButton(int number) const
{
    return m_numbers->Button(number);
}

int CWeaponNumber::DecorativePictureId(int weaponBit)
{
    // Values 2 to 6 map to 934 to 938; every other value, including 1, 0 and anything out of
    // range, falls back to 932.
    switch (weaponBit) {
    case 2:
        return 934;
    case 3:
        return 935;
    case 4:
        return 936;
    case 5:
        return 937;
    case 6:
        return 938;
    default:
        return 932;
    }
}

void CWeaponNumber::RefreshSelection()
{
    m_numbers->RefreshSelection();
}

void CWeaponNumber::OnPictureClicked()
{
    // The stored value is read at each click, not kept here.
    int next = settings::kWeaponBit.Read() + 1;
    // For example, a stored 6 gives 7, which wraps to 1 and picture 932; an out-of-range stored
    // value such as 9 also wraps to 1.
    if (next > kLastWeaponBit)
        next = 1;
    ShowDecorativePicture(next);
    settings::kWeaponBit.Write(next);
}

void CWeaponNumber::ShowDecorativePicture(int weaponBit)
{
    m_picture->SetPicture(QString::number(DecorativePictureId(weaponBit)));
    // The page has no layout, so the control is resized to fit each new picture.
    m_picture->resize(m_picture->sizeHint());
}

} // namespace keelmark::gui
