// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times one weapon choice through the widgets on a 6,000-row ship file: the click on a
// picture button of the weapon edit dialog, the posted message, the slot stored on the
// Weapons page, the dialog and the pages reloaded and the point value recomputed. Prints
// the median and the 90th percentile of each kind of choice, wall clock and CPU time of
// the thread; the target is a wall-clock median of at most 5 ms.
//
//   keelmark_weapon_choice_bench [CHOICES]     (default 300 of each kind)

#include "Stopwatch.h"
#include "EditorHarness.h"
#include "WeaponDriver.h"

#include "browser/CKeelmarkView.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "weapons/CWeaponEditDialog.h"
#include "weapons/CWeaponNumber.h"
#include "widgets/CMyBitmapButton.h"

#include "TestFiles.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

constexpr int kKlingonButton = 1033;
constexpr int kSlot = 5;

struct Figures {
    double median;
    double p90;
};

Figures Summarize(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[samples.size() * 9 / 10]};
}

/// Wall clock and CPU time of the thread of one kind of choice.
struct Choice {
    Figures wall;
    Figures cpu;
};

Choice Measure(int choices, const std::function<QAbstractButton*(int)>& button)
{
    std::vector<double> wall, cpu;
    wall.reserve(static_cast<std::size_t>(choices));
    cpu.reserve(static_cast<std::size_t>(choices));
    Stopwatch timer;
    for (int i = 0; i < choices; ++i) {
        QAbstractButton* target = button(i);
        timer.Start();
        QTest::mouseClick(target, Qt::LeftButton);
        WeaponDriver::Settle();
        timer.Stop(wall, cpu);
    }
    return {Summarize(wall), Summarize(cpu)};
}

void Print(const char* name, const Choice& choice)
{
    std::printf("  %-7s wall median %.3f  p90 %.3f   cpu median %.3f  p90 %.3f\n", name, choice.wall.median,
                choice.wall.p90, choice.cpu.median, choice.cpu.p90);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int choices = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;

    EditorHarness editor;
    const auto file = editor.Files() / "large.txt";
    keelmark::test::WriteBytes(file, keelmark::test::MakeLargeShipFile(6000));
    if (!editor.Start({QString::fromStdString(file.string())}))
        return 1;
    WeaponDriver weapons(editor);
    weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7-31"));
    weapons.ClickCell(kSlot, Column::Type);
    weapons.ChooseType(QStringLiteral("Ph1"));
    weapons.ChooseArc(QStringLiteral("FA"));
    weapons.ChooseNumber(1);

    // Each click changes the complete slot, so every choice stores, reloads and prices.
    weapons.ShowDialogPage(WeaponPage::Type);
    const Choice types = Measure(choices, [&](int i) {
        return weapons.TypeButton(i % 2 ? QStringLiteral("Ph1") : QStringLiteral("Ph2"));
    });
    weapons.ShowDialogPage(WeaponPage::Arc);
    const Choice arcs = Measure(choices, [&](int i) {
        return weapons.ArcButton(i % 2 ? QStringLiteral("FA") : QStringLiteral("FX"));
    });
    weapons.ShowDialogPage(WeaponPage::Number);
    const Choice numbers = Measure(choices, [&](int i) {
        return weapons.Dialog()->NumberPage()->NumberButton(i % 4 + 1);
    });

    std::printf("weapon choice on a 6,000-row file, %d clicks each (ms)\n", choices);
    Print("type", types);
    Print("arc", arcs);
    Print("number", numbers);
    const double worst = std::max({types.wall.median, arcs.wall.median, numbers.wall.median});
    std::printf("worst wall-clock median %.3f ms (target 5 ms): %s\n", worst, worst <= 5.0 ? "met" : "MISSED");
    return 0;
}
