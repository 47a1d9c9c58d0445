// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "art/ArtPainters.h"

#include <array>
#include <string_view>

class QPainter;
class QRectF;

namespace keelmark::art {

/// Paints "NUMBER_" + `number` (1 to 4): the digit over as many weapon mounts. False
/// for another number.
bool PaintNumberPicture(QPainter& painter, const QRectF& rect, int number, Face face);

/// Paints the hard-point switches "WEAPON_UI_ENABLE" (`show` true: a ship with its
/// coloured hard points) and "WEAPON_UI_DISABLE" (the bare ship).
void PaintHardpointSwitchPicture(QPainter& painter, const QRectF& rect, bool show, Face face);

/// The picture names of the arc page's eight edge labels: "EDGE_" + the word (FORE,
/// REAR, LEFT, RIGHT) + "_" + the edge whose end it stands at, e.g. "EDGE_FORE_LEFT" is
/// the word FORE at the top of the right-hand edge, next to the LEFT edge.
extern const std::array<std::string_view, 8> kEdgeLabelNames;

/// Paints the edge label `name`, one of kEdgeLabelNames. In a rectangle taller than wide
/// the word runs down it (FORE and REAR stand along the side edges).
bool PaintEdgeLabelPicture(QPainter& painter, const QRectF& rect, std::string_view name);

} // namespace keelmark::art
