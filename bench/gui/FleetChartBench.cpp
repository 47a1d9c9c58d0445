// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times the Fleet Chart through its real widgets on a 6,000-row ship file: the Chart tab
// brought to the front after the ships changed (the chart built anew from every ship and
// drawn), and one edit of a ship's shield with the chart following it (its point moved,
// the outliers found anew, the chart drawn), and the undo of that edit. Drawing is forced
// by rendering the chart's view into an image (offscreen platform). Prints medians and
// 90th percentiles in milliseconds, wall clock and CPU time of the thread.
// Targets: chart built and drawn at most 200 ms, refreshed after an edit at most 30 ms
// (medians).

#include "Stopwatch.h"
#include "EditorHarness.h"

#include "app/CMainFrame.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "fleet/FleetChart.h"
#include "fleet/FleetChartView.h"
#include "fleet/FleetGridView.h"
#include "fleet/FleetTableDock.h"
#include "fleet/FleetTableModel.h"
#include "fleet/FleetTableWindow.h"
#include "rules/CellEdit.h"
#include "spec/Columns.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScatterSeries>
#include <QTabWidget>

#include <cstdio>
#include <string>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

constexpr int kRows = 6000;

/// Lets pending events run, then draws the chart into an image as the screen would.
void Draw(FleetChart* chart)
{
    QApplication::processEvents();
    QWidget* viewport = chart->View()->viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart->View()->render(&painter, QRectF(image.rect()), viewport->rect());
}

int PointCount(FleetChart* chart)
{
    int count = 0;
    for (QAbstractSeries* series : chart->Chart()->series())
        count += static_cast<QScatterSeries*>(series)->count();
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    EditorHarness editor;
    const auto path = editor.Files() / "large.txt";
    keelmark::test::WriteBytes(path, keelmark::test::MakeLargeShipFile(kRows));
    EditorHarness::SetSetting(QStringLiteral("FleetTable/Floating"), 1);
    if (!editor.Start({QString::fromStdString(path.string())})) {
        std::fprintf(stderr, "the editor did not start\n");
        return 1;
    }
    editor.Trigger(CMainFrame::kViewFleetTable);
    FleetTableDock* dock = editor.Frame().FleetDock();
    QApplication::processEvents();
    dock->resize(1280, 760);
    FleetTableWindow* window = dock->Window();
    FleetChart* chart = window->Chart();
    QApplication::processEvents();
    Stopwatch timer;

    // The chart tab brought to the front after the filter changed from no ship to every
    // ship: every point made anew, drawn.
    StepSamples build;
    for (int i = 0; i < 10; ++i) {
        window->FilterLine()->setText(QStringLiteral("race=Nobody"));
        window->Tabs()->setCurrentWidget(chart);
        Draw(chart);
        window->Tabs()->setCurrentWidget(window->Grid());
        window->FilterLine()->clear();
        QApplication::processEvents();
        timer.Start();
        window->Tabs()->setCurrentWidget(chart);
        Draw(chart);
        timer.Stop(build.wall, build.cpu);
        if (PointCount(chart) < kRows)
            qFatal("the chart shows %d ships", PointCount(chart));
        window->Tabs()->setCurrentWidget(window->Grid());
        QApplication::processEvents();
    }
    window->Tabs()->setCurrentWidget(chart);
    Draw(chart);
    // One ship's shield edited as the grid edits it: its point value and its point move.
    // The same edits with the grid in front give the editor's own share.
    TableEditor& tableEditor = editor.Document().Editor();
    StepSamples gridEdit;
    StepSamples gridUndo;
    window->Tabs()->setCurrentWidget(window->Grid());
    for (int i = 0; i < 30; ++i) {
        const int row = (i * 197) % kRows;
        const std::string shield = std::to_string(20 + i % 10);
        timer.Start();
        {
            const EditGroup step(tableEditor);
            SetCellText(tableEditor.EditRow(row), col::kShield1, shield, false);
        }
        QApplication::processEvents();
        timer.Stop(gridEdit.wall, gridEdit.cpu);
        timer.Start();
        editor.Trigger(CMainFrame::kEditUndo);
        QApplication::processEvents();
        timer.Stop(gridUndo.wall, gridUndo.cpu);
    }
    window->Tabs()->setCurrentWidget(chart);
    Draw(chart);

    StepSamples edit;
    StepSamples undo;
    for (int i = 0; i < 30; ++i) {
        const int row = (i * 197) % kRows;
        const std::string shield = std::to_string(20 + i % 10);
        timer.Start();
        {
            const EditGroup step(tableEditor);
            SetCellText(tableEditor.EditRow(row), col::kShield1, shield, false);
        }
        Draw(chart);
        timer.Stop(edit.wall, edit.cpu);
        timer.Start();
        editor.Trigger(CMainFrame::kEditUndo);
        Draw(chart);
        timer.Stop(undo.wall, undo.cpu);
    }

    PrintSamples("chart tab shown: built and drawn (6,000 ships)", build);
    PrintSamples("one edit followed and drawn", edit);
    PrintSamples("its undo followed and drawn", undo);
    PrintSamples("the same edit, grid in front", gridEdit);
    PrintSamples("its undo, grid in front", gridUndo);
    return 0;
}
