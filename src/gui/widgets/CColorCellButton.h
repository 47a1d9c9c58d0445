// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

namespace keelmark::gui {

/// A push button that paints its caption centred on a solid background of its own
/// colour inside a three-dimensional edge (etched when disabled, sunken while pressed,
/// raised otherwise), and that tells its owner with a posted WM_CELL_FOCUS, once per
/// focus gain, when it receives the keyboard focus. The slot grids of the Weapons and
/// fighter pages are made of these cells.
class CColorCellButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CColorCellButton(QWidget* parent = nullptr);

    /// Stores the colours, then takes over `owner`'s control `controlId` (see
    /// TakeOverControl); on success remembers owner and id and sets the caption. The
    /// cell keeps the size it was laid out with. False when there is no such control.
    bool InitCell(const QString& caption, QWidget* owner, int controlId,
                  const QColor& background, const QColor& textColor);

    /// Changes the background colour; repaints only when it changes.
    void SetBackgroundColor(const QColor& background);
    QColor BackgroundColor() const { return m_background; }
    QColor TextColor() const { return m_textColor; }
    QWidget* Owner() const { return m_owner; }
    int CellId() const { return m_controlId; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor m_background = Qt::white;
    QColor m_textColor = Qt::black;
    QPointer<QWidget> m_owner;
    int m_controlId = 0;
    bool m_hadFocus = false;
};

} // namespace keelmark::gui
