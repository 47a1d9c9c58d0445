// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

class QWidget;

namespace keelmark::gui::test {

/// What a walk of a form for accessible names found.
struct NameWalk {
    int controls = 0;       ///< controls the rule applies to
    QStringList unnamed;    ///< those without a name, as "class id 'caption'"
};

/// Walks the controls under `root` that would show were `root` shown and applies one rule:
/// every control a user can reach or that shows a picture has an accessible name, except
/// that a push button showing a text is read by that text (a picture button never is: its
/// text names its pictures). Controls are buttons, fields, lists, text boxes, item views
/// and spin boxes, and labels that show a picture instead of a text; the parts that belong
/// to another control (a combo box's edit and list, a tab bar's scroll buttons, an item
/// view's header) count with their owner.
NameWalk WalkAccessibleNames(QWidget* root);

} // namespace keelmark::gui::test
