// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetChartStyle.h"

#include "spec/RaceTable.h"
#include "widgets/SpecText.h"

#include <QBrush>
#include <QHash>
#include <QLegendMarker>
#include <QPainter>
#include <QPen>

namespace keelmark::gui {

namespace {

/// By race index.
constexpr QRgb kRaceColors[kRaceCount] = {
    qRgb(120, 120, 120), qRgb(31, 119, 180),  qRgb(214, 39, 40),   qRgb(44, 160, 44),   qRgb(140, 86, 75),
    qRgb(23, 190, 207),  qRgb(255, 127, 14),  qRgb(148, 103, 189), qRgb(127, 127, 127), qRgb(50, 50, 50),
    qRgb(188, 189, 34),  qRgb(227, 119, 194), qRgb(120, 160, 220), qRgb(230, 160, 90),  qRgb(110, 200, 100),
    qRgb(240, 120, 120), qRgb(180, 150, 210), qRgb(190, 140, 120), qRgb(240, 160, 200), qRgb(100, 200, 210),
};

} // namespace

QColor RaceColor(const QString& race)
{
    // A known race takes its own entry. Any other name is hashed onto entries 1 to kRaceCount - 1,
    // so entry 0 is never used for it, and the same name always gets the same colour.
    const int index = RaceIndexOf(ToSpecBytes(race));
    if (index >= 0)
        return QColor(kRaceColors[index]);
    return QColor(kRaceColors[1 + qHash(race, 7) % (kRaceCount - 1)]);
}

bool RaceBefore(const QString& a, const QString& b)
{
    // Known races rank by their race index. Unknown races all share rank kRaceCount and so follow
    // every known one.
    const auto rank = [](const QString& race) {
        const int index = RaceIndexOf(ToSpecBytes(race));
        return index < 0 ? kRaceCount : index;
    };
    const int rankA = rank(a);
    const int rankB = rank(b);
    // Equal ranks, such as two unknown races, fall back to comparing the text.
    return rankA != rankB ? rankA < rankB : a < b;
}

QImage ShipMarkerImage(const QColor& color, qreal size)
{
    // Drawn at three times the marker size so the image stays sharp when scaled. For size 9 the
    // image is 27 px square.
    constexpr int kScale = 3;
    const int side = static_cast<int>(size) * kScale;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(150), kScale));
    painter.setBrush(color);
    // Inset by half the 3 px pen width so the outline stays inside the image.
    painter.drawEllipse(QRectF(kScale / 2.0, kScale / 2.0, side - kScale, side - kScale));
    return image;
}

void SetMarkerFaded(QLegendMarker* marker, bool faded, const QColor& labelColor)
{
    // The label, the fill and the outline all get the same alpha: 0.3 when faded, 1 otherwise.
    const qreal alpha = faded ? 0.3 : 1.0;
    QColor label = labelColor;
    label.setAlphaF(alpha);
    marker->setLabelBrush(label);
    QBrush brush = marker->brush();
    QColor color = brush.color();
    color.setAlphaF(alpha);
    brush.setColor(color);
    marker->setBrush(brush);
    QPen pen = marker->pen();
    QColor penColor = pen.color();
    penColor.setAlphaF(alpha);
    pen.setColor(penColor);
    marker->setPen(pen);
}

} // namespace keelmark::gui
