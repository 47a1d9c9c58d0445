// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/TemplateControl.h"

#include "widgets/ControlId.h"

#include <QAbstractButton>

namespace keelmark::gui {

bool TakeOverControl(QAbstractButton& button, QWidget* owner, int id)
{
    if (!owner)
        return false;
    // The button may already carry the id while it is not yet inside the owner.
    QWidget* found = findControl(owner, id);
    if (found == &button)
        return true;
    auto* placeholder = qobject_cast<QAbstractButton*>(found);
    if (!placeholder)
        return false;

    QWidget* parent = placeholder->parentWidget();
    const bool visible = !placeholder->isHidden();
    button.setParent(parent);
    button.setGeometry(placeholder->geometry());
    button.stackUnder(placeholder);
    button.setText(placeholder->text());
    button.setToolTip(placeholder->toolTip());
    button.setEnabled(placeholder->isEnabled());
    if (parent)
        QWidget::setTabOrder(placeholder, &button);
    SetControlId(&button, id);

    SetControlId(placeholder, 0);
    placeholder->setCheckable(false);
    placeholder->setParent(&button);
    placeholder->hide();
    // Its clicks come from `button` now, which is enabled and disabled in its stead.
    placeholder->setEnabled(true);
    QObject::connect(&button, &QAbstractButton::clicked, placeholder,
                     [placeholder] { placeholder->click(); });
    button.setVisible(visible);
    return true;
}

} // namespace keelmark::gui
