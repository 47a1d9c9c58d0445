// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

class QPainter;
class QRectF;

namespace keelmark::art {

/// The face of a picture: the "U", "D" and "X" pictures of a picture family.
enum class Face { Up, Down, Disabled };

/// Painters of the picture families that are drawn from code. Each one paints the
/// picture `baseName` (a picture base name in upper case without its face suffix, for
/// example "RACEFED", "RACEPIRATE", "TYPE_PHAS1") filling `rect` in logical pixels; the
/// painter's device carries the device pixel ratio. Each returns false, painting
/// nothing, when it has no such picture or no such face of it.
bool PaintRacePicture(QPainter& painter, const QRectF& rect, std::string_view baseName, Face face);
bool PaintTypePicture(QPainter& painter, const QRectF& rect, std::string_view baseName, Face face);

/// The decorative pictures of the number page, by resource id (932 and 934 to 938),
/// 334 x 292 logical pixels.
bool PaintDecorativePicture(QPainter& painter, const QRectF& rect, int resourceId);

} // namespace keelmark::art
