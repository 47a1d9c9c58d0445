// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetCellDelegate.h"

#include <QComboBox>
#include <QLineEdit>

namespace keelmark::gui {

FleetCellDelegate::FleetCellDelegate(std::function<QStringList(int column)> items,
                                     std::function<int(int section)> recordColumn, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_items(std::move(items))
    , m_recordColumn(std::move(recordColumn))
{
}

QWidget* FleetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const QStringList items = m_items ? m_items(m_recordColumn(index.column())) : QStringList();
    if (items.isEmpty())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // The typed text is completed by the same rule as the form's list when it is stored.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    box->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal, Qt::ToolTipRole).toString());
    return box;
}

void FleetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setEditText(index.data(Qt::EditRole).toString());
        // A first typed key replaces the text, as in a plain cell.
        box->lineEdit()->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void FleetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace keelmark::gui
