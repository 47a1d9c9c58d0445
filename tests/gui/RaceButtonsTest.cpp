// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The ship browser's race buttons: picture buttons loaded from their captions, marked
// by the race shown, in two groups, and disabled for the races a fighter file lacks.

#include "BrowserDriver.h"
#include "EditorHarness.h"

#include "art/PictureLibrary.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

using namespace keelmark::gui;
using namespace keelmark::gui::test;
using keelmark::art::PictureLibrary;

namespace {

constexpr int kFederation = 1031;
constexpr int kKlingon = 1033;
constexpr int kRomulan = 1035;
constexpr int kNeutral = 1049;
constexpr int kMonsters = 1047;
constexpr int kOrionOrion = 1527;
constexpr int kPirates = 1526;
constexpr int kRaces = 1525;

// Looks up the race button with control id `id` among the view's children; it can be null, so only
// the first test checks it before using it.
CMyBitmapButton* Button(EditorHarness& editor, int id)
{
    return findControl<CMyBitmapButton>(&editor.View(), id);
}

/// Whether the keyboard focus is on the button of control id `id`.
bool IsFocusedRace(int id)
{
    QWidget* focus = QApplication::focusWidget();
    // Without a focus widget this is false, so the arrow-key loops below keep stepping until their
    // step limit.
    return focus && ControlIdOf(focus) == id;
}

QImage Shown(QWidget* widget)
{
    // Both helpers convert to RGB32 so the comparison looks at the pixels, not at how each image
    // happens to be stored.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Picture(const QString& name)
{
    return PictureLibrary::Instance().Picture(name).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each slot builds and starts its own EditorHarness, so no state carries from one test to the
// next; the race is always checked through CurrentRaceIndex and the buttons' own selected, visible
// and enabled state.
class RaceButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsShowTheirRacePictures();
    void clickedRaceIsMarked();
    void groupButtonsSwapTheGroups();
    void fighterFileDisablesNeutralAndMonsters();
    void keyboardReachesAndPressesTheRaceButtons();
    void groupButtonTipsSayThatChangeMovesTheShip();
    void ctrlTabChangesThePageFromAnywhereInTheForm();
};

void RaceButtonsTest::buttonsShowTheirRacePictures()
{
    EditorHarness editor;
    // Started without a file, so every face is checked on the buttons' initial state.
    QVERIFY(editor.Start());
    for (int id : {kFederation, kKlingon, kNeutral, kOrionOrion, kPirates, kRaces}) {
        CMyBitmapButton* button = Button(editor, id);
        QVERIFY2(button, qPrintable(QString::number(id)));
        QVERIFY(button->HasPicture(u'U'));
        QCOMPARE(button->size(), QSize(50, 50));
        // The Pirates and Races buttons only swap groups and never stay pressed, so they have no
        // pressed ('D') face; every other button has both faces.
        QCOMPARE(button->HasPicture(u'D'), id != kPirates && id != kRaces);
    }
    // Klingon is not the race shown here, so its released face ('U') is drawn.
    QCOMPARE(Shown(Button(editor, kKlingon)), Picture(QStringLiteral("RACEKLINGU")));
    QCOMPARE(Shown(Button(editor, kPirates)), Picture(QStringLiteral("RACEPIRATEU")));
}

void RaceButtonsTest::clickedRaceIsMarked()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    CMyBitmapButton* federation = Button(editor, kFederation);
    CMyBitmapButton* klingon = Button(editor, kKlingon);
    QVERIFY(federation->IsSelected());
    // Federation is the race shown after loading the ship list, so its pressed face ('D') is
    // drawn.
    QCOMPARE(Shown(federation), Picture(QStringLiteral("RACEFEDD")));

    QTest::mouseClick(klingon, Qt::LeftButton);
    // Klingon is race index 2 here, Federation 1, as the group test below confirms.
    QCOMPARE(editor.View().CurrentRaceIndex(), 2);
    QVERIFY(klingon->IsSelected());
    QVERIFY(!federation->IsSelected());
    QCOMPARE(Shown(klingon), Picture(QStringLiteral("RACEKLINGD")));
    QCOMPARE(Shown(federation), Picture(QStringLiteral("RACEFEDU")));
}

void RaceButtonsTest::groupButtonsSwapTheGroups()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    QVERIFY(Button(editor, kFederation)->isVisible());
    QVERIFY(!Button(editor, kOrionOrion)->isVisible());

    // Pirates shows the second group and selects its first race, OrionOrion, at index 12; the
    // first group's buttons are hidden, not just deselected.
    QTest::mouseClick(Button(editor, kPirates), Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 12);
    QVERIFY(Button(editor, kOrionOrion)->IsSelected());
    QVERIFY(Button(editor, kOrionOrion)->isVisible());
    QVERIFY(Button(editor, kRaces)->isVisible());
    QVERIFY(!Button(editor, kFederation)->isVisible());
    QVERIFY(!Button(editor, kPirates)->isVisible());

    // Races swaps back and selects Federation again (index 1), so each group button jumps to the
    // first race of the other group.
    QTest::mouseClick(Button(editor, kRaces), Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 1);
    QVERIFY(Button(editor, kFederation)->IsSelected());
    QVERIFY(Button(editor, kPirates)->isVisible());
    QVERIFY(!Button(editor, kOrionOrion)->isVisible());
}

void RaceButtonsTest::fighterFileDisablesNeutralAndMonsters()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"),
                                             QStringLiteral("fighters.txt"))}));
    for (int id : {kNeutral, kMonsters}) {
        CMyBitmapButton* button = Button(editor, id);
        QVERIFY(!button->EnabledFlag());
        QTest::mouseClick(button, Qt::LeftButton);
        // The click on a disabled button must change nothing: the race stays at index 1 for both
        // buttons.
        QCOMPARE(editor.View().CurrentRaceIndex(), 1);
    }
    // Race pictures have no greyed face: a disabled race button shows its released one.
    QCOMPARE(Shown(Button(editor, kNeutral)), Picture(QStringLiteral("RACENEUTU")));

    // Opening a ship file must enable the buttons again; Neutral then selects index 8.
    editor.OpenFile(editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt")));
    QVERIFY(Button(editor, kNeutral)->EnabledFlag());
    QTest::mouseClick(Button(editor, kNeutral), Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 8);
}

void RaceButtonsTest::keyboardReachesAndPressesTheRaceButtons()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    // QApplication::focusWidget only reports focus inside the active window, so without this the
    // focus checks below would see null.
    QApplication::setActiveWindow(&editor.Frame());
    CKeelmarkView& view = editor.View();
    const QString shipClass = ClassBox(editor)->currentText();

    // Shift+Tab out of the race field reaches the group; the race typed there still
    // moves the shown ship as leaving the field does.
    RaceField(editor)->setFocus();
    RaceField(editor)->selectAll();
    QTest::keyClicks(RaceField(editor), QStringLiteral("Klingon"));
    QTest::keyClick(RaceField(editor), Qt::Key_Backtab, Qt::ShiftModifier);
    auto* focused = qobject_cast<CMyBitmapButton*>(QApplication::focusWidget());
    QVERIFY(focused && focused->isVisible());
    // Leaving the field by Shift+Tab commits the typed race: the ship of the class shown now sits
    // under Klingon, and the Klingon button is marked.
    QCOMPARE(Column(editor, "Klingon", ToSpecBytes(shipClass), 0), std::string("Klingon"));
    QVERIFY(Button(editor, kKlingon)->IsSelected());

    // The arrow keys walk the buttons in reading order (Romulan, Federation, Klingon, ISC
    // ...); Space presses one.
    QTest::keyClick(focused, Qt::Key_Right);
    QVERIFY(QApplication::focusWidget() != focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // Right then Left must land on the same button, so the arrow keys move within the group
    // without skipping.
    QCOMPARE(QApplication::focusWidget(), focused);
    // The loops are bounded by 12 steps, so broken arrow navigation fails the next comparison
    // instead of looping forever.
    for (int step = 0; step < 12 && QApplication::focusWidget() != Button(editor, kRomulan); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Button(editor, kRomulan));
    QTest::keyClick(Button(editor, kRomulan), Qt::Key_Space);
    QCOMPARE(view.CurrentRaceIndex(), 3);
    // Pressing Space on Romulan selects index 3 and also writes the race name back into the race
    // field.
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Romulan"));

    // Tab stops at one button of the group, the pressed one.
    QTest::keyClick(Button(editor, kRomulan), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), RaceField(editor));
    QTest::keyClick(RaceField(editor), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Button(editor, kRomulan));

    // "Pirates" from the keyboard: the focus follows to the cartel shown.
    for (int step = 0; step < 12 && QApplication::focusWidget() != Button(editor, kPirates); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(Button(editor, kPirates), Qt::Key_Space);
    QCOMPARE(view.CurrentRaceIndex(), 12);
    // Pirates hides itself when the groups swap, so the focus must move to the button now selected
    // (OrionOrion) rather than stay on a hidden widget.
    QCOMPARE(QApplication::focusWidget(), Button(editor, kOrionOrion));

    // "Change" from the keyboard, then a race button: the shown ship moves.
    const QString cartelClass = ClassBox(editor)->currentText();
    ChangeButton(editor)->setFocus();
    QTest::keyClick(ChangeButton(editor), Qt::Key_Space);
    QVERIFY(ChangeButton(editor)->isChecked());
    RaceField(editor)->setFocus();
    QTest::keyClick(RaceField(editor), Qt::Key_Backtab, Qt::ShiftModifier);
    // Moving the focus through the race field must not release Change.
    QVERIFY(ChangeButton(editor)->isChecked());
    for (int step = 0; step < 12 && !IsFocusedRace(kRaces); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(IsFocusedRace(kRaces));
    QTest::keyClick(Button(editor, kRaces), Qt::Key_Space);
    // Pressing a race button while Change is checked moves the ship and releases Change.
    QVERIFY(!ChangeButton(editor)->isChecked());
    // The cartel ship now sits under Federation, the race Races selects, and the class box still
    // shows the same class.
    QCOMPARE(Column(editor, "Federation", ToSpecBytes(cartelClass), 0), std::string("Federation"));
    QCOMPARE(ClassBox(editor)->currentText(), cartelClass);
}

void RaceButtonsTest::groupButtonTipsSayThatChangeMovesTheShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    CMyBitmapButton* pirates = Button(editor, kPirates);
    CMyBitmapButton* races = Button(editor, kRaces);
    QCOMPARE(pirates->toolTip(), QStringLiteral("Pirates"));
    QVERIFY(!pirates->statusTip().contains(QStringLiteral("Move")));
    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    // With Change checked, each group button's tips name the first race of the other group, where
    // a press would move the ship.
    QCOMPARE(pirates->toolTip(), QStringLiteral("Pirates: moves the shown ship to OrionOrion"));
    QCOMPARE(pirates->statusTip(), QStringLiteral("Move the shown ship to OrionOrion and show the Orion cartels"));
    QCOMPARE(races->toolTip(), QStringLiteral("Races: moves the shown ship to Federation"));
    // The status bar shows it while the pointer is over the button.
    QStatusTipEvent tip(pirates->statusTip());
    // Qt passes a status-tip event up from the button to the main frame, which shows its text in
    // the status bar, as hovering would.
    QApplication::sendEvent(pirates, &tip);
    QCOMPARE(editor.Frame().statusBar()->currentMessage(), pirates->statusTip());
    // Released, by a click or by the move itself, the tips are the plain ones again.
    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    QCOMPARE(pirates->toolTip(), QStringLiteral("Pirates"));
    // Checked again, Change is then released by the move that the Pirates click makes, not by a
    // second click on Change.
    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    QTest::mouseClick(pirates, Qt::LeftButton);
    QCOMPARE(races->toolTip(), QStringLiteral("Races"));
}

void RaceButtonsTest::ctrlTabChangesThePageFromAnywhereInTheForm()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    QApplication::setActiveWindow(&editor.Frame());
    CPageSheet* sheet = editor.View().ShipSheet();
    QWidget* pageField = findControl<QWidget>(editor.View().SystemsPage(), KeelmarkSystems::kShield1);
    // The helper starts every round on page 1, so each round can expect page 2 after Ctrl+Tab and
    // page 1 after Ctrl+Shift+Tab, whatever the last round left.
    const auto pressAt = [&](QWidget* place) {
        sheet->setCurrentIndex(1);
        place->setFocus();
        QCOMPARE(QApplication::focusWidget(), place);
        QTest::keyClick(place, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(sheet->currentIndex(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sheet->currentIndex(), 1);
    };
    // The places cover the form's fields, the Change button and a field on the systems page inside
    // the sheet, so the shortcut is checked both outside and inside the pages.
    for (QWidget* place : std::initializer_list<QWidget*>{RaceField(editor), ClassBox(editor), FullNameField(editor),
                                                          ChangeButton(editor), pageField})
        pressAt(place);
    // A failed QCOMPARE inside the lambda returns only from the lambda, so the test stops here
    // itself instead of going on from an unknown state.
    if (QTest::currentTestFailed())
        return;
    RaceField(editor)->setFocus();
    QTest::keyClick(RaceField(editor), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(IsFocusedRace(kFederation));
    // Also checked from a race button, reached by Shift+Tab from the race field (Federation, the
    // race shown).
    pressAt(QApplication::focusWidget());
    // Around the ends.
    sheet->setCurrentIndex(0);
    QTest::keyClick(RaceField(editor), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // From page 0, Ctrl+Shift+Tab wraps around to the last page.
    QCOMPARE(sheet->currentIndex(), sheet->count() - 1);
    // Changing pages is navigation only and must leave the document unmodified.
    QVERIFY(!editor.Document().IsModified());
}

// Creates the application, then runs every private slot of the class in order.
QTEST_MAIN(RaceButtonsTest)
#include "RaceButtonsTest.moc"
