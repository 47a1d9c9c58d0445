// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The editor's memory on a large ship file, through its real widgets (offscreen
// platform): the file is opened, the Problems panel shown and a search typed into Find
// Ship, twenty ships are edited (Shield 1 typed into the shown
// ship, the others through the document's writer as a page commits), ten steps are
// undone and the file is saved. After each stage it prints the peak resident size so far,
// the resident size now and the heap in use, in KiB.
//
// usage: keelmark_editor_memory_bench FILE
//
// The file is made beforehand (keelmark_make_large_spec) so that making it does not count.
// It is overwritten by the save.

#include "EditorHarness.h"

#include "document/CKeelmarkDoc.h"
#include "app/CMainFrame.h"
#include "browser/CFindShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

long PeakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long ResidentKib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long HeapInUseKib()
{
#if defined(__GLIBC__)
    return static_cast<long>(mallinfo2().uordblks / 1024);
#else
    return 0;
#endif
}

void PrintStage(const char* stage)
{
    QApplication::processEvents();
    std::printf("%s\tpeak %ld\tresident %ld\theap %ld\n", stage, PeakResidentKib(), ResidentKib(),
                HeapInUseKib());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: keelmark_editor_memory_bench FILE\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString path = QString::fromLocal8Bit(argv[1]);
    QApplication application(argc, argv);
    EditorHarness editor;
    if (!editor.Start()) {
        std::fprintf(stderr, "the editor did not start\n");
        return 1;
    }
    PrintStage("started");
    editor.OpenFile(path);
    CKeelmarkDoc& document = editor.Document();
    if (document.Table().RecordCount() == 0) {
        std::fprintf(stderr, "the editor did not open the file\n");
        return 1;
    }
    std::printf("rows\t%d\n", document.Table().RecordCount());
    PrintStage("opened");

    // The panels a user keeps open: the Problems panel and Find Ship with a search.
    editor.Trigger(CMainFrame::kViewProblems);
    PrintStage("problems shown");
    editor.Frame().OnFind();
    QTest::keyClicks(editor.Frame().FindDialog()->SearchField(), QStringLiteral("cr-1"));
    PrintStage("find typed");

    CKeelmarkView& view = editor.View();
    QApplication::setActiveWindow(&editor.Frame());
    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    auto* shield = findControl<QLineEdit>(view.SystemsPage(), KeelmarkSystems::kShield1);
    shield->setFocus();
    shield->selectAll();
    QTest::keyClicks(shield, QStringLiteral("27"));
    view.CommitCurrentShip();
    const int rows = document.Table().RecordCount();
    for (int edit = 1; edit < 20; ++edit) {
        const int row = edit * (rows / 20);
        document.BeginEdit();
        ShipRecord& record = document.Table().Records()[static_cast<std::size_t>(row)];
        document.SetColumnIfChanged(record, col::kShield1, std::to_string(20 + edit));
        document.SetColumnIfChanged(record, col::kCargo, std::to_string(edit));
        document.EndEdit();
        QApplication::processEvents();
    }
    std::printf("steps\t%d\n", document.Editor().Stack().count());
    PrintStage("edited");

    for (int undo = 0; undo < 10; ++undo)
        editor.Trigger(CMainFrame::kEditUndo);
    PrintStage("undone");

    editor.Trigger(CMainFrame::kFileSave);
    if (document.IsModified()) {
        std::fprintf(stderr, "the file was not saved\n");
        return 1;
    }
    PrintStage("saved");
    return 0;
}
