// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetBatchDialog.h"

#include "query/BatchEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace keelmark::gui {

// The combo lists the labels in order, so labels must match columns index by index; Change mode
// adds a hint under the form.
FleetBatchDialog::FleetBatchDialog(Mode mode, const std::vector<int>& columns, const QStringList& labels,
                                   int current, QWidget* parent)
    : QDialog(parent)
    , m_mode(mode)
    , m_columns(columns)
{
    const bool set = mode == Mode::Set;
    setWindowTitle(set ? tr("Set Column") : tr("Change Column"));
    setAccessibleName(windowTitle());
    m_columnBox = new QComboBox(this);
    m_columnBox->addItems(labels);
    m_columnBox->setAccessibleName(tr("Column"));
    // If current is not among the columns, the combo keeps its default choice.
    const auto found = std::find(columns.begin(), columns.end(), current);
    if (found != columns.end())
        m_columnBox->setCurrentIndex(static_cast<int>(found - columns.begin()));
    m_value = new QLineEdit(this);
    m_value->setAccessibleName(set ? tr("Value") : tr("Change"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Column:"), m_columnBox);
    form->addRow(set ? tr("&Value:") : tr("C&hange:"), m_value);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (!set) {
        auto* hint = new QLabel(tr("+N or -N adds to every selected ship's value, \u00d7F (or *F) multiplies it; "
                                   "whole numbers stay whole."),
                                this);
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Ok follows the text, and the call below applies the starting empty text.
    connect(m_value, &QLineEdit::textChanged, this, &FleetBatchDialog::UpdateOk);
    UpdateOk();
    // Focus goes to the value, so typing starts there.
    m_value->setFocus();
}

// Returns -1 when nothing is chosen (index -1) or the index has no column, as when labels
// outnumber columns.
int FleetBatchDialog::Column() const
{
    const int index = m_columnBox->currentIndex();
    return index >= 0 && index < static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(index)] : -1;
}

QString FleetBatchDialog::Text() const
{
    return m_value->text();
}

void FleetBatchDialog::UpdateOk()
{
    // Set mode accepts any text, even empty; Change mode needs ParseColumnChange to parse it, with
    // 0 as a base value used only to test the text.
    const bool valid = m_mode == Mode::Set || ParseColumnChange(m_value->text().toStdString(), 0).has_value();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

} // namespace keelmark::gui
