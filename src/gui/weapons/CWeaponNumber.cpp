#include "weapons/CWeaponNumber.h"

#include "app/AppSettings.h"
#include "rules/WeaponSlotRules.h"
#include "util/AsciiCase.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/CPictureStatic.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"

namespace keelmark::gui {

namespace {

constexpr int kButtonLeft = 4;
constexpr int kButtonTop = 6;
constexpr int kButtonPitch = 47;
constexpr int kPictureLeft = 62;
constexpr int kPictureTop = 6;
constexpr int kLastWeaponBit = 6;

const std::array<const char*, 4> kCaptions{"NUMBER_1", "NUMBER_2", "NUMBER_3", "NUMBER_4"};
const std::array<int, 4> kButtonIds{1333, 1336, 1338, 1340};

} // namespace

CWeaponNumber::CWeaponNumber(QWidget* parent)
    : CWeaponPickPage(QStringLiteral("Num Select"), 1, QSize(297, 199), parent)
{
    for (int number = 1; number <= 4; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        CMyBitmapButton* button =
            AddPictureButton(kButtonIds[index], QString::fromLatin1(kCaptions[index]), kButtonLeft,
                             kButtonTop + (number - 1) * kButtonPitch, QString::number(number));
        connect(button, &QAbstractButton::clicked, this, [this, number] { OnNumberClicked(number); });
        m_buttons[index] = button;
    }
    m_picture = new CPictureStatic(this);
    SetControlId(m_picture, kPicture);
    m_picture->move(Units().Point(kPictureLeft, kPictureTop));
    m_picture->setAccessibleName(QStringLiteral("Weapon picture"));
    m_picture->setToolTip(QString());
    connect(m_picture, &QAbstractButton::clicked, this, &CWeaponNumber::OnPictureClicked);
    RefreshSelection();
    ShowDecorativePicture(settings::kWeaponBit.Read());
}

int CWeaponNumber::DecorativePictureId(int weaponBit)
{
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
    const int marked = MarkedNumber(ToSpecBytes(m_number));
    for (int number = 1; number <= 4; ++number)
        NumberButton(number)->SetSelected(number == marked);
}

void CWeaponNumber::OnNumberClicked(int number)
{
    const QString text = QString::number(number);
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_number), ToSpecBytes(text))) {
        m_number = text;
        PostToOwner(WM_WEAPON_NUMBER_CHANGED);
    }
    for (int other = 1; other <= 4; ++other)
        NumberButton(other)->SetSelected(other == number);
}

void CWeaponNumber::OnPictureClicked()
{
    // The stored value is read at each click, not kept here.
    int next = settings::kWeaponBit.Read() + 1;
    if (next > kLastWeaponBit)
        next = 1;
    ShowDecorativePicture(next);
    settings::kWeaponBit.Write(next);
}

void CWeaponNumber::ShowDecorativePicture(int weaponBit)
{
    m_picture->SetPicture(QString::number(DecorativePictureId(weaponBit)));
    m_picture->resize(m_picture->sizeHint());
}

} // namespace keelmark::gui
