// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetColumnDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace keelmark::gui {

// labels[i] names choosable[i]; a missing label shows as empty text through value(). The shown
// list is kept so Columns can keep its order.
FleetColumnDialog::FleetColumnDialog(const std::vector<int>& choosable, const QStringList& labels,
                                     const std::vector<int>& shown, QWidget* parent)
    : QDialog(parent)
    , m_choosable(choosable)
    , m_shown(shown)
{
    setWindowTitle(tr("Choose Columns"));
    setAccessibleName(windowTitle());
    m_list = new QListWidget(this);
    m_list->setAccessibleName(tr("Columns"));
    for (std::size_t i = 0; i < choosable.size(); ++i) {
        auto* item = new QListWidgetItem(labels.value(static_cast<int>(i)), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A shown column that is not choosable gets no item, so Columns drops it.
        const bool ticked = std::find(shown.begin(), shown.end(), choosable[i]) != shown.end();
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_name = new QLineEdit(this);
    m_name->setAccessibleName(tr("Set name"));
    m_name->setPlaceholderText(tr("leave empty to keep no set"));
    // The ampersand and buddy make Alt+C focus the list.
    auto* label = new QLabel(tr("&Columns to show (Space ticks one):"), this);
    label->setBuddy(m_list);
    auto* form = new QFormLayout;
    form->addRow(tr("Keep as &set:"), m_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Height fixed at 480; width is the layout's hint plus 80 pixels.
    resize(sizeHint().width() + 80, 480);
}

std::vector<int> FleetColumnDialog::Columns() const
{
    // Two passes give old order first: shown {5,2}, choosable {1,2,3,5} with 1, 2 and 5 ticked
    // gives ticked {1,2,5}, then {5,2} from the shown order, then 1 appended: {5,2,1}. Nothing
    // ticked gives an empty list.
    std::vector<int> ticked;
    for (int i = 0; i < m_list->count(); ++i) {
        // Item i stands for m_choosable[i] because the constructor adds one item per choosable
        // column in order.
        if (m_list->item(i)->checkState() == Qt::Checked)
            ticked.push_back(m_choosable[static_cast<std::size_t>(i)]);
    }
    std::vector<int> columns;
    for (const int column : m_shown) {
        if (std::find(ticked.begin(), ticked.end(), column) != ticked.end())
            columns.push_back(column);
    }
    for (const int column : ticked) {
        // Skips the ticked columns the first pass already took.
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    }
    return columns;
}

QString FleetColumnDialog::SetName() const
{
    // Trimmed, so a name of only spaces counts as no name.
    return m_name->text().trimmed();
}

} // namespace keelmark::gui
