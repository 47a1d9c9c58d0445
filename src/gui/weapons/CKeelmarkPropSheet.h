// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QTabWidget>

namespace keelmark::gui {

class CWeaponPickPage;

/// The sheet inside a weapon edit dialog: its pages in one row of tabs that never take
/// the keyboard focus, so that Tab moves from the dialog's buttons through the controls
/// of the shown page and back.
class CKeelmarkPropSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CKeelmarkPropSheet(QWidget* parent = nullptr);

    /// Adds `page` as the next tab, with its caption (and its mnemonic) as the tab text.
    void AddPage(CWeaponPickPage* page);
};

} // namespace keelmark::gui
