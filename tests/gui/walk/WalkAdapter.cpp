// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "WalkAdapter.h"

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "ShipWalk.h"

#include "document/CKeelmarkDoc.h"
#include "app/CMainFrame.h"
#include "document/TableEditor.h"
#include "browser/CAddShipDlg.h"
#include "browser/CFindShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "compare/CCompareDock.h"
#include "problems/ProblemsPanel.h"
#include "pages/CPageSheet.h"
#include "pages/FieldExchange.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "spec/Columns.h"
#include "spec/RaceTable.h"
#include "spec/ShipRecord.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QAction>
#include <QFile>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTabBar>
#include <QTreeView>

namespace keelmark::gui::test::walk {

namespace {

// Maps each walk command to the id of the main frame's action for it; a value that no case covers
// gets 0.
int CommandId(Command command)
{
    switch (command) {
    case Command::Undo:
        return CMainFrame::kEditUndo;
    case Command::Redo:
        return CMainFrame::kEditRedo;
    case Command::Save:
        return CMainFrame::kFileSave;
    case Command::Open:
        return CMainFrame::kFileOpen;
    case Command::Export:
        return CMainFrame::kExport;
    case Command::Import:
        return CMainFrame::kImport;
    case Command::Find:
        return CMainFrame::kEditFind;
    case Command::Problems:
        return CMainFrame::kViewProblems;
    case Command::CompareWith:
        return CMainFrame::kCompareWith;
    case Command::ViewCompare:
        return CMainFrame::kViewCompare;
    }
    return 0;
}

} // namespace

// False both when the frame has no action for the id and when it has one that is disabled, so a
// command is only ever run where a user could run it.
bool CommandEnabled(EditorHarness& editor, Command command)
{
    QAction* action = editor.Frame().Action(CommandId(command));
    return action && action->isEnabled();
}

bool TriggerCommand(EditorHarness& editor, Command command)
{
    // Checking first means a disabled command is reported as not done rather than being run
    // through the action anyway.
    if (!CommandEnabled(editor, command))
        return false;
    editor.Frame().Action(CommandId(command))->trigger();
    return true;
}

QWidget* Form(EditorHarness& editor)
{
    return &editor.View();
}

QTabBar* ShipTabs(EditorHarness& editor)
{
    return editor.View().ShipSheet()->tabBar();
}

QWidget* CurrentShipPage(EditorHarness& editor)
{
    return editor.View().ShipSheet()->currentWidget();
}

QWidget* WeaponsPage(EditorHarness& editor)
{
    return editor.View().WeaponsPage();
}

// Gives null both when no weapon editor exists and when it exists but is hidden, so callers treat
// a closed dialog exactly like no dialog.
QWidget* OpenWeaponDialog(EditorHarness& editor)
{
    CWeaponEditDialog* dialog = editor.View().WeaponsPage()->WeaponEditor();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QAbstractButton* WeaponCell(EditorHarness& editor, int slot, int column)
{
    // The int column is cast straight to SlotColumn with no range check, so the caller must pass a
    // column the weapons page has.
    return editor.View().WeaponsPage()->Cell(slot, static_cast<CWeaponSlotPage::SlotColumn>(column));
}

QTabBar* WeaponDialogTabs(QWidget* dialog)
{
    // qobject_cast yields null for any other widget, and then no tab bar is returned.
    auto* weapons = qobject_cast<CWeaponEditDialog*>(dialog);
    return weapons ? weapons->Sheet()->tabBar() : nullptr;
}

QLineEdit* FindSearchField(EditorHarness& editor)
{
    CFindShipDlg* dialog = editor.Frame().FindDialog();
    return dialog && dialog->isVisible() ? dialog->SearchField() : nullptr;
}

QTreeView* ProblemsTree(EditorHarness& editor)
{
    return editor.Frame().Problems()->Tree();
}

// Copies the sample to other.txt, changes and adds ships in the copy, and writes it back as spec
// text, so the compare dock has real differences to show. A table of fewer than 12 ships is left
// as a plain copy.
QString MakeCompareFile(EditorHarness& editor, const QString& sampleRelative)
{
    const QString path = editor.CopyToFiles(sampleRelative, QStringLiteral("other.txt"));
    ShipSpecTable table = ReadTable(path);
    std::vector<ShipRecord>& records = table.Records();
    const int count = static_cast<int>(records.size());
    if (count < 12)
        return path;
    // Ships spread over the table, changed as a modder would: shields with their total, the
    // full name, a slot's type taken from another ship, the point value, a note at the end
    // of the row (which keeps its CR).
    for (const int row : {count / 9, count / 3, count / 2, 2 * count / 3}) {
        ShipRecord& ship = records[static_cast<std::size_t>(row)];
        // atoi gives 0 for text that is not a number. Raising Shield1 and the total by the same 3
        // keeps the total matching the shields.
        const int shield = std::atoi(std::string(ship.Column(col::kShield1)).c_str());
        const int total = std::atoi(std::string(ship.Column(col::kShieldTotal)).c_str());
        ship.SetColumn(col::kShield1, std::to_string(shield + 3));
        ship.SetColumn(col::kShieldTotal, std::to_string(total + 3));
        ship.SetColumn(col::kFullName, std::string(ship.Column(col::kFullName)) + " Refit");
        if (row == count / 3) {
            // Only the row at count/3 takes slot 2's type from the ship after it and gets a new
            // point value.
            const std::string type(records[static_cast<std::size_t>(row + 1)].Column(col::SlotTypeColumn(2)));
            ship.SetColumn(col::SlotTypeColumn(2), type);
            ship.SetColumn(col::kBpv, "211");
        }
        if (row == count / 2) {
            const std::string remainder(ship.Column(kRemainderColumn));
            // The trailing CR is kept, so the row's line ending stays as it was read.
            ship.SetColumn(kRemainderColumn, "Walk note" + std::string(remainder.ends_with('\r') ? "\r" : ""));
        }
    }
    // The ship at 5/6 of the table is removed after the loop, so the rows changed above are picked
    // by their positions before the removal. With 90 ships that is row 75.
    const ShipRecord& gone = records[static_cast<std::size_t>(5 * count / 6)];
    table.RemoveShipRecord(std::string(gone.Column(col::kRace)), std::string(gone.Column(col::kClass)));
    const std::string race(table.Records().front().Column(col::kRace));
    // A negative result means the ship was not added, and then none of its fields are set.
    const int added = table.AddShipRecord(race, "W-CMP");
    if (added >= 0) {
        ShipRecord& ship = table.Records()[static_cast<std::size_t>(added)];
        ship.SetColumn(col::kFullName, "Walk Cruiser");
        ship.SetColumn(col::kShield1, "20");
        ship.SetColumn(col::kShieldTotal, "20");
    }
    const std::string text = table.ToSpecText();
    QFile file(path);
    // A failed open or short write ends the whole process, since a walk run against a broken
    // compare file would check nothing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool IsComparing(EditorHarness& editor)
{
    return editor.Frame().CompareDock()->IsComparing();
}

bool CompareDockShown(EditorHarness& editor)
{
    return editor.Frame().CompareDock()->isVisible();
}

QTreeWidget* CompareShipList(EditorHarness& editor)
{
    return editor.Frame().CompareDock()->ShipList();
}

QTableWidget* CompareColumnTable(EditorHarness& editor)
{
    return editor.Frame().CompareDock()->ColumnTable();
}

QAbstractButton* TakeColumnButton(EditorHarness& editor)
{
    return editor.Frame().CompareDock()->TakeColumnButton();
}

QAbstractButton* TakeShipButton(EditorHarness& editor)
{
    return editor.Frame().CompareDock()->TakeShipButton();
}

int RaceFieldId() { return CKeelmarkView::kRaceField; }
int ClassBoxId() { return CKeelmarkView::kClassBox; }
int FullNameId() { return CKeelmarkView::kFullNameField; }
int ClassTypeBoxId() { return CKeelmarkView::kClassTypeBox; }
int ChangeButtonId() { return CKeelmarkView::kChangeButton; }
int AddShipButtonId() { return CKeelmarkView::kAddShipButton; }
int CopyShipButtonId() { return CKeelmarkView::kCopyShipButton; }
int DeleteButtonId() { return CKeelmarkView::kDeleteButton; }
int WeaponClearId() { return CWeaponEditDialogBase::kClear; }
int WeaponPreviousId() { return CWeaponEditDialogBase::kPrevious; }
int WeaponNextId() { return CWeaponEditDialogBase::kNext; }

void ClickRace(EditorHarness& editor, int index)
{
    test::ClickRaceNumber(editor, index);
}

int RaceCount()
{
    return kRaceCount - 1;
}

// Answers the Add Ship dialog that `command` opens. A 1 ms timer polls for the modal dialog, which
// runs its own event loop while `command` is still inside the call. The timer chooses the race,
// types the class and presses control 1 when accept is true, else control 2. Returns whether the
// dialog was seen at all.
bool AnswerAddShipDialog(int race, const QString& className, bool accept, const std::function<void()>& command)
{
    // The dialog may open after other questions of the command (an open weapon slot's):
    // the answer waits for it.
    bool opened = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CAddShipDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer.stop();
        opened = true;
        // A race outside 1..kRaceButtonCount leaves the dialog's race as it opened.
        if (race >= 1 && race <= CAddShipDlg::kRaceButtonCount)
            QTest::mouseClick(dialog->RaceButton(race), Qt::LeftButton);
        auto* edit = findControl<QLineEdit>(dialog, CAddShipDlg::kClassEdit);
        // Selecting all first makes the typed class replace any text the dialog filled in, instead
        // of adding to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, className);
        QTest::mouseClick(findControl<QPushButton>(dialog, accept ? 1 : 2), Qt::LeftButton);
    });
    // The modal dialog takes activation; the window that was active before is put back afterwards,
    // so later clicks and key presses go to the editor again.
    QWidget* active = QApplication::activeWindow();
    timer.start(1);
    command();
    timer.stop();
    if (active)
        QApplication::setActiveWindow(active);
    return opened;
}

std::string TableText(EditorHarness& editor)
{
    return editor.Document().Table().ToSpecText();
}

bool IsModified(EditorHarness& editor)
{
    return editor.Document().IsModified();
}

bool HasRows(EditorHarness& editor)
{
    return editor.Document().Table().HasRecords();
}

int RowCount(EditorHarness& editor)
{
    return editor.Document().Table().RecordCount();
}

QString DocumentPath(EditorHarness& editor)
{
    return editor.Document().PathName();
}

// Returns -1 when the table is empty or the view's index lies outside the records, so any other
// result can index Records directly.
int ShownRow(EditorHarness& editor)
{
    if (!HasRows(editor))
        return -1;
    const int row = editor.View().ShownRecordIndex();
    return row >= 0 && row < RowCount(editor) ? row : -1;
}

// The row is not checked here: it must be a valid index, such as one from ShownRow.
QString ColumnText(EditorHarness& editor, int row, int column)
{
    const auto& records = editor.Document().Table().Records();
    return ToQString(records[static_cast<std::size_t>(row)].Column(column));
}

// Lists the undo steps joined by " | ". A "^" marks the step at the stack's index, which is the
// next one Redo would do. With steps A, B, C and index 1 this gives "A | ^B | C". When every step
// is done, " ^" goes at the end instead.
QString UndoStackText(EditorHarness& editor)
{
    const QUndoStack& stack = editor.Document().Editor().Stack();
    QStringList steps;
    for (int i = 0; i < stack.count(); ++i)
        steps << (i == stack.index() ? QStringLiteral("^") : QString()) + stack.text(i);
    return steps.join(QStringLiteral(" | ")) + (stack.index() == stack.count() ? QStringLiteral(" ^") : QString());
}

int ColumnCount()
{
    return kColumnCount;
}

QWidget* ControlOfColumn(EditorHarness& editor, int column)
{
    return editor.View().ControlOfColumn(column);
}

QString ComboValue(const QComboBox& box)
{
    return ReadComboValue(box);
}

} // namespace keelmark::gui::test::walk
