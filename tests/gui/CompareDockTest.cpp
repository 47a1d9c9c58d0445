// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The compare dock through its widgets: File > Compare With..., the list of ships that
// differ with its counts, a chosen ship shown in the browser with its columns, taking a
// column or a whole ship (added, changed, deleted), the comparison following edits, the
// refusals, the keyboard, and where the dock stands beside the fixed frame.

#include "BrowserDriver.h"

#include "app/CMainFrame.h"
#include "compare/CCompareDock.h"
#include "compare/SpecFile.h"
#include "compare/TableDiff.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "rules/DerivedValues.h"
#include "spec/Columns.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>

#include <functional>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

/// The sample changed by `edit` and written back as the table writes it, under `name`.
QString OtherFile(const EditorHarness& editor, const QString& name, const std::function<void(ShipSpecTable&)>& edit)
{
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), name);
    ShipSpecTable table = ReadTable(path);
    edit(table);
    const std::string text = table.ToSpecText();
    WriteFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return path;
}

ShipRecord& Ship(ShipSpecTable& table, std::string_view race, std::string_view className)
{
    const int row = table.FindRecord(race, className);
    if (row < 0)
        qFatal("no ship %s", std::string(className).c_str());
    return table.Records()[static_cast<std::size_t>(row)];
}

/// The modded file of most tests: the K-D7 changed in four columns (its remainder among
/// them), an F-NEW added, the R-KE gone.
QString ModFile(const EditorHarness& editor)
{
    return OtherFile(editor, QStringLiteral("mod.txt"), [](ShipSpecTable& table) {
        ShipRecord& d7 = Ship(table, "Klingon", "K-D7");
        d7.SetColumn(col::kShield1, "32");
        d7.SetColumn(col::kShieldTotal, "148");
        d7.SetColumn(col::kFullName, "D7 Battlecruiser Refit");
        d7.SetColumn(kRemainderColumn, "Modder note\r");
        const int added = table.AddShipRecord("Federation", "F-NEW");
        table.Records()[static_cast<std::size_t>(added)].SetColumn(col::kFullName, "New Ship");
        table.Records()[static_cast<std::size_t>(added)].SetColumn(col::kShield1, "20");
        table.Records()[static_cast<std::size_t>(added)].SetColumn(col::kShieldTotal, "20");
        table.RemoveShipRecord("Romulan", "R-KE");
    });
}

CCompareDock& Dock(const EditorHarness& editor)
{
    return *editor.Frame().CompareDock();
}

void CompareWith(const EditorHarness& editor, const QString& path)
{
    editor.Prompts().QueueOpenFile(path);
    editor.Trigger(CMainFrame::kCompareWith);
}

/// The list's texts, group entries with their ships indented.
QStringList ListTexts(const EditorHarness& editor)
{
    QStringList texts;
    QTreeWidget* list = Dock(editor).ShipList();
    for (int group = 0; group < list->topLevelItemCount(); ++group) {
        QTreeWidgetItem* item = list->topLevelItem(group);
        texts << item->text(0);
        for (int child = 0; child < item->childCount(); ++child) {
            const QString count = item->child(child)->text(1);
            texts << QStringLiteral("  ") + item->child(child)->text(0) + (count.isEmpty() ? QString() : QStringLiteral(" / ") + count);
        }
    }
    return texts;
}

QTreeWidgetItem* ShipItem(const EditorHarness& editor, const QString& name)
{
    for (QTreeWidgetItemIterator it(Dock(editor).ShipList()); *it; ++it) {
        if ((*it)->text(0) == name)
            return *it;
    }
    qFatal("the list has no %s", qPrintable(name));
}

/// Clicks the ship's entry in the list.
void Choose(const EditorHarness& editor, const QString& name)
{
    QTreeWidget* list = Dock(editor).ShipList();
    QTreeWidgetItem* item = ShipItem(editor, name);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

/// Gives the table a second K-F5 right after the first, named "F5 Second".
void AddSecondF5(ShipSpecTable& table)
{
    const int at = table.FindRecord("Klingon", "K-F5");
    std::vector<ShipRecord> records = table.Records();
    ShipRecord second = records[static_cast<std::size_t>(at)];
    second.SetColumn(col::kFullName, "F5 Second");
    records.insert(records.begin() + at + 1, second);
    table.SetRecords(std::move(records));
}

/// The column table: label, this file, other file per row.
QStringList ColumnRows(const EditorHarness& editor)
{
    QStringList rows;
    QTableWidget* table = Dock(editor).ColumnTable();
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + " | " + table->item(row, 1)->text() + " | " + table->item(row, 2)->text();
    return rows;
}

/// Clicks the row of column `label` in the column table (with Ctrl: adds it to the selection).
void ClickColumn(const EditorHarness& editor, const QString& label, Qt::KeyboardModifiers modifiers = {})
{
    QTableWidget* table = Dock(editor).ColumnTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == label) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                              table->visualItemRect(table->item(row, 0)).center());
            return;
        }
    }
    qFatal("no column %s", qPrintable(label));
}

QString Shield1Field(const EditorHarness& editor)
{
    return findControl<QLineEdit>(editor.View().SystemsPage(), KeelmarkSystems::kShield1)->text();
}

/// What differs between the document's table and the file at `path`, as the core says.
TableDiff DiffWith(const EditorHarness& editor, const QString& path, SpecFile& other)
{
    if (!LoadSpecFile(path.toStdString(), other).result)
        qFatal("cannot read %s", qPrintable(path));
    TableDiff diff;
    if (!CompareTables(editor.Document().Table(), other.table, diff))
        qFatal("cannot compare");
    return diff;
}

} // namespace

class CompareDockTest : public QObject {
    Q_OBJECT
private slots:
    void ListsTheShipsThatDifferAndShowsTheChosenOne();
    void TakesAColumnThenTheWholeShip();
    void TakesAShipOnlyInOneFile();
    void EachTakeIsOneUndoStep();
    void TakesIntoTheSecondRowOfARaceAndClass();
    void FollowsEditsAndRefreshReadsTheFileAgain();
    void EditedRowsComparedAloneListAsAWholeComparison();
    void RefusesWhatCannotBeCompared();
    void FighterFilesCompareToo();
    void KeyboardAndAccessibleNames();
    void FloatsBesideTheFrameOrWidensIt();
};

void CompareDockTest::ListsTheShipsThatDifferAndShowsTheChosenOne()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    QAction* viewCompare = editor.Action(CMainFrame::kViewCompare);
    QVERIFY(!viewCompare->isEnabled());
    QVERIFY(Dock(editor).isHidden());

    const QString mod = ModFile(editor);
    CompareWith(editor, mod);
    QCOMPARE(editor.Prompts().Texts(Kind::OpenFile).size(), 1);
    QVERIFY(!Dock(editor).isHidden());
    QVERIFY(viewCompare->isEnabled());
    QVERIFY(viewCompare->isChecked());
    QCOMPARE(Dock(editor).windowTitle(), QStringLiteral("Compare with mod.txt"));
    QCOMPARE(Dock(editor).Summary()->text(), QStringLiteral("Other file: mod.txt\n1 changed, 1 added, 1 removed"));
    QCOMPARE(ListTexts(editor), (QStringList{
                                    QStringLiteral("Changed (1)"),
                                    QStringLiteral("  Klingon K-D7 / 4 columns"),
                                    QStringLiteral("Only in the other file (1)"),
                                    QStringLiteral("  Federation F-NEW"),
                                    QStringLiteral("Only in this file (1)"),
                                    QStringLiteral("  Romulan R-KE"),
                                }));
    QVERIFY(!editor.Document().IsModified());

    // Choosing the changed ship shows it in the browser as its race button and class would.
    Choose(editor, QStringLiteral("Klingon K-D7"));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Klingon"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    QVERIFY(findControl<CMyBitmapButton>(&editor.View(), kKlingonButton)->IsSelected());
    QCOMPARE(editor.View().CurrentRecordIndex(), editor.Document().Table().FindRecord("Klingon", "K-D7"));
    QCOMPARE(ColumnRows(editor), (QStringList{
                                     QStringLiteral("Shields / Shield 1 | 29 | 32"),
                                     QStringLiteral("Shields / Shield Total | 145 | 148"),
                                     QStringLiteral("Full Name | D7 Battlecruiser | D7 Battlecruiser Refit"),
                                     QStringLiteral("Comment |  | Modder note"),
                                 }));
    QCOMPARE(Dock(editor).ShipTitle()->text(), QStringLiteral("Klingon K-D7: 4 columns differ."));
    // A value too long for its cell wraps within it rather than being cut.
    QTableWidget* columns = Dock(editor).ColumnTable();
    for (int row = 0; row < columns->rowCount(); ++row) {
        for (int column = 1; column < 3; ++column) {
            const QRect cell = columns->visualRect(columns->model()->index(row, column));
            const QString text = columns->item(row, column)->text();
            const QRect needed = columns->fontMetrics().boundingRect(cell.adjusted(4, 0, -4, 0), Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= cell.height(), qPrintable(text));
        }
    }
    QVERIFY(!Dock(editor).TakeColumnButton()->isEnabled());
    QVERIFY(Dock(editor).TakeShipButton()->isEnabled());
    ClickColumn(editor, QStringLiteral("Shields / Shield 1"));
    QVERIFY(Dock(editor).TakeColumnButton()->isEnabled());

    // A ship only in this file is shown too; one only in the other file leaves the browser.
    Choose(editor, QStringLiteral("Romulan R-KE"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("R-KE"));
    QVERIFY(ColumnRows(editor).contains(QStringLiteral("Full Name | King Eagle | ")));
    QCOMPARE(Dock(editor).ShipTitle()->text(), QStringLiteral("Romulan R-KE is only in this file. Take Whole Ship deletes it."));
    Choose(editor, QStringLiteral("Federation F-NEW"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("R-KE"));
    QCOMPARE(ColumnRows(editor), (QStringList{
                                     QStringLiteral("Race |  | Federation"),
                                     QStringLiteral("Class |  | F-NEW"),
                                     QStringLiteral("Shields / Shield 1 |  | 20"),
                                     QStringLiteral("Shields / Shield Total |  | 20"),
                                     QStringLiteral("Full Name |  | New Ship"),
                                 }));
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);

    // What differs besides the ships is said below the counts.
    const QString lf = SampleWith(editor, QStringLiteral("lf.txt"));
    WriteFile(lf, FileBytes(lf).replace("\r\n", "\n"));
    CompareWith(editor, lf);
    QCOMPARE(Dock(editor).Summary()->text(), QStringLiteral("Other file: lf.txt\n0 changed, 0 added, 0 removed\n"
                                                            "Line ends: CR LF here, LF in the other file."));
    QCOMPARE(Dock(editor).ShipTitle()->text(), QStringLiteral("Choose a ship to see its columns."));
}

void CompareDockTest::TakesAColumnThenTheWholeShip()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QString mod = ModFile(editor);
    CompareWith(editor, mod);
    Choose(editor, QStringLiteral("Klingon K-D7"));
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    QCOMPARE(Shield1Field(editor), QStringLiteral("29"));

    ClickColumn(editor, QStringLiteral("Shields / Shield 1"));
    QTest::mouseClick(Dock(editor).TakeColumnButton(), Qt::LeftButton);
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kShield1), std::string("32"));
    QCOMPARE(Shield1Field(editor), QStringLiteral("32"));
    QVERIFY(editor.Document().IsModified());
    // The page's commit keeps the shield total with the shield, as after typing it.
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kShieldTotal), std::string("148"));
    QCOMPARE(ListTexts(editor).at(1), QStringLiteral("  Klingon K-D7 / 2 columns"));
    QCOMPARE(ColumnRows(editor).size(), 2);
    // A take is a copy of the other file's text: the point value is left as it was.
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kBpv), std::string("144"));

    // Two rows taken at once, with the browser gone to another ship: it shows the K-D7
    // again.
    ClickRace(editor, kFederationButton);
    ClickColumn(editor, QStringLiteral("Full Name"));
    ClickColumn(editor, QStringLiteral("Comment"), Qt::ControlModifier);
    QTest::mouseClick(Dock(editor).TakeColumnButton(), Qt::LeftButton);
    QCOMPARE(ListTexts(editor), (QStringList{
                                    QStringLiteral("Changed (0)"),
                                    QStringLiteral("Only in the other file (1)"),
                                    QStringLiteral("  Federation F-NEW"),
                                    QStringLiteral("Only in this file (1)"),
                                    QStringLiteral("  Romulan R-KE"),
                                }));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("D7 Battlecruiser Refit"));
    // The remainder took the note and kept the row's CR LF.
    QCOMPARE(Column(editor, "Klingon", "K-D7", kRemainderColumn), std::string("Modder note\r"));

    // The whole ship of another file: every changed column at once, saved as it holds them.
    const QString other = OtherFile(editor, QStringLiteral("other.txt"), [](ShipSpecTable& table) {
        ShipRecord& ship = Ship(table, "Gorn", "G-CA");
        const int total = std::stoi(std::string(ship.Column(col::kShieldTotal)));
        const int shield1 = std::stoi(std::string(ship.Column(col::kShield1)));
        ship.SetColumn(col::kShieldTotal, std::to_string(total + 40 - shield1));
        ship.SetColumn(col::kShield1, "40");
        ship.SetColumn(col::SlotTypeColumn(7), "Ph1");
        ship.SetColumn(col::kBpv, "200");
    });
    CompareWith(editor, other);
    Choose(editor, QStringLiteral("Gorn G-CA"));
    QCOMPARE(ColumnRows(editor).size(), 4);
    QTest::mouseClick(Dock(editor).TakeShipButton(), Qt::LeftButton);
    QCOMPARE(Dock(editor).ShipTitle()->text(), QStringLiteral("Gorn G-CA now holds what the other file holds."));
    QCOMPARE(Shield1Field(editor), QStringLiteral("40"));
    editor.Trigger(CMainFrame::kFileSave);
    SpecFile otherFile;
    const TableDiff diff = DiffWith(editor, other, otherFile);
    QCOMPARE(diff.changed.size(), std::size_t(1));  // the K-D7 taken before
    QCOMPARE(QString::fromStdString(std::string(otherFile.table.Records()[diff.changed[0].rowB].Column(col::kClass))),
             QStringLiteral("K-D7"));
    const ShipSpecTable saved = ReadTable(path);
    QCOMPARE(std::string(saved.Records()[saved.FindRecord("Gorn", "G-CA")].Column(col::kBpv)), std::string("200"));
}

void CompareDockTest::TakesAShipOnlyInOneFile()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QString mod = ModFile(editor);
    CompareWith(editor, mod);

    // Added by the browser's rule: after the first block of Federation rows, filled with
    // the other file's columns, shown with its race's button and classes.
    Choose(editor, QStringLiteral("Federation F-NEW"));
    QTest::mouseClick(Dock(editor).TakeShipButton(), Qt::LeftButton);
    const ShipSpecTable& table = editor.Document().Table();
    const int row = table.FindRecord("Federation", "F-NEW");
    QVERIFY(row > 0);
    QCOMPARE(std::string(table.Records()[row - 1].Column(col::kRace)), std::string("Federation"));
    QVERIFY(std::string(table.Records()[row + 1].Column(col::kRace)) != "Federation");
    QCOMPARE(Column(editor, "Federation", "F-NEW", col::kFullName), std::string("New Ship"));
    QCOMPARE(Column(editor, "Federation", "F-NEW", kRemainderColumn), std::string("\r"));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Federation"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-NEW"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("New Ship"));
    QVERIFY(editor.Document().IsModified());
    QCOMPARE(Dock(editor).ShipTitle()->text(), QStringLiteral("Federation F-NEW was added."));
    QVERIFY(!ListTexts(editor).contains(QStringLiteral("  Federation F-NEW")));

    // Deleted with the browser's question: No keeps it, Yes deletes it.
    Choose(editor, QStringLiteral("Romulan R-KE"));
    editor.Prompts().QueueYesNo(false);
    QTest::mouseClick(Dock(editor).TakeShipButton(), Qt::LeftButton);
    QVERIFY(table.FindRecord("Romulan", "R-KE") >= 0);
    QCOMPARE(Dock(editor).Chosen()->className, QStringLiteral("R-KE"));
    editor.Prompts().QueueYesNo(true);
    QTest::mouseClick(Dock(editor).TakeShipButton(), Qt::LeftButton);
    QCOMPARE(table.FindRecord("Romulan", "R-KE"), -1);
    QCOMPARE(editor.Prompts().Texts(Kind::YesNo),
             QStringList(2, QStringLiteral("Are you sure you want to delete this ship?")));
    QCOMPARE(Dock(editor).ShipTitle()->text(), QStringLiteral("Romulan R-KE was deleted."));
    QCOMPARE(RaceField(editor)->text(), QStringLiteral("Romulan"));

    // What is left differs in the K-D7 only.
    SpecFile other;
    const TableDiff diff = DiffWith(editor, mod, other);
    QVERIFY(diff.added.empty());
    QVERIFY(diff.removed.empty());
    QCOMPARE(diff.changed.size(), std::size_t(1));

    // A second ship of a race and class: the browser's add and delete cannot reach it.
    const QString twice = OtherFile(editor, QStringLiteral("twice.txt"), [](ShipSpecTable& table) {
        const int at = table.FindRecord("Klingon", "K-F5");
        std::vector<ShipRecord> records = table.Records();
        records.insert(records.begin() + at + 1, records[static_cast<std::size_t>(at)]);
        table.SetRecords(std::move(records));
    });
    CompareWith(editor, twice);
    Choose(editor, QStringLiteral("Klingon K-F5 [2]"));
    QVERIFY(!Dock(editor).TakeShipButton()->isEnabled());
    QCOMPARE(Dock(editor).ShipTitle()->text(),
             QStringLiteral("Klingon K-F5 [2] is only in the other file. This file holds a ship of this race and class already."));
}

void CompareDockTest::EachTakeIsOneUndoStep()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const std::string original = editor.Document().Table().ToSpecText();
    const QUndoStack& stack = editor.Document().Editor().Stack();
    CompareWith(editor, ModFile(editor));

    // A column with the shield total that follows it; then the whole ship added.
    Choose(editor, QStringLiteral("Klingon K-D7"));
    ClickColumn(editor, QStringLiteral("Shields / Shield 1"));
    QTest::mouseClick(Dock(editor).TakeColumnButton(), Qt::LeftButton);
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Shield 1"));
    Choose(editor, QStringLiteral("Federation F-NEW"));
    QTest::mouseClick(Dock(editor).TakeShipButton(), Qt::LeftButton);
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.undoText(), QStringLiteral("Take Ship F-NEW"));

    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(editor.Document().Table().FindRecord("Federation", "F-NEW"), -1);
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kShield1), std::string("32"));
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kShield1), std::string("29"));
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kShieldTotal), std::string("145"));
    QVERIFY(editor.Document().Table().ToSpecText() == original);
    QVERIFY(!editor.Document().IsModified());

    // Redone, both are back and the dock compares again: nothing of them is left to take.
    editor.Trigger(CMainFrame::kEditRedo);
    editor.Trigger(CMainFrame::kEditRedo);
    QVERIFY(editor.Document().Table().FindRecord("Federation", "F-NEW") >= 0);
    QTest::mouseClick(Dock(editor).RefreshButton(), Qt::LeftButton);
    QVERIFY(!ListTexts(editor).contains(QStringLiteral("  Federation F-NEW")));
}

void CompareDockTest::TakesIntoTheSecondRowOfARaceAndClass()
{
    EditorHarness editor;
    const QString path = OtherFile(editor, QStringLiteral("ships.txt"), AddSecondF5);
    // The other file gives the second K-F5 a stronger Shield 1.
    const QString other = OtherFile(editor, QStringLiteral("mod.txt"), [](ShipSpecTable& table) {
        AddSecondF5(table);
        ShipRecord& second = table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-F5") + 1)];
        second.SetColumn(col::kShield1, "30");
        second.SetColumn(col::kShieldTotal,
                         ShieldTotalText(second.Column(col::kShield1), second.Column(col::kShield2And6),
                                         second.Column(col::kShield3And5), second.Column(col::kShield4)));
    });
    QVERIFY(editor.Start({path}));
    const ShipSpecTable& table = editor.Document().Table();
    const std::size_t first = static_cast<std::size_t>(table.FindRecord("Klingon", "K-F5"));
    const ShipRecord firstBefore = table.Records()[first];
    CompareWith(editor, other);

    // The browser shows the row chosen, and keeps showing it when a page comes to the front.
    Choose(editor, QStringLiteral("Klingon K-F5 [2]"));
    QCOMPARE(editor.View().CurrentRecordIndex(), int(first + 1));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Second"));
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Second"));

    ClickColumn(editor, QStringLiteral("Shields / Shield 1"));
    QTest::mouseClick(Dock(editor).TakeColumnButton(), Qt::LeftButton);
    const ShipRecord& second = table.Records()[first + 1];
    QCOMPARE(std::string(second.Column(col::kShield1)), std::string("30"));
    // Its shield total follows, as after a typed shield.
    QCOMPARE(std::string(second.Column(col::kShieldTotal)),
             ShieldTotalText(second.Column(col::kShield1), second.Column(col::kShield2And6),
                             second.Column(col::kShield3And5), second.Column(col::kShield4)));
    QVERIFY(second.Column(col::kShieldTotal) != firstBefore.Column(col::kShieldTotal));
    QCOMPARE(Shield1Field(editor), QStringLiteral("30"));
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Second"));
    QVERIFY(table.Records()[first] == firstBefore);
    // Taken with the total that follows it, the ship holds what the other file holds.
    QVERIFY(ListTexts(editor).filter(QStringLiteral("K-F5")).isEmpty());
}

void CompareDockTest::EditedRowsComparedAloneListAsAWholeComparison()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    CompareWith(editor, ModFile(editor));
    CKeelmarkDoc& document = editor.Document();
    const auto edit = [&](std::string_view race, std::string_view className, int column, std::string_view text) {
        document.BeginEdit();
        document.SetColumnIfChanged(Ship(document.Table(), race, className), column, text);
        document.EndEdit();
        QTest::qWait(CCompareDock::kRefreshDelayMs + 50);
    };
    // What the dock lists after the edits, against what a whole comparison (Refresh) lists.
    const auto listedAsAWhole = [&] {
        const QStringList listed = ListTexts(editor);
        Dock(editor).Refresh();
        return listed == ListTexts(editor);
    };
    const QString fca = QStringLiteral("  Federation F-CA / 1 column");

    // A listed ship loses a column; an equal ship comes in, before the Klingons.
    edit("Klingon", "K-D7", col::kFullName, "D7 Battlecruiser Refit");
    edit("Federation", "F-CA", col::kCargo, "99");
    const QStringList listed = ListTexts(editor);
    QCOMPARE(listed.mid(0, 3), (QStringList{QStringLiteral("Changed (2)"), fca,
                                            QStringLiteral("  Klingon K-D7 / 3 columns")}));
    QVERIFY(listedAsAWhole());
    // Undone, it leaves; an edit of a ship only in this file is listed too.
    edit("Federation", "F-CA", col::kCargo, "98");
    document.Editor().Stack().undo();
    document.Editor().Stack().undo();
    QTest::qWait(CCompareDock::kRefreshDelayMs + 50);
    QVERIFY(!ListTexts(editor).contains(fca));
    edit("Romulan", "R-KE", col::kFullName, "Gone Ship");
    Choose(editor, QStringLiteral("Romulan R-KE"));
    QVERIFY(ColumnRows(editor).contains(QStringLiteral("Full Name | Gone Ship | ")));
    QVERIFY(listedAsAWhole());
}

void CompareDockTest::FollowsEditsAndRefreshReadsTheFileAgain()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    const QString mod = ModFile(editor);
    CompareWith(editor, mod);
    Choose(editor, QStringLiteral("Klingon K-D7"));
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());

    // Typing the other file's shield into the page: the row no longer differs there.
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("32"));
    QTRY_VERIFY(!ColumnRows(editor).contains(QStringLiteral("Shields / Shield 1 | 29 | 32")));
    QVERIFY(Dock(editor).Chosen());
    QCOMPARE(Dock(editor).Chosen()->className, QStringLiteral("K-D7"));

    // An edit of another ship through the browser shows up without a click in the dock.
    ClickRace(editor, kFederationButton);
    ChooseClass(editor, QStringLiteral("F-CA"));
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("31"));
    QTRY_VERIFY(ListTexts(editor).contains(QStringLiteral("  Federation F-CA / 2 columns")));

    // Refresh reads the other file again.
    OtherFile(editor, QStringLiteral("mod.txt"), [](ShipSpecTable&) {});
    QTest::mouseClick(Dock(editor).RefreshButton(), Qt::LeftButton);
    QCOMPARE(Dock(editor).Summary()->text().section(QLatin1Char('\n'), 1, 1), QStringLiteral("2 changed, 0 added, 0 removed"));

    // Refresh with the file gone keeps what was read.
    QFile::remove(mod);
    QTest::mouseClick(Dock(editor).RefreshButton(), Qt::LeftButton);
    QCOMPARE(editor.Prompts().Texts(Kind::Inform).size(), 1);
    QVERIFY(editor.Prompts().Texts(Kind::Inform).at(0).startsWith(QStringLiteral("Error reading file\n")));
    QCOMPARE(Dock(editor).Summary()->text().section(QLatin1Char('\n'), 1, 1), QStringLiteral("2 changed, 0 added, 0 removed"));

    // A new document leaves nothing to compare; the fighter file cannot be compared.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.Trigger(CMainFrame::kFileNew);
    QTRY_COMPARE(Dock(editor).Summary()->text(), QStringLiteral("Other file: mod.txt\nNo spec file is open."));
    QCOMPARE(Dock(editor).ShipList()->topLevelItemCount(), 0);
    editor.OpenFile(editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("ftr.txt")));
    QTRY_COMPARE(Dock(editor).Summary()->text(),
                 QStringLiteral("Other file: mod.txt\ncannot compare a ship file with a fighter file"));
    QVERIFY(!Dock(editor).TakeShipButton()->isEnabled());
}

void CompareDockTest::RefusesWhatCannotBeCompared()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    const QString fighters = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("ftr.txt"));
    const QString notes = editor.Files().Path().string().c_str() + QStringLiteral("/notes.txt");
    WriteFile(notes, "no title line\r\n");
    QVERIFY(editor.Start({path}));
    const std::string before = editor.Document().Table().ToSpecText();

    struct Case {
        QString path;
        QString message;
    };
    const QString missing = notes + QStringLiteral(".gone");
    const Case cases[] = {
        {fighters, QStringLiteral("cannot compare a ship file with a fighter file")},
        {notes, notes + QStringLiteral(": not a spec file")},
        {missing, QStringLiteral("Error reading file\n") + missing + QStringLiteral(": ")},
    };
    for (const Case& c : cases) {
        editor.Prompts().ClearHistory();
        CompareWith(editor, c.path);
        QCOMPARE(editor.Prompts().Count(Kind::Inform), 1);
        QVERIFY2(editor.Prompts().Texts(Kind::Inform).at(0).startsWith(c.message),
                 qPrintable(editor.Prompts().Texts(Kind::Inform).at(0)));
        QVERIFY(Dock(editor).isHidden());
        QVERIFY(!editor.Action(CMainFrame::kViewCompare)->isEnabled());
    }
    // A refused file leaves the comparison shown before.
    CompareWith(editor, ModFile(editor));
    CompareWith(editor, fighters);
    QCOMPARE(Dock(editor).windowTitle(), QStringLiteral("Compare with mod.txt"));
    QCOMPARE(ListTexts(editor).size(), 6);
    // Cancel in the file dialog does nothing.
    editor.Prompts().ClearHistory();
    editor.Trigger(CMainFrame::kCompareWith);
    QCOMPARE(editor.Prompts().Count(Kind::OpenFile), 1);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    QCOMPARE(editor.Document().Table().ToSpecText(), before);
    QVERIFY(!editor.Document().IsModified());

    // The second dialog starts in the folder of the first file chosen.
    QCOMPARE(QDir::cleanPath(editor.Prompts().Folders(Kind::OpenFile).last()),
             QDir::cleanPath(QString::fromStdString(editor.Files().Path().string())));

    // A file of another format version is compared over the columns both store. (Without
    // "Class Type" the sample reads as version 4, its rows no longer in their columns.)
    const QString older = SampleWith(editor, QStringLiteral("v4.txt"), {{"Class Type", "Class Kind"}});
    CompareWith(editor, older);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
    const QStringList fileNotes = Dock(editor).Summary()->text().split(QLatin1Char('\n')).mid(2);
    QCOMPARE(fileNotes, (QStringList{
                        QStringLiteral("Format version 5 here, 4 in the other file; 15 columns one of them does not store are not compared."),
                        QStringLiteral("The headers differ."),
                    }));

    // Without a table there is nothing to compare.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.Trigger(CMainFrame::kFileNew);
    QVERIFY(!editor.Action(CMainFrame::kCompareWith)->isEnabled());

    // A file the browser does not edit is not compared either.
    editor.OpenFile(older);
    editor.Prompts().ClearHistory();
    editor.Trigger(CMainFrame::kCompareWith);
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), QStringList{QStringLiteral("Invalid Spec File Version")});
    QCOMPARE(editor.Prompts().Count(Kind::OpenFile), 0);
}

void CompareDockTest::FighterFilesCompareToo()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("ftr.txt"));
    QVERIFY(editor.Start({path}));
    const QString other = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("ftr-mod.txt"));
    ShipSpecTable table = ReadTable(other);
    Ship(table, "Federation", "F-15").SetColumn(fcol::kSpeed, "16");
    const std::string text = table.ToSpecText();
    WriteFile(other, QByteArray(text.data(), static_cast<qsizetype>(text.size())));

    CompareWith(editor, other);
    QCOMPARE(Dock(editor).Summary()->text(), QStringLiteral("Other file: ftr-mod.txt\n1 changed, 0 added, 0 removed"));
    Choose(editor, QStringLiteral("Federation F-15"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-15"));
    QVERIFY(editor.View().FighterSheet()->isVisibleTo(&editor.View()));
    QCOMPARE(ColumnRows(editor).size(), 1);
    QVERIFY(ColumnRows(editor).at(0).startsWith(QStringLiteral("Speed | ")));
    ClickColumn(editor, QStringLiteral("Speed"));
    QTest::mouseClick(Dock(editor).TakeColumnButton(), Qt::LeftButton);
    QCOMPARE(Column(editor, "Federation", "F-15", fcol::kSpeed), std::string("16"));
    QCOMPARE(findControl<QLineEdit>(editor.View().FighterPage(), CFightDialog::kSpeed)->text(), QStringLiteral("16"));
    QCOMPARE(ListTexts(editor).first(), QStringLiteral("Changed (0)"));
}

void CompareDockTest::KeyboardAndAccessibleNames()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    CompareWith(editor, ModFile(editor));
    CCompareDock& dock = Dock(editor);
    QCOMPARE(dock.TakeColumnButton()->text(), QStringLiteral("Take &Column"));
    QCOMPARE(dock.TakeShipButton()->text(), QStringLiteral("Take &Whole Ship"));
    QCOMPARE(dock.RefreshButton()->text(), QStringLiteral("&Refresh"));

    // The floating dock is activated (which the window manager does) with the focus in
    // the list; Down walks to the first ship, which the browser shows; Enter moves to its
    // columns.
    QTreeWidget* list = dock.ShipList();
    QCOMPARE(dock.focusWidget(), list);
    dock.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dock));
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("Klingon K-D7"));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    ClickRace(editor, kFederationButton);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    QCOMPARE(QApplication::focusWidget(), dock.ColumnTable());
    QCOMPARE(dock.ColumnTable()->currentRow(), 0);
    // The first column is chosen with it: Alt+C takes it at once.
    QVERIFY(dock.TakeColumnButton()->isEnabled());
    // (a mnemonic presses its button for a moment before the click)
    QTest::keyClick(dock.ColumnTable(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(Column(editor, "Klingon", "K-D7", col::kShield1), std::string("32"));
    QCOMPARE(Column(editor, "Klingon", "K-D7", col::kFullName), std::string("D7 Battlecruiser"));
    // Alt+W takes the rest of the ship.
    QTest::keyClick(dock.ColumnTable(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(Column(editor, "Klingon", "K-D7", col::kFullName), std::string("D7 Battlecruiser Refit"));

    // The main window's keys work in the floating dock: Ctrl+S saves.
    QVERIFY(editor.Document().IsModified());
    QTest::keyClick(dock.ColumnTable(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor.Document().IsModified());
    const ShipSpecTable saved = ReadTable(path);
    QCOMPARE(std::string(saved.Records()[saved.FindRecord("Klingon", "K-D7")].Column(col::kFullName)),
             std::string("D7 Battlecruiser Refit"));
}

void CompareDockTest::FloatsBesideTheFrameOrWidensIt()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    CMainFrame& frame = editor.Frame();
    CompareWith(editor, ModFile(editor));
    CCompareDock& dock = Dock(editor);
    QVERIFY(dock.isFloating());
    QCOMPARE(frame.size(), QSize(CMainFrame::kWidth, CMainFrame::kHeight));
    QCOMPARE(dock.width(), CCompareDock::kPreferredWidth);

    // Docked, the frame grows by the dock and the form keeps all of its room.
    dock.setFloating(false);
    QTRY_VERIFY(frame.width() > CMainFrame::kWidth);
    QCOMPARE(frame.height(), CMainFrame::kHeight);
    QApplication::processEvents();
    const QRect form(editor.View().mapTo(&frame, QPoint(0, 0)), editor.View().size());
    QVERIFY(form.right() < dock.geometry().left());
    QVERIFY(dock.width() >= CCompareDock::kPreferredWidth - 10);

    // View > Compare hides it, and the frame is its own size again. Hidden, it leaves
    // the comparing to the moment it is shown again.
    editor.Trigger(CMainFrame::kViewCompare);
    QVERIFY(dock.isHidden());
    QVERIFY(!editor.Action(CMainFrame::kViewCompare)->isChecked());
    QCOMPARE(frame.size(), QSize(CMainFrame::kWidth, CMainFrame::kHeight));
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D7"));
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("32"));
    QVERIFY(!dock.RecompareScheduled());
    QCOMPARE(ListTexts(editor).at(1), QStringLiteral("  Klingon K-D7 / 4 columns"));
    editor.Trigger(CMainFrame::kViewCompare);
    QVERIFY(!dock.isHidden());
    QTRY_COMPARE(ListTexts(editor).at(1), QStringLiteral("  Klingon K-D7 / 2 columns"));
    QTRY_VERIFY(frame.width() > CMainFrame::kWidth);
    dock.setFloating(true);
    QTRY_COMPARE(frame.size(), QSize(CMainFrame::kWidth, CMainFrame::kHeight));
}

QTEST_MAIN(CompareDockTest)
#include "CompareDockTest.moc"
