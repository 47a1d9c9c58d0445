// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times looking at ships as a user does: a generated ship file is opened, every ship of
// every race is shown, and each of its five pages is brought to the front (each page
// shown commits the ship and reloads every page). Prints the time per ship shown and per
// page shown, wall clock and CPU time of the thread, and checks that the walk changed
// nothing.
//
//   keelmark_page_walk_bench [ROWS]      (default 6000; runs on the offscreen platform)

#include "EditorHarness.h"
#include "ShipWalk.h"
#include "Stopwatch.h"
#include "TestFiles.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace keelmark::gui;
using namespace keelmark::gui::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 6000;

    EditorHarness editor;
    const auto path = editor.Files() / "large.txt";
    const std::string bytes = keelmark::test::MakeLargeShipFile(rows);
    keelmark::test::WriteBytes(path, bytes);

    // One sample each: the open, the ships shown, the pages shown.
    std::vector<double> wall, cpu;
    Stopwatch timer;
    timer.Start();
    if (!editor.Start({QString::fromStdString(path.string())}))
        return 1;
    timer.Stop(wall, cpu);

    CPageSheet* sheet = editor.View().ShipSheet();
    int ships = 0;
    timer.Start();
    ForEachShip(editor, [&](int) { ++ships; });
    timer.Stop(wall, cpu);

    int pages = 0;
    timer.Start();
    ForEachShip(editor, [&](int) {
        for (int tab = sheet->count() - 1; tab >= 0; --tab) {
            ShowPage(editor, sheet->widget(tab));
            ++pages;
        }
    });
    timer.Stop(wall, cpu);
    if (ships == 0 || pages == 0)
        return 1;

    const bool modified = editor.Document().IsModified();
    editor.Trigger(CMainFrame::kFileSave);
    QFile saved(QString::fromStdString(path.string()));
    saved.open(QIODevice::ReadOnly);
    const bool identical = saved.readAll() == QByteArray::fromStdString(bytes);

    std::printf("rows %d, ships shown %d, open wall %.1f ms cpu %.1f ms\n", rows, ships, wall[0], cpu[0]);
    std::printf("ship shown (class chosen, pages committed and loaded): wall %.3f ms cpu %.3f ms per ship\n",
                wall[1] / ships, cpu[1] / ships);
    std::printf("page shown (ship committed, all pages reloaded): wall %.3f ms cpu %.3f ms per page, "
                "wall %.3f ms cpu %.3f ms per ship of %d pages\n",
                wall[2] / pages, cpu[2] / pages, wall[2] / ships, cpu[2] / ships, sheet->count());
    std::printf("document modified: %s; saved file identical: %s\n", modified ? "yes" : "no",
                identical ? "yes" : "no");
    return modified || !identical ? 1 : 0;
}
