#pragma once

#include "rules/WeaponCatalog.h"
#include "weapons/CWeaponPickPage.h"

#include <array>

class QAbstractButton;

namespace keelmark::gui {

/// The type page of the weapon edit dialog: the 38 ship weapon types as picture buttons
/// in two groups that share one place, direct-fire and seeking, one of them shown at a
/// time. A type click stores its code and posts WM_WEAPON_TYPE_CHANGED when the code
/// changes (letter case aside).
class CWeaponType : public CWeaponPickPage {
    Q_OBJECT
public:
    enum ControlId { kDirectFireRadio = 1515, kSeekingRadio = 1516 };
    enum Group { kDirectFire = 0, kSeeking = 1 };

    explicit CWeaponType(QWidget* parent = nullptr);

    void SetTypeCode(const QString& code) { m_typeCode = code; }
    const QString& TypeCode() const { return m_typeCode; }
    /// The row (1 to 38) of the type code, 0 when no row matches: the description shown.
    int DescriptionIndex() const { return m_descriptionIndex; }
    int GroupChoice() const { return m_group; }

    /// Marks the button of the type code, sets the description index and shows the
    /// group of the marked type (the direct-fire group when none is marked).
    void RefreshSelection();

    /// The button of row `row` (1 to 38).
    CMyBitmapButton* TypeButton(int row) const { return m_buttons[static_cast<std::size_t>(row - 1)]; }

private:
    void BuildTypeButtons();
    void BuildGroupChoice();
    void OnTypeClicked(int row);
    void ShowGroup(Group group);

    std::array<CMyBitmapButton*, kShipWeaponTypeCount> m_buttons{};
    QAbstractButton* m_directFire = nullptr;
    QAbstractButton* m_seeking = nullptr;
    QString m_typeCode;
    int m_descriptionIndex = 0;
    Group m_group = kDirectFire;
};

} // namespace keelmark::gui
