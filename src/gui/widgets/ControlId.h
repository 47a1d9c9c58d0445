// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace keelmark::gui {

/// Name of the dynamic property that carries a control's dialog template id.
inline constexpr const char* kControlIdProperty = "controlId";

/// Gives `control` its template id, by which help texts, range checks and tests find it.
void SetControlId(QObject* control, int id);

/// The template id of `control`, or 0 when it has none.
int ControlIdOf(const QObject* control);

/// The first descendant of `parent` that carries template id `id`, or nullptr.
QWidget* findControl(const QObject* parent, int id);

/// findControl cast to the control's class.
template <typename T>
T* findControl(const QObject* parent, int id)
{
    return qobject_cast<T*>(findControl(parent, id));
}

} // namespace keelmark::gui
