// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "app/RecentFileList.h"
#include "settings/EditorFlags.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>

namespace keelmark::gui {

class CKeelmarkDoc;
class DocumentRecovery;
class CKeelmarkView;
class CMainFrame;

/// The application object: starts the program, holds the range check and tool tip
/// flags, and owns the single document with its frame and view.
class CKeelmarkApp : public QObject {
    Q_OBJECT
public:
    /// How the command line asked the program to behave.
    struct StartOptions {
        QString file;              ///< file to open, empty for a new document
        bool reportTimings = false; ///< print the start-up timings and quit once shown
        QString contactSheet;       ///< write every picture into this PNG and quit
        double devicePixelRatio = 1.0; ///< pixel ratio of the contact sheet
        int recoveryIntervalMs = 60 * 1000; ///< how often unsaved changes are kept
        bool showHelp = false;      ///< print the command-line help and quit
        bool showVersion = false;   ///< print the program name and version and quit
        /// --zoom for this run in percent; 0 when not given or not a usable percentage
        int zoomPercent = 0;
        QString zoomText;           ///< the --zoom value as given
    };

    CKeelmarkApp();
    ~CKeelmarkApp() override;

    /// The one application object, or nullptr when none exists.
    static CKeelmarkApp* Instance();

    /// Parses the program's arguments (QCoreApplication::arguments() form).
    static StartOptions ParseCommandLine(const QStringList& arguments);
    /// The text `keelmark --help` prints (needs a QCoreApplication for the program name).
    static QString CommandLineHelp();
    /// The text `keelmark --version` prints: the program name and ProgramVersion().
    static QString VersionText();

    /// Start-up: settings key, recent files, document, frame and view, the command
    /// line's file or a new document, the window, then the two flags. False when the
    /// command line's file could not be opened.
    bool InitInstance(const StartOptions& options);

    /// File New: commit, ask about unsaved changes, empty the document.
    void OnFileNew();
    /// File Open: the file dialog, then OpenDocumentFile.
    void OnFileOpen();
    /// Opens `path` like File Open after the dialog (also recent files and drops).
    bool OpenDocumentFile(const QString& path);

    bool RangeCheck() const { return m_flags.RangeCheck(); }
    bool ToolTips() const { return m_flags.ToolTips(); }
    /// Inverts the flag and stores it at once.
    void ToggleRangeCheck() { m_flags.ToggleRangeCheck(); }
    void ToggleToolTips() { m_flags.ToggleToolTips(); }
    /// The range-check and tool-tip switches, for the form.
    const EditorFlags& Flags() const { return m_flags; }

    CKeelmarkDoc* Document() const { return m_document.get(); }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    CKeelmarkView* View() const;
    RecentFileList& RecentFiles() { return m_recentFiles; }
    /// The keeper of unsaved changes; null before start-up.
    DocumentRecovery* Recovery() const { return m_recovery.get(); }

    /// Milliseconds of the last successful open, from opening the file to the view
    /// being prepared.
    qint64 LastOpenMilliseconds() const { return m_lastOpenMs; }

signals:
    void RecentFilesChanged();
    void FlagsChanged();

private:
    bool PrepareForReplacingDocument();

    /// Declared first: the form asks it until the frame is gone.
    EditorFlags m_flags;
    std::unique_ptr<CKeelmarkDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<DocumentRecovery> m_recovery;
    RecentFileList m_recentFiles;
    qint64 m_lastOpenMs = 0;
};

} // namespace keelmark::gui
