// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QString>

namespace keelmark::gui {

/// A static picture control that reports clicks: it paints one picture of the picture
/// library (by name, or by number for the decorative pictures) at the screen's pixel
/// ratio, unscaled from its top-left corner, and emits clicked() for a mouse click or,
/// with the keyboard focus, for Space.
class CPictureStatic : public QAbstractButton {
    Q_OBJECT
public:
    explicit CPictureStatic(QWidget* parent = nullptr);

    /// Shows the library picture `name` ("932", "EDGE_FORE_LEFT"); false, and nothing
    /// shown, when the library has none.
    bool SetPicture(const QString& name);
    const QString& PictureName() const { return m_name; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
};

} // namespace keelmark::gui
