// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The Fleet Table through the real widgets: the filter line with its count and error,
// sorting by numbers, editing in place with the range check and undo, the form and the
// grid following each other, batch Set and Change with their refusals, and copy and
// paste of tab-separated text.

#include "BrowserDriver.h"

#include "app/CMainFrame.h"
#include "document/TableEditor.h"
#include "fleet/FleetBatchDialog.h"
#include "fleet/FleetGridView.h"
#include "fleet/FleetTableDock.h"
#include "fleet/FleetTableModel.h"
#include "fleet/FleetTableWindow.h"
#include "query/ColumnSets.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "util/IntText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

/// The table shown, docked in the frame so that keys reach it as in the frame.
FleetTableWindow* OpenFleetTable(EditorHarness& editor)
{
    // The View command shows the Fleet Table; the dock window holding the grid and the filter line
    // is then read from the frame.
    editor.Trigger(CMainFrame::kViewFleetTable);
    FleetTableDock* dock = editor.Frame().FleetDock();
    // A floating state can be restored from the settings of an earlier run (see
    // placeColumnsAndSortOutliveTheProgram), so the dock is put back into the frame first; key
    // presses then travel as they do in the docked frame.
    if (dock->isFloating())
        dock->setFloating(false);
    QApplication::processEvents();
    return dock->Window();
}

// Unlike the chart test's version, this one processes no events after typing. The tests read the
// model's row count straight afterwards.
void TypeFilter(FleetTableWindow* window, const QString& text)
{
    window->FilterLine()->clear();
    QTest::keyClicks(window->FilterLine(), text);
}

// Maps a table column id to its position among the grid's shown columns. With shown columns {0, 2,
// 4} and column 4 it returns 2. A column that is not shown gives the list's size, one past the
// last position, so model->index yields an invalid index.
int GridColumnOf(FleetTableWindow* window, int column)
{
    const std::vector<int>& columns = window->Model()->Columns();
    return static_cast<int>(std::find(columns.begin(), columns.end(), column) - columns.begin());
}

// Looks only through the rows the filter lets into the model, and returns the first row whose
// Class cell equals `className`. If no row matches, it returns an invalid index, which callers
// check with isValid or pass on to edits.
QModelIndex Cell(FleetTableWindow* window, std::string_view className, int column)
{
    FleetTableModel* model = window->Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // The string_view carries its own length, so QLatin1String gets that length explicitly
        // rather than relying on a terminating null.
        if (model->index(row, GridColumnOf(window, col::kClass)).data().toString() == QLatin1String(className.data(), qsizetype(className.size())))
            return model->index(row, GridColumnOf(window, column));
    }
    return {};
}

// Used inside a void helper: a QVERIFY there would only return from the helper, and the test would
// then type into a window that has no focus. qFatal ends the whole run instead.
#define QVERIFY_ACTIVE(widget) \
    if (!QTest::qWaitForWindowActive(widget)) \
        qFatal("the window does not become active")

/// Types `text` into a cell as a user does: the cell current, the keys, Enter.
void TypeIntoCell(FleetTableWindow* window, const QModelIndex& index, const QString& text)
{
    // Only the last keys and Return go to the focus widget, so the grid's window must be active
    // first, or the keys would land nowhere.
    FleetGridView* grid = window->Grid();
    // A dialog closed a moment ago may have left no window active.
    grid->window()->activateWindow();
    QVERIFY_ACTIVE(grid->window());
    grid->setFocus();
    // The current index decides which cell the first key opens for editing.
    grid->setCurrentIndex(index);
    // The first key opens the cell's editor, which takes the focus and the other keys.
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Lets the commit and the document's update run before the caller reads the table or the undo
    // stack.
    QApplication::processEvents();
}

/// Answers the Set Column or Change Column dialog once it opens.
void AnswerBatchDialog(const QString& value)
{
    // SetColumnCommand and ChangeColumnCommand open the dialog modally and block in its event
    // loop. A zero-delay timer queued before the call fires inside that loop, while the dialog is
    // the active modal widget. It types the value into the dialog's first line edit and presses
    // OK.
    QTimer::singleShot(0, [value] {
        auto* dialog = qobject_cast<FleetBatchDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no batch dialog");
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), value);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

// Reads the document's table, not the filtered model. It therefore covers every record of the
// race, in table order, whatever the grid shows.
std::vector<std::string> ColumnOfShips(const ShipSpecTable& table, std::string_view race, int column)
{
    std::vector<std::string> values;
    for (const ShipRecord& record : table.Records()) {
        if (record.Column(col::kRace) == race)
            values.emplace_back(record.Column(column));
    }
    return values;
}

} // namespace

class FleetTableTest : public QObject {
    Q_OBJECT
private slots:
    void filterCountsErrorsAndSortsNumbers();
    void editInPlaceChecksRangeFollowsFormAndUndoes();
    void batchSetAndChangeListRefusalsFirst();
    void copyThenPasteBackGivesTheFileBack();
    void pasteFromSpreadsheetMapsHeaderLabels();
    void fighterFileHasItsColumns();
    void placeColumnsAndSortOutliveTheProgram();
};

// Every slot starts its own EditorHarness from a fresh copy of the sample, so edits made in one
// slot do not reach the next.
void FleetTableTest::filterCountsErrorsAndSortsNumbers()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    FleetTableWindow* window = OpenFleetTable(editor);
    FleetTableModel* model = window->Model();
    const ShipSpecTable& table = editor.Document().Table();
    // Only records with a race are ships in the grid; the others are excluded from the count that
    // the model and the label must match.
    const int ships = static_cast<int>(std::count_if(table.Records().begin(), table.Records().end(),
                                                     [](const ShipRecord& r) { return !r.Column(col::kRace).empty(); }));
    QCOMPARE(model->rowCount(), ships);
    // With no filter the label repeats the total, e.g. "N of N ships".
    QCOMPARE(window->CountLabel()->text(), QStringLiteral("%1 of %1 ships").arg(ships));

    TypeFilter(window, QStringLiteral("race=Klingon and bpv>100"));
    int expected = 0;
    for (const ShipRecord& r : table.Records())
        expected += r.Column(col::kRace) == "Klingon" && ReadInt(r.Column(col::kBpv)) > 100;
    QVERIFY(expected > 1);
    QCOMPARE(model->rowCount(), expected);
    QCOMPARE(window->CountLabel()->text(), QStringLiteral("%1 of %2 ships").arg(expected).arg(ships));
    QVERIFY(window->FilterError()->isHidden());

    // An error shows under the line, moved to where it is, and no ship matches.
    TypeFilter(window, QStringLiteral("race=Klingon and bpv >"));
    QVERIFY(window->FilterError()->isVisible());
    QVERIFY2(window->FilterError()->text().startsWith(QStringLiteral("^ at 23")), qPrintable(window->FilterError()->text()));
    // The error label is indented past the width of "race=Klingon", so the caret sits under the
    // failing spot rather than at the left edge.
    QVERIFY(window->FilterError()->contentsMargins().left() > window->FilterLine()->fontMetrics().horizontalAdvance(QStringLiteral("race=Klingon")));
    QCOMPARE(model->rowCount(), 0);

    // A click on a header sorts by numbers, a second one the other way.
    TypeFilter(window, QString());
    // With these three columns shown, grid section 2 is the point value column that the header
    // clicks sort.
    window->ShowColumns({col::kRace, col::kClass, col::kBpv});
    QHeaderView* header = window->Grid()->horizontalHeader();
    const auto clickHeader = [&] {
        // Clicks the middle of section 2 in header viewport coordinates.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    };
    const auto points = [&] {
        std::vector<int> values;
        for (int row = 0; row < model->rowCount(); ++row)
            values.push_back(model->index(row, 2).data().toInt());
        return values;
    };
    clickHeader();
    std::vector<int> values = points();
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // A text sort would put "139" before "41". Small values first and large ones last show a
    // numeric sort.
    QVERIFY(values.front() < 100 && values.back() >= 100);  // "41" before "139" as numbers
    clickHeader();
    values = points();
    QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
    // The stored sort names the table column id, not the grid section. The columns setting shows
    // Race, Class and BPV are ids 0, 2 and 4, so "4,1" is BPV with order 1, Qt::DescendingOrder
    // after the second click.
    QCOMPARE(EditorHarness::Setting(QStringLiteral("FleetTable/Sort")).toString(), QStringLiteral("4,1"));
    QCOMPARE(EditorHarness::Setting(QStringLiteral("FleetTable/Columns")).toString(), QStringLiteral("0,2,4"));

    // A named set from the box; the choice is remembered.
    QComboBox* sets = window->SetBox();
    const int shields = sets->findText(QStringLiteral("Shields"));
    QVERIFY(shields >= 0);
    sets->setCurrentIndex(shields);
    emit sets->activated(shields);
    // Choosing "Shields" must replace the shown columns with exactly the first built-in set for
    // this argument.
    QCOMPARE(model->Columns(), BuiltInColumnSets(false).front().columns);
    // The shield total is a derived column; the grid marks it read-only.
    QVERIFY(!model->flags(model->index(0, GridColumnOf(window, col::kShieldTotal))).testFlag(Qt::ItemIsEditable));
    QCOMPARE(window->Grid()->accessibleName(), QStringLiteral("Ships"));
    QCOMPARE(window->FilterLine()->accessibleName(), QStringLiteral("Filter"));
    QCOMPARE(window->accessibleName(), QStringLiteral("Fleet Table"));
}

void FleetTableTest::editInPlaceChecksRangeFollowsFormAndUndoes()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    const QByteArray original = FileBytes(path);
    QVERIFY(editor.Start({path}));
    FleetTableWindow* window = OpenFleetTable(editor);
    // The derived shield total and the point value are shown so the test can see them follow the
    // shield edit.
    window->ShowColumns({col::kRace, col::kClass, col::kCargo, col::kShield1, col::kShieldTotal, col::kBpv, col::kHull});
    TypeFilter(window, QStringLiteral("race=Federation"));
    QUndoStack& stack = editor.Document().Editor().Stack();

    // Enter shows the ship in the form, on the page of the column, that field focused.
    const QModelIndex shield = Cell(window, "F-CA", col::kShield1);
    QVERIFY(shield.isValid());
    window->Grid()->setFocus();
    window->Grid()->setCurrentIndex(shield);
    QTest::keyClick(window->Grid(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-CA"));
    auto* shieldField = qobject_cast<QLineEdit*>(editor.View().ControlOfColumn(col::kShield1));
    QVERIFY(shieldField);
    QCOMPARE(QApplication::focusWidget(), shieldField);

    // Past the limit: a beep, the limit stored, one step named like the page's.
    const int beeps = editor.Prompts().Count(ScriptedPromptService::Kind::Beep);
    // 150 is above Cargo's maximum of 127; the grid stores the limit and beeps, as the form would.
    TypeIntoCell(window, Cell(window, "F-CA", col::kCargo), QStringLiteral("150"));
    QCOMPARE(editor.Prompts().Count(ScriptedPromptService::Kind::Beep), beeps + 1);
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kCargo), std::string("127"));
    // The undo step is named after the column, the same name a form edit gets.
    QCOMPARE(stack.undoText(), QStringLiteral("Cargo"));
    // kChangedRole marks cells that differ from the file as read. Only the edited cargo cell
    // carries it; the untouched shield does not.
    QVERIFY(Cell(window, "F-CA", col::kCargo).data(FleetTableModel::kChangedRole).toBool());
    QVERIFY(!Cell(window, "F-CA", col::kShield1).data(FleetTableModel::kChangedRole).toBool());

    // A shield moves the total and the point value, and the form shows them at once.
    TypeIntoCell(window, Cell(window, "F-CA", col::kShield1), QStringLiteral("44"));
    const ShipSpecTable& table = editor.Document().Table();
    const ShipRecord& ship = table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CA"))];
    QCOMPARE(ship.Column(col::kShield1), std::string_view("44"));
    QCOMPARE(ReadInt(ship.Column(col::kBpv)), ComputePointValue(ship));
    QCOMPARE(Cell(window, "F-CA", col::kShieldTotal).data().toString().toStdString(), std::string(ship.Column(col::kShieldTotal)));
    QCOMPARE(shieldField->text(), QStringLiteral("44"));
    QCOMPARE(stack.undoText(), QStringLiteral("Shield 1"));

    // The form's edit shows in the grid once committed.
    shieldField->setFocus();
    shieldField->selectAll();
    QTest::keyClicks(shieldField, QStringLiteral("35"));
    editor.View().FinishEdits();
    QCOMPARE(Cell(window, "F-CA", col::kShield1).data().toString(), QStringLiteral("35"));

    // A list column offers the form's items, and a typed start completes as in the form.
    auto* hullList = qobject_cast<QComboBox*>(editor.View().ControlOfColumn(col::kHull));
    QVERIFY(hullList);
    QStringList hulls;
    for (int i = 0; i < hullList->count(); ++i)
        hulls << hullList->itemText(i);
    // The expected hull is the first form item starting with "d" in either case, the item that
    // completion of "d" should pick.
    const QString expectedHull = *std::find_if(hulls.begin(), hulls.end(), [](const QString& item) {
        return item.startsWith(QLatin1Char('D'), Qt::CaseInsensitive);
    });
    window->Grid()->setFocus();
    window->Grid()->setCurrentIndex(Cell(window, "F-CA", col::kHull));
    // The first key opens the combo editor with "d" typed into it.
    QTest::keyClick(window->Grid(), Qt::Key_D);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Focus may sit on the combo itself or on its line edit, so the parent is tried as well.
    auto* hullEditor = qobject_cast<QComboBox*>(focus);
    if (!hullEditor)
        hullEditor = qobject_cast<QComboBox*>(focus->parentWidget());
    QVERIFY2(hullEditor, focus->metaObject()->className());
    QStringList offered;
    for (int i = 0; i < hullEditor->count(); ++i)
        offered << hullEditor->itemText(i);
    QCOMPARE(offered, hulls);
    QCOMPARE(hullEditor->currentText(), QStringLiteral("d"));
    // Return commits the typed start, which completes to the first matching item rather than
    // storing "d".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(Cell(window, "F-CA", col::kHull).data().toString(), expectedHull);

    // Undo goes back step by step to the very bytes read.
    window->Grid()->setFocus();
    // Undo is triggered through the frame's command until the stack is empty, one step at a time.
    while (stack.canUndo())
        editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(Cell(window, "F-CA", col::kCargo).data().toString().toStdString(),
             std::string(ReadTable(path).Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CA"))].Column(col::kCargo)));
    QVERIFY(!Cell(window, "F-CA", col::kCargo).data(FleetTableModel::kChangedRole).toBool());
    // After all undos, writing the table out gives back the exact bytes of the file.
    QCOMPARE(QByteArray::fromStdString(table.ToSpecText()), original);
}

void FleetTableTest::batchSetAndChangeListRefusalsFirst()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    FleetTableWindow* window = OpenFleetTable(editor);
    window->ShowColumns({col::kRace, col::kClass, col::kCargo, col::kBpv});
    TypeFilter(window, QStringLiteral("race=Federation"));
    const ShipSpecTable& table = editor.Document().Table();
    QUndoStack& stack = editor.Document().Editor().Stack();
    const int ships = window->Model()->rowCount();
    // The current cell is in the Cargo column and every Federation row is selected before each
    // batch command.
    window->Grid()->setCurrentIndex(window->Model()->index(0, GridColumnOf(window, col::kCargo)));
    window->Grid()->selectAll();

    // Every value refused: listed, nothing changed, no step.
    const std::vector<std::string> before = ColumnOfShips(table, "Federation", col::kCargo);
    // 200 exceeds 127 for every ship. The single message lists the refusals, and neither the
    // values nor the undo stack change.
    AnswerBatchDialog(QStringLiteral("200"));
    window->SetColumnCommand();
    QStringList informed = editor.Prompts().Texts(ScriptedPromptService::Kind::Inform);
    QCOMPARE(informed.size(), 1);
    QVERIFY(informed.front().startsWith(QStringLiteral("These values are refused:\nFederation F-CA: Cargo (column 133) would be 200, above the maximum 127")));
    QCOMPARE(ColumnOfShips(table, "Federation", col::kCargo), before);
    QCOMPARE(stack.count(), 0);

    // 120 fits for every ship: all change in a single step named "Set Cargo".
    AnswerBatchDialog(QStringLiteral("120"));
    window->SetColumnCommand();
    QCOMPARE(ColumnOfShips(table, "Federation", col::kCargo), std::vector<std::string>(ships, "120"));
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Set Cargo"));

    // One ship low enough: the others are listed, and the one goes in after OK.
    TypeIntoCell(window, Cell(window, "F-SC", col::kCargo), QStringLiteral("3"));
    window->Grid()->selectAll();
    // The OK answer is queued before the command, which asks while it runs.
    editor.Prompts().QueueOkCancel(true);
    AnswerBatchDialog(QStringLiteral("+10"));
    window->ChangeColumnCommand();
    const QStringList asked = editor.Prompts().Texts(ScriptedPromptService::Kind::OkCancel);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().contains(QStringLiteral("would be 130, above the maximum 127")));
    QVERIFY(asked.front().endsWith(QStringLiteral("Store the other 1 values?")));
    QCOMPARE(Column(editor, "Federation", "F-SC", col::kCargo), std::string("13"));
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kCargo), std::string("120"));
    QCOMPARE(stack.undoText(), QStringLiteral("Change Cargo"));

    // ×F rounds as the column stores numbers; one undo takes back every ship.
    const int steps = stack.count();
    window->Grid()->selectAll();
    // The string is the multiplication sign followed by "0.5".
    AnswerBatchDialog(QString::fromUtf8("\u00d7" "0.5"));
    window->ChangeColumnCommand();
    QCOMPARE(stack.count(), steps + 1);
    // 13 × 0.5 = 6.5 is stored as 7, rounded away from zero; 120 × 0.5 = 60 is exact.
    QCOMPARE(Column(editor, "Federation", "F-SC", col::kCargo), std::string("7"));  // 6.5 away from zero
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kCargo), std::string("60"));
    // A single undo restores both ships, because the whole change was one step.
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(Column(editor, "Federation", "F-SC", col::kCargo), std::string("13"));
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kCargo), std::string("120"));
}

void FleetTableTest::copyThenPasteBackGivesTheFileBack()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    const QByteArray original = FileBytes(path);
    QVERIFY(editor.Start({path}));
    FleetTableWindow* window = OpenFleetTable(editor);
    const auto sets = BuiltInColumnSets(false);
    // The weapons set mixes texts, codes and numbers, so the round trip covers each kind of cell.
    window->ShowColumns(sets[1].columns);  // the weapons: texts, codes and numbers
    FleetGridView* grid = window->Grid();
    grid->setFocus();
    grid->setCurrentIndex(window->Model()->index(0, 0));
    grid->selectAll();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    const QString copied = QApplication::clipboard()->text();
    // The first copied line is the header, tab-separated; its first three labels are checked.
    QCOMPARE(copied.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\t'), 0, 2), QStringLiteral("Race\tClass\tSlot 1 Num"));
    // Each row and the header line end in a newline, giving rowCount + 1 newlines.
    QCOMPARE(copied.count(QLatin1Char('\n')), window->Model()->rowCount() + 1);

    // Edit a few cells, then paste the copy over them all.
    TypeIntoCell(window, window->Model()->index(0, 2), QStringLiteral("9"));
    TypeIntoCell(window, window->Model()->index(3, 3), QStringLiteral("PhoH"));
    QVERIFY(editor.Document().IsModified());
    grid->setCurrentIndex(window->Model()->index(0, 0));
    grid->selectAll();
    // Pasting the unchanged copy over everything raises no question and no message, and records
    // one "Paste" step.
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(editor.Prompts().Count(ScriptedPromptService::Kind::OkCancel), 0);
    QCOMPARE(editor.Prompts().Count(ScriptedPromptService::Kind::Inform), 0);
    QCOMPARE(editor.Document().Editor().Stack().undoText(), QStringLiteral("Paste"));

    // Saving must write the original bytes, so copy and paste lose nothing.
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytes(path), original);
}

void FleetTableTest::pasteFromSpreadsheetMapsHeaderLabels()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    FleetTableWindow* window = OpenFleetTable(editor);
    window->ShowColumns({col::kRace, col::kClass, col::kShield1, col::kShieldTotal, col::kCargo});
    // The filter leaves exactly these two ships, so the pasted rows have exactly two targets.
    TypeFilter(window, QStringLiteral("class=F-CA or class=F-CC"));
    QCOMPARE(window->Model()->rowCount(), 2);

    // A spreadsheet's columns in its own order, one label whole, one by its last part,
    // one value past its limit.
    QApplication::clipboard()->setText(QStringLiteral("Hull / Cargo\tClass\tShield 1\r\n11\tF-CA\t31\r\n200\tF-CC\t33\r\n"));
    // Confirming stores the accepted values and leaves out the refused one.
    editor.Prompts().QueueOkCancel(true);
    window->Grid()->setFocus();
    window->Grid()->setCurrentIndex(window->Model()->index(0, 0));
    window->PasteClipboard();
    const QStringList asked = editor.Prompts().Texts(ScriptedPromptService::Kind::OkCancel);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().contains(QStringLiteral("Federation F-CC: Cargo (column 133) would be 200, above the maximum 127")));
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kCargo), std::string("11"));
    QCOMPARE(Column(editor, "Federation", "F-CA", col::kShield1), std::string("31"));
    QCOMPARE(Column(editor, "Federation", "F-CC", col::kShield1), std::string("33"));
    QVERIFY(Column(editor, "Federation", "F-CC", col::kCargo) != "200");
    const ShipSpecTable& table = editor.Document().Table();
    const ShipRecord& ship = table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CC"))];
    // The pasted shield moves the derived total: shield 1 plus twice the paired shields plus
    // shield 4.
    QCOMPARE(ReadInt(ship.Column(col::kShieldTotal)),
             33 + 2 * (ReadInt(ship.Column(col::kShield2And6)) + ReadInt(ship.Column(col::kShield3And5)))
                 + ReadInt(ship.Column(col::kShield4)));
    // The whole paste is one undo step; undoing it gives back the file's bytes.
    QCOMPARE(editor.Document().Editor().Stack().count(), 1);
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(QByteArray::fromStdString(table.ToSpecText()), FileBytes(path));
}

void FleetTableTest::fighterFileHasItsColumns()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("fighters.txt"));
    QVERIFY(editor.Start({path}));
    FleetTableWindow* window = OpenFleetTable(editor);
    // A fighter file gets the fighter default columns; grid column 2 is Speed rather than a ship
    // column.
    QCOMPARE(window->Model()->Columns(), DefaultColumns(true));
    QCOMPARE(window->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Speed"));
    QVERIFY(window->CountLabel()->text().endsWith(QStringLiteral(" fighters")));
    // The ship-only "Shields" set is not offered for fighters.
    QVERIFY(window->SetBox()->findText(QStringLiteral("Shields")) < 0);
    // The fighter page's limits hold in the grid too: speed 6 to 18.
    const int beeps = editor.Prompts().Count(ScriptedPromptService::Kind::Beep);
    // 99 is past the speed limit of 18, so 18 is stored and one beep is heard.
    TypeIntoCell(window, window->Model()->index(0, 2), QStringLiteral("99"));
    // The model's row 0 is mapped back to its table row to read the stored value.
    const int row = window->Model()->TableRow(0);
    QCOMPARE(editor.Document().Table().Records()[static_cast<std::size_t>(row)].Column(fcol::kSpeed), std::string_view("18"));
    QCOMPARE(editor.Prompts().Count(ScriptedPromptService::Kind::Beep), beeps + 1);
}

void FleetTableTest::placeColumnsAndSortOutliveTheProgram()
{
    // Both harnesses use the same settings folder, so the second run reads what the first stored.
    const keelmark::test::TempFolder settings;
    const QString folder = QString::fromStdString(settings.Path().string());
    const std::vector<int> columns = {col::kRace, col::kClass, col::kCargo, col::kBpv};
    {
        // The first harness is destroyed at the end of this scope, before the second starts with
        // the same folder.
        EditorHarness editor(folder);
        const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
        QVERIFY(editor.Start({path}));
        FleetTableWindow* window = OpenFleetTable(editor);
        window->ShowColumns(columns);
        // Section 2 is Cargo among the four shown columns, sorted descending.
        window->Grid()->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
        FleetTableDock* dock = editor.Frame().FleetDock();
        dock->setFloating(true);
        dock->resize(640, 360);
        // The dock is hidden while still floating at 640 × 360.
        dock->hide();
    }
    EditorHarness editor(folder);
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    // The command is triggered directly instead of through OpenFleetTable, which would dock the
    // window and hide the restored floating state.
    editor.Trigger(CMainFrame::kViewFleetTable);
    QApplication::processEvents();
    FleetTableDock* dock = editor.Frame().FleetDock();
    FleetTableWindow* window = dock->Window();
    QVERIFY(dock->isFloating());
    QCOMPARE(dock->size(), QSize(640, 360));
    QCOMPARE(window->Model()->Columns(), columns);
    // The model keeps the sort by column id, kCargo; the header shows it as section 2.
    QCOMPARE(window->Model()->SortColumn(), col::kCargo);
    QCOMPARE(window->Model()->SortOrder(), Qt::DescendingOrder);
    const QHeaderView* header = window->Grid()->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), 2);
    const auto cargo = [&](int row) { return window->Model()->index(row, 2).data().toInt(); };
    // The first row's cargo is at least the last row's, the order a descending sort gives.
    QVERIFY(cargo(0) >= cargo(window->Model()->rowCount() - 1));
}

QTEST_MAIN(FleetTableTest)
#include "FleetTableTest.moc"
