#pragma once

#include <QColor>
#include <QPainterPath>

#include <string_view>

class QPainter;

namespace keelmark::art {

/// The hull shapes of the ships drawn from code, seen from above.
enum class HullStyle {
    Cruiser,   // saucer, secondary hull and two nacelles
    Frigate,   // saucer and nacelles only
    Warship,   // command pod on a boom ahead of a wide wing
    Escort,    // a smaller boom-and-wing ship
    Warbird,   // wide swept wings
    Turtle,    // a broad round hull with side pods
    Ranger,    // a round hull with three forward prongs
    Catamaran, // two hulls joined by a wing
    Dart,      // a long dart with side pods
    Arrowhead, // an arrowhead with a heavy engine block
    Raider,    // a slim hull with engines on outriggers
    LightRaider, // a shorter raider with its engines close in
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
