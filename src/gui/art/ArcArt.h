// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "art/ArtPainters.h"

#include <string_view>
#include <vector>

class QPainter;
class QRectF;

namespace keelmark::art {

/// The 32 firing arc codes that PaintArcPicture draws, in the order of the arc page's
/// buttons.
std::vector<std::string_view> ArcCodes();

/// Paints the picture "ARC_" + `code` (upper case): the arc's sectors around a small ship
/// that faces right with port up. False for a code that is not an arc.
bool PaintArcPicture(QPainter& painter, const QRectF& rect, std::string_view code, Face face);

/// Paints the drone reload picture "ARC_DRONE_" + `reload` (1 to 3): the digit with the
/// word Reload or Reloads. False for another reload count.
bool PaintDroneReloadPicture(QPainter& painter, const QRectF& rect, int reload, Face face);

} // namespace keelmark::art
