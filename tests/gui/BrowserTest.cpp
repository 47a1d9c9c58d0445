// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The ship browser through its real widgets: race buttons and class list, commits and
// loads at the moments the user expects, class renames and race moves, "Change", what
// opening, creating and failing to open a file leave on the form.

#include "BrowserDriver.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "app/RecentFileList.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "util/FileIO.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QStatusBar>
#include <QUndoStack>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>

#include <filesystem>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

// Reads the live text of the Shield 1 line edit on the systems page, looked up by its control id.
QString Shield1Text(const EditorHarness& editor)
{
    return findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kShield1)->text();
}

/// The form shows no ship: empty fields, an empty class box and empty pages.
void VerifyEmptyForm(const EditorHarness& editor)
{
    // Each check reads the widget as shown, not the table, so stale text left in any field fails.
    QCOMPARE(ClassBox(editor)->count(), 0);
    QCOMPARE(ClassBox(editor)->currentText(), QString());
    QCOMPARE(RaceField(editor)->text(), QString());
    QCOMPARE(FullNameField(editor)->text(), QString());
    QCOMPARE(ClassTypeBox(editor)->currentText(), QString());
    QCOMPARE(Shield1Text(editor), QString());
}

} // namespace

// Every slot builds its own EditorHarness and starts it on its own copy of a sample, so no test
// depends on what another left behind.
class BrowserTest : public QObject {
    Q_OBJECT
private slots:
    void raceButtonsFillTheClassList();
    void anotherClassCommitsTheShipBeingLeft();
    void pastedTabsAndLineBreaksNeverBreakTheRow();
    void classTypesAreShownAsStoredAndTypedOnesComplete();
    void classesDifferingInCaseStayApart();
    void changeMovesTheShownShip();
    void changeWithNoShipShownMovesNothing();
    void openAndNewReleaseChange();
    void renameKeepsEditsAndMarksTheDocument();
    void emptiedClassBoxPutsTheOldNameBack();
    void raceFieldMovesOnlyTheShownShip();
    void raceFieldOutsideTheRaceTable();
    void raceTypedWrongAndPutRightKeepsLaterEdits();
    void renameWithPastedBreaksShowsTheRenamedShip();
    void fullNameFieldShowsCommonNamesWhole();
    void scratchRecordWhileNoFileIsOpen();
    void newClearsTheForm();
    void refusedFilesLeaveTheFormEmptyAndUnlinked_data();
    void refusedFilesLeaveTheFormEmptyAndUnlinked();
    void failedReadKeepsThePreviousDocument();
    void recentFileOpensTheFileItNames();
    void fighterFileShowsTheFighterSheet();
    void formControlsHaveTheirNamesAndLabels();
    void fieldHelpFollowsTheFocus();
    void formFitsTheFixedFrame();
};

void BrowserTest::raceButtonsFillTheClassList()
{
    EditorHarness editor;
    // In this sample the Federation list holds 12 classes and the Klingon list 11.
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Federation"));
    QCOMPARE(ClassBox(editor)->count(), 12);

    ClickRace(editor, kKlingonButton);
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Klingon"));
    QCOMPARE(ClassBox(editor)->count(), 11);
    // Sorted without regard to letter case.
    QStringList shown;
    for (int i = 0; i < ClassBox(editor)->count(); ++i)
        shown << ClassBox(editor)->itemText(i);
    // The list as shown must already equal a copy sorted case-insensitively.
    QStringList sorted = shown;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(shown, sorted);

    // The race already shown redisplays its fields but keeps the list and its selection.
    ChooseClass(editor, QStringLiteral("K-D6"));
    // The full name is set without leaving the field; clicking the race already shown must still
    // commit it to the table, as the next check proves.
    FullNameField(editor)->setText(QStringLiteral("Renamed Mauler"));
    ClickRace(editor, kKlingonButton);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6"));
    QCOMPARE(Column(editor, "Klingon", "K-D6", col::kFullName), std::string("Renamed Mauler"));

    // Each race remembers the class last shown.
    ClickRace(editor, kFederationButton);
    ClickRace(editor, kKlingonButton);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("Renamed Mauler"));
}

// Choosing another class commits the fields of the ship being left to its own row before the new
// ship is loaded, and marks the document modified.
void BrowserTest::anotherClassCommitsTheShipBeingLeft()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    editor.Type(KeelmarkSystems::kSecurity, QStringLiteral("9"));
    FullNameField(editor)->setText(QStringLiteral("Edited D7"));

    ChooseClass(editor, QStringLiteral("K-F5"));
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kSecurity), std::string("9"));
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kFullName), std::string("Edited D7"));
    // The edited name must not leak into the newly chosen ship's row.
    QVERIFY(Column(editor, "Klingon", "K-F5", col::kFullName) != "Edited D7");
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Frigate"));
    QVERIFY(editor.Document().IsModified());
}

// Tabs and line breaks typed or pasted into fields must not split the saved row: after saving, the
// file parses and the values hold spaces in their place.
void BrowserTest::pastedTabsAndLineBreaksNeverBreakTheRow()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    FullNameField(editor)->setText(QStringLiteral("D7\tBattle\ncruiser"));
    findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kSecurity)->setText(QStringLiteral("4\r"));
    editor.Trigger(CMainFrame::kFileSave);

    const QByteArray saved = FileBytes(path);
    ShipSpecTable table;
    // The saved bytes are parsed with a fresh table rather than read back from the editor.
    QCOMPARE(table.ParseSpecText(std::string_view(saved.constData(), static_cast<std::size_t>(saved.size()))),
             ParseOutcome::Parsed);
    const int row = table.FindRecord("Klingon", "K-D7");
    QVERIFY(row >= 0);
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
    // "D7\tBattle\ncruiser" is stored as "D7 Battle cruiser", and "4\r" as "4 ".
    QCOMPARE(record.Column(col::kFullName), std::string_view("D7 Battle cruiser"));
    QCOMPARE(record.Column(col::kSecurity), std::string_view("4 "));
    // A later column still holds "0", so the row was not broken at the tab.
    QCOMPARE(record.Column(col::kBalance), std::string_view("0"));
    // The saved file has as many line breaks as a fresh copy of the sample, so no record gained a
    // line.
    QCOMPARE(saved.count('\n'), FileBytes(SampleWith(editor, QStringLiteral("again.txt"))).count('\n'));
}

// A class type stored in lower case is shown exactly as stored; simply viewing and saving must
// leave the file byte for byte unchanged.
void BrowserTest::classTypesAreShownAsStoredAndTypedOnesComplete()
{
    EditorHarness editor;
    // The pair swaps the first text for the second in the copied sample, giving K-D7 a lower-case
    // class type.
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"),
                                    {{"K-D7\tBattlecruiser\t", "K-D7\tbattlecruiser\t"}});
    const QByteArray before = FileBytes(path);
    QVERIFY(editor.Start({path}));

    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    QCOMPARE(ClassTypeBox(editor)->currentText(), QStringLiteral("battlecruiser"));
    ChooseClass(editor, QStringLiteral("K-F5"));
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(FileBytes(path), before);

    // What the user types completes to the first entry that begins with it, stored as
    // the field then shows it when the field is left: looking afterwards adds no step.
    ChooseClass(editor, QStringLiteral("K-D7"));
    // The undo stack's count measures how many edits were committed.
    const QUndoStack& stack = editor.Document().Editor().Stack();
    const int steps = stack.count();
    editor.Type(CKeelmarkView::kClassTypeBox, QStringLiteral("dread"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // QTRY_COMPARE lets events run until the one commit from leaving the field lands.
    QTRY_COMPARE(stack.count(), steps + 1);
    QCOMPARE(ClassTypeBox(editor)->currentText(), QStringLiteral("Dreadnought"));
    const int record = editor.Document().Table().FindRecord("Klingon", "K-D7");
    QCOMPARE(editor.Document().Table().Records()[static_cast<std::size_t>(record)].Column(col::kClassType),
             std::string_view("Dreadnought"));
    // Clicking the race commits the form again, but since the stored value matches what the field
    // shows no second step is added.
    ClickRace(editor, kKlingonButton);
    QCOMPARE(ClassTypeBox(editor)->currentText(), QStringLiteral("Dreadnought"));
    QCOMPARE(stack.count(), steps + 1);
    editor.Trigger(CMainFrame::kFileSave);
    // The file is read twice here, once to find the row and once to index it.
    QCOMPARE(ReadTable(path).Records()[static_cast<std::size_t>(
                 ReadTable(path).FindRecord("Klingon", "K-D7"))].Column(col::kClassType),
             std::string_view("Dreadnought"));
}

// Two Klingon classes differing only in letter case must each show their own fields, be remembered
// per race by exact name, and save without changing a byte.
void BrowserTest::classesDifferingInCaseStayApart()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"),
                                    {{"\tK-D7C\t", "\tk-d7\t"}});
    const QByteArray before = FileBytes(path);
    QVERIFY(editor.Start({path}));
    ClickRace(editor, kKlingonButton);

    ChooseClass(editor, QStringLiteral("k-d7"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("k-d7"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D7C Command Cruiser"));
    ChooseClass(editor, QStringLiteral("K-D7"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D7 Battlecruiser"));

    // The race's remembered class comes back with its own fields.
    ChooseClass(editor, QStringLiteral("k-d7"));
    ClickRace(editor, kFederationButton);
    ClickRace(editor, kKlingonButton);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("k-d7"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D7C Command Cruiser"));

    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(FileBytes(path), before);
}

// With Change pressed, clicking another race moves the shown ship to that race, keeping typed
// edits and releasing Change; the old race no longer has that row.
void BrowserTest::changeMovesTheShownShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D6"));
    editor.Type(KeelmarkSystems::kSecurity, QStringLiteral("7"));

    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    QVERIFY(ChangeButton(editor)->isChecked());
    ClickRace(editor, kRomulanButton);

    QVERIFY(!ChangeButton(editor)->isChecked());
    QCOMPARE(editor.View().CurrentRaceIndex(), 3);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6"));
    QCOMPARE(Column(editor, "Romulan", "K-D6", col::kSecurity), std::string("7"));
    // Reading a row that no longer exists gives "<no ship>".
    QCOMPARE(Column(editor, "Klingon", "K-D6", col::kRace), std::string("<no ship>"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D6 Heavy Cruiser"));
    QVERIFY(editor.Document().IsModified());
}

// When the shown race has no ships, Change followed by a race button moves nothing: the button is
// released and the document stays unmodified.
void BrowserTest::changeWithNoShipShownMovesNothing()
{
    // Wylde Fire has no ships in this file.
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"),
                                    {{"OrionWyldeFire\t", "OrionWyldeFirE\t"},
                                     {"OrionWyldeFire\t", "OrionWyldeFirE\t"}});
    QVERIFY(editor.Start({path}));
    ClickRace(editor, kPiratesButton);
    const QString cartelShip = ClassBox(editor)->currentText();
    QVERIFY(!cartelShip.isEmpty());
    ClickRace(editor, kWyldeFireButton);
    QCOMPARE(ClassBox(editor)->count(), 0);
    QCOMPARE(FullNameField(editor)->text(), QString());

    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    ClickRace(editor, kRacesButton);
    QVERIFY(!ChangeButton(editor)->isChecked());
    QVERIFY(!editor.Document().IsModified());
    // The ship shown earlier under Pirates keeps its race, so Change did not move it.
    QVERIFY(Column(editor, "OrionOrion", cartelShip.toStdString(), col::kRace) == "OrionOrion");
}

// A pending Change is released by opening a file and by New, so nothing is moved into the newly
// opened document: saving it leaves its bytes unchanged.
void BrowserTest::openAndNewReleaseChange()
{
    EditorHarness editor;
    const QString first = SampleWith(editor, QStringLiteral("first.txt"));
    const QString second = SampleWith(editor, QStringLiteral("second.txt"));
    const QByteArray secondBytes = FileBytes(second);
    QVERIFY(editor.Start({first}));
    ClickRace(editor, kKlingonButton);

    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    editor.OpenFile(second);
    QVERIFY(!ChangeButton(editor)->isChecked());
    QVERIFY(!editor.Document().IsModified());
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytes(second), secondBytes);

    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    editor.Trigger(CMainFrame::kFileNew);
    QVERIFY(!ChangeButton(editor)->isChecked());
}

// Renaming the class moves the row under the new name with page edits committed first; the list
// keeps its 11 items because the renamed item takes the old one's place.
void BrowserTest::renameKeepsEditsAndMarksTheDocument()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D6"));
    editor.Type(KeelmarkSystems::kSecurity, QStringLiteral("8"));

    RenameClass(editor, QStringLiteral("K-D6X"));
    QCOMPARE(Column(editor, "Klingon", "K-D6", col::kRace), std::string("<no ship>"));
    QCOMPARE(Column(editor, "Klingon", "K-D6X", col::kSecurity), std::string("8"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6X"));
    QCOMPARE(ClassBox(editor)->count(), 11);
    QCOMPARE(findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kSecurity)->text(),
             QStringLiteral("8"));
    // A rename is an edit the user must not lose without being asked.
    QVERIFY(editor.Document().IsModified());

    // A name another ship of the race has is refused as Add Ship refuses it, and the old
    // name comes back; what was typed on the pages stays.
    editor.Type(KeelmarkSystems::kSecurity, QStringLiteral("9"));
    // K-F5 already exists for this race, so the rename is refused with the same "Ship Already
    // Present!" message Add Ship shows.
    RenameClass(editor, QStringLiteral("K-F5"));
    QCOMPARE(editor.Prompts().Texts(ScriptedPromptService::Kind::Inform), QStringList{QStringLiteral("Ship Already Present!")});
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D6X"));
    QCOMPARE(ClassBox(editor)->count(), 11);
    // The form keeps showing the renamed ship, not K-F5.
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D6 Heavy Cruiser"));
    // The "9" typed before the refused rename is still committed.
    QCOMPARE(Column(editor, "Klingon", "K-D6X", col::kSecurity), std::string("9"));
    QCOMPARE(Column(editor, "Klingon", "K-F5", col::kFullName), std::string("F5 Frigate"));
    // The selected index points at the item holding the kept name, not just the edit text.
    QCOMPARE(ClassBox(editor)->findText(QStringLiteral("K-D6X")), ClassBox(editor)->currentIndex());
}

// Emptying the class box and leaving it puts the old name back, changes nothing and leaves the row
// in the saved file.
void BrowserTest::emptiedClassBoxPutsTheOldNameBack()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-F5"));

    RenameClass(editor, QString());
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-F5"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Frigate"));
    QVERIFY(!editor.Document().IsModified());
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(ReadTable(path).FindRecord("Klingon", "K-F5") >= 0, true);
}

void BrowserTest::raceFieldMovesOnlyTheShownShip()
{
    // A Federation ship and a Klingon ship share a class; moving the Klingon one must leave
    // the Federation ship, which comes first in the file, where it is.
    EditorHarness editor;
    // The replacement renames the Klingon K-D6 to F-CA, so a Federation ship and a Klingon ship
    // now share that class.
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"), {{"\tK-D6\t", "\tF-CA\t"}})}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("F-CA"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D6 Heavy Cruiser"));
    editor.Type(KeelmarkSystems::kSecurity, QStringLiteral("6"));

    // Typing a race that has a button moves the shown row there and selects that button.
    TypeRace(editor, QStringLiteral("Orion"));
    QCOMPARE(editor.View().CurrentRaceIndex(), 7);
    QVERIFY(findControl<CMyBitmapButton>(&editor.View(), kOrionButton)->IsSelected());
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-CA"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D6 Heavy Cruiser"));
    QCOMPARE(Column(editor, "Orion", "F-CA", col::kSecurity), std::string("6"));
    // The Federation F-CA, found first in the file, keeps its race and full name.
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kRace), std::string("Federation"));
    QVERIFY(Column(editor, "Federation", "F-CA", col::kFullName) != "D6 Heavy Cruiser");
    QVERIFY(editor.Document().IsModified());

    // The race already shown changes nothing.
    editor.Document().SetModifiedFlag(false);
    TypeRace(editor, QStringLiteral("Orion"));
    QVERIFY(!editor.Document().IsModified());
}

// A typed race that matches no button is still stored in the row, while the form keeps the same
// ship and the race index stays at 2.
void BrowserTest::raceFieldOutsideTheRaceTable()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-E4"));
    TypeRace(editor, QStringLiteral("Tholian"));

    QCOMPARE(Column(editor, "Tholian", "K-E4", col::kRace), std::string("Tholian"));
    QCOMPARE(editor.View().CurrentRaceIndex(), 2);
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("E4 Escort"));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Tholian"));

    // Emptying the race field starts over at the first race.
    TypeRace(editor, QString());
    QCOMPARE(editor.View().CurrentRaceIndex(), 1);
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Federation"));
}

void BrowserTest::raceTypedWrongAndPutRightKeepsLaterEdits()
{
    // The ship whose race was typed wrong, and one the Problems panel jumps to whose race
    // is in no button: typing the right race moves the shown row, and every later edit
    // reaches it.
    EditorHarness editor;
    // The copy gives F-CC the race "Fedx", which no button matches.
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"), {{"Federation\tCA\tF-CC\t", "Fedx\tCA\tF-CC\t"}});
    QVERIFY(editor.Start({path}));
    const QUndoStack& stack = editor.Document().Editor().Stack();

    ClickRace(editor, kFederationButton);
    ChooseClass(editor, QStringLiteral("F-CA"));
    // Each retyped race is one undo step; the second one's undo text names the move back to
    // Federation.
    TypeRace(editor, QStringLiteral("Fed"));
    QCOMPARE(Column(editor, "Fed", "F-CA", col::kRace), std::string("Fed"));
    QCOMPARE(stack.count(), 1);
    TypeRace(editor, QStringLiteral("Federation"));
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kRace), std::string("Federation"));
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.undoText(), QStringLiteral("Move F-CA to Federation"));

    const int fedx = editor.Document().Table().FindRecord("Fedx", "F-CC");
    QVERIFY(fedx >= 0);
    // ShowShipField reaches a row whose race matches no button, and the race field shows that
    // row's race.
    QVERIFY(editor.View().ShowShipField(fedx, col::kRace));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Fedx"));
    // Typing the right race moves that row to Federation, and the form switches to the Federation
    // list with F-CC selected.
    TypeRace(editor, QStringLiteral("Federation"));
    QCOMPARE(Column(editor, "Federation", "F-CC", col::kRace), std::string("Federation"));
    QCOMPARE(editor.View().CurrentRaceIndex(), 1);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-CC"));

    // Later edits of both ships are stored.
    for (const char* shown : {"F-CC", "F-CA"}) {
        ChooseClass(editor, QString::fromLatin1(shown));
        editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Renamed %1").arg(QString::fromLatin1(shown)));
        // Shield 1 is on the systems page, which is brought forward before typing into it.
        editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
        editor.Type(KeelmarkSystems::kShield1, QStringLiteral("31"));
        // Leaving the field commits the last edit before the next ship is chosen.
        LeaveField(editor);
    }
    editor.Trigger(CMainFrame::kFileSave);
    const ShipSpecTable saved = ReadTable(path);
    for (const char* className : {"F-CC", "F-CA"}) {
        const int row = saved.FindRecord("Federation", className);
        QVERIFY(row >= 0);
        const ShipRecord& record = saved.Records()[static_cast<std::size_t>(row)];
        QCOMPARE(std::string(record.Column(col::kFullName)), "Renamed " + std::string(className));
        QCOMPARE(record.Column(col::kShield1), std::string_view("31"));
    }
    // The status bar reports both changed ships when saving.
    QVERIFY(editor.Frame().statusBar()->currentMessage().contains(QStringLiteral("2 ships written changed")));
}

// Text pasted into the class box with a tab and a line break renames the shown ship to "K-D7 B
// last", keeps its other fields and records one rename step.
void BrowserTest::renameWithPastedBreaksShowsTheRenamedShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    const QString fullName = FullNameField(editor)->text();
    QApplication::clipboard()->setText(QStringLiteral("K-D7\tB\nlast"));
    QLineEdit* classEdit = ClassBox(editor)->lineEdit();
    classEdit->setFocus();
    classEdit->selectAll();
    classEdit->paste();
    LeaveField(editor);

    QCOMPARE(Column(editor, "Klingon", "K-D7 B last", col::kClass), std::string("K-D7 B last"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7 B last"));
    QCOMPARE(FullNameField(editor)->text(), fullName);
    QCOMPARE(editor.Document().Editor().Stack().undoText(), QStringLiteral("Rename K-D7 to K-D7 B last"));
}

// Two common full names must fit in the field without scrolling.
void BrowserTest::fullNameFieldShowsCommonNamesWhole()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    QLineEdit* field = FullNameField(editor);
    for (const QString& name : {QStringLiteral("Double-Wing Destroyer"), QStringLiteral("Heavy Command Cruiser")}) {
        // The text's width plus the field's frame and margins.
        const int needed = field->fontMetrics().horizontalAdvance(name) + 12;
        QVERIFY2(field->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(field->width()).arg(needed)));
    }
}

// With no file open, typing creates a scratch record: renaming gives a one-item class list, typed
// values survive a race click, and Save stays disabled.
void BrowserTest::scratchRecordWhileNoFileIsOpen()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    ClickRace(editor, kKlingonButton);
    RenameClass(editor, QStringLiteral("Q-Ship"));
    QCOMPARE(ClassBox(editor)->count(), 1);
    QCOMPARE(ClassBox(editor)->itemText(0), QStringLiteral("Q-Ship"));
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("12"));
    ClickRace(editor, kKlingonButton);
    QCOMPARE(Shield1Text(editor), QStringLiteral("12"));
    QVERIFY(!editor.Action(CMainFrame::kFileSave)->isEnabled());
}

// New empties the class list and fields and returns to the first race; renaming afterwards touches
// only the scratch record.
void BrowserTest::newClearsTheForm()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    editor.Trigger(CMainFrame::kFileNew);
    QCOMPARE(ClassBox(editor)->count(), 0);
    QCOMPARE(FullNameField(editor)->text(), QString());
    QCOMPARE(Shield1Text(editor), QString());
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Federation"));

    // What is typed now belongs to the scratch record alone.
    RenameClass(editor, QStringLiteral("Q-Ship"));
    QCOMPARE(ClassBox(editor)->count(), 1);
}

void BrowserTest::refusedFilesLeaveTheFormEmptyAndUnlinked_data()
{
    QTest::addColumn<QByteArray>("content");
    // The content column names the case; for "version 4" the body builds the file itself from a
    // sample instead of writing the content.
    QTest::addColumn<bool>("refused");  // "Invalid Spec File Version" is shown
    QTest::newRow("version 4") << QByteArray("version 4") << true;
    QTest::newRow("no spec table") << QByteArray("Just some notes.\r\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void BrowserTest::refusedFilesLeaveTheFormEmptyAndUnlinked()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, refused);
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    QVERIFY(ClassBox(editor)->count() > 0);

    QString path;
    if (content == "version 4")
        path = SampleWith(editor, QStringLiteral("old.txt"), {{"Class Type", "Class Kind"}});
    else {
        // The other cases write their content as-is into the harness's file folder.
        path = QString::fromStdString((editor.Files() / "other.txt").string());
        WriteFile(path, content);
    }
    const QByteArray before = FileBytes(path);
    // Clearing the prompt history leaves only the prompts raised by this open to be checked.
    editor.Prompts().ClearHistory();
    editor.OpenFile(path);
    QCOMPARE(editor.Prompts().Texts(Kind::Inform).contains(QStringLiteral("Invalid Spec File Version")), refused);
    // A refused file must leave the whole form empty; the others only empty the class list, full
    // name and shield.
    if (refused)
        VerifyEmptyForm(editor);
    else {
        QCOMPARE(ClassBox(editor)->count(), 0);
        QCOMPARE(FullNameField(editor)->text(), QString());
        QCOMPARE(Shield1Text(editor), QString());
    }

    // Nothing typed now reaches the table, and a race button lists nothing of it.
    FullNameField(editor)->setText(QStringLiteral("Leaked Name"));
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("33"));
    ClickRace(editor, kKlingonButton);
    // Save is enabled only in the refused case.
    QCOMPARE(editor.Action(CMainFrame::kFileSave)->isEnabled(), refused);
    if (refused) {
        QCOMPARE(ClassBox(editor)->count(), 0);
        QVERIFY(!editor.Document().IsModified());
        // The document's table must match a fresh read of the same file record by record, so
        // nothing typed got into it.
        const ShipSpecTable read = ReadTable(path);
        QCOMPARE(editor.Document().Table().RecordCount(), read.RecordCount());
        for (int i = 0; i < read.RecordCount(); ++i)
            QVERIFY(editor.Document().Table().Records()[static_cast<std::size_t>(i)]
                    == read.Records()[static_cast<std::size_t>(i)]);
    }
    // In every row the file on disk is left byte for byte as it was.
    QCOMPARE(FileBytes(path), before);
}

// When opening a file fails partway through reading, the previous document, its path, its 102
// records and the form's link to the shown ship all stay in place.
void BrowserTest::failedReadKeepsThePreviousDocument()
{
    // A file that opens but whose read fails, as a device that reads short does.
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    const QString shortRead = SampleWith(editor, QStringLiteral("short-read.txt"));
    QVERIFY(editor.Start({path}));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-F5"));

    // Reads of this one path are made to fail; clearing the injection right after lets later
    // reads, including the save check, work normally.
    InjectReadFailure(std::filesystem::path(shortRead.toStdU16String()));
    editor.OpenFile(shortRead);
    InjectReadFailure(std::nullopt);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 1);
    QCOMPARE(editor.Document().PathName(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(editor.Document().Table().RecordCount(), 102);
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Frigate"));

    // An edit after the failed open is still saved into the previous file's K-F5 row.
    FullNameField(editor)->setText(QStringLiteral("Still Linked"));
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(ReadTable(path).Records()[static_cast<std::size_t>(ReadTable(path).FindRecord("Klingon", "K-F5"))]
                 .Column(col::kFullName),
             std::string_view("Still Linked"));
}

// After opening first, second and third, the list runs third, second, first, so entry 2 is first;
// opening it puts first at the top and gives first, third, second.
void BrowserTest::recentFileOpensTheFileItNames()
{
    EditorHarness editor;
    const QString first = SampleWith(editor, QStringLiteral("first.txt"));
    const QString second = SampleWith(editor, QStringLiteral("second.txt"));
    const QString third = SampleWith(editor, QStringLiteral("third.txt"));
    QVERIFY(editor.Start({first}));
    editor.OpenFile(second);
    editor.OpenFile(third);

    editor.Trigger(CMainFrame::kFileMruFirst + 2);
    QCOMPARE(editor.Document().PathName(), QFileInfo(first).absoluteFilePath());
    const QStringList expected{QFileInfo(first).absoluteFilePath(), QFileInfo(third).absoluteFilePath(),
                               QFileInfo(second).absoluteFilePath()};
    QCOMPARE(editor.App().RecentFiles().Paths(), expected);

    // A listed file that is gone is reported and leaves the list.
    QFile::remove(third);
    // Entry 1 is now third, which was removed: the document stays on first and third leaves the
    // list.
    editor.Trigger(CMainFrame::kFileMruFirst + 1);
    QCOMPARE(editor.Document().PathName(), QFileInfo(first).absoluteFilePath());
    QCOMPARE(editor.App().RecentFiles().Paths(),
             (QStringList{QFileInfo(first).absoluteFilePath(), QFileInfo(second).absoluteFilePath()}));
}

void BrowserTest::fighterFileShowsTheFighterSheet()
{
    EditorHarness editor;
    // A fighter list shows the fighter sheet with two tabs and hides the ship sheet and class type
    // controls.
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("fighters.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(view.FighterSheet()->isVisible());
    QVERIFY(!view.ShipSheet()->isVisible());
    QVERIFY(!ClassTypeBox(editor)->isVisible());
    QVERIFY(!findControl<QWidget>(&view, CKeelmarkView::kClassTypeLabel)->isVisible());
    QCOMPARE(view.FighterSheet()->count(), 2);
    QCOMPARE(view.FighterSheet()->tabText(0), QStringLiteral("General"));
    QCOMPARE(view.FighterSheet()->tabText(1), QStringLiteral("Comment"));
    QVERIFY(ClassBox(editor)->count() > 0);
    QVERIFY(!FullNameField(editor)->text().isEmpty());

    // The full name of a fighter lives in its own column; the point value is left alone
    // (a fighter's is typed): the recalculation only commits the form.
    const std::string race = RaceField(editor)->text().toStdString();
    const std::string fighter = ClassBox(editor)->currentText().toStdString();
    // The fighter's point value column is read before the edit so it can be shown to be untouched
    // afterwards.
    const std::string pointValue = Column(editor, race, fighter, fcol::kBpv);
    FullNameField(editor)->setText(QStringLiteral("Renamed Fighter"));
    view.RecalcPointValue();
    QCOMPARE(Column(editor, race, fighter, fcol::kFullName), std::string("Renamed Fighter"));
    QCOMPARE(Column(editor, race, fighter, fcol::kBpv), pointValue);
    // Clicking a race commits again without undoing the rename.
    ClickRace(editor, kKlingonButton);
    QCOMPARE(Column(editor, race, fighter, fcol::kFullName), std::string("Renamed Fighter"));

    // The fighter document was edited, so opening another file asks whether to save; Discard is
    // queued as the answer.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.OpenFile(SampleWith(editor, QStringLiteral("ships.txt")));
    QVERIFY(view.ShipSheet()->isVisible());
    QVERIFY(!view.FighterSheet()->isVisible());
    QVERIFY(ClassTypeBox(editor)->isVisible());
    QStringList tabs;
    for (int i = 0; i < view.ShipSheet()->count(); ++i)
        tabs << view.ShipSheet()->tabText(i);
    // Opening a ship file brings back the ship sheet with its five tabs in this order.
    QCOMPARE(tabs, (QStringList{"General", "Power / Systems", "Hull/Shuttle/Crew", "Weapons", "Comment"}));
}

void BrowserTest::formControlsHaveTheirNamesAndLabels()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    CKeelmarkView& view = editor.View();
    // Control ids paired with the accessible name each must carry, including two given by raw id.
    const struct {
        int id;
        const char* name;
    } named[] = {
        {CKeelmarkView::kRaceField, "Race"},           {CKeelmarkView::kClassBox, "Class"},
        {CKeelmarkView::kFullNameField, "Full Name"},  {CKeelmarkView::kClassTypeBox, "Class Type"},
        {CKeelmarkView::kChangeButton, "Change"},      {CKeelmarkView::kAddShipButton, "Add Ship"},
        {CKeelmarkView::kCopyShipButton, "Copy Ship"}, {CKeelmarkView::kDeleteButton, "Delete"},
        {CKeelmarkView::kHelpBox, "Help"},             {kFederationButton, "Federation"},
        {kMirakButton, "Mirak"},                       {1047, "Monsters"},
        {kPiratesButton, "Pirates"},                   {kRacesButton, "Races"},
        {1528, "Beast Raiders"},
    };
    for (const auto& [id, name] : named) {
        // findControl gives null when no control has the id, and QVERIFY2 then reports the id.
        QWidget* control = findControl(&view, id);
        QVERIFY2(control, qPrintable(QString::number(id)));
        QCOMPARE(control->accessibleName(), QString::fromLatin1(name));
    }
    // The labels name their fields for screen readers too.
    for (int id : {CKeelmarkView::kRaceField, CKeelmarkView::kClassBox, CKeelmarkView::kFullNameField,
                   CKeelmarkView::kClassTypeBox}) {
        // A label counts when its buddy is exactly the field's control.
        bool hasBuddy = false;
        for (QLabel* label : view.findChildren<QLabel*>())
            hasBuddy = hasBuddy || label->buddy() == findControl(&view, id);
        QVERIFY2(hasBuddy, qPrintable(QString::number(id)));
    }
}

void BrowserTest::fieldHelpFollowsTheFocus()
{
    EditorHarness editor;
    // The help file is written into a dat folder inside the harness's files, and the image-path
    // setting points the app there before it starts.
    const QString dataFolder = QString::fromStdString(editor.Files().Path().string()) + QStringLiteral("/dat/");
    QDir().mkpath(dataFolder);
    // After the header and the "**}}" line, entry 1 is "Race help" and entry n+1 is "Help n", so
    // the 21st id shows "Help 20"; lines run up to "Help 215".
    QByteArray info("Help texts\r\n**}}\r\nRace help\r\n");
    for (int n = 1; n < 216; ++n)
        info += "Help " + QByteArray::number(n) + "\r\n";
    WriteFile(dataFolder + QStringLiteral("Info.txt"), info);
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), dataFolder);
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    auto* help = findControl<QLabel>(&editor.View(), CKeelmarkView::kHelpBox);

    RaceField(editor)->setFocus();
    QCOMPARE(help->text(), QStringLiteral("Race help"));
    ClassBox(editor)->setFocus();
    QCOMPARE(help->text(), QStringLiteral("Help 20"));  // 1002 is the 21st id
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kShield1)->setFocus();
    QCOMPARE(help->text(), QStringLiteral("Help 73"));  // 1192 is the 74th id
    // A race button shows its race's help when it is clicked.
    ClickRace(editor, kKlingonButton);
    QCOMPARE(help->text(), QStringLiteral("Help 5"));  // 1033 is the 6th id
    // A control that is not in the help-id table empties the box.
    editor.View().ShowFieldHelp(1422);
    QCOMPARE(help->text(), QString());
}

void BrowserTest::formFitsTheFixedFrame()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    CKeelmarkView& view = editor.View();
    // The view must lie inside the frame's central widget, and each visible direct child inside
    // the view.
    auto verifyInside = [&] {
        QWidget* client = editor.Frame().centralWidget();
        QVERIFY(client->rect().contains(QRect(view.mapTo(client, QPoint(0, 0)), view.size())));
        for (QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden children are skipped, as the ship and fighter sheets are not shown at the
            // same time.
            if (!child->isVisible())
                continue;
            // The failure message names the child's class and control id.
            QVERIFY2(view.rect().contains(child->geometry()),
                     qPrintable(QStringLiteral("%1 %2").arg(child->metaObject()->className()).arg(ControlIdOf(child))));
        }
    };
    ClickRace(editor, kKlingonButton);
    verifyInside();
    ClickRace(editor, kPiratesButton);
    verifyInside();
    ClickRace(editor, kRacesButton);
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("30"));
    verifyInside();

    // Shield 1 was just edited, so opening the fighter file asks about saving and Discard is
    // queued as the answer.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.OpenFile(editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("fighters.txt")));
    QVERIFY(view.FighterSheet()->isVisible());
    verifyInside();
}

// QTEST_MAIN provides main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(BrowserTest)
#include "BrowserTest.moc"
