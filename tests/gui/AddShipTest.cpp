// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Adding, copying and deleting ships through the browser's buttons, its menu commands and
// the Add New Ship dialog: where new rows go, what they hold, the refusals that leave the
// table as it was, what the form shows afterwards, and the dialog itself.

#include "BrowserDriver.h"
#include "ShipDialogDriver.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "widgets/DialogUnits.h"

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolTip>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

// Looks up one of the view's buttons by its control id. Add, Copy and Delete all go through it.
QPushButton* FormButton(const EditorHarness& editor, int id)
{
    return findControl<QPushButton>(&editor.View(), id);
}

/// Clicks Add Ship (or Copy Ship) and answers the dialog.
AddShipSeen AddShip(const EditorHarness& editor, const AddShipAnswer& answer, bool copy = false)
{
    // The copy flag only changes which button is clicked. The dialog that opens is answered the
    // same way in both cases.
    QPushButton* button = FormButton(editor, copy ? CKeelmarkView::kCopyShipButton
                                                  : CKeelmarkView::kAddShipButton);
    // The click happens inside the callback, so the dialog it opens is answered by
    // RunAddShipDialog. The button pointer is captured by value. The returned AddShipSeen records
    // what the dialog showed when it opened and the prefix it showed after the answer.
    return RunAddShipDialog(answer, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

void ClickDelete(const EditorHarness& editor, bool yes)
{
    // The answer is queued before the click because the question is asked during the click's
    // handler. When Delete has nothing to delete, the queued answer is never asked for, and
    // Count(Kind::YesNo) does not grow.
    editor.Prompts().QueueYesNo(yes);
    QTest::mouseClick(FormButton(editor, CKeelmarkView::kDeleteButton), Qt::LeftButton);
}

QStringList ClassEntries(const EditorHarness& editor)
{
    QStringList entries;
    // Collects the entries in box order, so tests can compare whole lists and also take the first
    // entry.
    for (int i = 0; i < ClassBox(editor)->count(); ++i)
        entries << ClassBox(editor)->itemText(i);
    return entries;
}

/// Race buttons shown pressed, by race index.
QList<int> PressedRaces(const EditorHarness& editor)
{
    // The array is indexed by race index. Entry 0 only fills the place of race 0, which the loop
    // skips, so races 1 to 19 are checked.
    const int ids[] = {0,    1031, 1033, 1035, 1039, 1041, 1043, 1045, 1049, 1047,
                       1055, 1051, 1527, 1528, 1529, 1530, 1532, 1531, 1534, 1533};
    QList<int> pressed;
    for (int race = 1; race < 20; ++race) {
        if (findControl<CMyBitmapButton>(&editor.View(), ids[race])->IsSelected())
            pressed << race;
    }
    return pressed;
}

std::string TableText(const EditorHarness& editor)
{
    // Tests take the whole table as spec text before and after an action and compare the two, to
    // prove a refused action changed nothing.
    return editor.Document().Table().ToSpecText();
}

QString Shield1(const EditorHarness& editor)
{
    // Reads Shield 1 from the Systems page. It shows which ship, if any, the pages hold after an
    // add, a copy or a delete.
    return findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kShield1)->text();
}

/// The text a field of the form or of a page shows.
QString FieldText(QWidget* field)
{
    // Tries a combo box first, then a plain text edit. Any other field is taken to be a line edit.
    if (auto* box = qobject_cast<QComboBox*>(field))
        return box->currentText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(field))
        return text->toPlainText();
    return qobject_cast<QLineEdit*>(field)->text();
}

/// The sample with class F-CA renamed, so that CA can be added for the Federation.
QString SampleWithoutFca(const EditorHarness& editor)
{
    // The tabs on both sides limit the replacement to a class cell that is exactly F-CA. A class
    // such as F-CA+ stays as it is, and no F-CA row is left, so adding Federation CA is not
    // refused as a duplicate.
    return SampleWith(editor, QStringLiteral("ships.txt"), {{"\tF-CA\t", "\tF-CAX\t"}});
}

} // namespace

// Drives the form's buttons, the menu commands, their keys and the Add New Ship dialog in a
// running editor, then checks the table, the document's modified flag and what the form shows.
class AddShipTest : public QObject {
    Q_OBJECT
private slots:
    void addTakesTheRacePrefixAndShowsTheNewShip_data();
    void addTakesTheRacePrefixAndShowsTheNewShip();
    void addedRowFollowsTheFirstBlockOfItsRace();
    void raceWithoutRowsAndItsOnlyShip();
    void refusalsLeaveTheTableAsItWas();
    void copyKeepsEveryColumnButRaceAndClass();
    void copyOfAShipNotInTheTableAddsAnEmptyShip();
    void deleteAsksFirst();
    void deleteOfAShipNotInTheTableMarksNothing();
    void changeIsFlippedByItsHandlerAndReleasedByAdd();
    void nothingToAddToWithoutATable();
    void menuCommandsAndTheirKeysLeaveFieldKeysAlone();
    void addKeyReachesTheCommandFromEveryKindOfField_data();
    void addKeyReachesTheCommandFromEveryKindOfField();
    void dialogLayoutAndToolTips();
};

void AddShipTest::addTakesTheRacePrefixAndShowsTheNewShip_data()
{
    QTest::addColumn<bool>("fighters");
    QTest::newRow("ship file") << false;
    QTest::newRow("fighter file") << true;
}

// Runs once on a ship file and once on a fighter file. In the two layouts the class column sits in
// different places, and the saved line starts differently.
void AddShipTest::addTakesTheRacePrefixAndShowsTheNewShip()
{
    QFETCH(bool, fighters);
    EditorHarness editor;
    const QString path = fighters ? editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("f.txt"))
                                  : SampleWithoutFca(editor);
    QVERIFY(editor.Start({path}));
    // Klingon is shown first. That way the test can see that Add ignores the browser's race and
    // that the form switches to Federation afterwards: K-D7 must leave the class list.
    ClickRace(editor, kKlingonButton);
    const int rows = editor.Document().Table().RecordCount();

    const AddShipSeen seen = AddShip(editor, {kFederation, QStringLiteral("CA")});
    QVERIFY(seen.opened);
    // Add opens with no race chosen.
    QCOMPARE(seen.race, QString());
    QCOMPARE(seen.prefix, QString());
    QVERIFY(seen.pressed.isEmpty());
    // Choosing Federation in the dialog sets the prefix to F-, so the typed CA becomes the class
    // F-CA.
    QCOMPARE(seen.prefixAfter, QStringLiteral("F-"));
    // No Inform message means the dialog accepted the answer and did not refuse it.
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);

    const ShipSpecTable& table = editor.Document().Table();
    QCOMPARE(table.RecordCount(), rows + 1);
    const int row = table.FindRecord("Federation", "F-CA");
    QVERIFY(row >= 0);
    const ShipRecord& added = table.Records()[static_cast<std::size_t>(row)];
    const int classColumn = fighters ? fcol::kClass : col::kClass;
    QCOMPARE(added.Column(classColumn), std::string_view("F-CA"));
    // Column 0 is skipped, which the saved line below shows is the race, and so is the remainder
    // column. Every other column apart from the class must be empty.
    for (int column = 1; column < kRemainderColumn; ++column) {
        if (column != classColumn)
            QVERIFY2(added.Column(column).empty(), qPrintable(QString::number(column)));
    }
    // The form shows the new ship as a click on the Federation button would.
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Federation"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-CA"));
    QVERIFY(ClassEntries(editor).contains(QStringLiteral("F-CA")));
    QVERIFY(!ClassEntries(editor).contains(QStringLiteral("K-D7")));
    QCOMPARE(PressedRaces(editor), QList<int>{kFederation});
    // The shown record index is the new row, so the form is bound to the added record and not only
    // to its name.
    QCOMPARE(editor.View().ShownRecordIndex(), row);
    QVERIFY(editor.Document().IsModified());

    // Saved, the new row ends its line as the file's rows do: ship and fighter files
    // stay CR LF throughout.
    editor.Trigger(CMainFrame::kFileSave);
    const QByteArray saved = FileBytes(path);
    // In the ship layout an empty column sits between race and class, so the search text needs two
    // tabs. In the fighter layout race and class are next to each other.
    const QByteArray line = saved.mid(saved.indexOf(fighters ? "Federation\tF-CA\t" : "Federation\t\tF-CA\t"));
    const QByteArray newRow = line.left(line.indexOf('\n') + 1);
    // The row ends in a tab and then CR LF: its last column is empty, and the row uses the same
    // line end as the rest of the file.
    QVERIFY(newRow.endsWith("\t\r\n"));
    // Equal counts of CR and LF mean that no line, the new one included, ends in a bare LF.
    QCOMPARE(saved.count('\r'), saved.count('\n'));
    // Reading the saved file back finds F-CA at the same row index, so the order in memory is the
    // order on disk.
    QCOMPARE(ReadTable(path).FindRecord("Federation", "F-CA"), row);
}

void AddShipTest::addedRowFollowsTheFirstBlockOfItsRace()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    const ShipSpecTable& table = editor.Document().Table();
    // Gorn has two blocks of rows: the new ship follows the first.
    const int lastOfFirstBlock = table.FindRecord("Gorn", "G-BDD");
    AddShip(editor, {kGorn, QStringLiteral("XX")});
    QCOMPARE(table.FindRecord("Gorn", "G-XX"), lastOfFirstBlock + 1);
    QCOMPARE(table.Records()[lastOfFirstBlock + 2].Column(col::kRace), std::string_view("Hydran"));
    // Wylde Fire's only block ends the table: the new ship is the last row.
    AddShip(editor, {kOrionWyldeFire, QStringLiteral("NEW")});
    // RecordCount() - 1 is the index of the last row.
    QCOMPARE(table.FindRecord("OrionWyldeFire", "W-NEW"), table.RecordCount() - 1);
    QCOMPARE(PressedRaces(editor), QList<int>{kOrionWyldeFire});
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("W-NEW"));
}

void AddShipTest::raceWithoutRowsAndItsOnlyShip()
{
    EditorHarness editor;
    // Korgath keeps one ship.
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"), {{"OrionKorgath\t", "OrionPrime\t"}})}));
    const ShipSpecTable& table = editor.Document().Table();
    // Korgath's button belongs to the Pirates group, so that group is brought up before the
    // Korgath button is clicked.
    ClickRace(editor, kPiratesButton);
    ClickRace(editor, 1530);  // Korgath
    QCOMPARE(ClassEntries(editor), QStringList{QStringLiteral("Y-LR")});
    const int rows = table.RecordCount();

    // Deleting the only ship of a race leaves its class box and the pages empty.
    ClickDelete(editor, true);
    QCOMPARE(table.RecordCount(), rows - 1);
    QCOMPARE(table.FindRecord("OrionKorgath", "Y-LR"), -1);
    QCOMPARE(ClassBox(editor)->count(), 0);
    QCOMPARE(ClassBox(editor)->currentText(), QString());
    QCOMPARE(Shield1(editor), QString());
    // The race field still names the race after its last ship is gone, although the class box and
    // the pages are empty.
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("OrionKorgath"));

    // With no ship shown, Delete has nothing to delete and asks nothing.
    ClickDelete(editor, true);
    // The count stays at 1: the second click queued an answer but asked no question.
    QCOMPARE(editor.Prompts().Count(Kind::YesNo), 1);
    QCOMPARE(table.RecordCount(), rows - 1);

    // A race without rows: the new ship is the last row.
    AddShip(editor, {kOrionKorgath, QStringLiteral("LR2")});
    // The delete left rows - 1 records. The add brings the count back to rows and puts the new row
    // at index rows - 1, the end of the table, because the race has no block to follow.
    QCOMPARE(table.FindRecord("OrionKorgath", "Y-LR2"), rows - 1);
    QCOMPARE(table.RecordCount(), rows);
    QCOMPARE(ClassEntries(editor), QStringList{QStringLiteral("Y-LR2")});
    QCOMPARE(PressedRaces(editor), QList<int>{kOrionKorgath});
}

void AddShipTest::refusalsLeaveTheTableAsItWas()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D6"));
    // The snapshot is taken once. Each refusal below must leave exactly this text.
    const std::string before = TableText(editor);

    // The name labels failures, the answer is what the dialog is given, and message is the one
    // Inform text expected. An empty message means no Inform at all.
    struct Refusal {
        const char* name;
        AddShipAnswer answer;
        QString message;
    };
    // The duplicate row works because the unchanged sample already holds F-CA. An empty class with
    // a race leaves only the prefix F-. Race 0 means no race was chosen. The false in the last row
    // cancels the dialog without a message.
    const Refusal refusals[] = {
        {"duplicate", {kFederation, QStringLiteral("CA")}, QStringLiteral("Ship Already Present!")},
        // The prefix alone is no class name.
        {"empty class with a race", {kFederation, QString()}, QStringLiteral("Ship must have a class name")},
        {"no race", {0, QStringLiteral("CA")}, QStringLiteral("Race must be set")},
        {"cancelled", {kFederation, QStringLiteral("NEW"), false}, QString()},
    };
    for (const Refusal& refusal : refusals) {
        // Clearing the history lets each refusal's Inform texts be compared on their own, not
        // added to those of earlier refusals.
        editor.Prompts().ClearHistory();
        const AddShipSeen seen = AddShip(editor, refusal.answer);
        QVERIFY2(seen.opened, refusal.name);
        QCOMPARE(editor.Prompts().Texts(Kind::Inform),
                 refusal.message.isEmpty() ? QStringList() : QStringList{refusal.message});
        QVERIFY2(TableText(editor) == before, refusal.name);
        QVERIFY2(!editor.Document().IsModified(), refusal.name);
        // The form must still show the ship it showed before, K-D6 of the Klingons, and not a
        // half-added one.
        QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6"));
        QCOMPARE(RaceField(editor)->text(), QStringLiteral("Klingon"));
    }
}

void AddShipTest::copyKeepsEveryColumnButRaceAndClass()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    // An edit still on the pages goes into the source before it is copied.
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("31"));
    const ShipSpecTable& table = editor.Document().Table();

    const AddShipSeen seen = AddShip(editor, {kRomulan, QStringLiteral("D7")}, true);
    // Unlike Add, Copy opens with the shown ship's race already chosen: Klingon, prefix K-, with
    // the Klingon button pressed.
    QCOMPARE(seen.race, QStringLiteral("Klingon"));
    QCOMPARE(seen.prefix, QStringLiteral("K-"));
    QCOMPARE(seen.pressed, QList<int>{kKlingon});
    const ShipRecord& source = table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))];
    const int row = table.FindRecord("Romulan", "R-D7");
    QVERIFY(row >= 0);
    const ShipRecord& copy = table.Records()[static_cast<std::size_t>(row)];
    QCOMPARE(source.Column(col::kShield1), std::string_view("31"));
    // Every column except race and class must be equal to the source's. The checks on full name
    // and remainder that follow make sure the comparison is not trivially true between empty
    // columns.
    for (int column = 0; column < kColumnCount; ++column) {
        if (column == col::kRace || column == col::kClass)
            continue;
        QVERIFY2(copy.Column(column) == source.Column(column), qPrintable(QString::number(column)));
    }
    QVERIFY(!source.Column(col::kFullName).empty());
    QVERIFY(!source.Column(kRemainderColumn).empty());
    QCOMPARE(copy.Column(col::kRace), std::string_view("Romulan"));
    QCOMPARE(source.Column(col::kRace), std::string_view("Klingon"));
    QCOMPARE(source.Column(col::kClass), std::string_view("K-D7"));
    QCOMPARE(PressedRaces(editor), QList<int>{kRomulan});
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("R-D7"));
    // The 31 typed on the pages reaches the copy, and the form now shows the copy.
    QCOMPARE(Shield1(editor), QStringLiteral("31"));

    // Kept on the preset race, the copy takes that race's prefix.
    AddShip(editor, {0, QStringLiteral("D7B")}, true);
    // The shown ship is now R-D7, so the preset race is Romulan, and D7 with B appended becomes
    // R-D7B.
    QVERIFY(table.FindRecord("Romulan", "R-D7B") >= 0);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("R-D7B"));
}

void AddShipTest::copyOfAShipNotInTheTableAddsAnEmptyShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    // The shown ship's row is gone from under the form.
    auto& table = editor.Document().Table();
    // Renaming the class directly in the table, without the form, leaves the form showing a class
    // that no row has any more.
    table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))].SetColumn(col::kClass, "K-D7-gone");

    const AddShipSeen seen = AddShip(editor, {kGorn, QStringLiteral("EMPTY")}, true);
    // With no source row found, Copy opens as Add would: no race chosen and no button pressed.
    QCOMPARE(seen.race, QString());
    QVERIFY(seen.pressed.isEmpty());
    const ShipRecord& added = table.Records()[static_cast<std::size_t>(table.FindRecord("Gorn", "G-EMPTY"))];
    for (int column = 1; column < kRemainderColumn; ++column) {
        if (column != col::kClass)
            QVERIFY2(added.Column(column).empty(), qPrintable(QString::number(column)));
    }
    // The remainder column holds only the CR. Followed by the line break, it ends the row in CR
    // LF, as the other rows end.
    QCOMPARE(added.Column(kRemainderColumn), std::string_view("\r"));
}

void AddShipTest::deleteAsksFirst()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D6"));
    FullNameField(editor)->setText(QStringLiteral("Edited"));
    const ShipSpecTable& table = editor.Document().Table();
    const int rows = table.RecordCount();

    // No: nothing removed; the edit was committed first.
    ClickDelete(editor, false);
    // Only the text of the question is checked. The answer No keeps the row, while the full name
    // typed earlier is still stored.
    QCOMPARE(editor.Prompts().Texts(Kind::YesNo), QStringList{QStringLiteral("Are you sure you want to delete this ship?")});
    QCOMPARE(table.RecordCount(), rows);
    QCOMPARE(Column(editor, "Klingon", "K-D6", col::kFullName), std::string("Edited"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6"));

    // Yes: the row goes, the box is refilled without it and shows the race's first ship.
    editor.Document().SetModifiedFlag(false);
    ClickDelete(editor, true);
    QCOMPARE(table.RecordCount(), rows - 1);
    QCOMPARE(table.FindRecord("Klingon", "K-D6"), -1);
    QVERIFY(!ClassEntries(editor).contains(QStringLiteral("K-D6")));
    QCOMPARE(ClassEntries(editor).size(), 10);
    QCOMPARE(ClassBox(editor)->currentText(), ClassEntries(editor).first());
    // The form is bound to the row of the first remaining class, not only showing its name.
    QCOMPARE(editor.View().ShownRecordIndex(), table.FindRecord("Klingon", ClassEntries(editor).first().toStdString()));
    QVERIFY(editor.Document().IsModified());
}

void AddShipTest::deleteOfAShipNotInTheTableMarksNothing()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    auto& table = editor.Document().Table();
    table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))].SetColumn(col::kClass, "K-D7-gone");
    const std::string before = TableText(editor);

    ClickDelete(editor, true);
    // Deleting a shown class that has no row removes nothing and does not set the modified flag.
    QCOMPARE(TableText(editor), before);
    QVERIFY(!editor.Document().IsModified());
    // Afterwards the class box no longer lists K-D7, because no row of the table holds it now.
    QVERIFY(!ClassEntries(editor).contains(QStringLiteral("K-D7")));
}

void AddShipTest::changeIsFlippedByItsHandlerAndReleasedByAdd()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    QPushButton* change = ChangeButton(editor);
    // Each click flips the Change button, so two clicks leave it released again.
    QTest::mouseClick(change, Qt::LeftButton);
    QVERIFY(change->isChecked());
    QTest::mouseClick(change, Qt::LeftButton);
    QVERIFY(!change->isChecked());

    // Pressed, then Add: the new ship is shown, the ship shown before stays where it was.
    QTest::mouseClick(change, Qt::LeftButton);
    AddShip(editor, {kFederation, QStringLiteral("NEW")});
    // Add releases Change, and the pending change is not applied: K-D7 keeps its Klingon race.
    QVERIFY(!change->isChecked());
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kRace), std::string("Klingon"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-NEW"));

    // Pressed, then a race button: the shown ship moves there.
    QTest::mouseClick(change, Qt::LeftButton);
    ClickRace(editor, kRomulanButton);
    QVERIFY(!change->isChecked());
    // With Change pressed, the race button moves the shown ship F-NEW to Romulan. The class name
    // keeps its old F- prefix, and the button is released.
    QVERIFY(editor.Document().Table().FindRecord("Romulan", "F-NEW") >= 0);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-NEW"));
}

void AddShipTest::nothingToAddToWithoutATable()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    // Without a table, all three commands are disabled.
    for (int id : {CMainFrame::kAddShip, CMainFrame::kCopyShip, CMainFrame::kDeleteShip})
        QVERIFY(!editor.Action(id)->isEnabled());
    // The form's buttons do nothing either: no dialog, no question.
    QVERIFY(!AddShip(editor, {kFederation, QStringLiteral("CA")}).opened);
    QVERIFY(!AddShip(editor, {kFederation, QStringLiteral("CA")}, true).opened);
    ClickDelete(editor, true);
    QCOMPARE(editor.Prompts().Count(Kind::YesNo), 0);
    // The refused clicks did not create a table either.
    QVERIFY(!editor.Document().Table().HasRecords());

    editor.OpenFile(SampleWith(editor, QStringLiteral("ships.txt")));
    for (int id : {CMainFrame::kAddShip, CMainFrame::kCopyShip, CMainFrame::kDeleteShip})
        QVERIFY(editor.Action(id)->isEnabled());
}

void AddShipTest::menuCommandsAndTheirKeysLeaveFieldKeysAlone()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    // The frame is made the active window so that the actions' shortcuts, which belong to that
    // window, can fire from key clicks.
    QApplication::setActiveWindow(&editor.Frame());
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));

    // The Edit menu lists the commands with their keys.
    QMenu* edit = nullptr;
    for (QAction* top : editor.Frame().menuBar()->actions()) {
        // The menu's text includes the ampersand of its mnemonic, so that is the text matched
        // here.
        if (top->text() == QStringLiteral("&Edit"))
            edit = top->menu();
    }
    QVERIFY(edit);
    for (int id : {CMainFrame::kAddShip, CMainFrame::kCopyShip, CMainFrame::kDeleteShip})
        QVERIFY(edit->actions().contains(editor.Action(id)));
    QCOMPARE(editor.Action(CMainFrame::kAddShip)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
    QCOMPARE(editor.Action(CMainFrame::kCopyShip)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    QCOMPARE(editor.Action(CMainFrame::kDeleteShip)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));

    // The keys work from inside a field.
    QLineEdit* fullName = FullNameField(editor);
    fullName->setFocus();
    const AddShipSeen added = RunAddShipDialog({kGorn, QStringLiteral("KEY")}, [&] {
        QTest::keyClick(fullName, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    });
    QVERIFY(added.opened);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("G-KEY"));
    fullName->setFocus();
    // The shown ship is now G-KEY, so Copy presets Gorn, and KEY2 becomes G-KEY2.
    const AddShipSeen copied = RunAddShipDialog({0, QStringLiteral("KEY2")}, [&] {
        QTest::keyClick(fullName, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    });
    QCOMPARE(copied.race, QStringLiteral("Gorn"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("G-KEY2"));
    // The Yes answer is queued before the key, because the question is asked while the key is
    // handled.
    editor.Prompts().QueueYesNo(true);
    fullName->setFocus();
    QTest::keyClick(fullName, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.Document().Table().FindRecord("Gorn", "G-KEY2"), -1);

    // Delete, Ctrl+Delete, Ctrl+Insert and Ctrl+D stay the field's: no question, no
    // dialog, and the text is edited.
    const int questions = editor.Prompts().Count(Kind::YesNo);
    fullName->setFocus();
    fullName->setText(QStringLiteral("abc def"));
    fullName->setCursorPosition(0);
    // With the cursor at 0, Delete removes "a", leaving "bc def". Ctrl+Delete then removes the
    // word "bc " to the right, leaving "def".
    QTest::keyClick(fullName, Qt::Key_Delete);
    QCOMPARE(fullName->text(), QStringLiteral("bc def"));
    QTest::keyClick(fullName, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(fullName->text(), QStringLiteral("def"));
    // Without Shift, Ctrl+Insert and Ctrl+D belong to the field and must not open the dialog.
    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_Insert),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_D)}) {
        const AddShipSeen none = RunAddShipDialog({kGorn, QStringLiteral("NO")}, [&] {
            QTest::keyClick(fullName, keys.key(), keys.keyboardModifiers());
        });
        QVERIFY(!none.opened);
    }
    QCOMPARE(editor.Prompts().Count(Kind::YesNo), questions);
}

void AddShipTest::addKeyReachesTheCommandFromEveryKindOfField_data()
{
    QTest::addColumn<int>("controlId");
    QTest::addColumn<bool>("withFile");
    // The cases cover a line edit, an editable combo box, the full-name field, a number field
    // inside a page and a plain text comment box.
    QTest::newRow("race field") << int(CKeelmarkView::kRaceField) << true;
    QTest::newRow("class box") << int(CKeelmarkView::kClassBox) << true;
    QTest::newRow("full name") << int(CKeelmarkView::kFullNameField) << true;
    QTest::newRow("number field of a page") << int(KeelmarkBombShut::kForwardHull) << true;
    QTest::newRow("comment box") << int(KeelmarkComments::kComments) << true;
    // Without a table the command is disabled: the key still pastes nothing.
    QTest::newRow("race field, no file") << int(CKeelmarkView::kRaceField) << false;
}

void AddShipTest::addKeyReachesTheCommandFromEveryKindOfField()
{
    QFETCH(int, controlId);
    QFETCH(bool, withFile);
    EditorHarness editor;
    QVERIFY(editor.Start(withFile ? QStringList{SampleWith(editor, QStringLiteral("ships.txt"))} : QStringList{}));
    QApplication::setActiveWindow(&editor.Frame());
    if (withFile) {
        ClickRace(editor, kKlingonButton);
        ChooseClass(editor, QStringLiteral("K-D7"));
    }
    const std::string before = TableText(editor);
    QWidget* field = findControl<QWidget>(&editor.View(), controlId);
    QVERIFY(field);
    // Walks up from the field and makes its enclosing ship page current, so the field is visible
    // and can take focus.
    for (QWidget* parent = field; parent; parent = parent->parentWidget()) {
        if (auto* page = qobject_cast<CShipPage*>(parent))
            editor.View().ShipSheet()->setCurrentWidget(page);
    }
    // The keys of an editable combo box go to its line edit, so focus and the key click go there.
    QWidget* focus = qobject_cast<QComboBox*>(field) ? qobject_cast<QComboBox*>(field)->lineEdit() : field;
    focus->setFocus();
    QVERIFY(focus->hasFocus());
    // Text selected in the field and elsewhere on the desktop (where it has a selection).
    QApplication::clipboard()->setText(QStringLiteral("SELECTED TEXT"), QClipboard::Selection);
    QApplication::clipboard()->setText(QStringLiteral("CLIPBOARD TEXT"));
    QMetaObject::invokeMethod(focus, "selectAll");
    const QString shown = FieldText(field);

    // The false answer cancels, so even when the dialog opens, nothing is added.
    const AddShipSeen seen = RunAddShipDialog({kGorn, QStringLiteral("KEY"), false}, [&] {
        QTest::keyClick(focus, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
    });
    // The dialog opens only when a file is loaded. Without a table the key does nothing.
    QCOMPARE(seen.opened, withFile);
    QCOMPARE(FieldText(field), shown);
    // Leaving the field commits any edit it holds. Comparing the table afterwards proves the key
    // wrote nothing through the field either.
    LeaveField(editor);
    QApplication::processEvents();
    QCOMPARE(TableText(editor), before);
    QVERIFY(!editor.Document().IsModified());
}

void AddShipTest::dialogLayoutAndToolTips()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    const DialogUnits units = DialogUnits::ForDialogFont();

    QStringList rows[4];
    QList<QRect> buttonRects;
    bool toolTipShown = false;
    // The flag starts true, so the check at the end passes only if the second request ran and
    // actually returned false.
    bool toolTipWithFlagOff = true;
    QString tipOfMonsters;
    RunAddShipDialog({kNeutral, QStringLiteral("CA")}, [&] {
        QTest::mouseClick(FormButton(editor, CKeelmarkView::kCopyShipButton), Qt::LeftButton);
    }, [&](CAddShipDlg& dialog) {
        // Everything the dialog shows lies within it.
        for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                QVERIFY2(dialog.rect().contains(child->geometry()),
                         qPrintable(QStringLiteral("%1 %2").arg(child->metaObject()->className()).arg(ControlIdOf(child))));
        }
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add New Ship"));
        // The grid, row by row from the left, as tool tips name the races.
        for (int index = 1; index <= CAddShipDlg::kRaceButtonCount; ++index) {
            CMyBitmapButton* button = dialog.RaceButton(index);
            QVERIFY(button->HasPicture(u'U'));
            QVERIFY(button->HasPicture(u'D'));
            const int row = qRound(double(button->y() - units.Y(18)) / (units.Y(53) - units.Y(18)));
            rows[row] << QStringLiteral("%1@%2").arg(button->toolTip()).arg(button->x());
            buttonRects << button->geometry();
        }
        tipOfMonsters = dialog.RaceButton(kMonster)->toolTip();
        // A tab or a line break cannot enter the class: it would break the row.
        auto* classEdit = findControl<QLineEdit>(&dialog, CAddShipDlg::kClassEdit);
        // The whole insertion is refused, X and Y included, so the class stays CA.
        classEdit->insert(QStringLiteral("\tX\nY"));
        QCOMPARE(classEdit->text(), QStringLiteral("CA"));
        // Tool tips follow the application's flag.
        auto askForToolTip = [](QWidget* widget) {
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
                return false;
            const QPoint at(5, 5);
            QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &event);
            return QToolTip::isVisible() && QToolTip::text() == widget->toolTip();
        };
        toolTipShown = askForToolTip(dialog.RaceButton(kFederation));
        // The flag is toggled twice: once to check the tip with it off, then back, so the
        // application is left as it was.
        editor.App().ToggleToolTips();
        toolTipWithFlagOff = askForToolTip(dialog.RaceButton(kFederation));
        editor.App().ToggleToolTips();
        QToolTip::hideText();
    });
    // Sorts a row's entries by the x position after the @, then keeps only the names, giving the
    // buttons' left-to-right order.
    auto names = [](const QStringList& placed) {
        QStringList sorted = placed;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.section(u'@', 1).toInt() < b.section(u'@', 1).toInt();
        });
        for (QString& entry : sorted)
            entry = entry.section(u'@', 0, 0);
        return sorted;
    };
    QCOMPARE(names(rows[0]), (QStringList{"Romulan", "Federation", "Klingon"}));
    QCOMPARE(names(rows[1]), (QStringList{"ISC", "Mirak", "Camboro", "OrionOrion", "Prime"}));
    QCOMPARE(names(rows[2]), (QStringList{"Gorn", "Lyran", "Hydran", "Tiger Heart", "Beast Raiders"}));
    QCOMPARE(names(rows[3]), (QStringList{"Orion", "Monsters", "Neutral", "Syndicate", "Korgath", "Wylde Fire"}));
    QCOMPARE(tipOfMonsters, QStringLiteral("Monsters"));
    // Every pair of race buttons is checked, and no two of them may overlap.
    for (int i = 0; i < buttonRects.size(); ++i) {
        for (int j = i + 1; j < buttonRects.size(); ++j)
            QVERIFY(!buttonRects[i].intersects(buttonRects[j]));
    }
    QVERIFY(toolTipShown);
    QVERIFY(!toolTipWithFlagOff);
    // Neutral's race is "Neutral" and its prefix "N-".
    QVERIFY(editor.Document().Table().FindRecord("Neutral", "N-CA") >= 0);
}

QTEST_MAIN(AddShipTest)
#include "AddShipTest.moc"
