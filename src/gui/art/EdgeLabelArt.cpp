// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ArtStyle.h"
#include "art/WeaponPageArt.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace keelmark::art {

// The eight names the painter accepts; PictureLibrary registers one plain-named picture for each,
// and gives the two FORE and two REAR names a tall size.
const std::array<std::string_view, 8> kEdgeLabelNames{
    "EDGE_FORE_LEFT", "EDGE_FORE_RIGHT", "EDGE_REAR_LEFT",  "EDGE_REAR_RIGHT",
    "EDGE_LEFT_REAR", "EDGE_LEFT_FORE",  "EDGE_RIGHT_REAR", "EDGE_RIGHT_FORE"};

namespace {

/// The word a label shows, in the user's language.
QString EdgeWord(std::string_view word)
{
    static constexpr std::pair<std::string_view, const char*> kWords[] = {
        {"FORE", QT_TRANSLATE_NOOP("Pictures", "FORE")},
        {"REAR", QT_TRANSLATE_NOOP("Pictures", "REAR")},
        {"LEFT", QT_TRANSLATE_NOOP("Pictures", "LEFT")},
        {"RIGHT", QT_TRANSLATE_NOOP("Pictures", "RIGHT")},
    };
    for (const auto& [name, text] : kWords) {
        if (name == word)
            return QCoreApplication::translate("Pictures", text);
    }
    // A word missing from the table comes back untranslated, as its Latin-1 characters.
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

} // namespace

bool PaintEdgeLabelPicture(QPainter& painter, const QRectF& rect, std::string_view name)
{
    // Any name outside the list returns false with nothing drawn. Each listed name has a second
    // underscore, so for EDGE_LEFT_REAR find gives 9 and substr(5, 4) gives "LEFT".
    if (std::find(kEdgeLabelNames.begin(), kEdgeLabelNames.end(), name) == kEdgeLabelNames.end())
        return false;
    // The word between "EDGE_" and the next underscore.
    const std::string_view word = name.substr(5, name.find('_', 5) - 5);
    const FaceColors& colors = ColorsFor(Face::Down);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.faceBottom);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    QRectF box = rect;
    if (rect.height() > rect.width()) {
        // Read from top to bottom, turned a quarter clockwise.
        painter.translate(rect.center());
        painter.rotate(90);
        // The box is swapped round the origin, which the translate has put at the rect's centre,
        // so the text runs along the long side. For a 16 by 46 label this gives (-23, -8, 46, 16).
        box = QRectF(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width());
    }
    // Text height is 72 percent of the box's short side, capped at 10. A 16-pixel label gives
    // 11.52, so the cap applies.
    painter.setFont(PictureFont(qMin(box.height() * 0.72, 10.0)));
    painter.setPen(colors.ink);
    painter.drawText(box, Qt::AlignCenter, EdgeWord(word));
    painter.restore();
    return true;
}

} // namespace keelmark::art
