// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The file commands through the real frame: enabling of Save, byte-exact saves, the
// save-changes question and saves that fail.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "FileConditions.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

/// Column `column` of the ship `race`/`className` as stored in the file at `path`.
QString StoredColumn(const QString& path, const char* race, const char* className, int column)
{
    // Reads the file fresh from disk and parses it into a new table. The result therefore shows
    // what was really written, not what the editor holds in memory. A file that cannot be read
    // yields no bytes, and so no record.
    const QByteArray bytes = FileBytesOrEmpty(path);
    ShipSpecTable table;
    table.ParseSpecText(std::string_view(bytes.constData(), bytes.size()));
    const int index = table.FindRecord(race, className);
    if (index < 0)
        return QStringLiteral("<no such ship>");
    const auto text = table.Records()[index].Column(column);
    // The column text is converted from its data pointer and explicit size, so it does not need a
    // terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reports whether Save is enabled, after checking that Save As and the toolbar button agree with
// it. qFatal stops the whole test process, so a disagreement cannot hide behind a later row that
// passes.
bool SaveCommandsEnabled(EditorHarness& editor)
{
    QAction* save = editor.Action(CMainFrame::kFileSave);
    QAction* saveAs = editor.Action(CMainFrame::kFileSaveAs);
    // widgetForAction gives null when the action has no toolbar widget; the check below counts a
    // missing button as a disagreement.
    QWidget* saveButton = editor.Frame().ToolBar()->widgetForAction(save);
    const bool enabled = save->isEnabled();
    // Menu item, toolbar button and Save As always agree.
    if (saveAs->isEnabled() != enabled || !saveButton || saveButton->isEnabled() != enabled)
        qFatal("Save, Save As and the Save button disagree");
    return enabled;
}

QString FullNameText(EditorHarness& editor)
{
    // Reads the line edit with this control id inside the view. The form can hold text the
    // document has not taken yet, as saveChangesQuestion relies on.
    return findControl<QLineEdit>(&editor.View(), CKeelmarkView::kFullNameField)->text();
}

/// The ship sample with CR LF line ends ("crlf"), LF line ends ("lf"), or the CR dropped
/// from every other line ("mix").
QByteArray SampleWithLineEnds(const QString& kind)
{
    // "crlf" is not handled separately: the sample is returned exactly as read from the source
    // tree.
    QByteArray bytes = FileBytesOrEmpty(QString::fromStdString(keelmark::test::SourcePath("samples/shiplist.txt").string()));
    if (kind == QLatin1String("lf"))
        bytes.replace("\r\n", "\n");
    if (kind == QLatin1String("mix")) {
        // Splitting on LF leaves each line's CR at its end. Odd-indexed pieces (1, 3, 5, …) lose
        // that CR, and pieces without one get chop(0) and stay as they are. For pieces 0 to 3 with
        // CRs, pieces 1 and 3 lose theirs, and the joined text is two bytes shorter.
        QList<QByteArray> lines = bytes.split('\n');
        for (qsizetype i = 1; i < lines.size(); i += 2)
            lines[i].chop(lines[i].endsWith('\r') ? 1 : 0);
        bytes = lines.join('\n');
    }
    return bytes;
}

} // namespace

// Each slot with a _data partner runs once per row added there; the slots without one run once.
class DocumentCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveCommandsFollowTheRecordArray_data();
    void saveCommandsFollowTheRecordArray();
    void unchangedSaveIsByteIdentical_data();
    void unchangedSaveIsByteIdentical();
    void editedSaveKeepsEachRowsLineEnd_data();
    void editedSaveKeepsEachRowsLineEnd();
    void zeroByteIsToldAndKept();
    void saveChangesQuestion_data();
    void saveChangesQuestion();
    void cancelKeepsTheEditAndSaveWritesIt();
    void saveAsTakesTheNewName();
    void failedSaveKeepsTheTarget_data();
    void failedSaveKeepsTheTarget();
    void unreadableFileKeepsTheDocument();
    void openingAnotherFileLeavesItsShipsAlone();
};

void DocumentCommandsTest::saveCommandsFollowTheRecordArray_data()
{
    // A default QByteArray is null and means no file is opened. QByteArray("") is not null, so it
    // writes and opens a zero-byte file.
    QTest::addColumn<QByteArray>("content"); // opened when not null
    QTest::addColumn<bool>("newAfterwards");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("messages");

    const QByteArray sample = FileBytesOrEmpty(QString::fromStdString(
        keelmark::test::SourcePath("samples/shiplist.txt").string()));
    QTest::newRow("right after start-up") << QByteArray() << false << false << QStringList();
    // The sample is opened first and New is triggered afterwards, so Save must turn off again
    // after a document that could be saved.
    QTest::newRow("after New") << sample << true << false << QStringList();
    QTest::newRow("empty file") << QByteArray("") << false << false << QStringList();
    QTest::newRow("text without Race title")
        << QByteArray("just some notes\r\nno table here\r\n") << false << false
        << QStringList{QStringLiteral("Invalid Spec File Version")};
    // Finds the first LF after the first "Race" and keeps everything up to and including it. If
    // "Race" starts at byte 10 and the next LF is at byte 40, left(41) keeps bytes 0 to 40: the
    // title line, with no ship rows.
    const qsizetype titleEnd = sample.indexOf('\n', sample.indexOf("Race"));
    QTest::newRow("title line without rows")
        << sample.left(titleEnd + 1) << false << true << QStringList();
    QTest::newRow("ship file") << sample << false << true << QStringList();
}

void DocumentCommandsTest::saveCommandsFollowTheRecordArray()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, newAfterwards);
    QFETCH(bool, enabled);
    QFETCH(QStringList, messages);

    EditorHarness editor;
    QVERIFY(editor.Start());
    QString path;
    // Only rows with non-null content write and open a file; otherwise path stays empty.
    if (!content.isNull()) {
        path = QString::fromStdString((editor.Files() / "file.txt").string());
        keelmark::test::WriteBytes(path.toStdString(), content.toStdString());
        editor.OpenFile(path);
        // The document stores the absolute path, so the harness path is normalised before the
        // comparison.
        QCOMPARE(editor.Document().PathName(), QFileInfo(path).absoluteFilePath());
    }
    if (newAfterwards) {
        editor.Trigger(CMainFrame::kFileNew);
        QCOMPARE(editor.Document().Title(), QStringLiteral("Keelmk"));
    }
    // The enabled state and the Inform messages are both checked right after loading, before any
    // command runs.
    QCOMPARE(SaveCommandsEnabled(editor), enabled);
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), messages);

    // Both rows that expect Save enabled also open a file, so path is never empty in this branch.
    if (enabled) {
        // Saving at once writes the file back unchanged, also one without rows.
        editor.Trigger(CMainFrame::kFileSave);
        QCOMPARE(FileBytesOrEmpty(path), content);
    }
    // Whatever the form shows, a document that cannot be saved raises no question.
    QVERIFY(editor.Frame().close());
    // Closing must succeed without recording a single save-changes question.
    QCOMPARE(editor.Prompts().Count(Kind::SaveChanges), 0);
}

void DocumentCommandsTest::unchangedSaveIsByteIdentical_data()
{
    // An empty replace row leaves the copied sample untouched. Otherwise every occurrence of
    // replace is turned into with before the editor starts.
    QTest::addColumn<QByteArray>("replace");
    QTest::addColumn<QByteArray>("with");
    QTest::newRow("sample") << QByteArray() << QByteArray();
    // The shown ship's full name and class type in single-byte text beyond ASCII.
    QTest::newRow("bytes beyond ASCII in the shown ship")
        << QByteArray("F-BCH\tBattlecruiser\t")
        << QByteArray("F-BCH\tBattlecruiser \xD6\t");
    QTest::newRow("bytes beyond ASCII in the full name")
        << QByteArray("\tHeavy Battlecruiser\t") << QByteArray("\tHeavy Battlecruiser \xE9\xFC\x80\t");
    // Rows with LF ends keep the tab after their last column.
    QTest::newRow("LF line ends") << QByteArray("\r\n") << QByteArray("\n");
    // Only rows that end in a tab and are directly followed by a Klingon row lose their CR.
    QTest::newRow("LF rows before the Klingon rows")
        << QByteArray("\t\r\nKlingon\t") << QByteArray("\t\nKlingon\t");
}

void DocumentCommandsTest::editedSaveKeepsEachRowsLineEnd_data()
{
    QTest::addColumn<QString>("lineEnds");
    QTest::newRow("CR LF") << QStringLiteral("crlf");
    QTest::newRow("LF") << QStringLiteral("lf");
    QTest::newRow("mix") << QStringLiteral("mix");
}

void DocumentCommandsTest::editedSaveKeepsEachRowsLineEnd()
{
    QFETCH(QString, lineEnds);
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ends.txt"));
    const QByteArray before = SampleWithLineEnds(lineEnds);
    keelmark::test::WriteBytes(path.toStdString(), before.toStdString());
    // Passing the path to Start opens the file at start-up, with no Open command.
    QVERIFY(editor.Start({path}));
    // Every shown Federation ship edited: CR LF and LF rows alike in the mix.
    QVERIFY(ClassBox(editor)->count() >= 2);
    // Entries 0 and 1 get different names, so exactly two rows must differ after the save.
    for (int i = 0; i < 2; ++i) {
        ChooseClassEntry(editor, i);
        editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Renamed %1").arg(i));
    }
    editor.Trigger(CMainFrame::kFileSave);

    // Both sides are split on LF, so a kept CR stays as the last byte of its piece and is part of
    // the comparison.
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> saved = FileBytesOrEmpty(path).split('\n');
    // An equal piece count means the save added or dropped no line breaks.
    QCOMPARE(saved.size(), old.size());
    int changed = 0;
    QSet<bool> crEnds;
    for (qsizetype i = 0; i < saved.size(); ++i) {
        if (saved[i] == old[i])
            continue;
        ++changed;
        // The row ends as before: its CR, or the tab its empty remainder followed.
        QCOMPARE(saved[i].right(2), old[i].right(2));
        // The set records whether each changed row ended in CR. Its size is 2 only when a CR LF
        // row and an LF row were both edited.
        crEnds.insert(old[i].endsWith('\r'));
    }
    QCOMPARE(changed, 2);
    // In the mix the two edited rows must have different line ends; the other two samples have
    // only one kind.
    QCOMPARE(crEnds.size(), lineEnds == QLatin1String("mix") ? 2 : 1);
}

void DocumentCommandsTest::zeroByteIsToldAndKept()
{
    // A stray zero byte in the line of the ninth Federation ship.
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("zero.txt"));
    QByteArray before = FileBytesOrEmpty(path);
    // The byte at offset 5000 is overwritten in place, so the file length does not change; the
    // sample must be longer than 5000 bytes.
    before[5000] = '\0';
    keelmark::test::WriteBytes(path.toStdString(), before.toStdString());
    QVERIFY(editor.Start({path}));
    // Loading must report the zero byte exactly once, with its offset and line number, and say
    // that something is not shown.
    const QStringList told = editor.Prompts().Texts(Kind::Inform);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QLatin1String("zero byte at offset 5000 (line 14)"))
                 && told[0].contains(QLatin1String("not shown")),
             qPrintable(told[0]));
    // Only the ships before its line are listed.
    QCOMPARE(ClassBox(editor)->count(), 8);

    // The name is typed into whichever ship is shown after start-up, without choosing a class.
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Renamed Cruiser"));
    editor.Trigger(CMainFrame::kFileSave);
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> saved = FileBytesOrEmpty(path).split('\n');
    QCOMPARE(saved.size(), old.size());
    // Only the piece at index 5 may change. Every other line, including the one with the zero
    // byte, must come back byte for byte. The failure message gives a 1-based line number.
    for (qsizetype i = 0; i < saved.size(); ++i) {
        if (i == 5)
            QVERIFY(saved[i].contains("\tRenamed Cruiser\t"));
        else
            QVERIFY2(saved[i] == old[i], qPrintable(QStringLiteral("line %1").arg(i + 1)));
    }
}

void DocumentCommandsTest::unchangedSaveIsByteIdentical()
{
    QFETCH(QByteArray, replace);
    QFETCH(QByteArray, with);
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("copy.txt"));
    QByteArray before = FileBytesOrEmpty(path);
    if (!replace.isEmpty()) {
        // Guards the row itself: a replace text the sample does not contain would quietly test the
        // plain sample again.
        QVERIFY(before.contains(replace));
        before.replace(replace, with);
        keelmark::test::WriteBytes(path.toStdString(), before.toStdString());
    }
    QVERIFY(editor.Start({path}));
    // A ship is shown in the form when Save runs, so its unedited values must not change the bytes
    // either.
    QVERIFY(editor.View().CurrentRaceIndex() == 1);
    QVERIFY(!FullNameText(editor).isEmpty());

    editor.Trigger(CMainFrame::kFileSave);

    QCOMPARE(FileBytesOrEmpty(path), before);
    QVERIFY(!editor.Document().IsModified());
    // No prompt of any kind was raised during start-up or the save.
    QCOMPARE(editor.Prompts().History().size(), 0);
    // The folder holds exactly one file afterwards, so the save left no temporary or backup file
    // next to it.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 1);
}

void DocumentCommandsTest::saveChangesQuestion_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("edit");
    // Each trigger string is both the row name and the value passed to the test.
    for (const char* trigger : {"open", "new", "drop", "recent", "close"})
        QTest::newRow(trigger) << QString::fromLatin1(trigger) << true;
    QTest::newRow("open without an edit") << QStringLiteral("open") << false;
    QTest::newRow("close without an edit") << QStringLiteral("close") << false;
}

void DocumentCommandsTest::saveChangesQuestion()
{
    QFETCH(QString, trigger);
    QFETCH(bool, edit);

    EditorHarness editor;
    const QString first = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("first.txt"));
    const QString second = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("second.txt"));
    const QByteArray firstBefore = FileBytesOrEmpty(first);
    // Starting on second and then opening first puts first at index 0 of the recent list and
    // second at index 1, which the "recent" branch relies on.
    QVERIFY(editor.Start({second}));
    editor.OpenFile(first);
    QCOMPARE(editor.Document().Title(), QStringLiteral("first.txt"));

    // The edit sits only in the form: nothing has committed it yet.
    if (edit)
        editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Renamed Cruiser"));
    // Typing alone leaves the document unmodified, so the question has to come from the form's
    // pending text.
    QVERIFY(!editor.Document().IsModified());
    // Discard is queued so an edited first.txt is given up unwritten, which the byte comparison
    // below confirms.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);

    if (trigger == QLatin1String("open")) {
        editor.OpenFile(second);
    } else if (trigger == QLatin1String("new")) {
        editor.Trigger(CMainFrame::kFileNew);
    } else if (trigger == QLatin1String("recent")) {
        QCOMPARE(editor.App().RecentFiles().Paths().value(1), QFileInfo(second).absoluteFilePath());
        editor.Trigger(CMainFrame::kFileMruFirst + 1);
    } else if (trigger == QLatin1String("drop")) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(second)});
        // The frame must accept the drag-enter before the drop is sent; the assertion makes a
        // refused drag fail here rather than later.
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor.Frame(), &drop);
    } else {
        QVERIFY(editor.Frame().close());
    }

    const QStringList asked = editor.Prompts().Texts(Kind::SaveChanges);
    // The question names only the file name of the document, not its full path.
    QCOMPARE(asked, edit ? QStringList{QStringLiteral("first.txt")} : QStringList());
    QCOMPARE(editor.Prompts().Unanswered(), 0);
    QCOMPARE(FileBytesOrEmpty(first), firstBefore);
    // New leaves an untitled document; after close the document is not checked; every other
    // trigger must have loaded second.
    if (trigger == QLatin1String("new"))
        QCOMPARE(editor.Document().Title(), QStringLiteral("Keelmk"));
    else if (trigger != QLatin1String("close"))
        QCOMPARE(editor.Document().PathName(), QFileInfo(second).absoluteFilePath());
}

void DocumentCommandsTest::cancelKeepsTheEditAndSaveWritesIt()
{
    EditorHarness editor;
    const QString first = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("first.txt"));
    const QString second = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("second.txt"));
    QVERIFY(editor.Start({first}));
    // The class is read now so that StoredColumn can find the same row in the saved file later.
    const QString shownClass = findControl<QComboBox>(&editor.View(), CKeelmarkView::kClassBox)->currentText();
    QVERIFY(!shownClass.isEmpty());
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Renamed Cruiser"));

    // Cancel stops the open. The document still has first's path, now reports modified, and the
    // form keeps the typed name.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Cancel);
    editor.OpenFile(second);
    QCOMPARE(editor.Document().PathName(), QFileInfo(first).absoluteFilePath());
    QVERIFY(editor.Document().IsModified());
    QCOMPARE(FullNameText(editor), QStringLiteral("Renamed Cruiser"));

    // Answering Save writes first to disk and then opens second; two attempts have raised two
    // questions.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Save);
    editor.OpenFile(second);
    QCOMPARE(editor.Document().PathName(), QFileInfo(second).absoluteFilePath());
    // The value is read back from the file on disk under the shown class, not from the editor.
    QCOMPARE(StoredColumn(first, "Federation", shownClass.toUtf8().constData(), 159),
             QStringLiteral("Renamed Cruiser"));
    QCOMPARE(editor.Prompts().Count(Kind::SaveChanges), 2);
}

void DocumentCommandsTest::saveAsTakesTheNewName()
{
    EditorHarness editor;
    const QString source = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({source}));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Edited"));

    // The target has no extension, and the document's new path is expected to gain ".txt".
    const QString target = QString::fromStdString((editor.Files() / "renamed").string());
    editor.Prompts().QueueSaveFile(target);
    editor.Trigger(CMainFrame::kFileSaveAs);

    QCOMPARE(editor.Document().PathName(), target + QStringLiteral(".txt"));
    QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("renamed.txt - Keelmark"));
    QVERIFY(!editor.Document().IsModified());
    QVERIFY(FileBytesOrEmpty(target + QStringLiteral(".txt")).contains("\tEdited\t"));
    QVERIFY(!FileBytesOrEmpty(source).contains("\tEdited\t"));
    // The save dialog's text must end with the spec-file filter.
    QVERIFY(editor.Prompts().Texts(Kind::SaveFile).value(0).endsWith(QStringLiteral("|Spec Files (*.txt)")));
    // The new name heads the recent-file list, as an opened file would.
    QCOMPARE(editor.App().RecentFiles().Paths(),
             (QStringList{target + QStringLiteral(".txt"), QFileInfo(source).absoluteFilePath()}));
    // The first recent entry shows "&1 " followed by the path in native separators.
    QCOMPARE(editor.Action(CMainFrame::kFileMruFirst)->text(),
             QStringLiteral("&1 ") + QDir::toNativeSeparators(target + QStringLiteral(".txt")));
}

void DocumentCommandsTest::failedSaveKeepsTheTarget_data()
{
    // The two rows make the save fail in different ways: the folder refuses the write, or a size
    // limit cuts it off partway.
    QTest::addColumn<bool>("unwritableFolder"); // otherwise the write fails midway
    QTest::newRow("folder that cannot be written") << true;
    QTest::newRow("write that fails midway") << false;
}

void DocumentCommandsTest::failedSaveKeepsTheTarget()
{
    QFETCH(bool, unwritableFolder);
    EditorHarness editor;
    // A subfolder of its own lets the rights be taken from this folder alone.
    QVERIFY(QDir(QString::fromStdString(editor.Files().Path().string())).mkdir(QStringLiteral("locked")));
    const QString folder = QString::fromStdString((editor.Files() / "locked").string());
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("locked/ships.txt"));
    const QByteArray before = FileBytesOrEmpty(path);
    QVERIFY(editor.Start({path}));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Never Written"));

    {
        // Both guards live in this block, so whichever was created is destroyed before the second
        // save below.
        std::unique_ptr<UnwritableFolder> locked;
        std::unique_ptr<FileSizeLimit> limit;
        if (unwritableFolder) {
            locked = std::make_unique<UnwritableFolder>(folder);
            // If the folder can still be written even after the rights are taken, this failure
            // cannot be produced and the row is skipped.
            if (locked->IsWritable())
                QSKIP("This file system lets the user write into any folder");
        } else {
            // Files may grow to only half the original size, so a full rewrite cannot finish.
            limit = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(before.size() / 2));
        }
        editor.Trigger(CMainFrame::kFileSave);
    }

    // The failure is told once, and the message names the file.
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 1);
    QVERIFY(editor.Prompts().Texts(Kind::Inform).first().contains(QStringLiteral("ships.txt")));
    // The original bytes must survive both failures unchanged.
    QCOMPARE(FileBytesOrEmpty(path), before);
    QVERIFY(editor.Document().IsModified());
    // The folder must hold only ships.txt, so no partial or temporary file is left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("ships.txt")});

    // Once the folder can be written again, the same edit is saved.
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());
    QVERIFY(FileBytesOrEmpty(path).contains("\tNever Written\t"));
}

void DocumentCommandsTest::unreadableFileKeepsTheDocument()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QString missing = QString::fromStdString((editor.Files() / "missing.txt").string());

    const QString pipe = QString::fromStdString((editor.Files() / "pipe").string());
    // Creates a named pipe readable and writable only by the owner; mkfifo returns 0 on success.
    QCOMPARE(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);

    // A missing file, a folder and a pipe (which would block a read for ever).
    for (const QString& unreadable : {missing, QString::fromStdString(editor.Files().Path().string()), pipe}) {
        // The history is cleared for each path, so the count of 1 belongs to that path alone.
        editor.Prompts().ClearHistory();
        editor.OpenFile(unreadable);
        QCOMPARE(editor.Prompts().Count(Kind::Inform), 1);
        QCOMPARE(editor.Document().PathName(), QFileInfo(path).absoluteFilePath());
        QVERIFY(editor.Document().CanSave());
        // The loaded document keeps its path, can still be saved, and keeps the record count the
        // test expects for the sample.
        QCOMPARE(editor.Document().Table().RecordCount(), 102);
    }

    // Started on a file that cannot be opened, the program does not start.
    EditorHarness second;
    // A start-up file that cannot be opened makes Start return false.
    QVERIFY(!second.Start({missing}));
}

void DocumentCommandsTest::openingAnotherFileLeavesItsShipsAlone()
{
    // The form shows a ship whose race and class the second file has too, under
    // another full name and class type: that ship must come up as the second file has it.
    EditorHarness editor;
    const QString first = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("first.txt"));
    const QString second = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("second.txt"));
    QByteArray secondBytes = FileBytesOrEmpty(second);
    // Only second.txt gets a different class type and full name for the shown ship; first.txt
    // keeps the sample values.
    secondBytes.replace("F-BCH\tBattlecruiser\t", "F-BCH\tCommand Cruiser\t");
    secondBytes.replace("\tHeavy Battlecruiser\t", "\tFlagship\t");
    keelmark::test::WriteBytes(second.toStdString(), secondBytes.toStdString());
    QVERIFY(editor.Start({first}));
    QCOMPARE(FullNameText(editor), QStringLiteral("Heavy Battlecruiser"));

    editor.OpenFile(second);

    // The form must show second's values, not keep what it showed for first.
    QCOMPARE(FullNameText(editor), QStringLiteral("Flagship"));
    // Loading second must not mark it as modified.
    QVERIFY(!editor.Document().IsModified());
    editor.Trigger(CMainFrame::kFileSave);
    // Saving at once gives back second's bytes unchanged, so no value from first's form was
    // written into it.
    QCOMPARE(FileBytesOrEmpty(second), secondBytes);
}

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
