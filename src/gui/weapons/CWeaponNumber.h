// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CWeaponPickPage.h"

namespace keelmark::gui {

class CCountButtons;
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

    void SetNumber(const QString& number);
    const QString& Number() const;

    /// Marks the button whose number the number text's leading digits give.
    void RefreshSelection();

    /// The button of `number` (1 to 4).
    CMyBitmapButton* NumberButton(int number) const;
    CPictureStatic* Picture() const { return m_picture; }

    /// The decorative picture that a "WeaponBit" value selects: 934 to 938 for 2 to 6,
    /// 932 for any other value.
    static int DecorativePictureId(int weaponBit);

private:
    void OnPictureClicked();
    void ShowDecorativePicture(int weaponBit);

    CCountButtons* m_numbers = nullptr;
    CPictureStatic* m_picture = nullptr;
};

} // namespace keelmark::gui
