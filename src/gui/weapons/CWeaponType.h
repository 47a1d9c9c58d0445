// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/WeaponCatalog.h"
#include "weapons/CTypePickPage.h"

class QAbstractButton;

namespace keelmark::gui {

/// The type page of the weapon edit dialog: the 38 ship weapon types as picture buttons
/// in two groups that share one place, direct-fire and seeking, one of them shown at a
/// time. A type click stores its code and posts WM_WEAPON_TYPE_CHANGED when the code
/// changes (letter case aside).
class CWeaponType : public CTypePickPage {
    Q_OBJECT
public:
    enum ControlId { kDirectFireRadio = 1515, kSeekingRadio = 1516 };
    enum Group { kDirectFire = 0, kSeeking = 1 };

    explicit CWeaponType(QWidget* parent = nullptr);

    int GroupChoice() const { return m_group; }

protected:
    int FindRow(std::string_view code) const override;
    std::string_view RowCode(int row) const override;
    /// Shows the group of the marked type (the direct-fire group when none is marked).
    void SelectionRefreshed() override;

private:
    void BuildTypeButtons();
    void BuildGroupChoice();
    void ShowGroup(Group group);

    QAbstractButton* m_directFire = nullptr;
    QAbstractButton* m_seeking = nullptr;
    Group m_group = kDirectFire;
};

} // namespace keelmark::gui
