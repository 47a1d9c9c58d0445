// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPainterPath>

#include <string_view>

class QPainter;

namespace keelmark::art {

/// The hull shapes of the ships drawn from code, seen from above.
enum class HullStyle {
    Cruiser,   // a keel through a wide flat ring, with an engine block astern
    Frigate,   // a round ring on a short keel, fins beside its engine block
    Warship,   // an anvil prow on a thick neck, stub engines splayed astern
    Escort,    // a narrower anvil ship
    Warbird,   // a manta: one smooth wing of a body with a slender tail
    Turtle,    // a broad round hull with side pods
    Ranger,    // a round hull with three forward prongs
    Catamaran, // two hulls joined by a wing
    Dart,      // a long dart with angular boosters at its wing tips
    Arrowhead, // a shield-shaped hull with claws raking back from its flanks
    Raider,    // a slim hull with swept wings, engines at their tips
    LightRaider, // a raider with shorter wings and a wider bow
    Station,   // a six-sided base
    Monster,   // an irregular living thing
    Fighter,   // a small single-seat craft
};

/// The hull style that suits an interface name, from its race prefix and class.
HullStyle HullStyleForInterface(std::string_view interfaceName);

/// The outline of a hull, nose up, inside the square -50..50 on both axes.
QPainterPath HullOutline(HullStyle style);

/// Paints a hull with shading and panel lines in the square -50..50, nose up, in the
/// painter's current coordinates.
void PaintHull(QPainter& painter, HullStyle style, const QColor& base);

/// The hull colour of the race an interface name belongs to.
QColor HullColourForInterface(std::string_view interfaceName);

} // namespace keelmark::art
