// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Single-ship export and import through the File menu and the Comment page's buttons: the
// file dialogs and their remembered folders, the forms of exchange file the editor reads,
// every refusal with the table and the files unchanged, safe writing, and the ship the form
// shows afterwards.

#include "BrowserDriver.h"
#include "HostileBytes.h"

#include "app/CMainFrame.h"
#include "pages/CPageSheet.h"
#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImport.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"

#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QUndoStack>

#include <filesystem>

#include <sys/stat.h>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

// Column indices that the 1.0 and 1.1 forms of the exchange file do not carry. MakeExchange leaves
// them out for those forms, and formsOfTheFile expects each of them to come back empty after the
// import.
const std::vector<int> kLeftOutEarly = {3, 107, 120, 122, 124, 126, 128};
// Race button that importIntoADocumentWithoutATable clicks to list the saved ship's classes again.
// The same id sits at position 4 of the table in PressedRaces, so that test also expects
// PressedRaces to return {4}.
constexpr int kGornButton = 1039;

// Converts a filesystem path through its narrow string() form. The result is what the scripted
// dialogs receive and what path-bearing messages and settings are compared with.
QString Path(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The answer is queued before the menu command runs, because the scripted prompt service answers
// dialogs from its queue. A command triggered with nothing queued acts as a cancelled dialog,
// which exportThenImportTheSameShip relies on.
void Export(const EditorHarness& editor, const QString& path)
{
    editor.Prompts().QueueSaveFile(path);
    editor.Trigger(CMainFrame::kExport);
}

// Same queue-then-trigger order as Export, for the open dialog of the Import command.
void Import(const EditorHarness& editor, const QString& path)
{
    editor.Prompts().QueueOpenFile(path);
    editor.Trigger(CMainFrame::kImport);
}

// Finds the row by race and class and stops the whole run with qFatal when it is missing. This
// keeps a negative index from ever reaching Records(). The returned reference points into the
// editor's own table.
const ShipRecord& Row(const EditorHarness& editor, std::string_view race, std::string_view className)
{
    const ShipSpecTable& table = editor.Document().Table();
    const int row = table.FindRecord(race, className);
    if (row < 0)
        qFatal("no ship %s", std::string(className).c_str());
    return table.Records()[static_cast<std::size_t>(row)];
}

/// An exchange file written the way any of its versions was: `headers` at the head,
/// `columns` of `record` in the data block, compressed or not.
std::string MakeExchange(const std::string& headers, const std::string& comments, const ShipRecord& record,
                         const std::vector<int>& columns, bool compressed)
{
    // Each listed column of the record is appended in the list's order. An early form is therefore
    // simply a shorter list, not a record with blanks.
    CChunkPacket packet;
    for (const int column : columns)
        packet.Append(record.Column(column));
    std::string flat;
    packet.Flatten(flat);
    // The flat buffer is cut to the packet's Total(), so only packet bytes reach the data block.
    flat.resize(packet.Total());
    std::string block;
    // Compressed forms store the serialized compressed block as it stands.
    if (compressed) {
        CCompressedBlock compressedBlock;
        compressedBlock.Compress(flat, 3);
        block = std::string(compressedBlock.Serialized());
    } else {
        // The uncompressed form is a four-byte little-endian length followed by the raw bytes. For
        // example, a 500-byte packet gives a 504-byte block that starts F4 01 00 00.
        block.assign(4, '\0');
        StoreLittleEndian32(block.data(), static_cast<std::uint32_t>(flat.size()));
        block += flat;
    }
    // Sections in file order: header text, comments label, comments, statistics label, one fixed
    // statistics line, data label, then the block. Refusal rows remove single labels from a file
    // of this same layout.
    return headers + std::string(kExchangeCommentsLabel) + comments + std::string(kExchangeStatisticsLabel)
        + "Designation: whatever\r\n" + std::string(kExchangeDataLabel) + block;
}

// Item texts of the class combo box, in the box's order. Used to check which race's classes the
// box lists.
QStringList ClassEntries(const EditorHarness& editor)
{
    QStringList entries;
    for (int i = 0; i < ClassBox(editor)->count(); ++i)
        entries << ClassBox(editor)->itemText(i);
    return entries;
}

// The position of each pressed button in this list is what gets returned. Index 0 holds 0 and is
// never read, because the loop starts at 1. The ids are in the list's own order rather than
// sorted, so results such as {1}, {2} or {4} are positions here.
QList<int> PressedRaces(const EditorHarness& editor)
{
    const int ids[] = {0,    1031, 1033, 1035, 1039, 1041, 1043, 1045, 1049, 1047,
                       1055, 1051, 1527, 1528, 1529, 1530, 1532, 1531, 1534, 1533};
    QList<int> pressed;
    for (int race = 1; race < 20; ++race) {
        if (findControl<CMyBitmapButton>(&editor.View(), ids[race])->IsSelected())
            pressed << race;
    }
    return pressed;
}

// Text of the first shield field on the Systems page. It shows whether the form displays the
// values of the ship just imported.
QString Shield1(const EditorHarness& editor)
{
    return findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kShield1)->text();
}

// The box's text uses '\n' between lines, whatever separator the file or the row holds.
QString CommentBox(const EditorHarness& editor)
{
    return findControl<QPlainTextEdit>(editor.View().CommentPage(), KeelmarkComments::kComments)->toPlainText();
}

// Splits after each '\n' and keeps that '\n' in its line, so CR LF lines end in "\r\n". A last
// piece without a newline is still a line, and an empty input gives no lines. For example,
// "a\r\nb" gives "a\r\n" and "b".
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, next - start));
        start = next;
    }
    return lines;
}

// Counts the folder's direct entries only. failedExportLeavesNoPartialFile uses it to show that no
// extra or partial file was left beside the target.
std::size_t EntriesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

} // namespace

// Each slot builds its own EditorHarness, so no state passes between them. Each _data slot
// supplies the rows that the slot of the same name reads with QFETCH.
class ExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void exportThenImportTheSameShip();
    void commentPageButtonsExportAndImport();
    void formsOfTheFile_data();
    void formsOfTheFile();
    void refusalsLeaveTableAndFilesUnchanged_data();
    void refusalsLeaveTableAndFilesUnchanged();
    void everyCutOfAFileIsRefused_data();
    void everyCutOfAFileIsRefused();
    void failedExportLeavesNoPartialFile();
    void importedShipOfAnotherRaceIsShownWithItsRace();
    void importIntoADocumentWithoutATable();
    void threeShipsIntoALargeFile();
    void importIntoARefusedFileIsRefused();
};

void ExchangeTest::exportThenImportTheSameShip()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    const QByteArray original = FileBytes(path);
    QVERIFY(editor.Start({path}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    const int rows = editor.Document().Table().RecordCount();
    // A subfolder is used so that the remembered export folder differs from where the dialogs
    // start.
    QDir(Path(editor.Files().Path())).mkdir(QStringLiteral("out"));
    // The trailing '/' matters: the Export/Path setting and the proposed file name are both
    // compared in this form.
    const QString outFolder = Path(editor.Files() / "out") + QLatin1Char('/');
    const QString exported = outFolder + QStringLiteral("KlingonK-D7.exp");

    // A cancelled dialog writes nothing and remembers nothing.
    editor.Trigger(CMainFrame::kExport);
    // Fields of the proposal are separated by '|'. With no folder remembered yet, the proposed
    // name is the bare race and class, "KlingonK-D7.exp".
    QCOMPARE(editor.Prompts().Texts(Kind::SaveFile), QStringList{QStringLiteral("Export|KlingonK-D7.exp|")});
    QVERIFY(!QFileInfo::exists(exported));
    QVERIFY(!EditorHarness::Setting(QStringLiteral("Export/Path")).isValid());

    Export(editor, exported);
    std::string expected;
    // The file must match ExportShip byte for byte; false selects the ship form, as the fighter
    // calls elsewhere pass true.
    QVERIFY(ExportShip(Row(editor, "Klingon", "K-D7"), false, expected));
    QCOMPARE(FileBytes(exported).toStdString(), expected);
    // Only a written export stores its file's folder.
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Export/Path")).toString(), outFolder);
    // The next export starts in that folder and proposes the shown ship's name.
    ChooseClass(editor, QStringLiteral("K-D6"));
    // Nothing is queued, so this dialog is cancelled and only its proposal is checked. The
    // remembered folder now prefixes the name: outFolder followed by "KlingonK-D6.exp".
    editor.Trigger(CMainFrame::kExport);
    QCOMPARE(editor.Prompts().Folders(Kind::SaveFile).last(), outFolder);
    QCOMPARE(editor.Prompts().Texts(Kind::SaveFile).last(),
             QStringLiteral("Export|%1KlingonK-D6.exp|").arg(outFolder));
    QVERIFY(!editor.Document().IsModified());

    // Import of the same ship overwrites its row with the same texts.
    editor.Trigger(CMainFrame::kImport);
    // The open dialog starts with no folder, because imports remember their folder under
    // Import/Path, apart from Export/Path.
    QCOMPARE(editor.Prompts().Folders(Kind::OpenFile), QStringList{QString()});
    QVERIFY(!EditorHarness::Setting(QStringLiteral("Import/Path")).isValid());
    Import(editor, exported);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Import/Path")).toString(), outFolder);
    // Again cancelled, only to see the folder that the dialog is offered.
    editor.Trigger(CMainFrame::kImport);
    QCOMPARE(editor.Prompts().Folders(Kind::OpenFile).last(), outFolder);
    // The row count is unchanged, so the import matched race and class and overwrote the existing
    // row instead of adding one.
    QCOMPARE(editor.Document().Table().RecordCount(), rows);
    // The same texts change nothing: there is no step to undo and nothing to save.
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    // The view's shown record index must be the K-D7 row itself, not only the same class text.
    QCOMPARE(editor.View().ShownRecordIndex(), editor.Document().Table().FindRecord("Klingon", "K-D7"));
    editor.Trigger(CMainFrame::kFileSave);
    // Saving after the round trip gives back the file's original bytes, so neither export nor
    // import altered the row.
    QCOMPARE(FileBytes(path), original);
}

void ExchangeTest::commentPageButtonsExportAndImport()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    CKeelmarkView& view = editor.View();
    // The Comment page is made current so that its text box and buttons take the key and mouse
    // events.
    view.ShipSheet()->setCurrentWidget(view.CommentPage());
    auto* comments = findControl<QPlainTextEdit>(view.CommentPage(), KeelmarkComments::kComments);
    comments->setFocus();
    QTest::keyClicks(comments, QStringLiteral("Fast"));
    // The typed Return shows up in the file as "\r\n" between the two typed parts.
    QTest::keyClick(comments, Qt::Key_Return);
    QTest::keyClicks(comments, QStringLiteral("and old"));

    // Export commits the comment typed a moment ago and writes it at the file's head.
    const QString exported = Path(editor.Files() / "d7.exp");
    editor.Prompts().QueueSaveFile(exported);
    // The page's Export button uses the same scripted save dialog as the File menu, so the answer
    // is queued first.
    QTest::mouseClick(findControl<QPushButton>(view.CommentPage(), KeelmarkComments::kExport), Qt::LeftButton);
    const QByteArray bytes = FileBytes(exported);
    // The comments sit directly between the comments label and the statistics label, with no
    // separator added.
    QVERIFY(bytes.contains(QByteArray(kExchangeCommentsLabel.data()) + "Fast\r\nand old" + kExchangeStatisticsLabel.data()));
    QVERIFY(bytes.contains("Designation: K-D7\r\n"));

    // The comment is changed, then the file brings the exported one back.
    comments->setFocus();
    // Select-all followed by typing replaces the whole comment, so only the import can bring
    // "Fast" back.
    comments->selectAll();
    QTest::keyClicks(comments, QStringLiteral("Other"));
    editor.Prompts().QueueOpenFile(exported);
    QTest::mouseClick(findControl<QPushButton>(view.CommentPage(), KeelmarkComments::kImport), Qt::LeftButton);
    QCOMPARE(CommentBox(editor), QStringLiteral("Fast\nand old"));
    // In the table the comment lives at the end of the remainder column after "Keelmark Comment:",
    // with '~' where the line break was. The CR of the row's CR LF stays at the column's end.
    QVERIFY(Row(editor, "Klingon", "K-D7").Column(kRemainderColumn).ends_with("Keelmark Comment:Fast~and old\r"));
}

void ExchangeTest::formsOfTheFile_data()
{
    QTest::addColumn<QString>("headers");
    QTest::addColumn<bool>("early");        // the 156 columns of the early forms
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("shown");     // what the Comment page shows

    // Index 0, 1 and 2 of kExchangeHeaders name the 1.0, 1.1 and 1.2 forms. An explicit size is
    // given because a string_view's data need not end in a null.
    const QString h10 = QString::fromLatin1(kExchangeHeaders[0].data(), kExchangeHeaders[0].size());
    const QString h11 = QString::fromLatin1(kExchangeHeaders[1].data(), kExchangeHeaders[1].size());
    const QString h12 = QString::fromLatin1(kExchangeHeaders[2].data(), kExchangeHeaders[2].size());
    // Only 1.0 is uncompressed. Both 1.0 and 1.1 carry the early column set, and 1.2 carries every
    // column.
    QTest::newRow("1.0") << h10 << true << false << QString() << QString();
    QTest::newRow("1.1") << h11 << true << true << QString() << QString();
    QTest::newRow("1.2") << h12 << false << true << QString() << QString();
    // The line that opens the file decides; without one, 1.1 is searched before 1.2.
    QTest::newRow("1.2 and 1.1 header lines: read as 1.2") << (h12 + h11) << false << true << QString()
                                                            << QString();
    // A hand-written first line means no header line opens the file. The search then finds the 1.1
    // text first, so the data is read with the early column set even though a 1.2 line is present.
    QTest::newRow("text, then 1.2 and 1.1 header lines: read as 1.1")
        << (QStringLiteral("Saved by hand\r\n") + h12 + h11) << true << true << QString() << QString();
    // Both '~' and CR LF in the file's comments become line breaks in the box:
    // "first~second\r\nthird" shows as three lines.
    QTest::newRow("a ~ in the comments") << h12 << false << true << QStringLiteral("first~second\r\nthird")
                                         << QStringLiteral("first\nsecond\nthird");
}

void ExchangeTest::formsOfTheFile()
{
    QFETCH(QString, headers);
    QFETCH(bool, early);
    QFETCH(bool, compressed);
    QFETCH(QString, comments);
    QFETCH(QString, shown);
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ShipRecord source = Row(editor, "Klingon", "K-D7");
    // A class name absent from the table, so the import must add a row rather than overwrite K-D7.
    source.SetColumn(col::kClass, "K-NEW");
    std::vector<int> columns;
    // Every column for the 1.2 form; every column except those in kLeftOutEarly for the early
    // forms.
    for (int column = 0; column < kColumnCount; ++column) {
        if (!early || std::find(kLeftOutEarly.begin(), kLeftOutEarly.end(), column) == kLeftOutEarly.end())
            columns.push_back(column);
    }
    // The early forms' missing columns are missed: the source has a class type.
    QVERIFY(!source.Column(col::kClassType).empty());
    const QString file = Path(editor.Files() / "k-new.exp");
    keelmark::test::WriteBytes(editor.Files() / "k-new.exp",
                               MakeExchange(headers.toStdString(), comments.toStdString(), source, columns,
                                            compressed));
    const int rows = editor.Document().Table().RecordCount();

    Import(editor, file);
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), QStringList());
    // One more row shows the ship was added.
    QCOMPARE(editor.Document().Table().RecordCount(), rows + 1);
    const ShipRecord& row = Row(editor, "Klingon", "K-NEW");
    // The loop stops before the remainder column, which holds the comments; the Comment page check
    // covers those instead.
    for (int column = 0; column < kRemainderColumn; ++column) {
        // A column the early forms lack must be imported empty, not filled from anywhere else.
        const bool leftOut = early && std::find(kLeftOutEarly.begin(), kLeftOutEarly.end(), column) != kLeftOutEarly.end();
        QVERIFY2(row.Column(column) == (leftOut ? std::string_view() : source.Column(column)),
                 qPrintable(QString::number(column)));
    }
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-NEW"));
    QCOMPARE(Shield1(editor), ToQString(source.Column(col::kShield1)));
    QCOMPARE(CommentBox(editor), shown);
    QVERIFY(editor.Document().IsModified());
    // The row stays one line of the file, CR LF like the others.
    const std::string text = editor.Document().Table().ToSpecText();
    // Equal CR and LF counts mean every line ends in CR LF and no stray line break came in from
    // the comments. If the CR LF inside "first~second\r\nthird" were copied into the row, the row
    // would split into two lines of the file.
    QCOMPARE(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));
}

void ExchangeTest::refusalsLeaveTableAndFilesUnchanged_data()
{
    // A value in angle brackets makes the test create something other than a regular file with
    // those bytes.
    QTest::addColumn<QString>("special");      // a chosen file that is no plain file: "<...>"
    QTest::addColumn<QByteArray>("exchange");  // otherwise what is in the chosen file
    QTest::addColumn<bool>("fighterTable");
    QTest::addColumn<QString>("message");      // the message, or its start for "Error reading file"

    // The exchange files come from the sample's ships.
    const ShipSpecTable ships = ReadTable(Path(keelmark::test::SourcePath("samples/shiplist.txt")));
    const ShipSpecTable fighters = ReadTable(Path(keelmark::test::SourcePath("samples/ftrlist.txt")));
    ShipRecord ship = ships.Records()[static_cast<std::size_t>(ships.FindRecord("Klingon", "K-D7"))];
    ship.SetColumn(col::kClass, "K-NEW");
    std::string exported;
    // "good" is a complete ship exchange of the new class K-NEW; every other refused row is cut or
    // changed from it.
    ExportShip(ship, false, exported);
    const QByteArray good = QByteArray::fromStdString(exported);
    std::string fighterExported;
    ExportShip(fighters.Records()[static_cast<std::size_t>(fighters.FindRecord("Federation", "F-14"))], true,
               fighterExported);
    // Removes the first occurrence of the part. qFatal on a missing part keeps a renamed label
    // from letting a row pass without removing anything.
    auto without = [&good](std::string_view part) {
        QByteArray bytes = good;
        const qsizetype at = bytes.indexOf(QByteArray(part.data(), qsizetype(part.size())));
        if (at < 0)
            qFatal("the exchange file has no \"%s\"", std::string(part).c_str());
        return bytes.remove(at, qsizetype(part.size()));
    };
    // Offset just past the data label, where the block's leading four bytes sit.
    const qsizetype data = good.indexOf(QByteArray(kExchangeDataLabel.data(), qsizetype(kExchangeDataLabel.size())))
                           + qsizetype(kExchangeDataLabel.size());
    QByteArray promise = good;
    // Overwrites those four bytes with 0xFFFFFFFF, a size of 4294967295 bytes that the file cannot
    // contain.
    Put32(promise, static_cast<int>(data), 0xFFFFFFFFu);

    const QString readError = QStringLiteral("Error reading file\n");
    const QString invalid = QStringLiteral("Invalid file type");
    // Special rows carry no bytes and expect a message that starts with the read-error text.
    auto special = [&](const char* name, const char* kind) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QByteArray() << false << readError;
    };
    auto refused = [&](const char* name, const QByteArray& bytes, const QString& message) {
        QTest::newRow(name) << QString() << bytes << false << message;
    };
    special("missing file", "<missing>");
    special("a folder", "<folder>");
    special("a pipe", "<pipe>");
    // Its content begins as a good file, but it is padded past kMaxExchangeFileBytes; the size
    // alone must lead to "Invalid file type".
    QTest::newRow("too large to hold") << QStringLiteral("<huge>") << good << false << invalid;
    refused("empty", QByteArray(), invalid);
    // 64 << 10 is 65536 bytes.
    refused("binary", Binary(64 << 10, 11), invalid);
    refused("truncated in its head", good.left(60), invalid);
    // The last 200 bytes are cut, which ends the file inside its data.
    refused("truncated in its data", good.left(good.size() - 200), invalid);
    refused("no data label", without(kExchangeDataLabel), invalid);
    refused("no header line", without(kExchangeHeaders[2]), invalid);
    refused("no comments label", without(kExchangeCommentsLabel), invalid);
    refused("no statistics label", without(kExchangeStatisticsLabel), invalid);
    refused("data block promising 4 GB", promise, invalid);
    // The file is cut 20 bytes before the data block, so the data label is lost, and a long run of
    // comment text follows with no data.
    refused("1 MB of comments, no data", good.left(data - 20) + Repeated("comment~", 1 << 20), invalid);
    refused("fighter file into a ship table", QByteArray::fromStdString(fighterExported),
            QStringLiteral("This file is for the fighter spec file. Please open the fighter spec file and try again"));
    // The only row read into a fighter table; its message is kShipExchangeText.
    QTest::newRow("ship file into a fighter table")
        << QString() << good << true << QString::fromLatin1(kShipExchangeText.data(), kShipExchangeText.size());
}

void ExchangeTest::refusalsLeaveTableAndFilesUnchanged()
{
    QFETCH(QString, special);
    QFETCH(QByteArray, exchange);
    QFETCH(bool, fighterTable);
    QFETCH(QString, message);
    EditorHarness editor;
    // The fighter sample is copied for the fighter-table row; every other row uses the ship
    // sample.
    const QString path = fighterTable ? editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("f.txt"))
                                      : SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));

    const auto file = editor.Files() / "chosen.exp";
    if (special.isEmpty()) {
        keelmark::test::WriteBytes(file, exchange.toStdString());
    } else if (special == QStringLiteral("<folder>")) {
        // A folder is created under the very name that the dialog returns.
        std::filesystem::create_directory(file);
    } else if (special == QStringLiteral("<pipe>")) {
        // Mode 0600 limits the pipe to its owner. Where mkfifo fails, the row is skipped.
        if (::mkfifo(file.c_str(), 0600) != 0)
            QSKIP("no named pipes here");
    } else if (special == QStringLiteral("<huge>")) {
        keelmark::test::WriteBytes(file, exchange.toStdString());
        // resize_file pads the good content with zero bytes up to one byte past the limit.
        std::filesystem::resize_file(file, kMaxExchangeFileBytes + 1);
    }
    // Only a regular file is read back. A folder has no bytes, and reading a pipe with no writer
    // would block.
    const bool existed = std::filesystem::is_regular_file(file);
    const std::string exchangeBefore = existed ? keelmark::test::ReadBytes(file) : std::string();
    const std::string tableBefore = editor.Document().Table().ToSpecText();
    // Proves that the table text starts equal to the file, so the check after Save can show the
    // file unchanged.
    QCOMPARE(FileBytes(path).toStdString(), tableBefore);
    const QString shownClass = ClassBox(editor)->currentText();

    Import(editor, Path(file));
    const QStringList messages = editor.Prompts().Texts(Kind::Inform);
    QCOMPARE(messages.size(), 1);
    // Read errors name the chosen path after the fixed start, so only the start and the path are
    // checked.
    if (message == QStringLiteral("Error reading file\n")) {
        QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(Path(file)), qPrintable(messages[0]));
    } else {
        QCOMPARE(messages[0], message);
    }
    QCOMPARE(editor.Document().Table().ToSpecText(), tableBefore);
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(ClassBox(editor)->currentText(), shownClass);
    if (existed)
        QCOMPARE(keelmark::test::ReadBytes(file), exchangeBefore);
    // Saving writes the same bytes as before, so the refusal left nothing in the table to save.
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytes(path).toStdString(), tableBefore);
}

void ExchangeTest::everyCutOfAFileIsRefused_data()
{
    QTest::addColumn<int>("kind");
    // The kind is also used as an index into kExchangeHeaders, so each ExchangeKind value must
    // equal the position of its header text there.
    QTest::newRow("1.0") << static_cast<int>(ExchangeKind::Ship10);
    QTest::newRow("1.1") << static_cast<int>(ExchangeKind::Ship11);
    QTest::newRow("1.2") << static_cast<int>(ExchangeKind::Ship12);
    QTest::newRow("fighter 1.2") << static_cast<int>(ExchangeKind::Fighter12);
}

void ExchangeTest::everyCutOfAFileIsRefused()
{
    // An interrupted copy or download of an exchange file, cut at every byte: each is
    // refused with its message, the table stays as it was and no undo step is made.
    QFETCH(int, kind);
    const auto exchangeKind = static_cast<ExchangeKind>(kind);
    const bool fighter = exchangeKind == ExchangeKind::Fighter12;
    EditorHarness editor;
    const QString path = fighter ? editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("f.txt"))
                                 : SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    // A ship of the table with other values: read whole, the file would overwrite it.
    ShipRecord source = fighter ? Row(editor, "Federation", "F-14") : Row(editor, "Klingon", "K-D7");
    // One value is changed to "7", so only a whole-file import can make that value appear in the
    // row.
    source.SetColumn(fighter ? fcol::kSpeed : col::kShield1, "7");
    const std::vector<int>& columns = ExchangeColumns(exchangeKind);
    // Only 1.0 is built uncompressed, matching formsOfTheFile.
    const std::string whole = MakeExchange(std::string(kExchangeHeaders[kind]), "", source, columns,
                                           exchangeKind != ExchangeKind::Ship10);
    const auto file = editor.Files() / "cut.exp";
    const std::string tableBefore = editor.Document().Table().ToSpecText();
    const QUndoStack& stack = editor.Document().Editor().Stack();

    // Every proper prefix is tried, from empty up to one byte short; a file of N bytes gives N
    // imports.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        keelmark::test::WriteBytes(file, whole.substr(0, cut));
        // The history is cleared on each pass, so the messages belong to this cut alone.
        editor.Prompts().ClearHistory();
        Import(editor, Path(file));
        const QStringList messages = editor.Prompts().Texts(Kind::Inform);
        QVERIFY2(messages == QStringList{QStringLiteral("Invalid file type")},
                 qPrintable(QStringLiteral("cut at %1 of %2: %3").arg(cut).arg(whole.size()).arg(messages.join(u'|'))));
        QVERIFY2(editor.Document().Table().ToSpecText() == tableBefore, qPrintable(QString::number(cut)));
        // A refused import must leave no undo step, not even an empty one.
        QVERIFY2(stack.count() == 0, qPrintable(QString::number(cut)));
    }
    QVERIFY(!editor.Document().IsModified());

    // The whole file is read: the ship changes, as one step.
    keelmark::test::WriteBytes(file, whole);
    editor.Prompts().ClearHistory();
    Import(editor, Path(file));
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    // The accepted import is exactly one undo step.
    QCOMPARE(stack.count(), 1);
    const ShipRecord& row = fighter ? Row(editor, "Federation", "F-14") : Row(editor, "Klingon", "K-D7");
    QCOMPARE(row.Column(fighter ? fcol::kSpeed : col::kShield1), std::string_view("7"));
}

void ExchangeTest::failedExportLeavesNoPartialFile()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    const auto folder = editor.Files() / "exports";
    std::filesystem::create_directory(folder);
    const auto existing = folder / "kept.exp";
    keelmark::test::WriteBytes(existing, "an older export");
    // With owner-read only, the export cannot replace this file.
    std::filesystem::permissions(existing, std::filesystem::perms::owner_read);

    struct Case {
        const char* name;
        std::filesystem::path target;
    };
    // A read-only file, a parent folder that is missing, and a target that is itself a folder.
    const Case cases[] = {
        {"read-only file", existing},
        {"folder that does not exist", folder / "missing" / "new.exp"},
        {"a folder", folder},
    };
    for (const Case& c : cases) {
        editor.Prompts().ClearHistory();
        Export(editor, Path(c.target));
        const QStringList messages = editor.Prompts().Texts(Kind::Inform);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("Error writing to file\n")), qPrintable(messages[0]));
        QCOMPARE(keelmark::test::ReadBytes(existing), std::string("an older export"));
        // Still one entry means no partial or extra file was left in the folder; in the folder
        // case that target is the folder itself.
        QVERIFY2(EntriesIn(folder) == 1, c.name);
    }
    // Write permission is restored so the last export can replace the file.
    std::filesystem::permissions(existing, std::filesystem::perms::owner_all);

    // Over a file that can be replaced, the export replaces it whole.
    Export(editor, Path(existing));
    // The replacing export writes the 1.2 form whole, and the folder still holds only that file.
    QVERIFY(FileBytes(Path(existing)).startsWith(kExchangeHeaders[2].data()));
    QCOMPARE(EntriesIn(folder), std::size_t{1});
}

void ExchangeTest::importedShipOfAnotherRaceIsShownWithItsRace()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    // Exchange files of a new Klingon ship and of a ship of a race no button shows.
    ShipRecord klingon = Row(editor, "Klingon", "K-D7");
    klingon.SetColumn(col::kClass, "K-NEW");
    klingon.SetColumn(col::kFullName, "New Cruiser");
    // The Vulcan ship is a copy of the new Klingon ship with only race and class changed.
    ShipRecord vulcan = klingon;
    vulcan.SetColumn(col::kRace, "Vulcan");
    vulcan.SetColumn(col::kClass, "V-1");
    for (const auto& [name, record] : {std::pair{"k.exp", &klingon}, std::pair{"v.exp", &vulcan}}) {
        std::string bytes;
        QVERIFY(ExportShip(*record, false, bytes));
        keelmark::test::WriteBytes(editor.Files() / name, bytes);
    }
    // The form starts on the race at position 1 of PressedRaces' list.
    QCOMPARE(PressedRaces(editor), QList<int>{1});
    // An edit still in the form goes into the ship shown before the import.
    FullNameField(editor)->setFocus();
    QTest::keyClicks(FullNameField(editor), QStringLiteral(" II"));
    // The edited full name is typed but not yet committed when the import runs.
    const std::string fullName = ToSpecBytes(FullNameField(editor)->text());
    const std::string shownClass = ToSpecBytes(ClassBox(editor)->currentText());

    Import(editor, Path(editor.Files() / "k.exp"));
    // The edit was stored into the Federation ship shown before the import, before the form
    // switched ships.
    QCOMPARE(Column(editor, "Federation", shownClass, col::kFullName), fullName);
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Klingon"));
    QCOMPARE(PressedRaces(editor), QList<int>{2});
    // The box now lists the Klingon classes, twelve with K-NEW, and none of the Federation ones.
    QCOMPARE(ClassEntries(editor).size(), 12);
    QVERIFY(ClassEntries(editor).contains(QStringLiteral("K-D7")));
    QVERIFY(!ClassEntries(editor).contains(QStringLiteral("F-CA")));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-NEW"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("New Cruiser"));

    // The next class chosen from the box is a Klingon ship, and its edits are stored.
    ChooseClass(editor, QStringLiteral("K-D6"));
    // Choosing from the box shows the Klingon ship, and leaving it stores the edit typed into its
    // field.
    QCOMPARE(Shield1(editor), ToQString(Row(editor, "Klingon", "K-D6").Column(col::kShield1)));
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("29"));
    ChooseClass(editor, QStringLiteral("K-NEW"));
    QCOMPARE(Row(editor, "Klingon", "K-D6").Column(col::kShield1), std::string_view("29"));

    // A race outside the race table: no button, and only that race's classes.
    Import(editor, Path(editor.Files() / "v.exp"));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Vulcan"));
    QVERIFY(PressedRaces(editor).isEmpty());
    QCOMPARE(ClassEntries(editor), QStringList{QStringLiteral("V-1")});
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("V-1"));
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("28"));
    // Clicking a race button commits the edit to the Vulcan row before the form moves on.
    ClickRace(editor, kFederationButton);
    QCOMPARE(Row(editor, "Vulcan", "V-1").Column(col::kShield1), std::string_view("28"));
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
}

void ExchangeTest::importIntoADocumentWithoutATable()
{
    EditorHarness editor;
    // Started with no file, the document has no table and Save is disabled.
    QVERIFY(editor.Start());
    QVERIFY(!editor.Action(CMainFrame::kFileSave)->isEnabled());
    const ShipSpecTable ships = ReadTable(Path(keelmark::test::SourcePath("samples/shiplist.txt")));
    const ShipRecord& gorn = ships.Records()[static_cast<std::size_t>(ships.FindRecord("Gorn", "G-CA"))];
    std::string bytes;
    QVERIFY(ExportShip(gorn, false, bytes));
    keelmark::test::WriteBytes(editor.Files() / "g.exp", bytes);
    // The early column set, built the same way as in formsOfTheFile.
    std::vector<int> early;
    for (int column = 0; column < kColumnCount; ++column) {
        if (std::find(kLeftOutEarly.begin(), kLeftOutEarly.end(), column) == kLeftOutEarly.end())
            early.push_back(column);
    }
    keelmark::test::WriteBytes(editor.Files() / "g10.exp",
                               MakeExchange(std::string(kExchangeHeaders[0]), "", gorn, early, false));

    // An early form can only replace the form's own ship: asked, and No changes nothing.
    Import(editor, Path(editor.Files() / "g10.exp"));
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), QStringList{QStringLiteral("Invalid spec file version")});
    QCOMPARE(editor.Prompts().Texts(Kind::YesNo),
             QStringList{QStringLiteral("Ship is not in current spec file.\nDo you with to overwrite the current selection?")});
    QVERIFY(!editor.Document().Table().HasRecords());
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(RaceField(editor)->text(), QString());
    // Yes: the form shows it, still without a table to save it in.
    editor.Prompts().QueueYesNo(true);
    Import(editor, Path(editor.Files() / "g10.exp"));
    QVERIFY(!editor.Document().Table().HasRecords());
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Gorn"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("G-CA"));
    QCOMPARE(Shield1(editor), ToQString(gorn.Column(col::kShield1)));
    QVERIFY(!editor.Action(CMainFrame::kFileSave)->isEnabled());

    // A 1.2 ship makes the document a ship table of one row, which can be saved.
    editor.Trigger(CMainFrame::kFileNew);
    editor.Prompts().ClearHistory();
    // The header is taken right after File New, to show that Undo brings back this exact title
    // line.
    const std::string headerBefore = editor.Document().Table().Header();
    Import(editor, Path(editor.Files() / "g.exp"));
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    QCOMPARE(editor.Document().Table().RecordCount(), 1);
    // The single row equals the sample ship field for field.
    QCOMPARE(editor.Document().Table().Records()[0], gorn);
    // Undone, the table is as it was, title line included; redone, the ship is back.
    editor.Trigger(CMainFrame::kEditUndo);
    QVERIFY(!editor.Document().Table().HasRecords());
    QCOMPARE(editor.Document().Table().Header(), headerBefore);
    editor.Trigger(CMainFrame::kEditRedo);
    QCOMPARE(editor.Document().Table().RecordCount(), 1);
    QVERIFY(editor.Document().Table().Header() != headerBefore);
    QVERIFY(editor.Action(CMainFrame::kFileSave)->isEnabled());
    QVERIFY(editor.View().ShipSheet()->isVisibleTo(&editor.View()));
    // Position 4 in PressedRaces' list is the kGornButton id.
    QCOMPARE(PressedRaces(editor), QList<int>{4});
    QCOMPARE(ClassEntries(editor), QStringList{QStringLiteral("G-CA")});
    QCOMPARE(Shield1(editor), ToQString(gorn.Column(col::kShield1)));
    // Saved, it is a ship file of its own that opens with the ship listed.
    const QString savedShips = Path(editor.Files() / "gorn.txt");
    editor.Prompts().QueueSaveFile(savedShips);
    editor.Trigger(CMainFrame::kFileSaveAs);
    // A saved ship table has format version 5; fighter tables below have version 6.
    QCOMPARE(ReadTable(savedShips).FormatVersion(), 5);
    editor.Trigger(CMainFrame::kFileNew);
    editor.OpenFile(savedShips);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    // After opening, the Gorn button must be clicked before its classes are listed.
    ClickRace(editor, kGornButton);
    QCOMPARE(ClassEntries(editor), QStringList{QStringLiteral("G-CA")});
    QCOMPARE(editor.Document().Table().Records()[0], gorn);

    // A fighter makes it a fighter table.
    editor.Trigger(CMainFrame::kFileNew);
    QVERIFY(!editor.Document().Table().HasRecords());
    const ShipSpecTable fighters = ReadTable(Path(keelmark::test::SourcePath("samples/ftrlist.txt")));
    const ShipRecord& fighter = fighters.Records()[static_cast<std::size_t>(fighters.FindRecord("Federation", "F-14"))];
    QVERIFY(ExportShip(fighter, true, bytes));
    keelmark::test::WriteBytes(editor.Files() / "f.exp", bytes);
    Import(editor, Path(editor.Files() / "f.exp"));
    // Importing a fighter exchange turns an empty document into a fighter table.
    QCOMPARE(editor.Document().Table().FormatVersion(), 6);
    QVERIFY(editor.View().FighterSheet()->isVisibleTo(&editor.View()));
    QVERIFY(!editor.View().ShipSheet()->isVisibleTo(&editor.View()));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-14"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F-14 Tomcat"));
    // Saved, it is a fighter file that opens with the fighter listed.
    const QString savedFighters = Path(editor.Files() / "fighter.txt");
    editor.Prompts().QueueSaveFile(savedFighters);
    editor.Trigger(CMainFrame::kFileSaveAs);
    editor.Trigger(CMainFrame::kFileNew);
    editor.OpenFile(savedFighters);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    QCOMPARE(editor.Document().Table().FormatVersion(), 6);
    QVERIFY(editor.View().FighterSheet()->isVisibleTo(&editor.View()));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-14"));
    QCOMPARE(editor.Document().Table().Records()[0], fighter);
}

void ExchangeTest::threeShipsIntoALargeFile()
{
    // A modder's round trip: three ships exported from the sample, imported into a copy of
    // a large file, saved.
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    // Each entry holds the race button, the class text chosen in the box, and the race and class
    // used to find the row.
    const std::vector<std::tuple<int, QString, std::string, std::string>> ships = {
        {kKlingonButton, QStringLiteral("K-D7"), "Klingon", "K-D7"},
        {kFederationButton, QStringLiteral("F-CA"), "Federation", "F-CA"},
        {kWyldeFireButton, QStringLiteral("W-WF"), "OrionWyldeFire", "W-WF"},
    };
    QStringList files;
    std::vector<std::string> originals;
    // A copy of the sample table, so that the original row texts come from the sample itself.
    const ShipSpecTable sample = editor.Document().Table();
    for (const auto& [button, shown, race, className] : ships) {
        // The WyldeFire button is clicked only after the Pirates button.
        if (button == kWyldeFireButton)
            ClickRace(editor, kPiratesButton);
        ClickRace(editor, button);
        ChooseClass(editor, shown);
        files << Path(editor.Files() / (className + ".exp"));
        Export(editor, files.last());
        // The row text as the sample holds it, for the byte-for-byte checks after the save.
        originals.push_back(sample.RowText(sample.Records()[static_cast<std::size_t>(sample.FindRecord(race, className))]));
    }
    QVERIFY(!editor.Document().IsModified());

    const auto large = editor.Files() / "large.txt";
    const std::string before = keelmark::test::MakeLargeShipFile(6000);
    keelmark::test::WriteBytes(large, before);
    editor.OpenFile(Path(large));
    for (const QString& file : files)
        Import(editor, file);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    editor.Trigger(CMainFrame::kFileSave);

    const std::string after = keelmark::test::ReadBytes(large);
    std::vector<std::string> oldLines = Lines(before);
    const std::vector<std::string> newLines = Lines(after);
    // Three more lines mean the three ships were added, not written over rows of the large file.
    QCOMPARE(newLines.size(), oldLines.size() + 3);
    const ShipSpecTable saved = ReadTable(Path(large));
    for (std::size_t i = 0; i < ships.size(); ++i) {
        const auto& [button, shown, race, className] = ships[i];
        const int row = saved.FindRecord(race, className);
        QVERIFY(row >= 0);
        // Line row + 1 of the body: the header is one line in the large file too.
        const std::string& line = newLines[static_cast<std::size_t>(row) + (newLines.size() - saved.RecordCount())];
        QCOMPARE(line, originals[i] + "\n");
    }
    // Taking the three new lines out leaves the old file, byte for byte.
    std::vector<std::string> rest;
    // Every line equal to one of the three ship lines is dropped; what remains must be the old
    // file.
    for (const std::string& line : newLines) {
        if (std::find_if(originals.begin(), originals.end(),
                         [&](const std::string& original) { return line == original + "\n"; })
            == originals.end())
            rest.push_back(line);
    }
    QVERIFY(rest == oldLines);
}

void ExchangeTest::importIntoARefusedFileIsRefused()
{
    EditorHarness editor;
    // Without "Class Type" the file is of version 4, which the browser does not edit.
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"), {{"Class Type", "Class Kind"}});
    QVERIFY(editor.Start({path}));
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), QStringList{QStringLiteral("Invalid Spec File Version")});
    const std::string before = editor.Document().Table().ToSpecText();
    editor.Prompts().ClearHistory();
    // The refusal comes before any dialog: the same message is shown, and no open dialog is
    // offered.
    editor.Trigger(CMainFrame::kImport);
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), QStringList{QStringLiteral("Invalid Spec File Version")});
    QCOMPARE(editor.Prompts().Count(Kind::OpenFile), 0);
    QCOMPARE(editor.Document().Table().ToSpecText(), before);
    QVERIFY(!editor.Document().IsModified());
    // Nor is there a ship to export.
    editor.Prompts().ClearHistory();
    editor.Trigger(CMainFrame::kExport);
    // Export shows nothing at all, not even a cancelled dialog.
    QCOMPARE(editor.Prompts().History().size(), 0);
}

QTEST_MAIN(ExchangeTest)
#include "ExchangeTest.moc"
