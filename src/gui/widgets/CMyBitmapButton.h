// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QString>

#include <array>

namespace keelmark::gui {

/// A push button that paints one of up to four named pictures and keeps a toggle state
/// that only its owner sets: the "down" picture while selected, the "X" picture while
/// disabled (when it has one), the "U" picture otherwise. Pressing it with the mouse
/// changes no picture; its clicks reach the owner as the clicked() signal. While it has
/// the keyboard focus by Tab, a frame marks it over the picture.
class CMyBitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CMyBitmapButton(QWidget* parent = nullptr);

    /// Discards the four pictures, then loads the normal one; fails at once when it
    /// is missing. Then loads each other picture that is named; fails when any of them
    /// is missing. An empty name means no such picture.
    bool LoadBitmaps(const QString& normal, const QString& selected = {},
                     const QString& focus = {}, const QString& disabled = {});
    /// Takes over `owner`'s control `controlId` (see TakeOverControl) and loads the
    /// pictures named by its caption plus "U", "D", "F" and "X". Fails when there is no
    /// such control or no "U" picture; otherwise sizes itself to the "U" picture.
    bool AutoLoad(int controlId, QWidget* owner);
    /// Resizes the button to its normal picture, keeping its position.
    void SizeToContent();

    /// Marks the button selected or not; repaints only when that changes.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    /// Enables or disables the button and returns the flag given last time.
    bool Enable(bool enable);
    bool EnabledFlag() const { return m_enabled; }

    /// Whether the picture of a face was loaded: 'U', 'D', 'F' or 'X'.
    bool HasPicture(QChar suffix) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum Slot { kNormal, kSelected, kFocus, kDisabled, kSlotCount };

    /// The picture that the current state shows; empty when none is loaded for it.
    const QString& ChosenPicture() const;

    std::array<QString, kSlotCount> m_pictures; ///< names of the loaded pictures
    bool m_selected = false;
    bool m_enabled = true;
    /// The focus came from the keyboard: a frame shows where it is (the pictures have
    /// no focused face of their own).
    bool m_keyboardFocus = false;
};

} // namespace keelmark::gui
