#pragma once

#include "weapons/CWeaponPickPage.h"

#include <array>

namespace keelmark::gui {

class CPictureStatic;

/// The number page of the weapon edit dialog: four picture buttons for "1" to "4" and a
/// decorative picture that steps to the next of six pictures when clicked, remembered in
/// the "Settings"/"WeaponBit" setting. A number click stores its text and posts
/// WM_WEAPON_NUMBER_CHANGED when it changes.
class CWeaponNumber : public CWeaponPickPage {
    Q_OBJECT
public:
    enum ControlId { kPicture = 1512 };

    explicit CWeaponNumber(QWidget* parent = nullptr);

    void SetNumber(const QString& number) { m_number = number; }
    const QString& Number() const { return m_number; }

    /// Marks the button whose number the number text's leading digits give.
    void RefreshSelection();

    /// The button of `number` (1 to 4).
    CMyBitmapButton* NumberButton(int number) const { return m_buttons[static_cast<std::size_t>(number - 1)]; }
    CPictureStatic* Picture() const { return m_picture; }

    /// The decorative picture that a "WeaponBit" value selects: 934 to 938 for 2 to 6,
    /// 932 for any other value.
    static int DecorativePictureId(int weaponBit);

private:
    void OnNumberClicked(int number);
    void OnPictureClicked();
    void ShowDecorativePicture(int weaponBit);

    std::array<CMyBitmapButton*, 4> m_buttons{};
    CPictureStatic* m_picture = nullptr;
    QString m_number;
};

} // namespace keelmark::gui
