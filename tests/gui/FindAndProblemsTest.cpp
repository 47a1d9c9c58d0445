// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Find Ship and the Problems panel through the real widgets: finding ships as the user
// types and showing the chosen one (a cartel ship among them), and the table check's
// findings grouped by kind, followed after each edit, hidden by kind, and a double click
// or Enter landing on the field to fix.

#include "BrowserDriver.h"
#include "ProblemsSample.h"

#include "app/CMainFrame.h"
#include "browser/CFindShipDlg.h"
#include "browser/ShipFindModel.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "problems/ProblemsModel.h"
#include "problems/ProblemsPanel.h"
#include "rules/TableCheck.h"
#include "spec/Columns.h"

#include "TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

QString ShownShip(const EditorHarness& editor)
{
    return RaceField(editor)->text() + QLatin1Char(' ') + ClassBox(editor)->currentText();
}

/// The first finding of `kind` in the panel's tree.
QModelIndex FirstFinding(const ProblemsPanel& panel, ProblemKind kind)
{
    return panel.Model().index(0, ProblemsModel::kProblemColumn, panel.Model().KindIndex(kind));
}

/// A double click on the first finding of `kind`, as a user does: the press takes the
/// focus first (a field left settles its value, which may change the list).
void DoubleClick(const ProblemsPanel& panel, ProblemKind kind)
{
    QTreeView* tree = panel.Tree();
    tree->setFocus();
    QApplication::processEvents();
    const QModelIndex index = FirstFinding(panel, kind);
    tree->scrollTo(index);
    const QPoint at = tree->visualRect(index).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

/// Whether the panel lists what the table check finds: per kind, the same rows, lines,
/// columns and words in the same order.
bool PanelMatchesCheck(const ProblemsPanel& panel, const ShipSpecTable& table)
{
    const ProblemsModel& model = panel.Model();
    const std::vector<RowProblem> check = CheckTable(table);
    if (model.Total() != static_cast<int>(check.size()))
        return false;
    std::array<int, kProblemKindCount> next{};
    for (const RowProblem& problem : check) {
        const auto kind = static_cast<std::size_t>(problem.kind);
        const QModelIndex at = model.index(next[kind]++, ProblemsModel::kLineColumn, model.KindIndex(problem.kind));
        const ProblemsModel::Finding* finding = model.FindingAt(at);
        if (!finding || finding->row != problem.recordIndex || finding->column != problem.column
            || finding->text != problem.problem || at.data().toInt() != problem.line) {
            qWarning("panel and check differ at line %d: %s", problem.line, problem.problem.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

class FindAndProblemsTest : public QObject {
    Q_OBJECT
private slots:
    void findReachesACartelShip();
    void findFollowsTheTable();
    void problemsLandOnTheirFields();
    void problemsFollowEditsAndHideByKind();
    void problemOfASecondRowOpensThatRow();
    void fiveDigitLineNumbersFitTheirColumn();
};

void FindAndProblemsTest::findReachesACartelShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    ClickRace(editor, kKlingonButton);
    RaceField(editor)->setFocus();
    PressKey(Qt::Key_F, Qt::ControlModifier);
    CFindShipDlg* find = editor.Frame().FindDialog();
    QVERIFY(find && find->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find->SearchField()));
    QCOMPARE(find->SearchField()->accessibleName(), QStringLiteral("Find"));

    // Any part of the class, any letter case, across all races.
    QTest::keyClicks(find->SearchField(), QStringLiteral("c-sl"));
    QCOMPARE(find->Model().MatchCount(), 1);
    const QAbstractItemModel* results = find->ResultList()->model();
    QCOMPARE(results->index(0, ShipFindModel::kRaceColumn).data().toString(), QStringLiteral("OrionCamboro"));
    QCOMPARE(results->index(0, ShipFindModel::kClassColumn).data().toString(), QStringLiteral("C-SLV"));
    QCOMPARE(find->CountLabel()->text(), QStringLiteral("1 ship found."));
    PressKey(Qt::Key_Return);
    QCOMPARE(ShownShip(editor), QStringLiteral("OrionCamboro C-SLV"));
    // Shown as a click on its race would: the cartel buttons, Camboro's pressed.
    QVERIFY(findControl<CMyBitmapButton>(&editor.View(), kRacesButton)->isVisible());
    QVERIFY(!findControl<CMyBitmapButton>(&editor.View(), kPiratesButton)->isVisible());
    QVERIFY(findControl<CMyBitmapButton>(&editor.View(), 1529)->IsSelected());

    // Down in the search field walks the list; Enter shows the ship under the cursor.
    find->SearchField()->setFocus();
    find->SearchField()->selectAll();
    QTest::keyClicks(find->SearchField(), QStringLiteral("X-"));
    QCOMPARE(find->Model().MatchCount(), 3);
    PressKey(Qt::Key_Down);
    QCOMPARE(find->ResultList()->currentIndex().row(), 1);
    PressKey(Qt::Key_Enter);
    QCOMPARE(ShownShip(editor), QStringLiteral("OrionOrion X-CR"));
    // The longest race name of the file is not cut short.
    find->SearchField()->setText(QStringLiteral("w-wf"));
    QTableView* list = find->ResultList();
    QCOMPARE(list->model()->index(0, ShipFindModel::kRaceColumn).data().toString(), QStringLiteral("OrionWyldeFire"));
    QVERIFY(list->columnWidth(ShipFindModel::kRaceColumn)
            > list->fontMetrics().horizontalAdvance(QStringLiteral("OrionWyldeFire")) + 6);
    find->SearchField()->clear();
    // Nothing found, nothing shown; Escape closes.
    QTest::keyClicks(find->SearchField(), QStringLiteral("zzz"));
    QCOMPARE(find->CountLabel()->text(), QStringLiteral("No ship found."));
    QVERIFY(!find->ShowChosenShip());
    QCOMPARE(ShownShip(editor), QStringLiteral("OrionOrion X-CR"));
    PressKey(Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    QVERIFY(!editor.Document().IsModified());
}

void FindAndProblemsTest::findFollowsTheTable()
{
    EditorHarness editor;
    QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    editor.Trigger(CMainFrame::kEditFind);
    CFindShipDlg* find = editor.Frame().FindDialog();
    QTest::keyClicks(find->SearchField(), QStringLiteral("zephyr"));
    QCOMPARE(find->Model().MatchCount(), 0);

    // A full name typed on a ship is found at once, by any part and letter case.
    editor.Frame().activateWindow();
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D6"));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Night Zephyr"));
    LeaveField(editor);
    ChooseClass(editor, QStringLiteral("K-D7"));
    QApplication::processEvents();
    QCOMPARE(find->Model().MatchCount(), 1);
    QCOMPARE(find->ResultList()->model()->index(0, ShipFindModel::kFullNameColumn).data().toString(),
             QStringLiteral("Night Zephyr"));
    find->SearchField()->setText(QStringLiteral("NIGHT z"));
    QCOMPARE(find->Model().MatchCount(), 1);
    QVERIFY(find->ShowChosenShip());
    QCOMPARE(ShownShip(editor), QStringLiteral("Klingon K-D6"));

    // A deleted ship leaves the list; undone, it is back.
    find->SearchField()->setText(QStringLiteral("k-d6"));
    QCOMPARE(find->Model().MatchCount(), 2);
    editor.Prompts().QueueYesNo(true);
    editor.Trigger(CMainFrame::kDeleteShip);
    QCOMPARE(find->Model().MatchCount(), 1);
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(find->Model().MatchCount(), 2);
}

void FindAndProblemsTest::problemsLandOnTheirFields()
{
    EditorHarness editor;
    int arcSlot = 0;
    QVERIFY(editor.Start({SampleWithProblems(editor, arcSlot)}));
    CMainFrame& frame = editor.Frame();
    QVERIFY(!frame.ProblemsDock()->isVisible());
    editor.Trigger(CMainFrame::kViewProblems);
    QApplication::processEvents();
    QVERIFY(frame.ProblemsDock()->isVisible());
    QVERIFY(editor.Action(CMainFrame::kViewProblems)->isChecked());
    // The form keeps its size: the window grows by the panel.
    QVERIFY(frame.height() > CMainFrame::kHeight);
    QCOMPARE(frame.width(), int(CMainFrame::kWidth));
    QVERIFY(frame.centralWidget()->height() >= editor.View().height());

    ProblemsPanel* panel = frame.Problems();
    QTreeView* tree = panel->Tree();
    QCOMPARE(panel->Model().Total(), 4);
    QCOMPARE(panel->Summary()->text(), QStringLiteral("4 problems"));
    for (const ProblemKind kind : {ProblemKind::OutOfLimits, ProblemKind::UnknownArc, ProblemKind::ShieldTotal,
                                   ProblemKind::PointValue})
        QCOMPARE(panel->Model().Count(kind), 1);
    QVERIFY(tree->isRowHidden(static_cast<int>(ProblemKind::DuplicateShip), QModelIndex()));
    const QModelIndex cargo = FirstFinding(*panel, ProblemKind::OutOfLimits);
    QCOMPARE(cargo.siblingAtColumn(ProblemsModel::kShipColumn).data().toString(), QStringLiteral("Klingon K-D7"));
    QCOMPARE(cargo.siblingAtColumn(ProblemsModel::kFieldColumn).data().toString(), QStringLiteral("Cargo"));
    QCOMPARE(cargo.siblingAtColumn(ProblemsModel::kLineColumn).data().toInt(),
             RowLine(editor.Document().Table(), editor.Document().Table().FindRecord("Klingon", "K-D7")));
    // No ship or field name is cut short: their columns hold the widest line's name.
    const QFontMetrics metrics(tree->font());
    QVERIFY(tree->columnWidth(ProblemsModel::kShipColumn)
            > 2 * tree->indentation() + metrics.horizontalAdvance(QStringLiteral("Federation F-CA")));
    QVERIFY(tree->columnWidth(ProblemsModel::kFieldColumn) > metrics.horizontalAdvance(QStringLiteral("Shield Total")));

    struct Landing {
        ProblemKind kind;
        const char* ship;
        QWidget* page;
        QWidget* field;
    };
    CKeelmarkView& view = editor.View();
    const Landing landings[] = {
        {ProblemKind::OutOfLimits, "Klingon K-D7", view.HullPage(),
         findControl<QWidget>(view.HullPage(), KeelmarkBombShut::kCargo)},
        {ProblemKind::UnknownArc, "Federation F-CA", view.WeaponsPage(),
         findControl<QWidget>(view.WeaponsPage(), KeelmarkHeavyWeapon::ArcCellId(arcSlot))},
        // A total takes no focus: the first field it is computed from does.
        {ProblemKind::ShieldTotal, "Klingon K-D6", view.SystemsPage(),
         findControl<QWidget>(view.SystemsPage(), KeelmarkSystems::kShield1)},
        {ProblemKind::PointValue, "Gorn G-CA", view.GeneralPage(), view.ControlOfColumn(col::kBpv)},
    };
    for (const Landing& landing : landings) {
        QVERIFY(landing.field);
        DoubleClick(*panel, landing.kind);
        QCOMPARE(ShownShip(editor), QString::fromLatin1(landing.ship));
        QCOMPARE(view.ShipSheet()->currentWidget(), landing.page);
        QCOMPARE(QApplication::focusWidget(), landing.field);
    }

    // The fields were only looked at and left: their ships are as they were, the cargo
    // outside its limits too (only what is typed is corrected).
    QCOMPARE(panel->Model().Count(ProblemKind::OutOfLimits), 1);
    QCOMPARE(panel->Model().Total(), 4);
    QCOMPARE(editor.Document().Editor().Stack().count(), 0);

    // From the keyboard: the tree takes the focus, Enter on a line shows it.
    ClickRace(editor, kRomulanButton);
    tree->setFocus();
    tree->setCurrentIndex(FirstFinding(*panel, ProblemKind::UnknownArc));
    PressKey(Qt::Key_Return);
    QCOMPARE(ShownShip(editor), QStringLiteral("Federation F-CA"));
    QCOMPARE(QApplication::focusWidget(), landings[1].field);

    editor.Trigger(CMainFrame::kViewProblems);
    QApplication::processEvents();
    QVERIFY(!frame.ProblemsDock()->isVisible());
    QCOMPARE(frame.height(), int(CMainFrame::kHeight));
}

void FindAndProblemsTest::problemsFollowEditsAndHideByKind()
{
    EditorHarness editor;
    int arcSlot = 0;
    QVERIFY(editor.Start({SampleWithProblems(editor, arcSlot)}));
    editor.Trigger(CMainFrame::kViewProblems);
    QApplication::processEvents();
    ProblemsPanel* panel = editor.Frame().Problems();
    QTreeView* tree = panel->Tree();
    const int limits = static_cast<int>(ProblemKind::OutOfLimits);

    // The cargo fixed where the panel led: the finding goes with the keystroke.
    DoubleClick(*panel, ProblemKind::OutOfLimits);
    auto* cargo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cargo);
    cargo->selectAll();
    QTest::keyClicks(cargo, QStringLiteral("20"));
    QCOMPARE(panel->Model().Count(ProblemKind::OutOfLimits), 0);
    QVERIFY(tree->isRowHidden(limits, QModelIndex()));
    QCOMPARE(panel->Summary()->text(), QStringLiteral("3 problems"));
    // Undone, it is back.
    LeaveField(editor);
    QApplication::processEvents();
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(panel->Model().Count(ProblemKind::OutOfLimits), 1);
    QVERIFY(!tree->isRowHidden(limits, QModelIndex()));

    // A kind hidden from the Kinds menu leaves the list and is counted as hidden.
    QAction* pointValues = panel->KindsButton()->menu()->actions().at(static_cast<int>(ProblemKind::PointValue));
    QCOMPARE(pointValues->text(), QStringLiteral("Point value differs (1)"));
    pointValues->trigger();
    QVERIFY(panel->IsKindHidden(ProblemKind::PointValue));
    QVERIFY(tree->isRowHidden(static_cast<int>(ProblemKind::PointValue), QModelIndex()));
    QCOMPARE(panel->Summary()->text(), QStringLiteral("4 problems, 1 of them hidden"));
    // Remembered for the next start.
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Problems/HiddenKinds")).toString(),
             QStringLiteral("Point value differs"));
    pointValues->trigger();
    QVERIFY(!tree->isRowHidden(static_cast<int>(ProblemKind::PointValue), QModelIndex()));

    // A duplicate made by moving a ship to a race that has its class is found, and goes
    // with the undo.
    ClickRace(editor, kKlingonButton);
    ChooseClass(editor, QStringLiteral("K-D5"));
    RenameClass(editor, QStringLiteral("F-CA"));
    QTest::mouseClick(ChangeButton(editor), Qt::LeftButton);
    ClickRace(editor, kFederationButton);
    QApplication::processEvents();
    QCOMPARE(panel->Model().Count(ProblemKind::DuplicateShip), 1);
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(panel->Model().Count(ProblemKind::DuplicateShip), 0);
    editor.Trigger(CMainFrame::kEditUndo);

    // Rows that come and go move the findings after them, lines included; the panel
    // and the command line's check agree all the way.
    QVERIFY(PanelMatchesCheck(*panel, editor.Document().Table()));
    ClickRace(editor, kFederationButton);
    ChooseClass(editor, QStringLiteral("F-CA"));
    editor.Prompts().QueueYesNo(true);
    editor.Trigger(CMainFrame::kDeleteShip);
    QCOMPARE(panel->Model().Count(ProblemKind::UnknownArc), 0);
    QVERIFY(PanelMatchesCheck(*panel, editor.Document().Table()));
    editor.Trigger(CMainFrame::kEditUndo);
    QCOMPARE(panel->Model().Count(ProblemKind::UnknownArc), 1);
    QVERIFY(PanelMatchesCheck(*panel, editor.Document().Table()));
    editor.Prompts().QueueYesNo(true);
    ChooseClass(editor, QStringLiteral("F-BCH"));
    editor.Trigger(CMainFrame::kDeleteShip);
    QVERIFY(PanelMatchesCheck(*panel, editor.Document().Table()));
    editor.Trigger(CMainFrame::kEditUndo);
    editor.Trigger(CMainFrame::kEditRedo);
    QVERIFY(PanelMatchesCheck(*panel, editor.Document().Table()));
}

void FindAndProblemsTest::problemOfASecondRowOpensThatRow()
{
    // K-F5 twice; only the second, named "F5 Second", has a shield total its shields do
    // not give.
    EditorHarness editor;
    ShipSpecTable table = ReadTable(editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("source.txt")));
    const int first = table.FindRecord("Klingon", "K-F5");
    std::vector<ShipRecord> records = table.Records();
    ShipRecord second = records[static_cast<std::size_t>(first)];
    second.SetColumn(col::kFullName, "F5 Second");
    second.SetColumn(col::kShieldTotal, "1");
    records.insert(records.begin() + first + 1, second);
    table.SetRecords(std::move(records));
    const QString path = QString::fromStdString((editor.Files() / "twice.txt").string());
    WriteFile(path, QByteArray::fromStdString(table.ToSpecText()));
    QVERIFY(editor.Start({path}));
    editor.Trigger(CMainFrame::kViewProblems);
    QApplication::processEvents();

    DoubleClick(*editor.Frame().Problems(), ProblemKind::ShieldTotal);
    QCOMPARE(editor.View().CurrentRecordIndex(), first + 1);
    QCOMPARE(FullNameField(editor)->text(), QStringLiteral("F5 Second"));
    QCOMPARE(editor.View().ShipSheet()->currentWidget(), editor.View().SystemsPage());
    QCOMPARE(ClassBox(editor)->currentIndex(), ClassBox(editor)->findText(QStringLiteral("K-F5")) + 1);
}

void FindAndProblemsTest::fiveDigitLineNumbersFitTheirColumn()
{
    // A shield total its shields do not give on the last of 12,000 rows.
    EditorHarness editor;
    ShipSpecTable table;
    table.ParseSpecText(keelmark::test::MakeLargeShipFile(12000));
    table.Records().back().SetColumn(col::kShieldTotal, "1");
    const QString path = QString::fromStdString((editor.Files() / "large.txt").string());
    WriteFile(path, QByteArray::fromStdString(table.ToSpecText()));
    QVERIFY(editor.Start({path}));
    editor.Trigger(CMainFrame::kViewProblems);
    QApplication::processEvents();

    ProblemsPanel* panel = editor.Frame().Problems();
    const QModelIndex kind = panel->Model().KindIndex(ProblemKind::ShieldTotal);
    panel->Tree()->expand(kind);
    QModelIndex line;
    for (int row = 0; row < panel->Model().rowCount(kind); ++row) {
        const QModelIndex at = panel->Model().index(row, ProblemsModel::kLineColumn, kind);
        if (at.data().toInt() >= 10000)
            line = at;
    }
    QVERIFY(line.isValid());
    const QString text = line.data().toString();
    QCOMPARE(text.size(), 5);
    QTreeView* tree = panel->Tree();
    const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    QVERIFY2(tree->columnWidth(ProblemsModel::kLineColumn) >= QFontMetrics(tree->font()).horizontalAdvance(text) + margins,
             qPrintable(QString::number(tree->columnWidth(ProblemsModel::kLineColumn))));
}

QTEST_MAIN(FindAndProblemsTest)
#include "FindAndProblemsTest.moc"
