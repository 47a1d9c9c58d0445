// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/ControlId.h"

#include <QVariant>

namespace keelmark::gui {

void SetControlId(QObject* control, int id)
{
    // A dynamic property, so any QObject can carry an id without a subclass.
    control->setProperty(kControlIdProperty, id);
}

int ControlIdOf(const QObject* control)
{
    // A missing property also reads as 0.
    return control ? control->property(kControlIdProperty).toInt() : 0;
}

QWidget* findControl(const QObject* parent, int id)
{
    if (!parent)
        return nullptr;
    // findChildren searches all descendants, not only direct children; the first match in its
    // order wins. Looking for 0 matches any widget without an id.
    const auto widgets = parent->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (ControlIdOf(widget) == id)
            return widget;
    }
    return nullptr;
}

} // namespace keelmark::gui
