// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/ToolTipGate.h"

#include <QEvent>
#include <QVariant>

namespace keelmark::gui {

namespace {

constexpr const char* kGovernedProperty = "keelmarkToolTipFlag";

// The walk goes up the parent chain, so every widget inside a governed form is covered without
// being marked itself.
bool IsGoverned(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->property(kGovernedProperty).toBool())
            return true;
    }
    return false;
}

} // namespace

ToolTipGate::ToolTipGate(std::function<bool()> enabled, QObject* parent)
    : QObject(parent)
    , m_enabled(std::move(enabled))
{
}

void ToolTipGate::Govern(QObject* form)
{
    form->setProperty(kGovernedProperty, true);
}

bool ToolTipGate::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event, so no tip appears; the flag is asked only for tool tip
    // events.
    if (event->type() == QEvent::ToolTip && !m_enabled() && IsGoverned(watched))
        return true;
    // The base filter lets every other event through.
    return QObject::eventFilter(watched, event);
}

} // namespace keelmark::gui
