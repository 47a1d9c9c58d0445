// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times the Fleet Table through its real widgets on a 6,000-row ship file: showing the
// window with every ship, one keystroke of the filter line, a sort by a number column, a
// batch change of 1,000 ships and its undo; and the memory a second window over the same
// table adds. Each step is timed until its repaint is done (offscreen platform). Prints
// medians and 90th percentiles in milliseconds, wall clock and CPU time of the thread.
// Targets: show at most 150 ms, keystroke at most 16 ms, sort at most 50 ms, batch change
// and its undo at most 200 ms each (medians), memory at most 20 MB.

#include "Stopwatch.h"
#include "EditorHarness.h"

#include "document/CKeelmarkDoc.h"
#include "app/CMainFrame.h"
#include "fleet/FleetBatchDialog.h"
#include "fleet/FleetGridView.h"
#include "fleet/FleetTableDock.h"
#include "fleet/FleetTableModel.h"
#include "fleet/FleetTableWindow.h"
#include "spec/Columns.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

constexpr int kRows = 6000;
constexpr int kBatchRows = 1000;

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

void Settle(QWidget* widget)
{
    QApplication::processEvents();
    widget->repaint();
}

void AnswerBatchDialog(const QString& value)
{
    QTimer::singleShot(0, [value] {
        auto* dialog = qobject_cast<FleetBatchDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no batch dialog");
        dialog->findChild<QLineEdit*>()->setText(value);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    EditorHarness editor;
    const auto path = editor.Files() / "large.txt";
    keelmark::test::WriteBytes(path, keelmark::test::MakeLargeShipFile(kRows));
    EditorHarness::SetSetting(QStringLiteral("FleetTable/Floating"), 0);
    if (!editor.Start({QString::fromStdString(path.string())})) {
        std::fprintf(stderr, "the editor did not start\n");
        return 1;
    }
    FleetTableDock* dock = editor.Frame().FleetDock();
    FleetTableWindow* window = dock->Window();
    Stopwatch timer;

    StepSamples show;
    for (int i = 0; i < 10; ++i) {
        timer.Start();
        editor.Trigger(CMainFrame::kViewFleetTable);
        Settle(window);
        timer.Stop(show.wall, show.cpu);
        if (window->Model()->rowCount() < kRows - 100)
            qFatal("the window shows %d ships", window->Model()->rowCount());
        editor.Trigger(CMainFrame::kViewFleetTable);
        QApplication::processEvents();
    }
    editor.Trigger(CMainFrame::kViewFleetTable);
    Settle(window);
    window->ShowColumns({col::kRace, col::kClass, col::kShield1, col::kShieldTotal, col::kBpv, col::kFullName});

    StepSamples keystroke;
    const QString filter = QStringLiteral("race=Klingon and bpv>150");
    for (int run = 0; run < 3; ++run) {
        window->FilterLine()->clear();
        for (const QChar c : filter) {
            timer.Start();
            QTest::keyClicks(window->FilterLine(), QString(c));
            Settle(window->Grid()->viewport());
            timer.Stop(keystroke.wall, keystroke.cpu);
        }
    }
    window->FilterLine()->clear();
    Settle(window);

    StepSamples sort;
    QHeaderView* header = window->Grid()->horizontalHeader();
    for (int i = 0; i < 10; ++i) {
        timer.Start();
        header->setSortIndicator(4, i % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
        Settle(window->Grid()->viewport());
        timer.Stop(sort.wall, sort.cpu);
    }

    StepSamples batch;
    StepSamples undo;
    FleetTableModel* model = window->Model();
    for (int i = 0; i < 5; ++i) {
        window->Grid()->setCurrentIndex(model->index(0, 2));
        window->Grid()->selectionModel()->select(
            QItemSelection(model->index(0, 0), model->index(kBatchRows - 1, model->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        AnswerBatchDialog(QStringLiteral("+1"));
        timer.Start();
        window->ChangeColumnCommand();
        Settle(window->Grid()->viewport());
        timer.Stop(batch.wall, batch.cpu);
        if (editor.Document().Editor().Stack().undoText() != QStringLiteral("Change Shield 1"))
            qFatal("the batch change made no step");
        timer.Start();
        editor.Trigger(CMainFrame::kEditUndo);
        Settle(window->Grid()->viewport());
        timer.Stop(undo.wall, undo.cpu);
    }

    // A second window over the same table, shown with every ship.
    const double before = ResidentMegabytes();
    StepSamples build;
    timer.Start();
    auto second = std::make_unique<FleetTableWindow>(editor.Document().Table(), editor.Document().Editor(),
                                                     FleetFormLink{});
    second->resize(900, 500);
    second->show();
    Settle(second.get());
    timer.Stop(build.wall, build.cpu);
    const double after = ResidentMegabytes();

    PrintSamples("show window (6,000 ships)", show);
    PrintSamples("new window built and shown", build);
    PrintSamples("filter keystroke", keystroke);
    PrintSamples("sort by point value", sort);
    PrintSamples("change 1,000 ships", batch);
    PrintSamples("undo the change", undo);
    std::printf("memory added by a window\t%.1f MB\n", after - before);
    return 0;
}
