#include "app/CMainFrame.h"

#include "app/AppSettings.h"
#include "app/CAboutDlg.h"
#include "app/CKeelmarkApp.h"
#include "app/CKeelmarkDoc.h"
#include "app/KeyStateIndicators.h"
#include "browser/CKeelmarkView.h"
#include "compare/CCompareDock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace keelmark::gui {

namespace {

constexpr const char* kCommandIdProperty = "commandId";
const QString kIdleMessage = QStringLiteral("Ready");

/// The first local file among the dropped URLs, or an empty text.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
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
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateView();
    CreateCompareDock();
    setAcceptDrops(true);
    qApp->installEventFilter(this);

    connect(&m_document, &CKeelmarkDoc::ContentsChanged, this, &CMainFrame::UpdateSaveCommands);
    connect(&m_document, &CKeelmarkDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&m_app, &CKeelmarkApp::FlagsChanged, this, &CMainFrame::UpdateFlagChecks);
    connect(&m_app, &CKeelmarkApp::RecentFilesChanged, this, &CMainFrame::UpdateRecentFileMenu);
    UpdateSaveCommands();
    UpdateFlagChecks();
    UpdateRecentFileMenu();
    UpdateTitle();
}

void CMainFrame::PlaceWindow()
{
    // The window manager places the window only when both stored coordinates are
    // negative; a single negative one is taken as it is.
    const int x = settings::kWindowX.Read();
    const int y = settings::kWindowY.Read();
    if (x >= 0 || y >= 0)
        move(x, y);
    setFixedSize(kWidth, kHeight);
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const QString& prompt)
{
    auto* action = new QAction(text, this);
    action->setProperty(kCommandIdProperty, id);
    action->setStatusTip(prompt);
    addAction(action);
    return action;
}

QAction* CMainFrame::Action(int id) const
{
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
    auto* newFile = AddCommand(kFileNew, QStringLiteral("&New"), QStringLiteral("Start a new spec file"));
    newFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newFile, &QAction::triggered, &m_app, &CKeelmarkApp::OnFileNew);

    auto* open = AddCommand(kFileOpen, QStringLiteral("&Open..."), QStringLiteral("Open an existing spec file"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    open->setIcon(QIcon(QStringLiteral(":/icons/open.svg")));
    connect(open, &QAction::triggered, &m_app, &CKeelmarkApp::OnFileOpen);

    auto* save = AddCommand(kFileSave, QStringLiteral("&Save"), QStringLiteral("Save the spec file"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setIcon(QIcon(QStringLiteral(":/icons/save.svg")));
    connect(save, &QAction::triggered, &m_document, &CKeelmarkDoc::DoFileSave);

    auto* saveAs = AddCommand(kFileSaveAs, QStringLiteral("Save &As..."), QStringLiteral("Save the spec file under a new name"));
    connect(saveAs, &QAction::triggered, &m_document, &CKeelmarkDoc::DoSaveAs);

    auto* exportShip = AddCommand(kExport, QStringLiteral("&Export"), QStringLiteral("Export current ship"));
    connect(exportShip, &QAction::triggered, this, [this] { m_view->OnExportShip(); });
    auto* importShip = AddCommand(kImport, QStringLiteral("&Import"), QStringLiteral("Import a ship from an external file"));
    connect(importShip, &QAction::triggered, this, [this] { m_view->OnImportShip(); });
    auto* compare = AddCommand(kCompareWith, QStringLiteral("&Compare With..."),
                               QStringLiteral("Compare the file ship by ship with another spec file"));
    connect(compare, &QAction::triggered, this, [this] { m_compareDock->OnCompareWith(); });

    auto* exit = AddCommand(kAppExit, QStringLiteral("E&xit"), QStringLiteral("Quit Keelmark; asks to save changes"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void CMainFrame::CreateEditActions()
{
    auto* undo = AddCommand(kEditUndo, QStringLiteral("&Undo"), QStringLiteral("Undo the last action"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    undo->setEnabled(false);

    struct Clipboard {
        int id;
        const char* text;
        const char* prompt;
        const char* icon;
        const char* method;
        QKeySequence first;
        QKeySequence second;
    };
    const Clipboard clipboard[] = {
        {kEditCut, "Cu&t", "Cut the selection to the clipboard", ":/icons/cut.svg", "cut",
         QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {kEditCopy, "&Copy", "Copy the selection to the clipboard", ":/icons/copy.svg", "copy",
         QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {kEditPaste, "&Paste", "Insert the clipboard contents", ":/icons/paste.svg", "paste",
         QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
    };
    for (const Clipboard& entry : clipboard) {
        auto* action = AddCommand(entry.id, QString::fromLatin1(entry.text), QString::fromLatin1(entry.prompt));
        action->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        action->setShortcuts({entry.first, entry.second});
        const char* method = entry.method;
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
        void (CKeelmarkView::*handler)();
    };
    const Ship ships[] = {
        {kAddShip, "&Add Ship...", "Add a new ship to a race",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert), &CKeelmarkView::OnAddShip},
        {kCopyShip, "Cop&y Ship...", "Add a copy of the current ship under a new race and class",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), &CKeelmarkView::OnCopyShip},
        {kDeleteShip, "&Delete Ship", "Delete the current ship",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), &CKeelmarkView::OnDeleteShip},
    };
    for (const Ship& ship : ships) {
        auto* action = AddCommand(ship.id, QString::fromLatin1(ship.text), QString::fromLatin1(ship.prompt));
        action->setShortcut(ship.keys);
        const auto handler = ship.handler;
        connect(action, &QAction::triggered, this, [this, handler] { (m_view->*handler)(); });
    }
}

void CMainFrame::CreateViewAndSettingsActions()
{
    auto* toolbar = AddCommand(kViewToolbar, QStringLiteral("&Toolbar"), QStringLiteral("Show or hide the toolbar"));
    toolbar->setCheckable(true);
    auto* statusBarCommand = AddCommand(kViewStatusBar, QStringLiteral("&Status Bar"), QStringLiteral("Show or hide the status bar"));
    statusBarCommand->setCheckable(true);
    auto* compare = AddCommand(kViewCompare, QStringLiteral("&Compare"), QStringLiteral("Show or hide the compare dock"));
    compare->setCheckable(true);
    compare->setEnabled(false);

    auto* toolTips = AddCommand(kEnableToolTips, QStringLiteral("Enable &Tooltips"), QStringLiteral("Enable Tool Tips"));
    toolTips->setCheckable(true);
    connect(toolTips, &QAction::triggered, &m_app, &CKeelmarkApp::ToggleToolTips);
    auto* rangeCheck = AddCommand(kEnableRangeCheck, QStringLiteral("Enable &Range Checking"), QStringLiteral("Enable Range Checking"));
    rangeCheck->setCheckable(true);
    connect(rangeCheck, &QAction::triggered, &m_app, &CKeelmarkApp::ToggleRangeCheck);

    auto* about = AddCommand(kAppAbout, QStringLiteral("&About"), QStringLiteral("Show the program's name, version and credits"));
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
        auto* action = AddCommand(id, QString(), QString());
        action->setShortcut(keys);
        action->setEnabled(false);
    }
}

void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(Action(kFileOpen));
    file->addAction(Action(kFileSave));
    file->addAction(Action(kFileSaveAs));
    file->addSeparator();
    file->addAction(Action(kExport));
    file->addAction(Action(kImport));
    file->addSeparator();
    file->addAction(Action(kCompareWith));
    file->addSeparator();
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        auto* action = AddCommand(kFileMruFirst + i, QStringLiteral("Recent File"),
                                  QStringLiteral("Open this file"));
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

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(Action(kEditUndo));
    edit->addSeparator();
    edit->addAction(Action(kEditCut));
    edit->addAction(Action(kEditCopy));
    edit->addAction(Action(kEditPaste));
    edit->addSeparator();
    edit->addAction(Action(kAddShip));
    edit->addAction(Action(kCopyShip));
    edit->addAction(Action(kDeleteShip));

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(Action(kViewToolbar));
    view->addAction(Action(kViewStatusBar));
    view->addAction(Action(kViewCompare));

    QMenu* settingsMenu = menuBar()->addMenu(QStringLiteral("&Settings"));
    settingsMenu->addAction(Action(kEnableToolTips));
    settingsMenu->addAction(Action(kEnableRangeCheck));

    menuBar()->addAction(Action(kAppAbout));
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("Standard"), this);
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
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, m_toolBar, &QWidget::setVisible);
    connect(m_toolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    m_indicators = new KeyStateIndicators(bar);
    bar->showMessage(kIdleMessage);
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(kIdleMessage);
    });
    QAction* toggle = Action(kViewStatusBar);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
}

void CMainFrame::CreateView()
{
    // The form keeps its fixed size in the top-left corner of the client area.
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new CKeelmarkView(m_document, client);
    layout->addWidget(m_view, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(client);
}

void CMainFrame::CreateCompareDock()
{
    m_compareDock = new CCompareDock(m_document, *m_view, this);
    m_compareDock->setAllowedAreas(Qt::RightDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, m_compareDock);
    m_compareDock->setFloating(true);
    m_compareDock->hide();

    QAction* toggle = Action(kViewCompare);
    connect(m_compareDock, &CCompareDock::Compared, toggle, [toggle] { toggle->setEnabled(true); });
    connect(toggle, &QAction::toggled, m_compareDock, &QWidget::setVisible);
    connect(m_compareDock, &QDockWidget::visibilityChanged, this, [this, toggle] {
        toggle->setChecked(!m_compareDock->isHidden());
        FitCompareDock();
    });
    connect(m_compareDock, &QDockWidget::topLevelChanged, this, &CMainFrame::FitCompareDock);
}

void CMainFrame::FitCompareDock()
{
    // The form keeps its fixed size: a docked dock gets room of its own beside it.
    int width = kWidth;
    if (!m_compareDock->isHidden() && !m_compareDock->isFloating())
        width = std::max(kWidth, m_view->width() + m_compareDock->sizeHint().width()
                                     + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this));
    if (size() != QSize(width, kHeight))
        setFixedSize(width, kHeight);
}

QLabel* CMainFrame::Indicator(const QString& text) const
{
    for (QLabel* label : {m_indicators->Caps(), m_indicators->Num(), m_indicators->Overwrite()}) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

void CMainFrame::RouteToFocus(const char* method)
{
    QWidget* target = QApplication::focusWidget();
    if (auto* box = qobject_cast<QComboBox*>(target); box && box->lineEdit())
        target = box->lineEdit();
    if (!target)
        return;
    const QByteArray signature = QByteArray(method) + "()";
    if (target->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(target, method, Qt::QueuedConnection);
}

void CMainFrame::UpdateSaveCommands()
{
    const bool canSave = m_document.CanSave();
    for (const int id : {kFileSave, kFileSaveAs, kAddShip, kCopyShip, kDeleteShip, kCompareWith})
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
        if (i < paths.size()) {
            // "&&" shows an ampersand of the path instead of underlining the next letter.
            QString shown = QDir::toNativeSeparators(paths[i]);
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            action->setVisible(true);
            action->setEnabled(true);
        } else {
            // An empty list shows one greyed "Recent File" entry.
            action->setText(QStringLiteral("Recent File"));
            action->setVisible(i == 0 && paths.isEmpty());
            action->setEnabled(false);
        }
    }
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(QStringLiteral("%1 - Keelmark").arg(m_document.Title()));
}

void CMainFrame::ShowAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_view)
        m_view->CommitCurrentShip();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        settings::kWindowX.Write(pos().x());
        settings::kWindowY.Write(pos().y());
    }
    if (m_document.SaveModified())
        event->accept();
    else
        event->ignore();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (HandleFileDrop(watched, event))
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
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drop->mimeData());
    if (path.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        activateWindow();
        m_app.OpenDocumentFile(path);
    }
    return true;
}

} // namespace keelmark::gui
