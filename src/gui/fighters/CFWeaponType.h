// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CTypePickPage.h"

namespace keelmark::gui {

/// The type page of the fighter weapon edit dialog: the 12 fighter weapon types as
/// picture buttons in three columns of four. A type click stores its code and posts
/// WM_WEAPON_TYPE_CHANGED when the code changes (letter case aside).
class CFWeaponType : public CTypePickPage {
    Q_OBJECT
public:
    explicit CFWeaponType(QWidget* parent = nullptr);

protected:
    int FindRow(std::string_view code) const override;
    std::string_view RowCode(int row) const override;
};

} // namespace keelmark::gui
