// Placeholder until the weapon type pictures are drawn: no type picture exists yet.
#include "art/ArtPainters.h"

namespace keelmark::art {

bool PaintTypePicture(QPainter&, const QRectF&, std::string_view, Face) { return false; }

} // namespace keelmark::art
