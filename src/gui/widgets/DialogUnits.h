// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace keelmark::gui {

/// Converts dialog units to pixels from a dialog font: x × average character width / 4,
/// y × character height / 8, the way dialog templates are laid out.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(double baseWidth, int baseHeight)
        : m_baseWidth(baseWidth)
        , m_baseHeight(baseHeight)
    {
    }

    /// The dialog font of the editor's forms: the application font, sized so that its
    /// base units stay within the classic 6 × 13 pixels, so a 480 × 326 form fits the
    /// fixed main frame whatever the desktop's default font size is.
    static QFont DialogFont();
    /// The units of the editor's forms: the classic 6 × 13 base units (1.5 × 1.625
    /// pixels per unit), which DialogFont() fits into, so that the forms keep the
    /// proportions they were laid out for.
    static DialogUnits ForDialogFont();

    int X(int units) const;
    int Y(int units) const;
    QPoint Point(int x, int y) const { return {X(x), Y(y)}; }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }
    QRect Rect(int x, int y, int width, int height) const
    {
        return {Point(x, y), Size(width, height)};
    }

    double BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }

private:
    double m_baseWidth;
    int m_baseHeight;
};

} // namespace keelmark::gui
