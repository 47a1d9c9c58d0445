// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fighters/CFWeaponArc.h"

#include "rules/WeaponCatalog.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/SpecText.h"

namespace keelmark::gui {

namespace {

// Builds the arc page's buttons in kFighterArcs order, each pairing its arc code with its control
// id.
std::vector<CArcPickPage::ArcButtonInfo> FighterArcButtons()
{
    std::vector<CArcPickPage::ArcButtonInfo> arcs;
    for (const FighterArc& arc : kFighterArcs)
        arcs.push_back({arc.code, arc.controlId});
    return arcs;
}

} // namespace

CFWeaponArc::CFWeaponArc(QWidget* parent)
    : CArcPickPage(QSize(250, 198), QRect(4, 3, 242, 192), FighterArcButtons(), kFighterArcLayout, parent)
{
    RefreshSelection();
}

// Re-enables any disabled arc button, so every arc stays clickable, then marks the button FindArc
// matches to the slot's arc code.
void CFWeaponArc::RefreshSelection()
{
    for (int index = 0; index < ArcCount(); ++index) {
        if (!ArcButton(index)->EnabledFlag())
            ArcButton(index)->Enable(true);
    }
    MarkArc(FindArc(ToSpecBytes(ArcCode())));
}

} // namespace keelmark::gui
