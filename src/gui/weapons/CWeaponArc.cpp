// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CWeaponArc.h"

#include "rules/WeaponSlotRules.h"
#include "util/AsciiCase.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"

#include <QGroupBox>
#include <QLabel>

namespace keelmark::gui {

namespace {

// The "Arc Select" box, and the "Drone Arc" box below it, in dialog units.
constexpr QRect kArcBox(4, 3, 287, 153);
// The drone box starts at 158, just under the arc box ending at 3 + 153 = 156, and its 38 units
// reach 196 inside the page's 198.
constexpr int kDroneBoxTop = 158;
constexpr int kDroneBoxHeight = 38;
constexpr int kReloadPitch = 94;

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Codes and ids are copied in the order of kShipArcs, so arc index i on this page is entry i of
// that table.
std::vector<CArcPickPage::ArcButtonInfo> ShipArcButtons()
{
    std::vector<CArcPickPage::ArcButtonInfo> arcs;
    for (const WeaponArc& arc : kShipArcs)
        arcs.push_back({arc.code, arc.controlId});
    return arcs;
}

} // namespace

CWeaponArc::CWeaponArc(QWidget* parent)
    : CArcPickPage(QSize(295, 198), kArcBox, ShipArcButtons(), kShipArcLayout, parent)
{
    // The drone box must exist before RefreshSelection, which sets the reload buttons and the
    // drone hint.
    BuildDroneBox();
    RefreshSelection();
}

void CWeaponArc::BuildDroneBox()
{
    const int left = kArcBox.x();
    const int width = kArcBox.width();
    auto* box = new QGroupBox(tr("Drone Arc"), this);
    box->setGeometry(Units().Rect(left, kDroneBoxTop, width, kDroneBoxHeight));
    const int reloadWidth = 80;
    // The row spans two pitches plus one button, 188 + 80 = 268 units, centred in the 287-unit
    // box: 4 + (287 − 268) / 2 = 13, so the first reload stands at x 13.
    const int first = left + (width - 2 * kReloadPitch - reloadWidth) / 2;
    for (int reload = 1; reload <= kReloadCount; ++reload) {
        const WeaponArc& info = kReloads[static_cast<std::size_t>(reload - 1)];
        CMyBitmapButton* button =
            AddPictureButton(info.controlId, Latin1(info.caption), first + (reload - 1) * kReloadPitch,
                             kDroneBoxTop + 9, tr("Reload %1").arg(reload));
        connect(button, &QAbstractButton::clicked, this, [this, reload] { OnReloadClicked(reload); });
        m_reloadButtons[static_cast<std::size_t>(reload - 1)] = button;
    }
    // The hint fills the same strip as the reload buttons; RefreshSelection shows one or the
    // other.
    m_droneHint = new QLabel(tr("Select Drone Type Weapon to use Drone Arc"), this);
    m_droneHint->setAlignment(Qt::AlignCenter);
    m_droneHint->setGeometry(Units().Rect(left + 8, kDroneBoxTop + 16, width - 16, 12));
    SetControlId(m_droneHint, kDroneHint);
}

void CWeaponArc::OnReloadClicked(int reload)
{
    // A reload's code is stored as the arc code, so a reload and a firing arc replace each other
    // in the slot.
    const std::string_view code = kReloads[static_cast<std::size_t>(reload - 1)].code;
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(ArcCode()), code)) {
        SetArcCode(Latin1(code));
        PostToOwner(WM_WEAPON_ARC_CHANGED);
    }
    RefreshSelection();
}

void CWeaponArc::RefreshSelection()
{
    // The kind of buttons, the arc to mark and the reload to mark all come from the weapon type
    // and the arc code together.
    const ArcSelection selection = SelectShipArc(ToSpecBytes(m_weaponType), ToSpecBytes(ArcCode()));
    // Arc buttons are enabled only for a direct-fire type and reloads shown only for a seeking
    // type; any other kind disables the arcs, hides the reloads and shows the hint.
    const bool arcsEnabled = selection.buttons == ArcButtons::DirectFire;
    const bool seeking = selection.buttons == ArcButtons::Seeking;
    MarkArc(selection.arcIndex);
    for (int index = 0; index < ArcCount(); ++index) {
        // Enable is called only on buttons whose flag differs, leaving those already right
        // untouched.
        if (ArcButton(index)->EnabledFlag() != arcsEnabled)
            ArcButton(index)->Enable(arcsEnabled);
    }
    for (int reload = 1; reload <= kReloadCount; ++reload) {
        // `reloadIndex` counts from 0 and `reload` from 1, so reload 1 is marked by index 0; any
        // other index marks none.
        ReloadButton(reload)->SetSelected(reload - 1 == selection.reloadIndex);
        ReloadButton(reload)->setVisible(seeking);
    }
    m_droneHint->setVisible(!seeking);
    // An arc the type does not take is shown unmarked and kept: showing a slot changes
    // nothing. The owner page drops it when the user chooses a type or an arc.
}

} // namespace keelmark::gui
