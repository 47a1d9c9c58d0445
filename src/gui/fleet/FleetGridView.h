// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QTableView>

namespace keelmark::gui {

/// The Fleet Table's grid: a table view that sends Enter and double-clicks to the form
/// instead of editing (typing or F2 edits a cell), and answers the Edit menu's copy and
/// paste, which reach the focused control by name.
class FleetGridView : public QTableView {
    Q_OBJECT
public:
    explicit FleetGridView(QWidget* parent = nullptr);

public slots:
    void copy() { emit CopyRequested(); }
    void paste() { emit PasteRequested(); }

signals:
    /// Enter or a double-click on `index`: show that ship in the form.
    void ShowInForm(const QModelIndex& index);
    void CopyRequested();
    void PasteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace keelmark::gui
