// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QDockWidget;
class QLabel;
class QToolBar;

namespace keelmark::gui {

class CCompareDock;
class CKeelmarkApp;
class CKeelmarkDoc;
class CFindShipDlg;
class CKeelmarkView;
class FleetTableDock;
class FrameDocks;
class KeyStateIndicators;
class ProblemsPanel;

/// The main frame: a fixed 753 × 635 window with the menu, the flat toolbar, the status
/// bar and the form view (taller or wider by the docks it shows, such as the Problems
/// panel). It remembers its position, routes the clipboard commands to the focused
/// control, undoes and redoes the table's steps (a field's own typing first), opens
/// dropped files and commits the shown ship before closing.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 753;
    static constexpr int kHeight = 635;

    /// Command ids of the menu, toolbar and accelerators.
    enum Command {
        kFileNew = 57600,
        kFileOpen = 57601,
        kFileSave = 57603,
        kFileSaveAs = 57604,
        kFileMruFirst = 57616,
        kAppExit = 57665,
        kExport = 32773,
        kImport = 32774,
        kCompareWith = 32795,
        kViewCompare = 32796,
        kAddShip = 32775,
        kCopyShip = 32776,
        kDeleteShip = 32777,
        kEditUndo = 57643,
        kEditRedo = 57644,
        kEditFind = 57636,
        kEditCut = 57635,
        kEditCopy = 57634,
        kEditPaste = 57637,
        kViewToolbar = 59392,
        kViewStatusBar = 59393,
        kViewProblems = 32790,
        kViewFleetTable = 32797,
        kEnableToolTips = 32771,
        kEnableRangeCheck = 32772,
        kAppAbout = 57664,
        kNextPane = 57680,
        kPrevPane = 57681,
        kHelp = 57670,
        kContextHelp = 57669,
    };

    CMainFrame(CKeelmarkApp& app, CKeelmarkDoc& document);
    ~CMainFrame() override;

    CKeelmarkView* View() const { return m_view; }
    /// The action of command `id`, or nullptr.
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return m_toolBar; }
    /// The Problems dock and its panel.
    QDockWidget* ProblemsDock() const;
    ProblemsPanel* Problems() const;
    /// The Find Ship dialog, once Find was used.
    CFindShipDlg* FindDialog() const;
    /// Undo (`redo` false) or Redo: the focused field's own typing when it has some,
    /// else the table's last step, after the form was committed.
    void OnUndo(bool redo = false);
    /// Opens (or brings to the front) the Find Ship dialog.
    void OnFind();
    /// The compare dock, hidden until File > Compare With... first compares.
    CCompareDock* CompareDock() const;
    /// The Fleet Table's dock, hidden until View > Fleet Table.
    FleetTableDock* FleetDock() const;
    /// The CAPS, NUM and OVR indicators of the status bar.
    QLabel* Indicator(const QString& text) const;

signals:
    /// The window closed after the document was saved or its changes given up.
    void ClosedCleanly();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Takes file drops away from every widget of the frame: an edit field would take
    /// the dropped file as text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The ship actions (Add, Copy, Delete, Export, Import) run the view's ship commands.
    void ConnectShipCommands();
    void PlaceWindow();
    void CreateActions();
    void CreateFileActions();
    void CreateEditActions();
    void CreateShipActions();
    void CreateViewAndSettingsActions();
    void CreateUnavailableActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateView();
    /// The Undo and Redo commands' texts ("Undo Shield 1") and states.
    void UpdateUndoCommands();
    /// Takes Ctrl+Z and the other undo keys from a text field that has nothing of its own
    /// to undo, so that they undo the table's steps.
    bool RouteUndoKeys(QObject* watched, QEvent* event);
    /// Gives the keys of Add, Copy and Delete Ship to their commands before any field of
    /// this window sees them: a field would take Ctrl+Shift+Insert as "paste the
    /// selection" where the desktop has that convention.
    bool RouteShipKeys(QObject* watched, QEvent* event) const;
    void ReportSave(const QString& path, int changed, int added, int removed);
    QAction* AddCommand(int id, const QString& text, const QString& prompt);
    void RouteToFocus(const char* method);
    /// Save, Save As and the commands that add, copy and delete ships need a table.
    void UpdateSaveCommands();
    void UpdateFlagChecks();
    void UpdateRecentFileMenu();
    void UpdateTitle();
    void ShowAbout();
    bool HandleFileDrop(QObject* watched, QEvent* event);

    CKeelmarkApp& m_app;
    CKeelmarkDoc& m_document;
    CKeelmarkView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::array<QAction*, 4> m_recentActions{};
    KeyStateIndicators* m_indicators = nullptr;
    FrameDocks* m_docks = nullptr;
    QPointer<CFindShipDlg> m_findDialog;
};

} // namespace keelmark::gui
