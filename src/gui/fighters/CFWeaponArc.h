// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/CArcPickPage.h"

namespace keelmark::gui {

/// The arc page of the fighter weapon edit dialog: 29 firing-arc buttons, always enabled,
/// the button of the slot's arc marked (letter case aside). Fighter weapons, drones
/// included, all take firing arcs, so the page never clears an arc: one that no button
/// offers ("KFX") stays in the slot, unmarked.
class CFWeaponArc : public CArcPickPage {
    Q_OBJECT
public:
    explicit CFWeaponArc(QWidget* parent = nullptr);

    void RefreshSelection() override;
};

} // namespace keelmark::gui
