// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The Hull/Shuttle/Crew page through its widgets: the half-unit total crew while the
// crew is typed and when the ship is committed, the page's range limits, the point
// value fields and the fighter bay lists.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "ShipWalk.h"

#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

using Kind = ScriptedPromptService::Kind;
using Page = KeelmarkBombShut;
// Race argument passed to ShowShip, always together with the class F-CA; the helpers below find
// the same record by the race name "Federation".
constexpr int kFederation = 1;

/// The sample with F-CA's crew columns replaced, and its point value when `bpv` is given.
QString SampleWithCrew(const EditorHarness& editor, const char* regular, const char* base,
                       const char* deck, const char* total, const char* bpv = nullptr)
{
    // Copies the sample to s.txt, edits F-CA's crew columns in memory and writes the table back,
    // returning the path for editor.Start to open. Each crew argument is stored exactly as given,
    // so "" leaves that column empty; the point value column is only touched when bpv is non-null.
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"));
    ShipSpecTable table = ReadTable(path);
    ShipRecord& record = table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CA"))];
    record.SetColumn(col::kCrewRegular, regular);
    record.SetColumn(col::kBoardingBase, base);
    record.SetColumn(col::kCrewDeck, deck);
    record.SetColumn(col::kTotalCrew, total);
    if (bpv != nullptr)
        record.SetColumn(col::kBpv, bpv);
    keelmark::test::WriteBytes(path.toStdString(), table.ToSpecText());
    return path;
}

// Reads the record from the open document's table, not from the file, so it shows whatever the
// page has committed so far.
const ShipRecord& Shown(EditorHarness& editor)
{
    const ShipSpecTable& table = editor.Document().Table();
    return table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CA"))];
}

QString Column(EditorHarness& editor, int column)
{
    // A string_view need not be terminated, so the length is passed explicitly; Latin-1 maps each
    // byte to one character.
    const std::string_view text = Shown(editor).Column(column);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The total is a label, so tests can only read it, never type into it.
QString TotalShown(const CKeelmarkView& view)
{
    return findControl<QLabel>(view.HullPage(), Page::kTotalCrew)->text();
}

/// Empties a field as a user would: select everything and delete it.
void Empty(EditorHarness& editor, int id)
{
    // The Backspace goes through the line edit's own key handling, so the field changes as under a
    // real edit; selectAll first lets one keystroke remove the whole text.
    auto* edit = findControl<QLineEdit>(editor.View().HullPage(), id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

} // namespace

// Each slot is one Qt Test case; a slot with a _data twin runs once per row that twin adds.
class HullPageTest : public QObject {
    Q_OBJECT
private slots:
    void TotalCrewCountsHalfUnits();
    void RoundedUpTotalIsKeptWhileTheCrewStaysTheSame();
    void EmptiedCrewEmptiesTheTotal();
    void StoredTotalOfAnEmptyCrewIsKept_data();
    void StoredTotalOfAnEmptyCrewIsKept();
    void FieldsKeepTheirLimits();
    void HullAndShuttleFieldsPriceTheShip();
    void FighterBaysOfferTheBaySizes();
};

void HullPageTest::TotalCrewCountsHalfUnits()
{
    EditorHarness editor;
    // A stale stored point value, so only a recompute brings the column to the formula's.
    QVERIFY(editor.Start({SampleWithCrew(editor, "", "", "", "", "1")}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.HullPage());
    // Opening the ship and the page leaves the stale value in place, so any later change comes
    // from the typed crew.
    QCOMPARE(Column(editor, col::kBpv), QStringLiteral("1"));

    // The expected totals match regular crew plus half of deck crew and boarding base together: 10
    // + (3 + 2) / 2 = 12.5, and with deck crew 4, 10 + (4 + 2) / 2 = 13.
    editor.Type(Page::kRegularCrew, QStringLiteral("10"));
    editor.Type(Page::kDeckCrew, QStringLiteral("3"));
    editor.Type(Page::kBoardingBase, QStringLiteral("2"));
    QCOMPARE(TotalShown(view), QStringLiteral("12.5"));
    editor.Type(Page::kDeckCrew, QStringLiteral("4"));
    QCOMPARE(TotalShown(view), QStringLiteral("13"));
    // Each crew keystroke recomputes the point value, which commits the page.
    QCOMPARE(Column(editor, col::kTotalCrew), QStringLiteral("13"));
    // Computing from the record as it now stands, and requiring something other than the stale 1,
    // proves the column was rewritten rather than left alone.
    const QString bpv = QString::number(ComputePointValue(Shown(editor)));
    QVERIFY(bpv != QStringLiteral("1"));
    QCOMPARE(Column(editor, col::kBpv), bpv);
}

void HullPageTest::RoundedUpTotalIsKeptWhileTheCrewStaysTheSame()
{
    EditorHarness editor;
    // The stored 13 is half a unit above what this crew gives, 10 + (3 + 2) / 2 = 12.5, and the
    // page shows the stored value.
    QVERIFY(editor.Start({SampleWithCrew(editor, "10", "2", "3", "13")}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.HullPage());
    QCOMPARE(TotalShown(view), QStringLiteral("13"));

    // Retyping values already stored counts as no change: 13 stays shown and the document stays
    // unmodified.
    editor.Type(Page::kDeckCrew, QStringLiteral("3"));
    QCOMPARE(TotalShown(view), QStringLiteral("13"));
    editor.Type(Page::kBoardingBase, QStringLiteral("2"));
    QCOMPARE(TotalShown(view), QStringLiteral("13"));
    QVERIFY(!editor.Document().IsModified());

    // S = 7: the shown 13 is not the rounded-up 14.
    editor.Type(Page::kDeckCrew, QStringLiteral("5"));
    QCOMPARE(TotalShown(view), QStringLiteral("13.5"));
    // The new total is checked in the record after leaving for the General page.
    ShowPage(editor, view.GeneralPage());
    QCOMPARE(Column(editor, col::kTotalCrew), QStringLiteral("13.5"));
}

void HullPageTest::EmptiedCrewEmptiesTheTotal()
{
    EditorHarness editor;
    // Once none of the three crew fields holds a number, both the label and the record's column
    // are empty, and the document is modified.
    QVERIFY(editor.Start({SampleWithCrew(editor, "10", "2", "4", "13")}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.HullPage());
    for (int id : {Page::kRegularCrew, Page::kDeckCrew, Page::kBoardingBase})
        Empty(editor, id);
    QCOMPARE(TotalShown(view), QString());
    ShowPage(editor, view.GeneralPage());
    QCOMPARE(Column(editor, col::kTotalCrew), QString());
    QVERIFY(editor.Document().IsModified());
}

// A ship with no crew entered and a stored total of zero, or of a value the empty crew fields
// could not produce.
void HullPageTest::StoredTotalOfAnEmptyCrewIsKept_data()
{
    QTest::addColumn<QString>("total");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("a total nobody changed") << QStringLiteral("12");
}

void HullPageTest::StoredTotalOfAnEmptyCrewIsKept()
{
    QFETCH(QString, total);
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWithCrew(editor, "", "", "", total.toLatin1().constData())}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    // Leaving for the Comments page and coming back, without typing, must neither replace the
    // stored total nor mark the document modified.
    ShowPage(editor, view.HullPage());
    ShowPage(editor, view.CommentPage());
    ShowPage(editor, view.HullPage());
    QCOMPARE(TotalShown(view), total);
    QCOMPARE(Column(editor, col::kTotalCrew), total);
    QVERIFY(!editor.Document().IsModified());
}

void HullPageTest::FieldsKeepTheirLimits()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.HullPage());
    // Each case types one value and expects it pulled into range: above a maximum drops to it (41
    // to 40, 150 to 127), below a minimum rises to it (0 to 1, -5 to 0), in-range values (18, 32)
    // stay, and the fighter type field keeps -5 as typed.
    const struct {
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {
        {Page::kExcessDamage, "0", "1"},     {Page::kExcessDamage, "18", "18"},
        {Page::kShuttleLaunchRate, "9", "8"}, {Page::kShuttleBaySize, "41", "40"},
        {Page::kAdminShuttlesBase, "33", "32"}, {Page::kAdminShuttlesMax, "32", "32"},
        {Page::kCargo, "150", "127"},        {Page::kBoardingMax, "128", "127"},
        {Page::kMinimumCrew, "-5", "0"},     {Page::kFighterBay1Type, "-5", "-5"},
    };
    for (const auto& c : cases) {
        // History is cleared per case so the beep count covers this typing alone: one beep exactly
        // when the shown text differs from the typed text.
        editor.Prompts().ClearHistory();
        editor.Type(c.id, QString::fromLatin1(c.typed));
        QCOMPARE(findControl<QLineEdit>(view.HullPage(), c.id)->text(), QString::fromLatin1(c.shown));
        QCOMPARE(editor.Prompts().Count(Kind::Beep), qstrcmp(c.typed, c.shown) != 0 ? 1 : 0);
    }
}

void HullPageTest::HullAndShuttleFieldsPriceTheShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.HullPage());
    const QString before = Column(editor, col::kBpv);
    // Neither field is a crew field, yet both feed the point value: the record holds both values,
    // and its point value column equals the formula's result on it and differs from before.
    editor.Type(Page::kForwardHull, QStringLiteral("40"));
    editor.Type(Page::kShuttleBaySize, QStringLiteral("20"));
    QCOMPARE(Column(editor, col::kForwardHull), QStringLiteral("40"));
    QCOMPARE(Column(editor, col::kShuttleBaySize), QStringLiteral("20"));
    const QString bpv = QString::number(ComputePointValue(Shown(editor)));
    QVERIFY(bpv != before);
    QCOMPARE(Column(editor, col::kBpv), bpv);
    // The General page's point value field shows the same recomputed text.
    QCOMPARE(findControl<QLineEdit>(view.GeneralPage(), KeelmarkGenPage::kBpv)->text(), bpv);
}

void HullPageTest::FighterBaysOfferTheBaySizes()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    ShowPage(editor, view.HullPage());
    // Each of the four bay boxes offers an empty choice followed by the sizes 0 to 6, in that
    // order.
    const QStringList sizes{"", "0", "1", "2", "3", "4", "5", "6"};
    for (int id : {Page::kFighterBay1, Page::kFighterBay2, Page::kFighterBay3, Page::kFighterBay4}) {
        auto* bay = findControl<QComboBox>(view.HullPage(), id);
        QStringList items;
        for (int i = 0; i < bay->count(); ++i)
            items.append(bay->itemText(i));
        QCOMPARE(items, sizes);
    }
    auto* bay2 = findControl<QComboBox>(view.HullPage(), Page::kFighterBay2);
    // setCurrentIndex does not emit activated, which Qt raises only for user choices, so the
    // signal is emitted by hand; index 4 holds the text 3, the value the bay column must then
    // hold.
    bay2->setCurrentIndex(4);
    emit bay2->activated(4);
    editor.Type(Page::kFighterBay2Type, QStringLiteral("F-18"));
    ShowPage(editor, view.GeneralPage());
    QCOMPARE(Column(editor, col::FighterBayColumn(2)), QStringLiteral("3"));
    QCOMPARE(Column(editor, col::FighterBayTypeColumn(2)), QStringLiteral("F-18"));
}

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(HullPageTest)
#include "HullPageTest.moc"
