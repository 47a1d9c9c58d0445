// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/DialogUnits.h"

#include <QApplication>
#include <QFontMetricsF>

#include <cmath>

namespace keelmark::gui {

namespace {

// The fallback base units, kept when a font measures as zero.
constexpr double kClassicBaseWidth = 6.0;
constexpr int kClassicBaseHeight = 13;
// The pixel sizes DialogFont tries, from the largest down.
constexpr int kLargestPixelSize = 13;
constexpr int kSmallestPixelSize = 8;

} // namespace

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(kClassicBaseWidth, kClassicBaseHeight)
{
    const QFontMetricsF metrics(font);
    // The average over the 52 letters, as dialog templates measure their font.
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average letter width: the total advance of the 52 letters divided by 52.
    const double width = metrics.horizontalAdvance(letters) / letters.size();
    if (width > 0)
        m_baseWidth = width;
    if (metrics.height() > 0)
        m_baseHeight = static_cast<int>(std::ceil(metrics.height()));
}

QFont DialogUnits::DialogFont()
{
    QFont font = QApplication::font();
    // The first size whose measured units fit within the fallback 6 by 13 wins; when none fits,
    // the font stays at 8 pixels.
    for (int pixels = kLargestPixelSize; pixels >= kSmallestPixelSize; --pixels) {
        font.setPixelSize(pixels);
        const DialogUnits units(font);
        if (units.BaseWidth() <= kClassicBaseWidth && units.BaseHeight() <= kClassicBaseHeight)
            break;
    }
    return font;
}

DialogUnits DialogUnits::ForDialogFont()
{
    // Not measured: pages placed by these units keep the same pixel layout whatever the font.
    return DialogUnits(kClassicBaseWidth, kClassicBaseHeight);
}

int DialogUnits::X(int units) const
{
    // A quarter of the base width per unit, rounded: with width 6, 14 units give 21 pixels.
    return static_cast<int>(std::lround(units * m_baseWidth / 4.0));
}

int DialogUnits::Y(int units) const
{
    // An eighth of the base height, rounded to nearest: with height 13, 14 units give (182 + 4) /
    // 8 = 23.
    return (units * m_baseHeight + 4) / 8;
}

} // namespace keelmark::gui
