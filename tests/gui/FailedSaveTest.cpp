// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Saves that fail: each gives one message naming the file and the cause, the document
// stays modified, and what is on disk stays as it was, byte for byte.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "FileConditions.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "util/FileIO.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

/// Everything below a folder: names and bytes, so that a stray temporary file shows.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    // Only the folder's direct entries are listed, hidden ones included, so a leftover temporary
    // file beside the target is caught; a subfolder counts only by name, not by what it holds.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(name, QFileInfo(dir.filePath(name)).isDir() ? QByteArray("<folder>") : FileBytesOrEmpty(dir.filePath(name)));
    return files;
}

} // namespace

class FailedSaveTest : public QObject {
    Q_OBJECT
private slots:
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
};

void FailedSaveTest::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("cause");
    QTest::newRow("folder removed") << "missing folder" << "The folder does not exist.";
    QTest::newRow("read-only file") << "read-only file" << "The file is read-only.";
    QTest::newRow("read-only folder") << "read-only folder" << "The folder cannot be written.";
    QTest::newRow("full disk, small file system") << "small file system" << "The disk is full.";
    QTest::newRow("full disk, injected") << "injected" << "The disk is full.";
    QTest::newRow("file replaced by a folder") << "replaced by folder" << "It is a folder.";
}

void FailedSaveTest::failedSaveChangesNothing()
{
    QFETCH(QString, condition);
    QFETCH(QString, cause);

    EditorHarness editor;
    const QString root = QString::fromStdString(editor.Files().Path().string());
    QVERIFY(QDir(root).mkdir(QStringLiteral("ships")));
    const QString folder = root + QStringLiteral("/ships");
    std::unique_ptr<SmallFileSystem> disk;
    // The small file system is mounted on the folder before the sample is copied in, so the copy
    // lands on it.
    if (condition == QLatin1String("small file system")) {
        // Room for the file, not for the file and its new copy beside it.
        disk = std::make_unique<SmallFileSystem>(folder, 48);
        if (!disk->IsMounted())
            QSKIP("No right to mount a small file system here; the injected row covers it");
    }
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships/ships.txt"));
    QVERIFY(editor.Start({path}));
    // The typed name makes the document modified, which must still hold after the failed save.
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Never Written"));

    std::unique_ptr<UnwritableFolder> locked;
    std::optional<QString> movedFolder;
    if (condition == QLatin1String("missing folder")) {
        movedFolder = root + QStringLiteral("/moved");
        // The renamed folder is watched instead, since the save path now points into a folder that
        // no longer exists.
        QVERIFY(QDir(root).rename(QStringLiteral("ships"), QStringLiteral("moved")));
    } else if (condition == QLatin1String("read-only file")) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (condition == QLatin1String("read-only folder")) {
        locked = std::make_unique<UnwritableFolder>(folder);
        if (locked->IsWritable())
            QSKIP("This file system lets the user write into any folder");
    } else if (condition == QLatin1String("injected")) {
        InjectWriteFailure(InjectedWriteFailure{1000, ENOSPC});
    } else if (condition == QLatin1String("replaced by folder")) {
        // The file becomes a folder that holds a file, so it is not empty.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("ships.txt")));
        QVERIFY(QFile(path + QStringLiteral("/inside.txt")).open(QIODevice::WriteOnly));
    }
    // Both snapshots are taken after the condition is set up, so only what the save itself does
    // can differ.
    const QString watched = movedFolder.value_or(folder);
    const auto before = Snapshot(watched);
    // The root is also compared, which shows it if the save recreated the removed folder or left a
    // file beside it.
    const auto rootBefore = Snapshot(root);

    editor.Trigger(CMainFrame::kFileSave);
    // The injected failure is cleared straight after the save, so the snapshot reads below are not
    // affected by it.
    InjectWriteFailure(std::nullopt);
    // Releasing the lock makes the folder readable again before it is snapshotted and compared.
    locked.reset();

    // Exactly one message is expected: the native path of the file on one line, then the row's
    // cause.
    QCOMPARE(editor.Prompts().Texts(Kind::Inform),
             QStringList{QStringLiteral("Cannot save the file %1.\n%2").arg(QDir::toNativeSeparators(path), cause)});
    QVERIFY(editor.Document().IsModified());
    QCOMPARE(Snapshot(watched), before);
    QCOMPARE(Snapshot(root), rootBefore);
    // The owner gets write access back, so the read-only file from that row does not block cleanup
    // of the test folder.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QTEST_MAIN(FailedSaveTest)
#include "FailedSaveTest.moc"
