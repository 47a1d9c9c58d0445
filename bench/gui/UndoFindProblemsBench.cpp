// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times Find Ship, the Problems panel and the undo stack on a 6,000-row ship file through
// the editor's real widgets (offscreen platform), and reports the undo stack's memory:
//
// - Find: each keystroke in the search field, until the list of ships found is current
//   (target: median at most 10 ms).
// - Problems: one commit of an edit and what follows it (the columns set and the point
//   value stored, the step pushed, the panel's findings of the changed row checked again
//   and updated, the class box marks, the Find list, the repaint) with the panel shown,
//   against the same with it hidden; one keystroke in Shield 1 with the panel shown, until
//   the widget's event returns and that plus the repaint it causes; a ship added or
//   removed; and the whole check the panel runs after a file is read (target: a commit and
//   the refresh after it at most 20 ms median).
// - Memory: the undo stack after 1,000 edits of 1,000 ships (a shield and its point value
//   each), as its own estimate and as the heap in use grew.
//
// The file carries problems as a real game file does (about 3,700 findings of which
// about 2,800 are stored point values). Prints medians and 90th percentiles in
// milliseconds, wall clock and CPU time of the thread.

#include "EditorHarness.h"
#include "Stopwatch.h"

#include "app/CMainFrame.h"
#include "browser/CFindShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "browser/ShipFindModel.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "problems/ProblemsModel.h"
#include "problems/ProblemsPanel.h"
#include "rules/PointValue.h"
#include "rules/TableCheck.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

constexpr int kRows = 6000;
constexpr int kEdits = 1000;

/// The large file with problems spread as in a real game file.
std::string MakeBenchFile()
{
    ShipSpecTable table;
    table.ParseSpecText(keelmark::test::MakeLargeShipFile(kRows));
    for (int i = 0; i < table.RecordCount(); ++i) {
        ShipRecord& record = table.Records()[static_cast<std::size_t>(i)];
        if (i % 32 < 15)  // 47 %: a point value the game computes by rules of its own
            record.SetColumn(col::kBpv, FormatInt(ComputePointValue(record) + 3));
        if (i % 8 == 1)
            record.SetColumn(col::kShieldTotal, "1");
        if (i % 19 == 2)
            record.SetColumn(col::kCargo, "150");
        if (i % 29 == 3)
            record.SetColumn(col::SlotArcColumn(1), "ZZ");
    }
    return table.ToSpecText();
}

/// Bytes of the heap in use (glibc), 0 elsewhere.
long long HeapInUse()
{
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

/// One commit of an edit of row `row` through the document's writer, as a page commits;
/// `timed` covers the commit itself (the column set, the point value stored, the step
/// closed) and what follows it (everything told, and the events it posted handled, the
/// panel's repaint among them).
void CommitShield(CKeelmarkDoc& document, int row, const std::string& value, Stopwatch* timed, StepSamples* samples)
{
    if (timed)
        timed->Start();
    document.BeginEdit();
    ShipRecord& record = document.Table().Records()[static_cast<std::size_t>(row)];
    document.SetColumnIfChanged(record, col::kShield1, value);
    StorePointValue(document.Editor().EditRow(row));
    document.EndEdit();
    QApplication::processEvents();
    if (timed)
        timed->Stop(samples->wall, samples->cpu);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    EditorHarness editor;
    const auto path = editor.Files() / "large.txt";
    keelmark::test::WriteBytes(path, MakeBenchFile());
    if (!editor.Start({QString::fromStdString(path.string())})) {
        std::fprintf(stderr, "the editor did not open the file\n");
        return 1;
    }
    CKeelmarkDoc& document = editor.Document();
    CKeelmarkView& view = editor.View();
    CMainFrame& frame = editor.Frame();
    Stopwatch timer;

    // Find: typing class names and parts of them, one keystroke at a time.
    frame.OnFind();
    CFindShipDlg* find = frame.FindDialog();
    QLineEdit* search = find->SearchField();
    StepSamples keystrokes;
    const QStringList queries{QStringLiteral("k-d7-3"), QStringLiteral("cr-1"), QStringLiteral("f-ca-12"),
                              QStringLiteral("x"), QStringLiteral("lr-4"), QStringLiteral("zz")};
    for (int round = 0; round < 8; ++round) {
        for (const QString& query : queries) {
            search->clear();
            QApplication::processEvents();
            for (const QChar letter : query) {
                timer.Start();
                QTest::keyClick(search, letter.toLatin1());
                QApplication::processEvents();
                timer.Stop(keystrokes.wall, keystrokes.cpu);
            }
        }
    }
    search->setText(QStringLiteral("k-d7-3"));
    std::printf("rows\t%d\nFind \"k-d7-3\"\t%d ships\n", kRows, find->Model().MatchCount());
    find->close();

    // Problems: the panel shown, its findings as the command line's check has them.
    editor.Trigger(CMainFrame::kViewProblems);
    QApplication::processEvents();
    ProblemsPanel* panel = frame.Problems();
    const std::vector<RowProblem> check = CheckTable(document.Table());
    if (panel->Model().Total() != static_cast<int>(check.size())) {
        std::fprintf(stderr, "the panel lists %d findings, the check %zu\n", panel->Model().Total(), check.size());
        return 1;
    }
    std::printf("findings\t%d (point values %d)\n", panel->Model().Total(),
                panel->Model().Count(ProblemKind::PointValue));

    StepSamples shown, hidden, keystroke, keystrokePainted, rebuild;
    for (int run = 0; run < 200; ++run) {
        const int row = (run * 37) % kRows;
        CommitShield(document, row, std::to_string(20 + run % 7), &timer, &shown);
    }
    if (panel->Model().Total() != static_cast<int>(CheckTable(document.Table()).size())) {
        std::fprintf(stderr, "the panel lost track of the findings\n");
        return 1;
    }
    StepSamples rowsMoved;
    TableEditor& tableEditor = document.Editor();
    for (int run = 0; run < 60; ++run) {
        // A ship added, then removed again, each followed as a step.
        tableEditor.BeginEdit(QStringLiteral("Add"));
        const int row = tableEditor.AddShipRecord("Klingon", "K-BENCH-" + std::to_string(run));
        timer.Start();
        tableEditor.EndEdit();
        timer.Stop(rowsMoved.wall, rowsMoved.cpu);
        tableEditor.BeginEdit(QStringLiteral("Delete"));
        tableEditor.RemoveRecord(row);
        timer.Start();
        tableEditor.EndEdit();
        timer.Stop(rowsMoved.wall, rowsMoved.cpu);
    }
    if (panel->Model().Total() != static_cast<int>(CheckTable(document.Table()).size())) {
        std::fprintf(stderr, "the panel lost track of the findings after rows came and went\n");
        return 1;
    }
    for (int run = 0; run < 30; ++run) {
        timer.Start();
        panel->Model().Rebuild();
        timer.Stop(rebuild.wall, rebuild.cpu);
    }
    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    auto* shield = findControl<QLineEdit>(view.SystemsPage(), KeelmarkSystems::kShield1);
    shield->setFocus();
    shield->end(false);
    QApplication::processEvents();
    for (int run = 0; run < 200; ++run) {
        timer.Start();
        QTest::keyClick(shield, run % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
        timer.Stop(keystroke.wall, keystroke.cpu);
        QApplication::processEvents();
        timer.Stop(keystrokePainted.wall, keystrokePainted.cpu);
    }
    frame.ProblemsDock()->hide();
    QApplication::processEvents();
    for (int run = 0; run < 200; ++run) {
        const int row = (run * 41) % kRows;
        CommitShield(document, row, std::to_string(30 + run % 7), &timer, &hidden);
    }

    PrintSamples("Find keystroke, list current (target 10 ms)", keystrokes);
    PrintSamples("a commit and what follows, Problems shown (target 20 ms)", shown);
    PrintSamples("a commit and what follows, Problems hidden", hidden);
    PrintSamples("keystroke in Shield 1, Problems shown, handled", keystroke);
    PrintSamples("keystroke in Shield 1, Problems shown, handled and repainted", keystrokePainted);
    PrintSamples("after a ship added or removed, Problems shown", rowsMoved);
    PrintSamples("whole check (a file read, a table kind changed)", rebuild);

    // Memory: 1,000 edits of 1,000 ships, each a step of its own.
    document.SetModifiedFlag(false);
    editor.Trigger(CMainFrame::kFileNew);
    editor.OpenFile(QString::fromStdString(path.string()));
    const long long before = HeapInUse();
    for (int edit = 0; edit < kEdits; ++edit)
        CommitShield(document, (edit * 5) % kRows, std::to_string(1000 + edit), nullptr, nullptr);
    const long long after = HeapInUse();
    const QUndoStack& stack = document.Editor().Stack();
    std::printf("undo stack after %d edits\t%d steps, %.1f KiB held (its estimate), heap in use grew %.1f KiB "
                "(rows changed since the file was read kept once more for the marks included)\n",
                kEdits, stack.count(), static_cast<double>(document.Editor().UndoMemoryBytes()) / 1024.0,
                static_cast<double>(after - before) / 1024.0);
    if (stack.count() != kEdits) {
        std::fprintf(stderr, "expected %d steps\n", kEdits);
        return 1;
    }
    return 0;
}
