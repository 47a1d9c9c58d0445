// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/CKeelmarkApp.h"

#include "app/CMainFrame.h"
#include "app/Zoom.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "document/DocumentRecovery.h"
#include "settings/AppSettings.h"
#include "util/Version.h"
#include "widgets/PromptService.h"
#include "widgets/ToolTipGate.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

// The icons live in the static GUI library; their registration must be called from
// outside any namespace.
static void InitKeelmarkResources()
{
    Q_INIT_RESOURCE(keelmark);
}

namespace keelmark::gui {

namespace {

CKeelmarkApp* g_instance = nullptr;

/// The editor's options, defined once for parsing and for the help text.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and quit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program version and quit.")};
    QCommandLineOption contactSheet{QStringLiteral("contact-sheet"),
                                    QStringLiteral("Write every picture of the editor into a PNG file and quit."),
                                    QStringLiteral("file")};
    QCommandLineOption ratio{QStringLiteral("dpr"),
                             QStringLiteral("Device pixel ratio of the contact sheet (default 1)."),
                             QStringLiteral("ratio"), QStringLiteral("1")};
    QCommandLineOption zoom{QStringLiteral("zoom"),
                            QStringLiteral("Show the program at this zoom for this run (50 to 400)."),
                            QStringLiteral("percent")};
    QCommandLineOption timings{QStringLiteral("report-timings")};
    QCommandLineOption recoveryInterval{QStringLiteral("recovery-interval"), QString(), QStringLiteral("ms")};

    CommandLine()
    {
        parser.setApplicationDescription(
            QStringLiteral("Edit the ship and fighter tables of a starship-combat game."));
        // Qt's own switches (-style, -reverse, ...) are single-dash words: read them as
        // whole words, so that their letters are not taken for -h or -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        timings.setFlags(QCommandLineOption::HiddenFromHelp);
        recoveryInterval.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({help, version, contactSheet, ratio, zoom, timings, recoveryInterval});
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("Spec file to open (a ship or fighter table)."),
                                     QStringLiteral("[file]"));
    }
};

} // namespace

CKeelmarkApp::CKeelmarkApp()
{
    InitKeelmarkResources();
    g_instance = this;
    connect(&m_flags, &EditorFlags::Changed, this, &CKeelmarkApp::FlagsChanged);
}

CKeelmarkApp::~CKeelmarkApp()
{
    // The frame and its view go before the document they refer to.
    m_recovery.reset();
    m_frame.reset();
    m_document.reset();
    if (g_instance == this)
        g_instance = nullptr;
}

CKeelmarkApp* CKeelmarkApp::Instance()
{
    return g_instance;
}

CKeelmarkApp::StartOptions CKeelmarkApp::ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Unknown switches are not a reason to refuse to start.
    line.parser.parse(arguments);
    StartOptions options;
    options.showHelp = line.parser.isSet(line.help);
    options.showVersion = line.parser.isSet(line.version);
    options.reportTimings = line.parser.isSet(line.timings);
    options.contactSheet = line.parser.value(line.contactSheet);
    bool ratioRead = false;
    const double ratioValue = line.parser.value(line.ratio).toDouble(&ratioRead);
    if (ratioRead && ratioValue > 0 && ratioValue <= 8)
        options.devicePixelRatio = ratioValue;
    options.zoomText = line.parser.value(line.zoom);
    options.zoomPercent = Zoom::ParsePercent(options.zoomText);
    bool intervalRead = false;
    const int interval = line.parser.value(line.recoveryInterval).toInt(&intervalRead);
    if (intervalRead && interval > 0)
        options.recoveryIntervalMs = interval;
    const QStringList files = line.parser.positionalArguments();
    if (!files.isEmpty())
        options.file = files.first();
    return options;
}

QString CKeelmarkApp::CommandLineHelp()
{
    return CommandLine().parser.helpText();
}

QString CKeelmarkApp::VersionText()
{
    return QStringLiteral("keelmark %1\n").arg(QString::fromLatin1(ProgramVersion()));
}

bool CKeelmarkApp::InitInstance(const StartOptions& options)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(settings::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(settings::kApplication));
    m_recentFiles.Load();

    m_document = std::make_unique<CKeelmarkDoc>();
    // A file saved under a new name joins the recent-file list like an opened one.
    connect(m_document.get(), &CKeelmarkDoc::SavedAs, this, [this](const QString& path) {
        m_recentFiles.Add(path);
        emit RecentFilesChanged();
    });
    m_frame = std::make_unique<CMainFrame>(*this, *m_document);

    if (options.file.isEmpty())
        OnFileNew();
    else if (!OpenDocumentFile(options.file))
        return false;

    // Changes a crash left behind come back before anything else is done.
    m_recovery = std::make_unique<DocumentRecovery>(*m_document);
    connect(m_frame.get(), &CMainFrame::ClosedCleanly, m_recovery.get(), &DocumentRecovery::Discard);
    m_recovery->OfferRestore(m_document->PathName());
    m_recovery->Start(options.recoveryIntervalMs);

    m_frame->show();
    m_frame->repaint();

    m_flags.Load();
    qApp->installEventFilter(new ToolTipGate([this] { return ToolTips(); }, this));
    emit FlagsChanged();
    return true;
}

CKeelmarkView* CKeelmarkApp::View() const
{
    return m_frame ? m_frame->View() : nullptr;
}

bool CKeelmarkApp::PrepareForReplacingDocument()
{
    // Edits that sit only in the form count as changes: commit them before asking (an
    // open weapon slot is checked first, as leaving any ship checks it).
    if (CKeelmarkView* view = View()) {
        if (!view->CheckWeaponSlotBeforeLeaving())
            return false;
        view->FinishEdits();
    }
    m_document->NoteRiskyCommand();
    return m_document->SaveModified();
}

void CKeelmarkApp::OnFileNew()
{
    if (!PrepareForReplacingDocument())
        return;
    m_document->OnNewDocument();
    // The changes the user saved or gave up on need no keeping.
    if (m_recovery)
        m_recovery->Discard();
    if (CKeelmarkView* view = View())
        view->OnInitialUpdate();
}

void CKeelmarkApp::OnFileOpen()
{
    const QString path = Prompts().chooseOpenFile(tr("Open"), QString(),
                                                  CKeelmarkDoc::FileFilter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CKeelmarkApp::OpenDocumentFile(const QString& requested)
{
    // The caller's text may live in the recent-file list, which this open changes.
    const QString path = requested;
    if (!PrepareForReplacingDocument())
        return false;
    QElapsedTimer timer;
    timer.start();
    if (!m_document->OnOpenDocument(path)) {
        if (!QFileInfo::exists(path)) {
            m_recentFiles.Remove(path);
            emit RecentFilesChanged();
        }
        return false;
    }
    m_document->SetPathName(path);
    if (m_recovery)
        m_recovery->Discard();
    m_recentFiles.Add(path);
    emit RecentFilesChanged();
    if (CKeelmarkView* view = View())
        view->OnInitialUpdate();
    m_lastOpenMs = timer.elapsed();
    return true;
}

} // namespace keelmark::gui
