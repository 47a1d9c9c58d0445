// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

namespace keelmark::gui {

class CMyBitmapButton;
class CWeaponPickPage;

/// The four picture buttons "NUMBER_1" to "NUMBER_4" that choose a count "1" to "4" for
/// one value of a hard point: the number of weapons, or a fighter slot's shots. A click
/// stores its count and, when that differs from the text held (letter case aside), posts
/// the buttons' message to the owner page of their page; then it marks its button. A
/// refresh marks the button that the text's leading digits give, none for an empty text
/// or one outside 1 to 4.
class CCountButtons : public QObject {
    Q_OBJECT
public:
    /// Adds the buttons `ids` (for 1 to 4) to `page`, top to bottom from `topLeft` (dialog
    /// units) `pitch` units apart, each named `namePrefix` + its count for screen readers.
    CCountButtons(CWeaponPickPage& page, const std::array<int, 4>& ids, QPoint topLeft, int pitch,
                  int message, const QString& namePrefix);

    void SetText(const QString& text) { m_text = text; }
    const QString& Text() const { return m_text; }

    /// Marks the button of the text's count.
    void RefreshSelection();
    /// Enables or disables all four; a disabled button paints its "X" picture.
    void SetEnabled(bool enabled);

    /// The button of `count` (1 to 4).
    CMyBitmapButton* Button(int count) const { return m_buttons[static_cast<std::size_t>(count - 1)]; }

private:
    void OnClicked(int count);

    CWeaponPickPage& m_page;
    std::array<CMyBitmapButton*, 4> m_buttons{};
    int m_message;
    QString m_text;
};

} // namespace keelmark::gui
