// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

namespace keelmark::gui {

/// Edits a cell of the Fleet Table with a drop-down of the items the form's list offers for
/// its column (the text can still be typed, as in the form), and any other cell with a
/// plain line.
class FleetCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// `items` gives the list items of a record column; `recordColumn` the record column of
    /// a grid column.
    FleetCellDelegate(std::function<QStringList(int column)> items, std::function<int(int section)> recordColumn,
                      QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<QStringList(int)> m_items;
    std::function<int(int)> m_recordColumn;
};

} // namespace keelmark::gui
