// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Recovery after a crash: the editor keeps unsaved changes in a recovery file beside the
// settings; killed with SIGKILL, its next start offers them back. A save or a clean exit
// removes the file.
//
// Run with "--editor-child SETTINGS FILE" this executable is the editor that gets killed:
// it opens FILE with its settings in SETTINGS, renames the shown ship and keeps running.

#include "BrowserDriver.h"
#include "EditorHarness.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "document/DocumentRecovery.h"
#include "spec/Columns.h"
#include "util/RecoveryFile.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <cstring>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

constexpr char kChildSwitch[] = "--editor-child";
/// How often the child keeps its changes: fast, so the test need not wait a minute.
constexpr char kChildInterval[] = "100";

QString FullName(EditorHarness& editor)
{
    return findControl<QLineEdit>(&editor.View(), CKeelmarkView::kFullNameField)->text();
}

/// The recovery files in the settings folder `settings`.
QStringList RecoveryFiles(const QString& settings)
{
    return QDir(settings + QStringLiteral("/Norrvik Software Group/Keelmark Recovery"))
        .entryList({QStringLiteral("*.kmr")}, QDir::Files);
}

int RunChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype at = arguments.indexOf(QLatin1String(kChildSwitch));
    EditorHarness editor(arguments.value(at + 1));
    if (!editor.Start({arguments.value(at + 2), QStringLiteral("--recovery-interval"),
                       QString::fromLatin1(kChildInterval)}))
        return 1;
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Unsaved Name"));
    std::printf("edited\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void killedEditorsChangesComeBack_data();
    void killedEditorsChangesComeBack();
    void restoreOverAFileChangedSince();
    void declinedRecoveryIsRemoved();
    void cleanExitAndSaveRemoveTheFile_data();
    void cleanExitAndSaveRemoveTheFile();
    void riskyCommandKeepsTheChangesFirst();
};

/// Runs a child editor on `path` with the settings in `settings`, waits until it kept its
/// unsaved edit in a recovery file and kills it (SIGKILL: no chance to clean up).
void KillEditorWithUnsavedChanges(const QString& settings, const QString& path)
{
    const QByteArray before = FileBytesOrEmpty(path);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildSwitch), settings, path});
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("edited"));
    // The edit sits only in the form: the recovery write commits it, then keeps it.
    QTRY_VERIFY_WITH_TIMEOUT(!RecoveryFiles(settings).isEmpty(), 30000);
    // Both share the settings, so the child's recovery file is where this one looks.
    QTRY_VERIFY_WITH_TIMEOUT(FileBytesOrEmpty(DocumentRecovery::FileFor(path)).contains("\tUnsaved Name\t"), 30000);
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(FileBytesOrEmpty(path), before);
}

void RecoveryTest::killedEditorsChangesComeBack_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("started with the file") << true;
    // As from the desktop menu: the newest recovery file left is offered, whichever
    // document it keeps, not an older one of another document.
    QTest::newRow("started without a file") << false;
}

void RecoveryTest::killedEditorsChangesComeBack()
{
    QFETCH(bool, withFile);
    keelmark::test::TempFolder settingsFolder;
    const QString settings = QString::fromStdString(settingsFolder.Path().string());
    EditorHarness editor(settings);
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    const QByteArray before = FileBytesOrEmpty(path);
    KillEditorWithUnsavedChanges(settings, path);
    if (QTest::currentTestFailed())
        return;

    // An hour older recovery file of another document, first by name.
    const QString older = QStringLiteral("recovery-0000000000000000.kmr");
    {
        QFile file(QFileInfo(DocumentRecovery::FileFor(path)).dir().filePath(older));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string bytes =
            ComposeRecoveryFile({"/elsewhere/other.txt", FileBytesOrEmpty(path).toStdString(), {}});
        QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QCOMPARE(RecoveryFiles(settings).size(), 2);

    // The next start offers the changes back for that file.
    editor.Prompts().QueueYesNo(true);
    QVERIFY(editor.Start(withFile ? QStringList{path} : QStringList{}));
    const QStringList asked = editor.Prompts().Texts(Kind::YesNo);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    QVERIFY(!asked.first().contains(QStringLiteral("changed on disk")));
    QVERIFY(editor.Document().IsModified());
    QCOMPARE(editor.Document().PathName(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(FullName(editor), QStringLiteral("Unsaved Name"));
    QCOMPARE(FileBytesOrEmpty(path), before);

    // Saving writes them and the recovery file goes; the ship counts as changed.
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(FileBytesOrEmpty(path).contains("\tUnsaved Name\t"));
    QCOMPARE(editor.Prompts().Count(Kind::ChangedFile), 0);
    QCOMPARE(editor.Frame().statusBar()->currentMessage(), QStringLiteral("Saved ships.txt: 1 ship written changed"));
    // The other document's recovery file stays for its own start.
    QCOMPARE(RecoveryFiles(settings), QStringList{older});
}

void RecoveryTest::restoreOverAFileChangedSince()
{
    // The editor is killed with an unsaved edit; then another program changes another
    // ship of the same file. Restoring says so, and Save asks before it overwrites.
    keelmark::test::TempFolder settingsFolder;
    const QString settings = QString::fromStdString(settingsFolder.Path().string());
    EditorHarness editor(settings);
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    KillEditorWithUnsavedChanges(settings, path);
    if (QTest::currentTestFailed())
        return;
    ShipSpecTable elsewhere = ReadTable(path);
    const int other = elsewhere.FindRecord("Klingon", "K-D7");
    QVERIFY(other >= 0);
    elsewhere.Records()[static_cast<std::size_t>(other)].SetColumn(col::kFullName, "Changed Elsewhere");
    keelmark::test::WriteBytes(std::filesystem::path(path.toStdString()), elsewhere.ToSpecText());
    const QByteArray changed = FileBytesOrEmpty(path);

    editor.Prompts().QueueYesNo(true);
    QVERIFY(editor.Start({path}));
    const QStringList asked = editor.Prompts().Texts(Kind::YesNo);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("changed on disk")), qPrintable(asked.first()));
    QCOMPARE(FullName(editor), QStringLiteral("Unsaved Name"));

    // Save asks; Cancel writes nothing.
    editor.Prompts().QueueChangedFileAnswer(PromptService::ChangedFileAnswer::Cancel);
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(editor.Prompts().Texts(Kind::ChangedFile), QStringList{QFileInfo(path).absoluteFilePath()});
    QCOMPARE(FileBytesOrEmpty(path), changed);
    QVERIFY(editor.Document().IsModified());

    // Overwrite writes the restored table; counted against the file on disk, both the
    // edited ship and the one the other program changed are written changed.
    editor.Prompts().QueueChangedFileAnswer(PromptService::ChangedFileAnswer::Overwrite);
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(editor.Prompts().Count(Kind::ChangedFile), 2);
    QVERIFY(FileBytesOrEmpty(path).contains("\tUnsaved Name\t"));
    QVERIFY(!FileBytesOrEmpty(path).contains("Changed Elsewhere"));
    QCOMPARE(editor.Frame().statusBar()->currentMessage(), QStringLiteral("Saved ships.txt: 2 ships written changed"));
}

void RecoveryTest::declinedRecoveryIsRemoved()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Unsaved Name"));
    QVERIFY(editor.App().Recovery()->WriteNow());
    const QString kept = editor.App().Recovery()->CurrentFile();
    QVERIFY(QFileInfo::exists(kept));
    editor.Stop(); // like a crash: nothing is asked and nothing removed

    editor.Prompts().QueueYesNo(false);
    QVERIFY(editor.Start({path}));
    QCOMPARE(editor.Prompts().Count(Kind::YesNo), 1);
    QVERIFY(!editor.Document().IsModified());
    QVERIFY(FullName(editor) != QStringLiteral("Unsaved Name"));
    QVERIFY(!QFileInfo::exists(kept));
}

void RecoveryTest::cleanExitAndSaveRemoveTheFile_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("save") << "save";
    QTest::newRow("exit, changes saved") << "exit save";
    QTest::newRow("exit, changes given up") << "exit discard";
}

void RecoveryTest::cleanExitAndSaveRemoveTheFile()
{
    QFETCH(QString, ending);
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path, QStringLiteral("--recovery-interval"), QStringLiteral("50")}));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Unsaved Name"));
    // The timer keeps the changes without any command.
    QTRY_VERIFY_WITH_TIMEOUT(!editor.App().Recovery()->CurrentFile().isEmpty(), 10000);
    const QString kept = editor.App().Recovery()->CurrentFile();
    QVERIFY(FileBytesOrEmpty(kept).contains("\tUnsaved Name\t"));

    if (ending == QLatin1String("save")) {
        editor.Trigger(CMainFrame::kFileSave);
    } else {
        editor.Prompts().QueueSaveAnswer(ending == QLatin1String("exit save") ? PromptService::SaveAnswer::Save
                                                                          : PromptService::SaveAnswer::Discard);
        QVERIFY(editor.Frame().close());
    }
    QVERIFY(!QFileInfo::exists(kept));
    QCOMPARE(FileBytesOrEmpty(path).contains("\tUnsaved Name\t"), ending != QLatin1String("exit discard"));

    // Nothing is offered at the next start.
    QVERIFY(editor.Start({path}));
    QCOMPARE(editor.Prompts().Count(Kind::YesNo), 0);
}

void RecoveryTest::riskyCommandKeepsTheChangesFirst()
{
    // Open over a modified document: the changes are kept before the question, so a
    // crash while it is asked loses nothing; cancelling keeps them, giving up removes them.
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    const QString other = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("fighters.txt"));
    QVERIFY(editor.Start({path}));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Unsaved Name"));
    QVERIFY(editor.App().Recovery()->CurrentFile().isEmpty());

    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Cancel);
    editor.OpenFile(other);
    const QString kept = editor.App().Recovery()->CurrentFile();
    QVERIFY(FileBytesOrEmpty(kept).contains("\tUnsaved Name\t"));

    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.OpenFile(other);
    QCOMPARE(editor.Document().PathName(), QFileInfo(other).absoluteFilePath());
    QVERIFY(!QFileInfo::exists(kept));
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kChildSwitch) == 0)
            return RunChild(argc, argv);
    }
    QApplication application(argc, argv);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecoveryTest.moc"
