// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fighters/CFWeaponNumber.h"

#include "weapons/CCountButtons.h"
#include "widgets/PrivateMessage.h"

#include <QCoreApplication>
#include <QGroupBox>

#include <array>

namespace keelmark::gui {

namespace {

// The "Number" and "Shots" boxes side by side, each a column of four buttons (dialog
// units).
constexpr int kBoxTop = 3;
// The Number box spans 51 to 115 units, the Shots box 135 to 199, both from 3 to 195.
constexpr int kBoxWidth = 64;
constexpr int kBoxHeight = 192;
constexpr int kNumberBoxLeft = 51;
constexpr int kShotsBoxLeft = 135;
constexpr int kButtonInset = 7;
// Buttons sit 7 units inside each box, at 58 and 142, with tops at 17, 61, 105 and 149.
constexpr int kButtonTop = 17;
constexpr int kButtonPitch = 44;

// Four control ids for each CCountButtons, one per button.
const std::array<int, 4> kNumberIds{1496, 1479, 1480, 1481};
const std::array<int, 4> kShotsIds{1424, 1426, 1428, 1430};

} // namespace

CFWeaponNumber::CFWeaponNumber(QWidget* parent)
    : CWeaponPickPage(tr("Num / Shots"), 1, QSize(250, 198), parent)
{
    // The group boxes are frames only; the buttons inside are made by CCountButtons below.
    for (const auto& [title, left] : {std::pair{QT_TR_NOOP("Number"), kNumberBoxLeft}, std::pair{QT_TR_NOOP("Shots"), kShotsBoxLeft}}) {
        auto* box = new QGroupBox(tr(title), this);
        box->setGeometry(Units().Rect(left, kBoxTop, kBoxWidth, kBoxHeight));
    }
    // Each set of buttons posts its own message and gets its own label prefix.
    m_numbers = new CCountButtons(*this, kNumberIds, QPoint(kNumberBoxLeft + kButtonInset, kButtonTop), kButtonPitch,
                                  WM_WEAPON_NUMBER_CHANGED, tr("Number "));
    m_shots = new CCountButtons(*this, kShotsIds, QPoint(kShotsBoxLeft + kButtonInset, kButtonTop), kButtonPitch,
                                WM_WEAPON_SHOTS_CHANGED, tr("Shots "));
}

void CFWeaponNumber::SetNumber(const QString& number)
{
    m_numbers->SetText(number);
}

// Returns a reference to the text CCountButtons holds.
const QString& CFWeaponNumber::Number() const
{
    return m_numbers->Text();
}

void CFWeaponNumber::SetShots(const QString& shots)
{
    m_shots->SetText(shots);
}

const QString& CFWeaponNumber::Shots() const
{
    return m_shots->Text();
}

// Both sets are refreshed, so the marks follow the last SetNumber and SetShots.
void CFWeaponNumber::RefreshSelection()
{
    m_numbers->RefreshSelection();
    m_shots->RefreshSelection();
}

// Only the shots set is switched; the number buttons stay enabled.
void CFWeaponNumber::SetShotsEnabled(bool enabled)
{
    m_shots->SetEnabled(enabled);
}

CMyBitmapButton* CFWeaponNumber::NumberButton(int count) const
{
    return m_numbers->Button(count);
}

CMyBitmapButton* CFWeaponNumber::ShotsButton(int count) const
{
    return m_shots->Button(count);
}

} // namespace keelmark::gui
