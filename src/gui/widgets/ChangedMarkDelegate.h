// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace keelmark::gui {

/// Draws a bullet before the entries of a list whose kChangedMarkRole is true (the class
/// box's ships changed since the file was read or saved); the entries' texts stay as they
/// are. Entries without the mark keep the bullet's room, so the texts line up.
class ChangedMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// The item data role of the mark (a bool).
    static constexpr int kChangedMarkRole = Qt::UserRole + 17;

    explicit ChangedMarkDelegate(QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QIcon m_bullet;
    QIcon m_blank;
};

} // namespace keelmark::gui
