// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Undo and redo through the real widgets and keys: each kind of change to the table undone
// and redone with its step's name in the menu, the ship it changed shown, everything undone
// giving back the file byte for byte, the modified flag following the saved state, a
// field's own typing undone before the table's steps, and changed ships marked in the
// class box.

#include "BrowserDriver.h"
#include "FighterDriver.h"
#include "ShipDialogDriver.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "archive/ExchangeFile.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/ChangedMarkDelegate.h"

#include "TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QUndoStack>

#include <functional>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

/// The key goes to the focused widget as a user's key press would (shortcuts included).
void PressKey(const EditorHarness& editor, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &editor.Frame(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

void Undo(const EditorHarness& editor)
{
    PressKey(editor, Qt::Key_Z, Qt::ControlModifier);
}

void Redo(const EditorHarness& editor)
{
    PressKey(editor, Qt::Key_Y, Qt::ControlModifier);
}

/// The Edit menu's Undo and Redo texts as the menu shows them when it opens.
QString MenuText(const EditorHarness& editor, int command)
{
    for (QAction* menu : editor.Frame().menuBar()->actions()) {
        if (menu->menu() && menu->text() == QStringLiteral("&Edit"))
            emit menu->menu()->aboutToShow();
    }
    return editor.Action(command)->text();
}

std::string TableText(const EditorHarness& editor)
{
    return editor.Document().Table().ToSpecText();
}

QLineEdit* Shield1(const EditorHarness& editor)
{
    return findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kShield1);
}

void ShowShip(const EditorHarness& editor, int raceButton, const QString& className)
{
    ClickRace(editor, raceButton);
    ChooseClass(editor, className);
}

/// Types into Shield 1 of the shown ship and leaves the field.
void TypeShield1(const EditorHarness& editor, const QString& text)
{
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, text);
    LeaveField(editor);
    QApplication::processEvents();
}

QString ShownShip(const EditorHarness& editor)
{
    return RaceField(editor)->text() + QLatin1Char(' ') + ClassBox(editor)->currentText();
}

bool IsMarked(const EditorHarness& editor, const QString& className)
{
    QComboBox* box = ClassBox(editor);
    const int entry = box->findText(className, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return entry >= 0 && box->itemData(entry, ChangedMarkDelegate::kChangedMarkRole).toBool();
}

/// An exchange file of `record` in the test's folder.
QString ExchangeFileOf(const EditorHarness& editor, const ShipRecord& record, const QString& name)
{
    std::string bytes;
    if (!ExportShip(record, false, bytes))
        qFatal("cannot compose the exchange file");
    const QString path = QString::fromStdString((editor.Files() / name.toStdString()).string());
    WriteFile(path, QByteArray::fromStdString(bytes));
    return path;
}

ShipRecord RowOf(const EditorHarness& editor, std::string_view race, std::string_view className)
{
    const ShipSpecTable& table = editor.Document().Table();
    const int row = table.FindRecord(race, className);
    if (row < 0)
        qFatal("no ship %s", std::string(className).c_str());
    return table.Records()[static_cast<std::size_t>(row)];
}

/// A change made as a user makes it. Undone or redone, a change shows its ship; when the
/// ship is gone, its race's first.
struct Change {
    const char* name;     // the step's name in the menu
    QString shownAfterUndo;
    QString shownAfterRedo;
    std::function<void()> make;
};

/// Makes each change, undoes and redoes it with the keys, then undoes everything: the
/// document is then as read and not modified.
template <std::size_t N>
void UndoAndRedoEach(const EditorHarness& editor, const Change (&changes)[N])
{
    const QUndoStack& stack = editor.Document().Editor().Stack();
    for (const Change& change : changes) {
        const std::string before = TableText(editor);
        const int steps = stack.count();
        change.make();
        const std::string after = TableText(editor);
        QVERIFY2(after != before, change.name);
        QCOMPARE(stack.count(), steps + 1);
        QCOMPARE(MenuText(editor, CMainFrame::kEditUndo), QStringLiteral("&Undo %1").arg(QLatin1String(change.name)));
        QVERIFY(editor.Document().IsModified());

        Undo(editor);
        QVERIFY2(TableText(editor) == before, change.name);
        QCOMPARE(ShownShip(editor), change.shownAfterUndo);
        QCOMPARE(MenuText(editor, CMainFrame::kEditRedo), QStringLiteral("&Redo %1").arg(QLatin1String(change.name)));

        Redo(editor);
        QVERIFY2(TableText(editor) == after, change.name);
        QCOMPARE(ShownShip(editor), change.shownAfterRedo);
        QCOMPARE(stack.count(), steps + 1);
    }

    while (stack.canUndo())
        Undo(editor);
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(MenuText(editor, CMainFrame::kEditUndo), QStringLiteral("&Undo"));
    QVERIFY(!editor.Action(CMainFrame::kEditUndo)->isEnabled());
}

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfChangeIsUndoneAndRedone();
    void fighterChangesAreUndoneAndRedone();
    void undoAcrossASaveMarksModifiedAgain();
    void fieldKeepsItsOwnTypingUntilLeft();
    void changedShipsAreMarkedAndCommitIntoTheirRows();
    void openAndNewClearTheSteps();
};

void UndoRedoTest::everyKindOfChangeIsUndoneAndRedone()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    const QByteArray original = FileBytes(path);
    QVERIFY(editor.Start({path}));
    const std::string start = TableText(editor);
    WeaponDriver weapons(editor);

    const QString kd6Import = [&] {
        ShipRecord changed = RowOf(editor, "Klingon", "K-D6");
        changed.SetColumn(col::kSecurity, "4");
        return ExchangeFileOf(editor, changed, QStringLiteral("K-D6.exp"));
    }();
    const QString newImport = [&] {
        ShipRecord fresh = RowOf(editor, "Klingon", "K-D6");
        fresh.SetColumn(col::kClass, "K-IMP");
        return ExchangeFileOf(editor, fresh, QStringLiteral("K-IMP.exp"));
    }();

    const Change changes[] = {
        {"Shield 1", QStringLiteral("Klingon K-D7"), QStringLiteral("Klingon K-D7"),
         [&] {
             ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
             TypeShield1(editor, QStringLiteral("30"));
         }},
        {"Add K-NEW", QStringLiteral("Klingon K-B10"), QStringLiteral("Klingon K-NEW"),
         [&] {
             ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
             const AddShipSeen seen = RunAddShipDialog({kKlingon, QStringLiteral("NEW")}, [&] {
                 QTest::mouseClick(findControl<QPushButton>(&editor.View(), CKeelmarkView::kAddShipButton),
                                   Qt::LeftButton);
             });
             QVERIFY(seen.opened);
         }},
        {"Copy K-CPY", QStringLiteral("Klingon K-B10"), QStringLiteral("Klingon K-CPY"),
         [&] {
             ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
             const AddShipSeen seen = RunAddShipDialog({kKlingon, QStringLiteral("CPY")}, [&] {
                 QTest::mouseClick(findControl<QPushButton>(&editor.View(), CKeelmarkView::kCopyShipButton),
                                   Qt::LeftButton);
             });
             QVERIFY(seen.opened);
         }},
        {"User Comments", QStringLiteral("Klingon K-D7"), QStringLiteral("Klingon K-D7"),
         [&] {
             ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
             editor.View().ShipSheet()->setCurrentWidget(editor.View().CommentPage());
             auto* box = findControl<QPlainTextEdit>(editor.View().CommentPage(), KeelmarkComments::kComments);
             box->setFocus();
             QTest::keyClicks(box, QStringLiteral("Refitted"));
             LeaveField(editor);
             QApplication::processEvents();
         }},
        {"Delete K-D5", QStringLiteral("Klingon K-D5"), QStringLiteral("Klingon K-B10"),
         [&] {
             ChooseClass(editor, QStringLiteral("K-D5"));
             editor.Prompts().QueueYesNo(true);
             QTest::mouseClick(findControl<QPushButton>(&editor.View(), CKeelmarkView::kDeleteButton),
                               Qt::LeftButton);
         }},
        {"Import K-D6", QStringLiteral("Klingon K-D6"), QStringLiteral("Klingon K-D6"),
         [&] {
             editor.Prompts().QueueOpenFile(kd6Import);
             editor.Trigger(CMainFrame::kImport);
         }},
        {"Import K-IMP", QStringLiteral("Klingon K-B10"), QStringLiteral("Klingon K-IMP"),
         [&] {
             editor.Prompts().QueueOpenFile(newImport);
             editor.Trigger(CMainFrame::kImport);
         }},
        {"Move K-F5 to Romulan", QStringLiteral("Klingon K-F5"), QStringLiteral("Romulan K-F5"),
         [&] {
             ShowShip(editor, kKlingonButton, QStringLiteral("K-F5"));
             QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
             ClickRace(editor, kRomulanButton);
         }},
        {"Rename K-E4 to K-E4X", QStringLiteral("Klingon K-E4"), QStringLiteral("Klingon K-E4X"),
         [&] {
             ShowShip(editor, kKlingonButton, QStringLiteral("K-E4"));
             RenameClass(editor, QStringLiteral("K-E4X"));
             QApplication::processEvents();
         }},
        // Last: the weapon edit dialog stays open, and the main window's keys work in it.
        {"Slot 5 Type", QStringLiteral("Klingon K-D6"), QStringLiteral("Klingon K-D6"),
         [&] {
             weapons.ShowShip(kKlingonButton, QStringLiteral("K-D6"));
             weapons.ClickCell(5, CWeaponSlotPage::SlotColumn::Type);
             weapons.ChooseType(QStringLiteral("Ph1"));
         }},
    };

    UndoAndRedoEach(editor, changes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TableText(editor) == start);
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytes(path), original);
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(editor.Frame().statusBar()->currentMessage(), QStringLiteral("Saved ships.txt: no ship changed"));
}

void UndoRedoTest::fighterChangesAreUndoneAndRedone()
{
    EditorHarness editor;
    FighterDriver fighters(editor);
    const QString path = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("fighters.txt"));
    const QByteArray original = FileBytes(path);
    QVERIFY(editor.Start({path}));
    const std::string start = TableText(editor);
    const Change changes[] = {
        {"BPV", QStringLiteral("Klingon Z-V"), QStringLiteral("Klingon Z-V"),
         [&] {
             fighters.ShowFighter(kKlingon, QStringLiteral("Z-V"));
             editor.Type(CFightDialog::kBpv, QStringLiteral("9"));
             LeaveField(editor);
             QApplication::processEvents();
         }},
        {"User Comments", QStringLiteral("Klingon Z-V"), QStringLiteral("Klingon Z-V"),
         [&] {
             fighters.ShowFighter(kKlingon, QStringLiteral("Z-V"));
             editor.View().ShipSheet()->setCurrentWidget(editor.View().FighterCommentPage());
             auto* box = findControl<QPlainTextEdit>(editor.View().FighterCommentPage(), KeelmarkComments::kComments);
             box->setFocus();
             QTest::keyClicks(box, QStringLiteral("Refit"));
             LeaveField(editor);
             QApplication::processEvents();
         }},
        // Last: the weapon edit dialog stays open.
        {"Slot 3 Type", QStringLiteral("Klingon Z-V"), QStringLiteral("Klingon Z-V"),
         [&] {
             fighters.ShowFighter(kKlingon, QStringLiteral("Z-V"));
             fighters.ClickCell(3, CWeaponSlotPage::SlotColumn::Type);
             fighters.ChooseType(QStringLiteral("DisF"));
         }},
    };
    UndoAndRedoEach(editor, changes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TableText(editor) == start);
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytes(path), original);
}

void UndoRedoTest::undoAcrossASaveMarksModifiedAgain()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    const QByteArray original = FileBytes(path);
    QVERIFY(editor.Start({path}));
    ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
    TypeShield1(editor, QStringLiteral("30"));
    ShowShip(editor, kFederationButton, QStringLiteral("F-CA"));
    TypeShield1(editor, QStringLiteral("31"));
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(editor.Frame().statusBar()->currentMessage(), QStringLiteral("Saved ships.txt: 2 ships written changed"));
    const QByteArray saved = FileBytes(path);

    // Undone past the save, the document differs from its file again; redone, it does not.
    Undo(editor);
    QVERIFY(editor.Document().IsModified());
    QCOMPARE(Shield1(editor)->text(), QString::fromStdString(std::string(RowOf(editor, "Federation", "F-CA").Column(col::kShield1))));
    Redo(editor);
    QVERIFY(!editor.Document().IsModified());
    Undo(editor);
    Undo(editor);
    QVERIFY(editor.Document().IsModified());
    // Saved there, the file is the original again, and the status bar says so.
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytes(path), original);
    QCOMPARE(editor.Frame().statusBar()->currentMessage(), QStringLiteral("Saved ships.txt: 2 ships written changed"));
    Redo(editor);
    QVERIFY(editor.Document().IsModified());
    // A closing question is asked exactly while modified.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Save);
    QVERIFY(editor.Document().SaveModified());
    QVERIFY(!editor.Document().IsModified());
    QVERIFY(FileBytes(path) != saved);
}

void UndoRedoTest::fieldKeepsItsOwnTypingUntilLeft()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QUndoStack& stack = editor.Document().Editor().Stack();
    ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
    const ShipRecord before = RowOf(editor, "Klingon", "K-D7");
    const QString stored = Shield1(editor)->text();
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("30"));
    // The keystrokes are in the table as one step, and the field still has its typing.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(std::string(RowOf(editor, "Klingon", "K-D7").Column(col::kShield1)), std::string("30"));
    QCOMPARE(MenuText(editor, CMainFrame::kEditUndo), QStringLiteral("&Undo Typing"));

    // Ctrl+Z in the field undoes its typing, which goes into the table as typing does:
    // back where it was, the step is gone and the document is as read.
    Undo(editor);
    QCOMPARE(Shield1(editor)->text(), stored);
    QVERIFY(Shield1(editor)->hasFocus());
    QVERIFY(RowOf(editor, "Klingon", "K-D7") == before);
    QCOMPARE(stack.count(), 0);
    QVERIFY(!editor.Document().IsModified());
    Redo(editor);
    QCOMPARE(Shield1(editor)->text(), QStringLiteral("30"));
    QCOMPARE(std::string(RowOf(editor, "Klingon", "K-D7").Column(col::kShield1)), std::string("30"));

    // Left, the field forgets its typing: Ctrl+Z back in it undoes the table's step.
    LeaveField(editor);
    QApplication::processEvents();
    Shield1(editor)->setFocus();
    QVERIFY(!Shield1(editor)->isUndoAvailable());
    QCOMPARE(MenuText(editor, CMainFrame::kEditUndo), QStringLiteral("&Undo Shield 1"));
    Undo(editor);
    QVERIFY(RowOf(editor, "Klingon", "K-D7") == before);
    QCOMPARE(Shield1(editor)->text(), stored);

    // A field that is not computed from keeps its text until it is left, then it is a
    // step of its own, named after it.
    const int index = stack.index();
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    editor.Type(KeelmarkSystems::kSecurity, QStringLiteral("7"));
    LeaveField(editor);
    QApplication::processEvents();
    QCOMPARE(std::string(RowOf(editor, "Klingon", "K-D7").Column(col::kSecurity)), std::string("7"));
    QCOMPARE(stack.index(), index + 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Security"));
}

void UndoRedoTest::changedShipsAreMarkedAndCommitIntoTheirRows()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
    QVERIFY(!IsMarked(editor, QStringLiteral("K-D7")));
    TypeShield1(editor, QStringLiteral("30"));
    QVERIFY(IsMarked(editor, QStringLiteral("K-D7")));
    QVERIFY(!IsMarked(editor, QStringLiteral("K-D6")));
    // The mark is no part of the entry's text: the class still names the row.
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    QCOMPARE(ClassBox(editor)->itemData(ClassBox(editor)->currentIndex(), Qt::AccessibleTextRole).toString(),
             QStringLiteral("K-D7, changed"));

    // Away and back: the marked class commits into its own row.
    ChooseClass(editor, QStringLiteral("K-D6"));
    ChooseClass(editor, QStringLiteral("K-D7"));
    TypeShield1(editor, QStringLiteral("33"));
    QCOMPARE(std::string(RowOf(editor, "Klingon", "K-D7").Column(col::kShield1)), std::string("33"));
    QVERIFY(std::string(RowOf(editor, "Klingon", "K-D6").Column(col::kShield1)) != "33");
    QCOMPARE(editor.Document().Table().FindRecord("Klingon", "K-D7"), editor.View().ShownRecordIndex());

    // Saved, nothing differs from the file; undone past the save, K-D7 does again.
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!IsMarked(editor, QStringLiteral("K-D7")));
    Undo(editor);
    QVERIFY(IsMarked(editor, QStringLiteral("K-D7")));
    // Typed back to the saved value, the ship is no longer marked.
    TypeShield1(editor, QStringLiteral("33"));
    QVERIFY(!IsMarked(editor, QStringLiteral("K-D7")));
}

void UndoRedoTest::openAndNewClearTheSteps()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QUndoStack& stack = editor.Document().Editor().Stack();
    ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
    TypeShield1(editor, QStringLiteral("30"));
    QCOMPARE(stack.count(), 1);
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.OpenFile(path);
    QCOMPARE(stack.count(), 0);
    QVERIFY(!editor.Document().IsModified());
    QVERIFY(!editor.Action(CMainFrame::kEditUndo)->isEnabled());

    ShowShip(editor, kKlingonButton, QStringLiteral("K-D7"));
    TypeShield1(editor, QStringLiteral("31"));
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.Trigger(CMainFrame::kFileNew);
    QCOMPARE(stack.count(), 0);
    QVERIFY(!editor.Document().IsModified());
}

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
