// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// A file changed by another program while it is open: the editor notices before it
// overwrites it and asks whether to reload, overwrite or cancel, so neither side's work
// is lost without the user's say.

#include "BrowserDriver.h"
#include "EditorHarness.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "widgets/ControlId.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;
using Answer = PromptService::ChangedFileAnswer;

namespace {

QString FullName(EditorHarness& editor)
{
    return findControl<QLineEdit>(&editor.View(), CKeelmarkView::kFullNameField)->text();
}

} // namespace

class ChangedFileTest : public QObject {
    Q_OBJECT
private slots:
    void saveAsksWhenAnotherProgramChangedTheFile_data();
    void saveAsksWhenAnotherProgramChangedTheFile();
    void noQuestionWhenTheContentsAreTheSame();
    void reloadEndsTheLastSaveReport();
};

void ChangedFileTest::saveAsksWhenAnotherProgramChangedTheFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sameSize");      // their edit keeps the file's size
    QTest::addColumn<bool>("theirsOnDisk");  // otherwise ours
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("theirsShown");   // otherwise "Our Name"
    QTest::newRow("cancel") << int(Answer::Cancel) << false << true << true << false;
    QTest::newRow("overwrite") << int(Answer::Overwrite) << false << false << false << false;
    QTest::newRow("reload") << int(Answer::Reload) << false << true << false << true;
    QTest::newRow("reload, same size") << int(Answer::Reload) << true << true << false << true;
}

void ChangedFileTest::saveAsksWhenAnotherProgramChangedTheFile()
{
    QFETCH(int, answer);
    QFETCH(bool, sameSize);
    QFETCH(bool, theirsOnDisk);
    QFETCH(bool, modified);
    QFETCH(bool, theirsShown);

    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QString original = FullName(editor);
    QVERIFY(!original.isEmpty());
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Our Name"));

    // Another program renames the same ship in the file, with a name as long as the old
    // one or not; only the contents can then tell the file changed.
    QString theirName = QStringLiteral("Their Name");
    if (sameSize)
        theirName = QString(original).replace(0, 1, original[0] == u'X' ? u'Y' : u'X');
    QByteArray theirs = FileBytesOrEmpty(path);
    const qsizetype size = theirs.size();
    QVERIFY(theirs.contains("\t" + original.toLatin1() + "\t"));
    theirs.replace("\t" + original.toLatin1() + "\t", "\t" + theirName.toLatin1() + "\t");
    QCOMPARE(theirs.size() == size, sameSize);
    WriteFile(path, theirs);

    editor.Prompts().QueueChangedFileAnswer(static_cast<Answer>(answer));
    editor.Trigger(CMainFrame::kFileSave);

    QCOMPARE(editor.Prompts().Texts(Kind::ChangedFile), QStringList{QFileInfo(path).absoluteFilePath()});
    QCOMPARE(editor.Prompts().Unanswered(), 0);
    const QByteArray onDisk = FileBytesOrEmpty(path);
    if (theirsOnDisk) {
        QCOMPARE(onDisk, theirs);
    } else {
        QVERIFY(onDisk.contains("\tOur Name\t"));
        QVERIFY(!onDisk.contains("\t" + theirName.toLatin1() + "\t"));
    }
    QCOMPARE(editor.Document().IsModified(), modified);
    QCOMPARE(FullName(editor), theirsShown ? theirName : QStringLiteral("Our Name"));

    // Once the editor's version and the disk agree again, the next save asks nothing.
    if (answer != int(Answer::Cancel)) {
        editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Later Name"));
        editor.Trigger(CMainFrame::kFileSave);
        QCOMPARE(editor.Prompts().Count(Kind::ChangedFile), 1);
        QVERIFY(FileBytesOrEmpty(path).contains("\tLater Name\t"));
    }
}

void ChangedFileTest::noQuestionWhenTheContentsAreTheSame()
{
    // A program that rewrites the file with the same bytes (a touch, a copy back) changed
    // nothing that a save could lose.
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Our Name"));
    const QByteArray same = FileBytesOrEmpty(path);
    QVERIFY(QFile::remove(path));
    WriteFile(path, same);

    editor.Trigger(CMainFrame::kFileSave);
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Second Name"));
    editor.Trigger(CMainFrame::kFileSave);

    QCOMPARE(editor.Prompts().Count(Kind::ChangedFile), 0);
    QVERIFY(FileBytesOrEmpty(path).contains("\tSecond Name\t"));
    QVERIFY(!editor.Document().IsModified());
}

void ChangedFileTest::reloadEndsTheLastSaveReport()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    QStatusBar* bar = editor.Frame().statusBar();
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Our Name"));
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Saved ships.txt: 1 ship written changed"));

    QByteArray theirs = FileBytesOrEmpty(path);
    theirs.replace("\tOur Name\t", "\tTheir Name\t");
    WriteFile(path, theirs);
    editor.Prompts().QueueChangedFileAnswer(Answer::Reload);
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FullName(editor), QStringLiteral("Their Name"));
    QVERIFY2(!bar->currentMessage().startsWith(QStringLiteral("Saved")), qPrintable(bar->currentMessage()));
}

QTEST_MAIN(ChangedFileTest)
#include "ChangedFileTest.moc"
