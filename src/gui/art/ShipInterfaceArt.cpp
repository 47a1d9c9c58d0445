// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ShipInterfaceArt.h"

#include "art/ArtStyle.h"
#include "art/ShipInterfaceHulls.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace keelmark::art {
namespace {

// The hull square -50..50 maps onto the picture with this margin around it.
constexpr double kMargin = 10.0;
// Ships have 25 hard points, matching HardpointCodes. Slots 0..9 (labels 1..10) take the heavy
// colour and the rest the weapon colour, while a fighter places only its first five.
constexpr int kSlotCount = 25;
constexpr int kHeavySlots = 10;
constexpr int kFighterSlots = 5;

const QColor kHeavyColour(255, 199, 255);
const QColor kWeaponColour(255, 255, 170);
const QColor kSpecialColour(142, 255, 255);

// Hashes the name byte by byte into a seed, so the same interface name always gives the same star
// field.
quint32 NameSeed(std::string_view name)
{
    quint32 seed = 2166136261u;
    for (char c : name)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    return seed;
}

// The seed is taken by value, so each star step below advances a local copy and leaves the
// caller's seed untouched.
void PaintBackdrop(QPainter& p, const QSizeF& size, quint32 seed)
{
    QRadialGradient space(QPointF(size.width() * 0.5, size.height() * 0.45), size.width() * 0.75);
    space.setColorAt(0, QColor(0x12, 0x1c, 0x30));
    space.setColorAt(1, QColor(0x02, 0x04, 0x0a));
    p.fillRect(QRectF(QPointF(0, 0), size), space);
    p.setPen(QPen(QColor(0x30, 0x60, 0x90, 70), 0.6));
    for (double x = 20; x < size.width(); x += 20)
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    for (double y = 20; y < size.height(); y += 20)
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Each coordinate drops the low eight bits, reduces to 0..999 and scales to the picture.
        // Brightness runs 120..239, with blue 30 higher (capped at 255) for a cool tint.
        const double x = (seed >> 8) % 1000 / 1000.0 * size.width();
        seed = seed * 1664525u + 1013904223u;
        const double y = (seed >> 8) % 1000 / 1000.0 * size.height();
        const int bright = 120 + static_cast<int>((seed >> 4) % 120);
        p.setBrush(QColor(bright, bright, std::min(255, bright + 30)));
        p.drawEllipse(QPointF(x, y), 0.6, 0.6);
    }
}

// Hard-point places: `count` points well inside the hull, spread as far apart as they can
// be (each next one the point farthest from those taken), numbered front to back.
std::vector<QPointF> HardpointPlaces(HullStyle style, std::size_t count)
{
    // Samples every whole-unit point of -48..48 and keeps those whose four neighbours 3 units away
    // are also inside, so a marker never sits on the hull edge.
    const QPainterPath hull = HullOutline(style);
    std::vector<QPointF> inside;
    const double step = 1.0;
    const double clearance = 3.0;
    for (double y = -48; y <= 48; y += step)
        for (double x = -48; x <= 48; x += step) {
            const QPointF at(x, y);
            if (hull.contains(at) && hull.contains(at + QPointF(clearance, 0))
                && hull.contains(at - QPointF(clearance, 0)) && hull.contains(at + QPointF(0, clearance))
                && hull.contains(at - QPointF(0, clearance)))
                inside.push_back(at);
        }
    // A hull with no such point yields `count` copies of the centre.
    if (inside.empty())
        return std::vector<QPointF>(count, QPointF(0, 0));
    // Starts from the first inside point in scan order (topmost, then leftmost). For each
    // candidate it keeps the squared distance to its nearest taken place, updated only against the
    // newest place, and takes the largest. A taken point drops to distance zero and loses to any
    // farther untaken point.
    std::vector<QPointF> places{inside.front()};
    std::vector<double> nearest(inside.size(), 1e9);
    while (places.size() < count) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const QPointF d = inside[i] - places.back();
            nearest[i] = std::min(nearest[i], d.x() * d.x() + d.y() * d.y());
            if (nearest[i] > nearest[best])
                best = i;
        }
        places.push_back(inside[best]);
    }
    // Sorts into bands 6 units tall, top to bottom, then left to right, so numbers run front to
    // back. For example, y = -5 and y = -1 both fall in band -1 and are ordered by x.
    std::sort(places.begin(), places.end(), [](const QPointF& a, const QPointF& b) {
        const int rowA = static_cast<int>(std::floor(a.y() / 6.0));
        const int rowB = static_cast<int>(std::floor(b.y() / 6.0));
        return rowA != rowB ? rowA < rowB : a.x() < b.x();
    });
    return places;
}

// Code 2 always takes the special colour. Otherwise the slot decides, so slot 12 (label 13) takes
// the weapon colour.
QColor SlotColour(int slot, int code)
{
    if (code == 2)
        return kSpecialColour;
    return slot < kHeavySlots ? kHeavyColour : kWeaponColour;
}

void PaintHardpoints(QPainter& p, HullStyle style, const std::optional<HardpointCodes>& codes, double scale)
{
    // Places come back in hull units and are multiplied by `scale` here, because the painter is
    // translated but not scaled, which keeps marker radius and label size in pixels.
    const std::vector<QPointF> places =
        HardpointPlaces(style, style == HullStyle::Fighter ? kFighterSlots : kSlotCount);
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setBold(true);
    font.setPixelSize(6);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Without codes every slot counts as a weapon slot. Codes other than 1 or 2, and slots
        // past the computed places (5..24 on a fighter), are skipped.
        const int code = codes ? (*codes)[static_cast<std::size_t>(slot)] : 1;
        if ((code != 1 && code != 2) || static_cast<std::size_t>(slot) >= places.size())
            continue;
        const QPointF at = places[static_cast<std::size_t>(slot)] * scale;
        const double radius = 4.8;
        p.setPen(QPen(QColor(0x10, 0x10, 0x18), 1.0));
        p.setBrush(SlotColour(slot, code));
        p.drawEllipse(at, radius, radius);
        const QString label = QString::number(slot + 1);
        // Centres the label on its tight ink box rather than its line box, so the digits sit in
        // the middle of the circle. Drawing it as a path fills it black with no outline.
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(label);
        QPainterPath text;
        text.addText(at - ink.center(), font, label);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(text);
    }
}

void PaintCaption(QPainter& p, const QSizeF& size, const QString& caption)
{
    p.setFont(PictureFont(9, false));
    p.setPen(QColor(0x9c, 0xc8, 0xf0));
    p.drawText(QRectF(4, size.height() - 13, size.width() - 8, 12), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

QImage NewPicture()
{
    // Filling with black gives the picture a known colour under whatever is painted.
    QImage image(kShipInterfaceSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

QImage RenderShipInterface(std::string_view interfaceName, ShipInterfaceView view,
                           const std::optional<HardpointCodes>& codes)
{
    QImage image = NewPicture();
    const QSizeF size(kShipInterfaceSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintBackdrop(p, size, NameSeed(interfaceName));

    const HullStyle style = HullStyleForInterface(interfaceName);
    // Fits the 100-unit hull square into the shorter side less both margins: at 160 by 160, (160 -
    // 20) / 100 = 1.4 pixels per unit.
    const double scale = (std::min(size.width(), size.height()) - 2 * kMargin) / 100.0;
    p.save();
    // Centres the hull 3 pixels above the middle to leave room for the caption. The inner
    // save/restore undoes only the scale, so hard points share this centre unscaled.
    p.translate(size.width() / 2, size.height() / 2 - 3);
    p.save();
    p.scale(scale, scale);
    PaintHull(p, style, HullColourForInterface(interfaceName));
    p.restore();
    if (view == ShipInterfaceView::Alternate) {
        // A fighter carries five weapon slots, not a ship's 25.
        std::optional<HardpointCodes> marked = codes;
        // A fighter without codes gets slots 1..5 set to 1 and the rest 0, while a ship without
        // codes has all 25 marked by PaintHardpoints.
        if (!marked && style == HullStyle::Fighter) {
            marked = HardpointCodes{};
            std::fill_n(marked->begin(), kFighterSlots, 1);
        }
        PaintHardpoints(p, style, marked, scale);
    }
    p.restore();
    // The name is read as Latin-1 with its explicit size, so it need not end in a null.
    PaintCaption(p, size, QString::fromLatin1(interfaceName.data(), static_cast<qsizetype>(interfaceName.size())));
    return image;
}

QImage RenderMissingInterface()
{
    QImage image = NewPicture();
    const QSizeF size(kShipInterfaceSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A fixed seed makes every missing-interface picture identical.
    PaintBackdrop(p, size, NameSeed("UINA"));
    p.save();
    p.translate(size.width() / 2, size.height() / 2 - 6);
    p.scale(1.1, 1.1);
    p.setPen(QPen(QColor(0x60, 0x80, 0xa0), 1.2, Qt::DashLine));
    p.setBrush(QColor(0x20, 0x30, 0x44, 160));
    p.drawPath(HullOutline(HullStyle::Cruiser));
    p.restore();
    p.setFont(PictureFont(13));
    p.setPen(QColor(0xe0, 0xe8, 0xf0));
    p.drawText(QRectF(0, size.height() - 34, size.width(), 18), Qt::AlignCenter,
               QCoreApplication::translate("Pictures", "No Interface"));
    return image;
}

QByteArray EncodeBmp24(const QImage& source)
{
    // RGB888 stores red, green, blue per pixel, and the row loop writes them reversed as the
    // bitmap expects.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int width = image.width();
    const int height = image.height();
    // Rows pad to a multiple of four bytes: 160 pixels give 480 bytes with no padding, while 5
    // pixels give 15, rounded up to 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 pixelBytes = static_cast<quint32>(rowBytes) * static_cast<quint32>(height);
    // A 14-byte file header and a 40-byte info header come first, so at 160 by 160 the file is 54
    // + 76800 = 76854 bytes.
    const quint32 fileSize = 14 + 40 + pixelBytes;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(fileSize));
    // Every field is little-endian, low byte first.
    const auto put16 = [&](quint16 v) { bytes.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) { put16(quint16(v & 0xffff)); put16(quint16(v >> 16)); };
    bytes.append("BM", 2);
    put32(fileSize);
    put32(0);
    put32(14 + 40);
    put32(40);
    put32(static_cast<quint32>(width));
    // A positive height means rows are stored bottom-up, which the pixel loop follows.
    put32(static_cast<quint32>(height));
    put16(1);
    put16(24);
    put32(0); // no compression
    put32(pixelBytes);
    put32(2835); // 72 dpi
    put32(2835);
    // Zero palette colours used and zero important colours, as a 24-bit image has no palette.
    put32(0);
    put32(0);
    // Rows bottom-up, each pixel blue, green, red, padded to four bytes.
    for (int y = height - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            bytes.append(char(row[x * 3 + 2])).append(char(row[x * 3 + 1])).append(char(row[x * 3]));
        for (int pad = width * 3; pad < rowBytes; ++pad)
            bytes.append('\0');
    }
    return bytes;
}

} // namespace keelmark::art
