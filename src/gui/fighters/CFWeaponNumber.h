// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CWeaponPickPage.h"

namespace keelmark::gui {

class CCountButtons;

/// The "Num / Shots" page of the fighter weapon edit dialog: four buttons for the number
/// of weapons ("1" to "4") and four for the shots. A number click posts
/// WM_WEAPON_NUMBER_CHANGED, a shots click WM_WEAPON_SHOTS_CHANGED, each when its value
/// changes. The shots buttons are disabled (and paint their "X" pictures) while the
/// slot's type has no shots; the number buttons never are.
class CFWeaponNumber : public CWeaponPickPage {
    Q_OBJECT
public:
    explicit CFWeaponNumber(QWidget* parent = nullptr);

    void SetNumber(const QString& number);
    const QString& Number() const;
    void SetShots(const QString& shots);
    const QString& Shots() const;

    /// Marks the number and shots buttons of the two texts' leading digits.
    void RefreshSelection();
    /// Enables or disables the four shots buttons.
    void SetShotsEnabled(bool enabled);

    /// The number button and the shots button of `count` (1 to 4).
    CMyBitmapButton* NumberButton(int count) const;
    CMyBitmapButton* ShotsButton(int count) const;

private:
    CCountButtons* m_numbers = nullptr;
    CCountButtons* m_shots = nullptr;
};

} // namespace keelmark::gui
