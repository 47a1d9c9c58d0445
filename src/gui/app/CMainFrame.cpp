// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/CMainFrame.h"

#include "app/CAboutDlg.h"
#include "app/CKeelmarkApp.h"
#include "app/FrameDocks.h"
#include "app/KeyStateIndicators.h"
#include "app/Zoom.h"
#include "app/ZoomMenu.h"
#include "browser/CFindShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "browser/ShipCommands.h"
#include "compare/CCompareDock.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "settings/AppSettings.h"
#include "widgets/FieldUndo.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace keelmark::gui {

namespace {

// Each action stores its command id under this property, and Action looks ids up through it, so
// every id needs its own action.
constexpr const char* kCommandIdProperty = "commandId";
/// What the status bar shows while nothing else is to be said.
QString IdleMessage()
{
    // A free function has no tr(), so the frame's translation context is named here to share its
    // translations.
    return QCoreApplication::translate("keelmark::gui::CMainFrame", "Ready");
}

/// The first local file among the dropped URLs, or an empty text.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    // Only the first local file counts. Further files and remote URLs are passed over.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

/// The text field `widget` is or belongs to (the edit part of a drop-down), or nullptr.
QWidget* TextFieldOf(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (IsTextField(widget))
        return widget;
    // Only the widget itself and its direct parent are tried.
    return IsTextField(widget->parentWidget()) ? widget->parentWidget() : nullptr;
}

/// A step's name in a menu text: its ampersands are not mnemonics.
QString MenuText(QString text)
{
    // A step named "Fuel & Ammo" becomes "Fuel && Ammo", which the menu draws with a single
    // ampersand.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

CMainFrame::CMainFrame(CKeelmarkApp& app, CKeelmarkDoc& document)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_app(app)
    , m_document(document)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/keelmark.svg")));
    PlaceWindow();
    // Actions come first, because the menus, the toolbar and the ship-command connections all
    // fetch them by id.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateView();
    // The docks need the view and the three dock toggles, so they follow CreateView. m_docks stays
    // null until here.
    m_docks = new FrameDocks(*this, QSize(kWidth, kHeight), m_app, m_document, *m_view,
                             {Action(kViewProblems), Action(kViewCompare), Action(kViewFleetTable)});
    setAcceptDrops(true);
    // An application-wide filter sees the drag, drop and key events of every widget before the
    // widget does. eventFilter acts only on those of this window.
    qApp->installEventFilter(this);

    connect(&m_document, &CKeelmarkDoc::ContentsChanged, this, &CMainFrame::UpdateSaveCommands);
    // A report of the last save says nothing about a table read or made anew since.
    connect(&m_document, &CKeelmarkDoc::ContentsChanged, this, [this] { statusBar()->clearMessage(); });
    connect(&m_document, &CKeelmarkDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&m_app, &CKeelmarkApp::FlagsChanged, this, &CMainFrame::UpdateFlagChecks);
    connect(&m_app, &CKeelmarkApp::RecentFilesChanged, this, &CMainFrame::UpdateRecentFileMenu);
    const QUndoStack& stack = m_document.Editor().Stack();
    // The Undo and Redo texts depend on both the table's stack and the focused field, so a change
    // in either refreshes them.
    connect(&stack, &QUndoStack::indexChanged, this, &CMainFrame::UpdateUndoCommands);
    connect(&stack, &QUndoStack::cleanChanged, this, &CMainFrame::UpdateUndoCommands);
    connect(qApp, &QApplication::focusChanged, this, &CMainFrame::UpdateUndoCommands);
    // A save's counts of changed, added and removed ships become the status-bar message.
    connect(&m_document, &CKeelmarkDoc::Saved, this,
            [this](const QString& path, const TableEditor::ChangeCount& count) {
                ReportSave(path, count.changed, count.added, count.removed);
            });
    // The signals above fire only on later changes, so every command state is set once here.
    UpdateUndoCommands();
    UpdateSaveCommands();
    UpdateFlagChecks();
    UpdateRecentFileMenu();
    UpdateTitle();
}

CMainFrame::~CMainFrame()
{
    // The application outlives the frame: its focus changes while the window closes
    // must not reach a frame half taken down.
    disconnect(qApp, nullptr, this, nullptr);
    // The undo stack and the document outlive the frame too, so their signals must not reach it
    // while it is being destroyed.
    disconnect(&m_document.Editor().Stack(), nullptr, this, nullptr);
    disconnect(&m_document, nullptr, this, nullptr);
    // The docks are hidden as the window closes: fitting the frame to them then would
    // reach a frame half taken down.
    if (m_docks)
        m_docks->Detach();
    qApp->removeEventFilter(this);
}

void CMainFrame::PlaceWindow()
{
    // The window manager places the window only when both stored coordinates are
    // negative; a single negative one is taken as it is.
    // The stored position is in the screen's pixels, the frame's in zoomed ones.
    const int x = settings::kWindowX.Read();
    const int y = settings::kWindowY.Read();
    // A stored (-1, 200) is used as it is. Only (-1, -1) leaves the placement to the window
    // manager.
    if (x >= 0 || y >= 0)
        move(Zoom::FromScreenPixels(QPoint(x, y)));
    // The frame cannot be resized. kWidth and kHeight are also the size handed to FrameDocks.
    setFixedSize(kWidth, kHeight);
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const QString& prompt)
{
    auto* action = new QAction(text, this);
    action->setProperty(kCommandIdProperty, id);
    action->setStatusTip(prompt);
    // Adding the action to the frame makes its shortcut work even when no menu or toolbar shows
    // it, as with the disabled accelerators.
    addAction(action);
    return action;
}

QAction* CMainFrame::Action(int id) const
{
    // This is a linear search over all actions on every call. Callers use the result without a
    // null check, so the id must already have been added through AddCommand.
    const auto all = actions();
    for (QAction* action : all) {
        if (action->property(kCommandIdProperty).toInt() == id)
            return action;
    }
    return nullptr;
}

void CMainFrame::CreateActions()
{
    CreateFileActions();
    CreateEditActions();
    CreateShipActions();
    CreateViewAndSettingsActions();
    CreateUnavailableActions();
}

void CMainFrame::CreateFileActions()
{
    auto* newFile = AddCommand(kFileNew, tr("&New"), tr("Start a new spec file"));
    newFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // New goes to the application, which commits the form, asks about unsaved changes and drops
    // the recovery data.
    connect(newFile, &QAction::triggered, &m_app, &CKeelmarkApp::OnFileNew);

    auto* open = AddCommand(kFileOpen, tr("&Open..."), tr("Open an existing spec file"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    open->setIcon(QIcon(QStringLiteral(":/icons/open.svg")));
    connect(open, &QAction::triggered, &m_app, &CKeelmarkApp::OnFileOpen);

    auto* save = AddCommand(kFileSave, tr("&Save"), tr("Save the spec file"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setIcon(QIcon(QStringLiteral(":/icons/save.svg")));
    connect(save, &QAction::triggered, &m_document, &CKeelmarkDoc::DoFileSave);

    auto* saveAs = AddCommand(kFileSaveAs, tr("Save &As..."), tr("Save the spec file under a new name"));
    connect(saveAs, &QAction::triggered, &m_document, &CKeelmarkDoc::DoSaveAs);

    // Export and Import connect to the ship commands once the view exists.
    AddCommand(kExport, tr("&Export"), tr("Export current ship"));
    AddCommand(kImport, tr("&Import"), tr("Import a ship from an external file"));
    auto* compare = AddCommand(kCompareWith, tr("&Compare With..."),
                               tr("Compare the file ship by ship with another spec file"));
    // m_docks is read when the command runs, not now, so the docks being created later in the
    // constructor is still in time.
    connect(compare, &QAction::triggered, this, [this] { m_docks->CompareDock()->OnCompareWith(); });

    auto* exit = AddCommand(kAppExit, tr("E&xit"), tr("Quit Keelmark; asks to save changes"));
    // close runs closeEvent, where unsaved changes are asked about and the close may be cancelled.
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void CMainFrame::CreateEditActions()
{
    auto* undo = AddCommand(kEditUndo, tr("&Undo"), tr("Undo the last action"));
    // Each command has two key sequences, and RouteUndoKeys checks a pressed key against both
    // lists.
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    connect(undo, &QAction::triggered, this, [this] { OnUndo(false); });
    auto* redo = AddCommand(kEditRedo, tr("&Redo"), tr("Redo the last action undone"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, this, [this] { OnUndo(true); });
    auto* find = AddCommand(kEditFind, tr("&Find Ship..."), tr("Find ships by class or full name"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, &CMainFrame::OnFind);

    struct Clipboard {
        int id;
        const char* text;
        const char* prompt;
        const char* icon;
        const char* method;
        QKeySequence first;
        QKeySequence second;
    };
    // Each row gives the command id, its texts (marked for translation here and translated in the
    // loop), the icon, the name of the slot called on the focused widget, and two shortcuts.
    const Clipboard clipboard[] = {
        {kEditCut, QT_TR_NOOP("Cu&t"), QT_TR_NOOP("Cut the selection to the clipboard"), ":/icons/cut.svg", "cut",
         QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {kEditCopy, QT_TR_NOOP("&Copy"), QT_TR_NOOP("Copy the selection to the clipboard"), ":/icons/copy.svg", "copy",
         QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {kEditPaste, QT_TR_NOOP("&Paste"), QT_TR_NOOP("Insert the clipboard contents"), ":/icons/paste.svg", "paste",
         QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
    };
    for (const Clipboard& entry : clipboard) {
        auto* action = AddCommand(entry.id, tr(entry.text), tr(entry.prompt));
        action->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        action->setShortcuts({entry.first, entry.second});
        const char* method = entry.method;
        // `method` points at a string literal, which lives as long as the program, so the lambda
        // may keep it.
        connect(action, &QAction::triggered, this, [this, method] { RouteToFocus(method); });
    }
}

void CMainFrame::CreateShipActions()
{
    // Keys with Ctrl and Shift: Insert, Delete, Ctrl+Insert, Ctrl+Delete and Ctrl+D all
    // edit text in the fields (overwrite mode, delete a character or a word, copy).
    struct Ship {
        int id;
        const char* text;
        const char* prompt;
        QKeySequence keys;
    };
    const Ship ships[] = {
        {kAddShip, QT_TR_NOOP("&Add Ship..."), QT_TR_NOOP("Add a new ship to a race"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert)},
        {kCopyShip, QT_TR_NOOP("Cop&y Ship..."), QT_TR_NOOP("Add a copy of the current ship under a new race and class"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
        {kDeleteShip, QT_TR_NOOP("&Delete Ship"), QT_TR_NOOP("Delete the current ship"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
    };
    for (const Ship& ship : ships) {
        auto* action = AddCommand(ship.id, tr(ship.text), tr(ship.prompt));
        // Connected to the ship commands once the view exists (ConnectShipCommands).
        action->setShortcut(ship.keys);
    }
}

void CMainFrame::ConnectShipCommands()
{
    ShipCommands& commands = m_view->Commands();
    // Each id is paired with the ShipCommands slot its action triggers. The actions already exist,
    // made by CreateActions.
    const std::pair<int, void (ShipCommands::*)()> routes[] = {
        {kAddShip, &ShipCommands::AddShip},       {kCopyShip, &ShipCommands::CopyShip},
        {kDeleteShip, &ShipCommands::DeleteShip}, {kExport, &ShipCommands::ExportShip},
        {kImport, &ShipCommands::ImportShip},
    };
    for (const auto& [id, command] : routes)
        connect(Action(id), &QAction::triggered, &commands, command);
}

void CMainFrame::CreateViewAndSettingsActions()
{
    auto* toolbar = AddCommand(kViewToolbar, tr("&Toolbar"), tr("Show or hide the toolbar"));
    toolbar->setCheckable(true);
    auto* statusBarCommand = AddCommand(kViewStatusBar, tr("&Status Bar"), tr("Show or hide the status bar"));
    statusBarCommand->setCheckable(true);
    auto* problems = AddCommand(kViewProblems, tr("&Problems"),
                                tr("Show or hide the problems the table check finds"));
    problems->setCheckable(true);
    auto* compare = AddCommand(kViewCompare, tr("&Compare"), tr("Show or hide the compare dock"));
    compare->setCheckable(true);
    compare->setEnabled(false);
    auto* fleet = AddCommand(kViewFleetTable, tr("&Fleet Table"),
                             tr("Show or hide every ship of the file as a row of a grid"));
    fleet->setCheckable(true);
    fleet->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));

    auto* toolTips = AddCommand(kEnableToolTips, tr("Enable &Tooltips"), tr("Enable Tool Tips"));
    toolTips->setCheckable(true);
    // The action flips its own check when triggered. UpdateFlagChecks, run on the app's
    // FlagsChanged, then sets both checks from the app's flags.
    connect(toolTips, &QAction::triggered, &m_app, &CKeelmarkApp::ToggleToolTips);
    auto* rangeCheck = AddCommand(kEnableRangeCheck, tr("Enable &Range Checking"), tr("Enable Range Checking"));
    rangeCheck->setCheckable(true);
    connect(rangeCheck, &QAction::triggered, &m_app, &CKeelmarkApp::ToggleRangeCheck);

    auto* about = AddCommand(kAppAbout, tr("&About"), tr("Show the program's name, version and credits"));
    connect(about, &QAction::triggered, this, &CMainFrame::ShowAbout);
}

void CMainFrame::CreateUnavailableActions()
{
    // The frame has no panes and the program no help file: these accelerators are
    // claimed but their commands stay disabled.
    const std::pair<int, QKeySequence> unavailable[] = {
        {kNextPane, QKeySequence(Qt::Key_F6)},
        {kPrevPane, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        {kHelp, QKeySequence(Qt::Key_F1)},
        {kContextHelp, QKeySequence(Qt::SHIFT | Qt::Key_F1)},
    };
    for (const auto& [id, keys] : unavailable) {
        // These actions have no text because they appear in no menu and only claim their keys.
        auto* action = AddCommand(id, QString(), QString());
        action->setShortcut(keys);
        action->setEnabled(false);
    }
}

void CMainFrame::CreateMenus()
{
    // Menus, toolbar and frame share the same QAction objects, so enabling or renaming one shows
    // everywhere at once.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(Action(kFileNew));
    file->addAction(Action(kFileOpen));
    file->addAction(Action(kFileSave));
    file->addAction(Action(kFileSaveAs));
    file->addSeparator();
    file->addAction(Action(kExport));
    file->addAction(Action(kImport));
    file->addSeparator();
    file->addAction(Action(kCompareWith));
    file->addSeparator();
    // All kSize entries are made once here. UpdateRecentFileMenu only renames, shows or hides
    // them.
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        auto* action = AddCommand(kFileMruFirst + i, tr("Recent File"),
                                  tr("Open this file"));
        // The lambda captures the position, not a path, so it opens whatever path holds that place
        // when clicked. The size check skips a position the list no longer fills.
        connect(action, &QAction::triggered, this, [this, i] {
            // A copy: opening the file reorders the list the entry lives in.
            const QStringList& paths = m_app.RecentFiles().Paths();
            if (i < paths.size())
                m_app.OpenDocumentFile(QString(paths[i]));
        });
        m_recentActions[i] = action;
        file->addAction(action);
    }
    file->addSeparator();
    file->addAction(Action(kAppExit));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(Action(kEditUndo));
    edit->addAction(Action(kEditRedo));
    edit->addSeparator();
    edit->addAction(Action(kEditCut));
    edit->addAction(Action(kEditCopy));
    edit->addAction(Action(kEditPaste));
    edit->addSeparator();
    edit->addAction(Action(kEditFind));
    edit->addSeparator();
    // Whether a field has typing of its own to undo is seen as the menu opens.
    connect(edit, &QMenu::aboutToShow, this, &CMainFrame::UpdateUndoCommands);
    edit->addAction(Action(kAddShip));
    edit->addAction(Action(kCopyShip));
    edit->addAction(Action(kDeleteShip));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(Action(kViewToolbar));
    view->addAction(Action(kViewStatusBar));
    view->addAction(Action(kViewProblems));
    view->addAction(Action(kViewCompare));
    view->addAction(Action(kViewFleetTable));

    QMenu* settingsMenu = menuBar()->addMenu(tr("&Settings"));
    settingsMenu->addAction(Action(kEnableToolTips));
    settingsMenu->addAction(Action(kEnableRangeCheck));
    settingsMenu->addSeparator();
    settingsMenu->addMenu(new ZoomMenu(*this, m_document));

    // About sits on the menu bar itself, as a command without a menu.
    menuBar()->addAction(Action(kAppAbout));
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = new QToolBar(tr("Standard"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setMovable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->addAction(Action(kFileOpen));
    m_toolBar->addAction(Action(kFileSave));
    m_toolBar->addSeparator();
    m_toolBar->addAction(Action(kEditCut));
    m_toolBar->addAction(Action(kEditCopy));
    m_toolBar->addAction(Action(kEditPaste));
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    QAction* toggle = Action(kViewToolbar);
    // The action is checked before the connection below exists, so this does not yet call
    // setVisible.
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, m_toolBar, &QWidget::setVisible);
    // The toolbar can also be hidden from the main window's context menu, and visibilityChanged
    // keeps the check in step. setChecked with an unchanged value emits no toggled, so the two
    // connections cannot loop.
    connect(m_toolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    m_indicators = new KeyStateIndicators(bar);
    bar->showMessage(IdleMessage());
    // Whenever the message is cleared or times out, "Ready" returns. Showing it emits a non-empty
    // message, so this does not repeat.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(IdleMessage());
    });
    QAction* toggle = Action(kViewStatusBar);
    toggle->setChecked(true);
    // Only the command drives the bar; nothing here sets the check back from the bar.
    connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
}

void CMainFrame::CreateView()
{
    // The form keeps its fixed size in the top-left corner of the client area.
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view keeps a reference to the app's flags, which the app declares first and so destroys
    // last.
    m_view = new CKeelmarkView(m_document, m_app.Flags(), client);
    layout->addWidget(m_view, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(client);
    // This needs m_view, so it runs only after the view exists.
    ConnectShipCommands();
}

QDockWidget* CMainFrame::ProblemsDock() const
{
    // This getter and the three below need m_docks, which is set in the constructor after
    // CreateView.
    return m_docks->ProblemsDock();
}

ProblemsPanel* CMainFrame::Problems() const
{
    return m_docks->Problems();
}

CCompareDock* CMainFrame::CompareDock() const
{
    return m_docks->CompareDock();
}

FleetTableDock* CMainFrame::FleetDock() const
{
    return m_docks->FleetDock();
}

QLabel* CMainFrame::Indicator(const QString& text) const
{
    // The label is found by the text it shows; the result is null when none of the three shows
    // `text`.
    for (QLabel* label : {m_indicators->Caps(), m_indicators->Num(), m_indicators->Overwrite()}) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

void CMainFrame::RouteToFocus(const char* method)
{
    QWidget* target = QApplication::focusWidget();
    // An editable drop-down holds the focus itself, so the call goes to its line edit instead.
    if (auto* box = qobject_cast<QComboBox*>(target); box && box->lineEdit())
        target = box->lineEdit();
    if (!target)
        return;
    const QByteArray signature = QByteArray(method) + "()";
    // "cut" becomes "cut()". A focused widget without such a slot is left alone, and the queued
    // call runs only after the triggering action returns.
    if (target->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(target, method, Qt::QueuedConnection);
}

void CMainFrame::OnUndo(bool redo)
{
    QWidget* focus = QApplication::focusWidget();
    // A field's own typing is undone first, but only for a field of this window, not of the Find
    // dialog or any other top-level window.
    if (focus && focus->window() == this && UndoInField(TextFieldOf(focus), redo))
        return;
    // What the form holds goes into the table first: undone, it is the step undone.
    m_view->FinishEdits();
    QUndoStack& stack = m_document.Editor().Stack();
    if (redo)
        stack.redo();
    else
        stack.undo();
}

CFindShipDlg* CMainFrame::FindDialog() const
{
    return m_findDialog;
}

// The dialog is made once and kept as a child of the frame; later calls only show it and bring it
// forward.
void CMainFrame::OnFind()
{
    if (!m_findDialog)
        m_findDialog = new CFindShipDlg(m_document, *m_view, this);
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
}

void CMainFrame::UpdateUndoCommands()
{
    const QUndoStack& stack = m_document.Editor().Stack();
    QWidget* focus = QApplication::focusWidget();
    // Only a text field of this window can make the command say "Typing".
    QWidget* field = focus && focus->window() == this ? TextFieldOf(focus) : nullptr;
    for (const bool redo : {false, true}) {
        const bool typing = field && FieldCanUndo(field, redo);
        const bool step = redo ? stack.canRedo() : stack.canUndo();
        const QString verb = redo ? tr("&Redo") : tr("&Undo");
        // With typing in the field the text reads "&Undo Typing". Otherwise a stack step named
        // "Delete Ship" gives "&Undo Delete Ship", and with neither it is a plain, disabled
        // "&Undo".
        QString text = verb;
        if (typing)
            text += tr(" Typing");
        else if (step)
            text += QLatin1Char(' ') + MenuText(redo ? stack.redoText() : stack.undoText());
        QAction* action = Action(redo ? kEditRedo : kEditUndo);
        action->setText(text);
        action->setEnabled(typing || step);
    }
}

// The filter watches every object of the program, so `watched` may be any widget or not a widget
// at all.
bool CMainFrame::RouteUndoKeys(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    // The key is taken with its modifiers and compared with every shortcut of the command, so
    // Alt+Backspace counts as Undo too.
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    const bool undo = Action(kEditUndo)->shortcuts().contains(pressed);
    const bool redo = Action(kEditRedo)->shortcuts().contains(pressed);
    if (!undo && !redo)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* field = widget && widget->window() == this ? TextFieldOf(widget) : nullptr;
    if (!field)
        return false;
    const bool typing = FieldCanUndo(field, redo);
    // A field without typing of its own lets the key go to the command (the override
    // event stays unaccepted); one with typing takes the key and undoes that, as a
    // typed change that the field's page follows.
    if (type == QEvent::ShortcutOverride)
        return !typing;
    // A key press arrives here only when the field claimed the override. It is consumed only when
    // UndoInField succeeds.
    return typing && UndoInField(field, redo);
}

bool CMainFrame::RouteShipKeys(QObject* watched, QEvent* event) const
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of other windows keep their keys.
    if (!widget || widget->window() != this)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const int id : {kAddShip, kCopyShip, kDeleteShip}) {
        if (!Action(id)->shortcuts().contains(pressed))
            continue;
        // The override stays unaccepted, so the command runs; a key press that still
        // arrives (the command is disabled) is taken from the field all the same.
        return true;
    }
    return false;
}

void CMainFrame::ReportSave(const QString& path, int changed, int added, int removed)
{
    const QString name = QFileInfo(path).fileName();
    QString text;
    // Changed 3, added 1 and removed 2 give "Saved a.txt: 3 ships written changed (1 new), 2 ships
    // deleted".
    if (changed == 0 && removed == 0) {
        text = tr("Saved %1: no ship changed").arg(name);
    } else {
        text = tr("Saved %1: %2 written changed").arg(name,
            changed == 1 ? tr("1 ship") : tr("%1 ships").arg(changed));
        if (added > 0)
            text += tr(" (%1 new)").arg(added);
        if (removed > 0)
            text += removed == 1 ? tr(", 1 ship deleted") : tr(", %1 ships deleted").arg(removed);
    }
    // There is no timeout, so the message stays until it is replaced or until ContentsChanged
    // clears it.
    statusBar()->showMessage(text);
}

void CMainFrame::UpdateSaveCommands()
{
    const bool canSave = m_document.CanSave();
    // These seven commands need a record array, which CanSave reports.
    for (const int id : {kFileSave, kFileSaveAs, kAddShip, kCopyShip, kDeleteShip, kEditFind, kCompareWith})
        Action(id)->setEnabled(canSave);
}

void CMainFrame::UpdateFlagChecks()
{
    Action(kEnableToolTips)->setChecked(m_app.ToolTips());
    Action(kEnableRangeCheck)->setChecked(m_app.RangeCheck());
}

void CMainFrame::UpdateRecentFileMenu()
{
    const QStringList& paths = m_app.RecentFiles().Paths();
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* action = m_recentActions[i];
        // With two paths, entries 0 and 1 read "&1 …" and "&2 …", so their digits are the
        // mnemonics; entries 2 onward are hidden.
        if (i < paths.size()) {
            // "&&" shows an ampersand of the path instead of underlining the next letter.
            QString shown = QDir::toNativeSeparators(paths[i]);
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            action->setVisible(true);
            action->setEnabled(true);
        } else {
            // An empty list shows one greyed "Recent File" entry.
            action->setText(tr("Recent File"));
            action->setVisible(i == 0 && paths.isEmpty());
            action->setEnabled(false);
        }
    }
}

void CMainFrame::UpdateTitle()
{
    // The title follows TitleChanged, for example "Keelmk - Keelmark" for a new document.
    setWindowTitle(tr("%1 - Keelmark").arg(m_document.Title()));
}

void CMainFrame::ShowAbout()
{
    // The dialog is modal and lives on the stack: exec returns when it is closed, and the dialog
    // goes at the end of this function.
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // An open weapon slot that fails its check refuses the close before anything else happens.
    if (m_view && !m_view->CheckWeaponSlotBeforeLeaving()) {
        event->ignore();
        return;
    }
    // Edits still in the form go into the table, so that SaveModified sees them.
    if (m_view)
        m_view->FinishEdits();
    // In a minimized or maximized state the stored position is left as it was.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const QPoint stored(settings::kWindowX.Read(), settings::kWindowY.Read());
        // The frame's zoomed position is turned back into screen pixels, the form PlaceWindow
        // reads.
        const QPoint position = Zoom::ToScreenPixels(pos(), stored);
        settings::kWindowX.Write(position.x());
        settings::kWindowY.Write(position.y());
    }
    // The position above stays stored even when the user then cancels. ClosedCleanly makes the
    // application discard the recovery data, so it is sent only on an accepted close.
    if (m_document.SaveModified()) {
        event->accept();
        emit ClosedCleanly();
    } else {
        event->ignore();
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Drops are tried first, then ship keys, then undo keys; the first that handles the event ends
    // it.
    if (HandleFileDrop(watched, event) || RouteShipKeys(watched, event) || RouteUndoKeys(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::HandleFileDrop(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // A drop goes to the deepest widget under the pointer that takes drops at all; a file
    // dropped anywhere on the frame is opened, whichever widget that is.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    // DragEnter and DragMove must be accepted too, or no Drop follows. Returning true keeps the
    // event from the widget itself, so a text field does not take the dropped path as text.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drop->mimeData());
    if (path.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // The frame comes forward before the open, which may ask about unsaved changes.
        activateWindow();
        m_app.OpenDocumentFile(path);
    }
    return true;
}

} // namespace keelmark::gui
