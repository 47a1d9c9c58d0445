// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// The one place where the editing walk names the editor's own classes. Everything the
// walk does goes through widgets found here or by control id; what it reads to check
// (the table's bytes, the modified flag, the shown row) is read here too.

#include <QString>

#include <functional>

#include <string>

class QAbstractButton;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class QTreeView;
class QComboBox;
class QTabBar;
class QWidget;

namespace keelmark::gui::test {

class EditorHarness;

namespace walk {

/// Commands the walk triggers through the frame's actions, as a menu click would.
enum class Command { Undo, Redo, Save, Open, Export, Import, Find, Problems, CompareWith, ViewCompare };

/// Triggers `command` when its action is enabled; false when it is not.
bool TriggerCommand(EditorHarness& editor, Command command);
/// Whether `command`'s action is enabled.
bool CommandEnabled(EditorHarness& editor, Command command);

/// The form (the main view) the walk clicks into.
QWidget* Form(EditorHarness& editor);
/// The tab bar of the ship sheet and the page in front.
QTabBar* ShipTabs(EditorHarness& editor);
QWidget* CurrentShipPage(EditorHarness& editor);
QWidget* WeaponsPage(EditorHarness& editor);
/// The weapon edit dialog while it is open, else nullptr.
QWidget* OpenWeaponDialog(EditorHarness& editor);
/// The cell of slot `slot` (0 to 24) in column `column` (0 number, 1 type, 2 arc).
QAbstractButton* WeaponCell(EditorHarness& editor, int slot, int column);
/// The tab bar of the weapon edit dialog.
QTabBar* WeaponDialogTabs(QWidget* dialog);

/// The search field of the Find Ship window while it is open, else nullptr.
QLineEdit* FindSearchField(EditorHarness& editor);
/// The list of the Problems panel (shown or not).
QTreeView* ProblemsTree(EditorHarness& editor);

/// Writes a second ship file beside the walk's own, to compare with: the sample at
/// `sampleRelative` with a few ships changed in some columns (their remainder among them),
/// one ship gone and one added. Its path.
QString MakeCompareFile(EditorHarness& editor, const QString& sampleRelative);
/// Whether the compare dock compares with a file, and whether it is shown.
bool IsComparing(EditorHarness& editor);
bool CompareDockShown(EditorHarness& editor);
/// The compare dock's list of ships that differ, its table of the chosen ship's columns
/// and its take buttons.
QTreeWidget* CompareShipList(EditorHarness& editor);
QTableWidget* CompareColumnTable(EditorHarness& editor);
QAbstractButton* TakeColumnButton(EditorHarness& editor);
QAbstractButton* TakeShipButton(EditorHarness& editor);

/// Control ids of the form's fields and buttons.
int RaceFieldId();
int ClassBoxId();
int FullNameId();
int ClassTypeBoxId();
int ChangeButtonId();
int AddShipButtonId();
int CopyShipButtonId();
int DeleteButtonId();
/// Control ids of the weapon dialog's Clear, Previous and Next buttons.
int WeaponClearId();
int WeaponPreviousId();
int WeaponNextId();

/// Clicks the button of race `index` (1 to 19), first its group's button when hidden.
void ClickRace(EditorHarness& editor, int index);
/// Number of races with buttons.
int RaceCount();

/// Runs `command`, which opens the Add New Ship dialog, and answers it: race button
/// `race` (0: none), `className` typed, OK or Cancel. False when no dialog opened.
bool AnswerAddShipDialog(int race, const QString& className, bool accept, const std::function<void()>& command);

/// What the form's checks read.
std::string TableText(EditorHarness& editor);
bool IsModified(EditorHarness& editor);
bool HasRows(EditorHarness& editor);
int RowCount(EditorHarness& editor);
QString DocumentPath(EditorHarness& editor);
/// The row the form shows, or -1.
int ShownRow(EditorHarness& editor);
/// The text of `column` of row `row` as the file holds it.
QString ColumnText(EditorHarness& editor, int row, int column);
/// The undo stack's steps, the current one marked (for tracing a run).
QString UndoStackText(EditorHarness& editor);
/// Number of columns of a ship row.
int ColumnCount();
/// The control that shows `column`, or nullptr.
QWidget* ControlOfColumn(EditorHarness& editor, int column);
/// The value a drop-down shows, as the form reads it back.
QString ComboValue(const QComboBox& box);

} // namespace walk
} // namespace keelmark::gui::test
