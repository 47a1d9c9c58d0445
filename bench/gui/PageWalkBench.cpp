// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times looking at ships as a user does: a generated ship file is opened, every ship of
// every race is shown, and each of its five pages is brought to the front (each page
// shown commits the ship and reloads every page). Prints the time per ship shown and per
// page shown, and checks that the walk changed nothing.
//
//   keelmark_page_walk_bench [ROWS]      (default 6000; runs on the offscreen platform)

#include "EditorHarness.h"
#include "ShipWalk.h"
#include "TestFiles.h"

#include "app/CKeelmarkDoc.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "pages/CPageSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>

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

    QElapsedTimer timer;
    timer.start();
    if (!editor.Start({QString::fromStdString(path.string())}))
        return 1;
    const qint64 openMs = timer.elapsed();

    CPageSheet* sheet = editor.View().ShipSheet();
    int ships = 0;
    timer.restart();
    ForEachShip(editor, [&](int) { ++ships; });
    const qint64 selectNs = timer.nsecsElapsed();

    int pages = 0;
    timer.restart();
    ForEachShip(editor, [&](int) {
        for (int tab = sheet->count() - 1; tab >= 0; --tab) {
            ShowPage(editor, sheet->widget(tab));
            ++pages;
        }
    });
    const qint64 walkNs = timer.nsecsElapsed();

    const bool modified = editor.Document().IsModified();
    editor.Trigger(CMainFrame::kFileSave);
    QFile saved(QString::fromStdString(path.string()));
    saved.open(QIODevice::ReadOnly);
    const bool identical = saved.readAll() == QByteArray::fromStdString(bytes);

    std::printf("rows %d, ships shown %d, open %lld ms\n", rows, ships, static_cast<long long>(openMs));
    std::printf("ship shown (class chosen, pages committed and loaded): %.3f ms per ship\n",
                selectNs / 1e6 / ships);
    std::printf("page shown (ship committed, all pages reloaded): %.3f ms per page, %.3f ms per ship of %d pages\n",
                walkNs / 1e6 / pages, walkNs / 1e6 / ships, sheet->count());
    std::printf("document modified: %s; saved file identical: %s\n", modified ? "yes" : "no",
                identical ? "yes" : "no");
    return modified || !identical ? 1 : 0;
}
