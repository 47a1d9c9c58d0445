#include "art/ArtStyle.h"
#include "art/WeaponPageArt.h"

#include <QPainter>
#include <QRectF>

namespace keelmark::art {

namespace {

struct EdgeLabel {
    std::string_view name;
    const char* word;
    bool vertical; ///< FORE and REAR run down the side edges
};

constexpr EdgeLabel kEdgeLabels[] = {
    {"EDGE_FORE_LEFT", "FORE", true},   {"EDGE_FORE_RIGHT", "FORE", true},
    {"EDGE_REAR_LEFT", "REAR", true},   {"EDGE_REAR_RIGHT", "REAR", true},
    {"EDGE_LEFT_REAR", "LEFT", false},  {"EDGE_LEFT_FORE", "LEFT", false},
    {"EDGE_RIGHT_REAR", "RIGHT", false}, {"EDGE_RIGHT_FORE", "RIGHT", false},
};

} // namespace

bool PaintEdgeLabelPicture(QPainter& painter, const QRectF& rect, std::string_view name)
{
    const EdgeLabel* label = nullptr;
    for (const EdgeLabel& candidate : kEdgeLabels) {
        if (candidate.name == name)
            label = &candidate;
    }
    if (!label)
        return false;
    const FaceColors& colors = ColorsFor(Face::Down);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.faceBottom);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    QRectF box = rect;
    if (label->vertical) {
        // Read from top to bottom, turned a quarter clockwise.
        painter.translate(rect.center());
        painter.rotate(90);
        box = QRectF(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width());
    }
    painter.setFont(PictureFont(qMin(box.height() * 0.72, 10.0)));
    painter.setPen(colors.ink);
    painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(label->word));
    painter.restore();
    return true;
}

} // namespace keelmark::art
