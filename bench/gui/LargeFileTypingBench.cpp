// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times typing on a 60,000-row ship file through the editor's real widgets (offscreen
// platform):
//
// - Compare: one keystroke in Shield 1 with the compare dock open on a copy of the file
//   that differs in every 50th ship, and the comparison the dock makes after it (the
//   dock's delay is waited out; the thread's CPU time over key and wait is what the
//   keystroke costs). Target: 16 ms.
// - Find: one keystroke in Find Ship's search field until its list is current.
//   Target: 16 ms.
//
// The number of rows may be given as the first argument. Prints medians and 90th
// percentiles in milliseconds, wall clock and CPU time of the thread.

#include "Stopwatch.h"
#include "EditorHarness.h"

#include "app/CMainFrame.h"
#include "browser/CFindShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "compare/CCompareDock.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

/// The other file: every 50th ship with another Shield 1.
std::string MakeOtherFile(const std::string& text)
{
    ShipSpecTable table;
    table.ParseSpecText(text);
    for (int i = 0; i < table.RecordCount(); i += 50)
        table.Records()[static_cast<std::size_t>(i)].SetColumn(col::kShield1, "31");
    return table.ToSpecText();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rows = argc > 1 ? std::atoi(argv[1]) : 60000;
    QApplication application(argc, argv);
    EditorHarness editor;
    const std::string text = keelmark::test::MakeLargeShipFile(rows);
    const auto path = editor.Files() / "large.txt";
    const auto other = editor.Files() / "other.txt";
    keelmark::test::WriteBytes(path, text);
    keelmark::test::WriteBytes(other, MakeOtherFile(text));
    if (!editor.Start({QString::fromStdString(path.string())})) {
        std::fprintf(stderr, "the editor did not open the file\n");
        return 1;
    }
    CMainFrame& frame = editor.Frame();
    CKeelmarkView& view = editor.View();
    Stopwatch timer;
    std::printf("rows\t%d\n", rows);

    // Compare: the dock open, a keystroke in Shield 1 and the comparison after it.
    CCompareDock& dock = *frame.CompareDock();
    if (!dock.CompareWith(QString::fromStdString(other.string()))) {
        std::fprintf(stderr, "the dock did not compare\n");
        return 1;
    }
    std::printf("ships that differ\t%d\n", dock.Differences().changed);
    QApplication::setActiveWindow(&frame);
    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    auto* shield = findControl<QLineEdit>(view.SystemsPage(), KeelmarkSystems::kShield1);
    // Twenty keystrokes, each with the dock's delay waited out: the wall clock includes
    // that delay; the CPU time is the cost.
    const auto typeKeys = [&] {
        StepSamples keys;
        shield->setFocus();
        for (int key = 0; key < 20; ++key) {
            shield->selectAll();
            QApplication::processEvents();
            timer.Start();
            QTest::keyClick(shield, static_cast<char>('1' + key % 9));
            QApplication::processEvents();
            QTest::qWait(CCompareDock::kRefreshDelayMs + 50);
            timer.Stop(keys.wall, keys.cpu);
        }
        return keys;
    };
    PrintSamples("Shield 1 keystroke with the compare dock open, comparison included (target 16 ms cpu)", typeKeys());
    dock.hide();
    // The same keystroke with the dock hidden: what the comparison adds.
    PrintSamples("Shield 1 keystroke with the compare dock hidden", typeKeys());

    // Find: typing class names one keystroke at a time.
    frame.OnFind();
    CFindShipDlg* find = frame.FindDialog();
    QLineEdit* search = find->SearchField();
    StepSamples findKeys;
    const QStringList queries{QStringLiteral("k-d7-3"), QStringLiteral("cr-1"), QStringLiteral("f-ca-12"),
                              QStringLiteral("x"), QStringLiteral("zz")};
    for (int round = 0; round < 3; ++round) {
        for (const QString& query : queries) {
            search->clear();
            QApplication::processEvents();
            for (const QChar letter : query) {
                timer.Start();
                QTest::keyClick(search, letter.toLatin1());
                QApplication::processEvents();
                timer.Stop(findKeys.wall, findKeys.cpu);
            }
        }
    }
    PrintSamples("Find keystroke, list current (target 16 ms)", findKeys);
    return 0;
}
