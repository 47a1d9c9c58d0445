// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace keelmark::gui {

/// The colours that mark the sorts of hard point on the General page's counters and the
/// Weapons page's slots.
struct HardpointColors {
    static QColor Heavy() { return {255, 199, 255}; }    ///< heavy weapon slots 1 to 10
    static QColor Weapon() { return {255, 255, 170}; }   ///< weapon slots 11 to 25
    static QColor Special() { return {142, 255, 255}; }  ///< special slots
};

} // namespace keelmark::gui
