// Placeholder until the decorative pictures are drawn: none exists yet.
#include "art/ArtPainters.h"

namespace keelmark::art {

bool PaintDecorativePicture(QPainter&, const QRectF&, int) { return false; }

} // namespace keelmark::art
