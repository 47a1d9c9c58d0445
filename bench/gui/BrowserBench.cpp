// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times the ship browser through its real widgets on a 6,000-row ship file: one keystroke
// in a field that enters the point value (range check, commit of every page, point value,
// reload), and a race switch that refills a class list of 500 ships. Each is timed twice:
// the handling until the widget's event returns, and that plus the repaint it causes
// (offscreen platform). Prints medians and 90th percentiles in milliseconds, wall clock
// and CPU time of the thread.
// Targets: keystroke at most 2 ms, race switch at most 20 ms (medians).

#include "EditorHarness.h"
#include "Stopwatch.h"

#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

constexpr int kRows = 6000;
constexpr int kRaceRows = 500;
constexpr int kKlingonButton = 1033;
constexpr int kFederationButton = 1031;

/// The large file with exactly 500 Klingon ships: the first 500 rows, and no other.
std::string MakeBenchFile()
{
    const std::string text = keelmark::test::MakeLargeShipFile(kRows);
    ShipSpecTable table;
    table.ParseSpecText(text);
    for (int i = 0; i < table.RecordCount(); ++i) {
        ShipRecord& record = table.Records()[static_cast<std::size_t>(i)];
        if (i < kRaceRows)
            record.SetColumn(col::kRace, "Klingon");
        else if (record.Column(col::kRace) == "Klingon")
            record.SetColumn(col::kRace, "Romulan");
    }
    return table.ToSpecText();
}

/// The samples of one step: handled, and handled then repainted.
struct Samples {
    std::vector<double> wall, cpu, paintedWall, paintedCpu;
};

struct Figures {
    double median;
    double p90;
};

Figures Summarize(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[samples.size() * 9 / 10]};
}

void Print(const char* name, const Samples& samples)
{
    const auto line = [&](const char* what, const std::vector<double>& wall, const std::vector<double>& cpu) {
        const Figures w = Summarize(wall);
        const Figures c = Summarize(cpu);
        std::printf("%s, %s\twall median %.3f p90 %.3f\tcpu median %.3f p90 %.3f\n", name, what,
                    w.median, w.p90, c.median, c.p90);
    };
    line("handled", samples.wall, samples.cpu);
    line("handled and repainted", samples.paintedWall, samples.paintedCpu);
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
    CKeelmarkView& view = editor.View();
    auto* klingon = findControl<CMyBitmapButton>(&view, kKlingonButton);
    auto* federation = findControl<CMyBitmapButton>(&view, kFederationButton);
    auto* classBox = findControl<QComboBox>(&view, CKeelmarkView::kClassBox);

    Samples race;
    Stopwatch timer;
    for (int run = 0; run < 41; ++run) {
        QTest::mouseClick(federation, Qt::LeftButton);
        QApplication::processEvents();
        timer.Start();
        QTest::mouseClick(klingon, Qt::LeftButton);
        timer.Stop(race.wall, race.cpu);
        QApplication::processEvents();
        timer.Stop(race.paintedWall, race.paintedCpu);
    }
    if (classBox->count() != kRaceRows) {
        std::fprintf(stderr, "the class list holds %d ships, not %d\n", classBox->count(), kRaceRows);
        return 1;
    }

    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    auto* shield = findControl<QLineEdit>(view.SystemsPage(), KeelmarkSystems::kShield1);
    shield->setFocus();
    shield->end(false);
    // The keystroke must take the whole path: the record follows it at once.
    const ShipSpecTable& table = editor.Document().Table();
    const int shown = view.CurrentRecordIndex();
    const std::string before(table.Records()[static_cast<std::size_t>(shown)].Column(col::kShield1));
    const std::string bpvBefore(table.Records()[static_cast<std::size_t>(shown)].Column(col::kBpv));
    QTest::keyClick(shield, Qt::Key_1);
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(shown)];
    if (record.Column(col::kShield1) != before + "1" || record.Column(col::kBpv) == bpvBefore) {
        std::fprintf(stderr, "a keystroke did not reach the record and its point value\n");
        return 1;
    }
    QTest::keyClick(shield, Qt::Key_Backspace);

    QApplication::processEvents();
    Samples key;
    for (int run = 0; run < 400; ++run) {
        // Every keystroke changes the shields, so the point value changes and the pages
        // are reloaded: the whole path each time.
        timer.Start();
        QTest::keyClick(shield, run % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
        timer.Stop(key.wall, key.cpu);
        QApplication::processEvents();
        timer.Stop(key.paintedWall, key.paintedCpu);
    }

    std::printf("rows\t%d\nclass list\t%d\n", kRows, kRaceRows);
    Print("keystroke in Shield 1 (target 2 ms)", key);
    Print("race switch to 500 ships (target 20 ms)", race);
    return 0;
}
