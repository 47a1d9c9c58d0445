// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenu>
#include <QStringList>

#include <functional>

class QMainWindow;

namespace keelmark::gui {

class CKeelmarkDoc;

/// Settings > Zoom: one radio item per step. A choice is stored at once and takes effect
/// when the program starts again: the status bar says so and a restart is offered.
class ZoomMenu : public QMenu {
    Q_OBJECT
public:
    /// Starts a program detached: the program, its arguments. False when it cannot.
    using Launcher = std::function<bool(const QString&, const QStringList&)>;

    /// A restart reopens the file of `document`.
    ZoomMenu(QMainWindow& frame, const CKeelmarkDoc& document);

    /// The item of `percent`, or nullptr.
    QAction* Item(int percent) const;
    /// What choosing the item of `percent` does.
    void Choose(int percent);
    /// The status-bar text after `percent` was chosen while another zoom is in effect.
    static QString PendingMessage(int percent);
    /// Replaces how the program is started again (tests); returns the previous way.
    static Launcher InstallLauncher(Launcher launcher);

private:
    void UpdateChecks();
    /// Closes the frame (which asks about unsaved changes) and starts the program again
    /// on the document's file.
    void Restart();

    QMainWindow& m_frame;
    const CKeelmarkDoc& m_document;
};

} // namespace keelmark::gui
