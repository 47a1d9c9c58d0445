// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSize>

class QAction;
class QDockWidget;
class QMainWindow;

namespace keelmark::gui {

class CCompareDock;
class CKeelmarkApp;
class CKeelmarkDoc;
class CKeelmarkView;
class FleetTableDock;
class ProblemsPanel;

/// The main window's docks: the Problems panel, the compare dock and the Fleet Table.
/// It makes them, ties each to its View action, and keeps the window's fixed size equal
/// to the form's plus the docks shown docked.
class FrameDocks : public QObject {
    Q_OBJECT
public:
    /// The View actions that show and hide the docks.
    struct Toggles {
        QAction* problems = nullptr;
        QAction* compare = nullptr;
        QAction* fleetTable = nullptr;
    };

    /// Makes the docks in `window`, hidden; `baseSize` is the window's size without them.
    /// The document, the form and the application outlive the docks.
    FrameDocks(QMainWindow& window, QSize baseSize, CKeelmarkApp& app, CKeelmarkDoc& document,
               CKeelmarkView& view, const Toggles& toggles);

    QDockWidget* ProblemsDock() const { return m_problemsDock; }
    ProblemsPanel* Problems() const { return m_problemsPanel; }
    CCompareDock* CompareDock() const { return m_compareDock; }
    FleetTableDock* FleetDock() const { return m_fleetDock; }

    /// The window grows by the docks it shows docked: the form keeps its size.
    void FitDocks();
    /// The window is closing: the docks hidden as it goes no longer fit it.
    void Detach();

private:
    void CreateProblemsDock(QAction* toggle);
    /// The compare dock floats beside the frame; docked, it widens the frame by its width.
    void CreateCompareDock(QAction* toggle);
    /// The Fleet Table, hidden until View > Fleet Table; it reaches the form only
    /// through the link made here.
    void CreateFleetDock(QAction* toggle);

    QMainWindow& m_window;
    const QSize m_baseSize;
    CKeelmarkApp& m_app;
    CKeelmarkDoc& m_document;
    CKeelmarkView* m_view;
    QDockWidget* m_problemsDock = nullptr;
    ProblemsPanel* m_problemsPanel = nullptr;
    CCompareDock* m_compareDock = nullptr;
    FleetTableDock* m_fleetDock = nullptr;
};

} // namespace keelmark::gui
