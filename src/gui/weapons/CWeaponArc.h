// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/WeaponCatalog.h"
#include "weapons/CArcPickPage.h"

#include <array>

class QLabel;

namespace keelmark::gui {

/// The arc page of the weapon edit dialog: 32 firing-arc buttons and, in the "Drone Arc"
/// box, three reload buttons. A direct-fire weapon takes a firing arc, a seeking weapon
/// (drone rack, ADD) a reload count, no weapon nothing; an arc the slot's type cannot
/// take is cleared when the page is refreshed. Every change of the arc code is posted to
/// the owner page as WM_WEAPON_ARC_CHANGED.
class CWeaponArc : public CArcPickPage {
    Q_OBJECT
public:
    enum ControlId { kDroneHint = 1339 };

    explicit CWeaponArc(QWidget* parent = nullptr);

    void SetWeaponType(const QString& type) { m_weaponType = type; }
    const QString& WeaponType() const { return m_weaponType; }

    /// Brings the buttons in line with the arc code and the weapon type, clearing (and
    /// reporting) an arc the type cannot take.
    void RefreshSelection() override;

    /// The reload button of reload `reload` (1 to 3).
    CMyBitmapButton* ReloadButton(int reload) const { return m_reloadButtons[static_cast<std::size_t>(reload - 1)]; }

private:
    void BuildDroneBox();
    void OnReloadClicked(int reload);

    std::array<CMyBitmapButton*, kReloadCount> m_reloadButtons{};
    QLabel* m_droneHint = nullptr;
    QString m_weaponType;
};

} // namespace keelmark::gui
