// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The Comment page through its widgets: comments stored behind the marker on one line
// of the file, removed without losing the row's other text, left alone when not
// edited; the statistics text composed at each load; the exchange buttons; and the
// fighter sheet's page.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "ShipWalk.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CFightDialog.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkSystems.h"
#include "pages/PageHost.h"
#include "rules/Comments.h"
#include "rules/ShipStatistics.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

// Passed to ShowShip as its first argument, together with class names that each test also looks up
// under the race "Federation".
constexpr int kFederation = 1;

// Copies the column into a std::string, so the value stays valid after the table is edited, saved
// or destroyed. The row must exist, because the index from FindRecord is used directly.
std::string ColumnOf(const ShipSpecTable& table, const char* race, const char* className, int column)
{
    return std::string(table.Records()[static_cast<std::size_t>(table.FindRecord(race, className))].Column(column));
}

// Finds the editable comment box on a comments page by its control id. The statistics box is a
// separate control.
QPlainTextEdit* CommentBox(const KeelmarkComments* page)
{
    return findControl<QPlainTextEdit>(page, KeelmarkComments::kComments);
}

/// A host that only counts the exchange commands.
class CountingHost : public PageHost {
public:
    // Each click on the page's Export button should add one here through OnExportShip, and nothing
    // else changes it.
    int exports = 0;
    int imports = 0;
    // The remaining overrides do nothing or return empty values, so a page built on this host
    // reaches no document or file.
    void ShowFieldHelp(int) override {}
    void RecalcPointValue() override {}
    void CommitCurrentShip() override {}
    void LoadCurrentShip() override {}
    const HardpointLayout* FindLayout(std::string_view) const override { return nullptr; }
    void SetColumnIfChanged(ShipRecord&, int, std::string_view) override {}
    bool IsRangeCheckOn() const override { return true; }
    QString DataFolder() const override { return {}; }
    QString DocumentPath() const override { return {}; }
    void OnExportShip() override { ++exports; }
    void OnImportShip() override { ++imports; }
};

} // namespace

// Every slot except ExchangeButtonsCallTheHost starts its own EditorHarness on a fresh copy of a
// sample file, so no slot depends on another's edits.
class CommentPageTest : public QObject {
    Q_OBJECT
private slots:
    void TwoLineCommentIsStoredOnOneLine();
    void RemovedCommentKeepsTheRowsOtherText();
    void UneditedCommentsLeaveTheRowAlone();
    void StatisticsAreComposedAtEachLoad();
    void ExchangeButtonsCallTheHost();
    void FighterCommentIsAddedEditedAndRemoved();
};

void CommentPageTest::TwoLineCommentIsStoredOnOneLine()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"));
    const QByteArray before = FileBytes(path);
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.CommentPage());
    const std::string remainder = ColumnOf(editor.Document().Table(), "Federation", "F-CA", col::kRemainder);
    // In the sample, this row's remainder is only the line's CR, so the comment goes into an empty
    // remainder.
    QCOMPARE(remainder, std::string("\r"));

    QPlainTextEdit* box = CommentBox(view.CommentPage());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("first"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("second"));
    // CommentsText joins the box's lines with CRLF, while the box's own text uses LF.
    QCOMPARE(view.CommentPage()->CommentsText(), QStringLiteral("first\r\nsecond"));
    // Leaving the page commits the box to the row. The line break is stored as '~' behind the
    // marker, and the row's CR stays last.
    ShowPage(editor, view.GeneralPage());
    QCOMPARE(ColumnOf(editor.Document().Table(), "Federation", "F-CA", col::kRemainder),
             std::string(" Keelmark Comment:first~second\r"));
    QVERIFY(editor.Document().IsModified());

    editor.Trigger(CMainFrame::kFileSave);
    const QByteArray after = FileBytes(path);
    // An unchanged count of LF bytes shows that the comment added no line to the file.
    QCOMPARE(after.count('\n'), before.count('\n'));
    // The file grows by exactly the stored text: 1 space + "Keelmark" (8) + 1 space + "Comment:"
    // (8) + "first~second" (12) = 30 bytes.
    QCOMPARE(after.size(), before.size() + qsizetype(std::string(" Keelmark Comment:first~second").size()));

    // Read back, the comment has its two lines again.
    editor.OpenFile(path);
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    // After reopening, '~' comes back as a line break in the box.
    QCOMPARE(CommentBox(view.CommentPage())->toPlainText(), QStringLiteral("first\nsecond"));
}

void CommentPageTest::RemovedCommentKeepsTheRowsOtherText()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"));
    // Other text in front of the marker, as another tool may leave it.
    ShipSpecTable table = ReadTable(path);
    ShipRecord& record = table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CA+"))];
    // The remainder puts other text, and a space, before the marker. The stored comment holds two
    // lines joined by '~'.
    record.SetColumn(col::kRemainder, "\tyard note Keelmark Comment:Refitted.~Slow to turn.\r");
    keelmark::test::WriteBytes(path.toStdString(), table.ToSpecText());
    const QByteArray before = FileBytes(path);

    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA+")));
    ShowPage(editor, view.CommentPage());
    QPlainTextEdit* box = CommentBox(view.CommentPage());
    QCOMPARE(box->toPlainText(), QStringLiteral("Refitted.\nSlow to turn."));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    editor.Trigger(CMainFrame::kFileSave);

    // Only the marker and the comment go. The text before them, with its trailing space and the
    // row's closing CR, stays as it was.
    QCOMPARE(ColumnOf(ReadTable(path), "Federation", "F-CA+", col::kRemainder), std::string("\tyard note \r"));
    const QByteArray after = FileBytes(path);
    QCOMPARE(after.count('\n'), before.count('\n'));
    // Comparing CRLF counts as well as LF counts shows that no line ending was dropped or split.
    QCOMPARE(after.count("\r\n"), before.count("\r\n"));
}

void CommentPageTest::UneditedCommentsLeaveTheRowAlone()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"));
    // A marker with nothing after it, and a comment whose box cannot show it as stored (a
    // lone CR would come back as a line break).
    ShipSpecTable table = ReadTable(path);
    // The rows are an empty comment behind the marker and a comment with a lone CR. The box would
    // turn that CR into a line break, so writing the box back would change the stored bytes.
    const struct {
        const char* className;
        const char* remainder;
    } rows[] = {
        {"F-CA", " Keelmark Comment:\r"},
        {"F-CC", " Keelmark Comment:one\rtwo~three\r"},
    };
    for (const auto& row : rows)
        table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", row.className))].SetColumn(
            col::kRemainder, row.remainder);
    keelmark::test::WriteBytes(path.toStdString(), table.ToSpecText());

    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    // F-CA+ keeps the sample's own remainder, so an untouched row is visited too. Each visit shows
    // and then leaves the comment page, which is the step that commits.
    for (const char* className : {"F-CA", "F-CA+", "F-CC"}) {
        QVERIFY(ShowShip(editor, kFederation, QString::fromLatin1(className)));
        ShowPage(editor, view.CommentPage());
        ShowPage(editor, view.GeneralPage());
    }
    // Merely viewing the rows leaves the document unmodified and every stored remainder byte for
    // byte as written.
    QVERIFY(!editor.Document().IsModified());
    for (const auto& row : rows)
        QCOMPARE(ColumnOf(editor.Document().Table(), "Federation", row.className, col::kRemainder),
                 std::string(row.remainder));
}

void CommentPageTest::StatisticsAreComposedAtEachLoad()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    const ShipSpecTable& table = editor.Document().Table();
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CA"))];
    // The page holds exactly what ComposeStatisticsText builds from the current record, with CRLF
    // line breaks.
    QCOMPARE(view.CommentPage()->StatisticsText().toStdString(), ComposeStatisticsText(record));
    QVERIFY(view.CommentPage()->StatisticsText().startsWith(QStringLiteral("Designation: F-CA\r\nBPV: ")));

    ShowPage(editor, view.SystemsPage());
    // The shield is changed on another page. Coming back to the comment page must compose the text
    // again from the edited record, not show the text from the earlier load.
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("40"));
    ShowPage(editor, view.CommentPage());
    QVERIFY(view.CommentPage()->StatisticsText().contains(QStringLiteral("\r\nShield 1: 40\r\n")));
    // The read-only box shows the same text with its CRLFs turned into LFs.
    QCOMPARE(findControl<QPlainTextEdit>(view.CommentPage(), KeelmarkComments::kStatistics)->toPlainText(),
             QString(view.CommentPage()->StatisticsText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(findControl<QPlainTextEdit>(view.CommentPage(), KeelmarkComments::kStatistics)->isReadOnly());
}

void CommentPageTest::ExchangeButtonsCallTheHost()
{
    CountingHost host;
    // The page is built straight on the counting host, with no editor or document, so only the
    // buttons' calls to the host are observed.
    KeelmarkComments page(host);
    QTest::mouseClick(findControl<QPushButton>(&page, KeelmarkComments::kExport), Qt::LeftButton);
    QCOMPARE(host.exports, 1);
    QCOMPARE(host.imports, 0);
    QTest::mouseClick(findControl<QPushButton>(&page, KeelmarkComments::kImport), Qt::LeftButton);
    QCOMPARE(host.exports, 1);
    QCOMPARE(host.imports, 1);
}

void CommentPageTest::FighterCommentIsAddedEditedAndRemoved()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("f.txt"));
    // The table as read is kept, so the record count after saving can show that no row was split
    // or lost.
    const ShipSpecTable asRead = ReadTable(path);
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    KeelmarkComments* page = view.FighterCommentPage();

    // Looking at a stored comment changes nothing; the statistics are the fighter's.
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("A-10")));
    ShowPage(editor, page);
    // The fighter's stored comment, read back with CRLF between its lines.
    QCOMPARE(page->CommentsText(), QStringLiteral("Heavy attack fighter.\r\nNeeds a double bay."));
    QVERIFY(page->StatisticsText().startsWith(QStringLiteral("Designation: A-10\r\nName: A-10 Warthog\r\n")));
    QVERIFY(page->StatisticsText().contains(QStringLiteral("2x Photon Torpedo, FA, 1 shot\r\n")));
    ShowPage(editor, view.FighterPage());
    QVERIFY(!editor.Document().IsModified());

    // Added: two lines and a pasted tab, in F-14's empty comment column.
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-14")));
    ShowPage(editor, page);
    QPlainTextEdit* box = CommentBox(page);
    QVERIFY(!box->isReadOnly());
    box->setFocus();
    // A pasted tab is stored as a space, as the check on the stored column below shows.
    box->insertPlainText(QStringLiteral("Fast\tinterceptor"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("Two seats"));
    ShowPage(editor, view.FighterPage());
    // Reads the column again from the document on each call, so every check sees the latest
    // commit.
    const auto stored = [&] { return ColumnOf(editor.Document().Table(), "Federation", "F-14", fcol::kComment); };
    // Unlike the ship remainder, this column stores no trailing CR after the comment.
    QCOMPARE(stored(), std::string(" Keelmark Comment:Fast interceptor~Two seats"));
    QVERIFY(editor.Document().IsModified());

    // Edited, then saved: the row is still one line and reads back as committed.
    ShowPage(editor, page);
    // Typing over the full selection replaces the whole comment with one line.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Edited"));
    ShowPage(editor, view.FighterPage());
    QCOMPARE(stored(), std::string(" Keelmark Comment:Edited"));
    editor.Trigger(CMainFrame::kFileSave);
    const ShipSpecTable saved = ReadTable(path);
    QCOMPARE(saved.RecordCount(), asRead.RecordCount());
    QCOMPARE(ColumnOf(saved, "Federation", "F-14", fcol::kComment), std::string(" Keelmark Comment:Edited"));
    QCOMPARE(ColumnOf(saved, "Federation", "F-14", fcol::kFullName), std::string("F-14 Tomcat"));
    // An empty last column shows that the comment stayed in its own column and did not shift the
    // columns after it.
    QCOMPARE(ColumnOf(saved, "Federation", "F-14", kRemainderColumn), std::string());

    // Removed: the column keeps only the space the comment brought, and the file is the
    // plain save of the file as read but for that.
    ShowPage(editor, page);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    ShowPage(editor, view.FighterPage());
    // Deleting all text removes the marker but keeps the single space that the first commit added.
    QCOMPARE(stored(), std::string(" "));
    editor.Trigger(CMainFrame::kFileSave);
    // The expected bytes are a fresh copy of the sample saved with only F-14's comment set to that
    // space. A byte-equal file shows that nothing else in it changed.
    ShipSpecTable expected = ReadTable(editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("e.txt")));
    expected.Records()[static_cast<std::size_t>(expected.FindRecord("Federation", "F-14"))].SetColumn(fcol::kComment, " ");
    QVERIFY(FileBytes(path) == QByteArray::fromStdString(expected.ToSpecText()));
}

QTEST_MAIN(CommentPageTest)
#include "CommentPageTest.moc"
