#pragma once

#include "rules/WeaponCatalog.h"
#include "weapons/CWeaponPickPage.h"

#include <array>

class QGroupBox;
class QLabel;

namespace keelmark::gui {

/// The arc page of the weapon edit dialog: 32 firing-arc buttons and, in the "Drone Arc"
/// box, three reload buttons. A direct-fire weapon takes a firing arc, a seeking weapon
/// (drone rack, ADD) a reload count, no weapon nothing; an arc the slot's type cannot
/// take is cleared when the page is refreshed. Every change of the arc code is posted to
/// the owner page as WM_WEAPON_ARC_CHANGED.
class CWeaponArc : public CWeaponPickPage {
    Q_OBJECT
public:
    enum ControlId { kDroneHint = 1339 };

    explicit CWeaponArc(QWidget* parent = nullptr);

    void SetArcCode(const QString& code) { m_arcCode = code; }
    const QString& ArcCode() const { return m_arcCode; }
    void SetWeaponType(const QString& type) { m_weaponType = type; }
    const QString& WeaponType() const { return m_weaponType; }

    /// Brings the buttons in line with the arc code and the weapon type, clearing (and
    /// reporting) an arc the type cannot take.
    void RefreshSelection();

    /// The firing arc button of index `index` in kShipArcs.
    CMyBitmapButton* ArcButton(int index) const { return m_arcButtons[static_cast<std::size_t>(index)]; }
    /// The reload button of reload `reload` (1 to 3).
    CMyBitmapButton* ReloadButton(int reload) const { return m_reloadButtons[static_cast<std::size_t>(reload - 1)]; }

private:
    void BuildArcButtons();
    void BuildEdgeLabels(QGroupBox& box);
    void BuildDroneBox();
    void OnArcClicked(int index);
    void OnReloadClicked(int reload);
    void MarkArc(int index);
    void ClearArc();

    std::array<CMyBitmapButton*, kShipArcCount> m_arcButtons{};
    std::array<CMyBitmapButton*, kReloadCount> m_reloadButtons{};
    QLabel* m_droneHint = nullptr;
    QString m_arcCode;
    QString m_weaponType;
};

} // namespace keelmark::gui
