// Placeholder until the race emblems are drawn: no race picture exists yet.
#include "art/ArtPainters.h"

namespace keelmark::art {

bool PaintRacePicture(QPainter&, const QRectF&, std::string_view, Face) { return false; }

} // namespace keelmark::art
