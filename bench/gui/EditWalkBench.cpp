// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Times the editing walk: random runs of 200 user actions through the real widgets on the
// sample ship file, each action with its checks. Prints the median and the 90th
// percentile of each kind of action (wall clock and CPU time of the thread), the start-up
// of a run, and the steps per second over the runs: without the start-ups, and with them
// and the checks at the end of each run (what a long walk gets), and of the steps alone by
// the CPU time of the thread (what they cost without waiting for a core on a shared
// machine). The target is at least 200 steps per second.
//
//   keelmark_edit_walk_bench [RUNS]     (default 10 runs, seeds 1 to RUNS)

#include "Stopwatch.h"
#include "EditWalk.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <map>

using namespace keelmark::gui::test::walk;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    constexpr int kSteps = 200;

    std::map<QString, StepSamples> byKind;
    StepSamples startUps, finishes, all;
    Stopwatch watch;
    const auto began = std::chrono::steady_clock::now();
    double stepSeconds = 0;
    double stepCpuSeconds = 0;
    long long steps = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        const std::vector<WalkAction> actions = MakeWalk(static_cast<std::uint32_t>(seed), kSteps);
        EditWalk walk;
        watch.Start();
        if (!walk.Start())
            qFatal("the editor did not start");
        watch.Stop(startUps.wall, startUps.cpu);
        for (const WalkAction& action : actions) {
            const QString kind = action.ToLine().section(QLatin1Char(' '), 0, 0);
            watch.Start();
            const bool passed = walk.Step(action);
            watch.Stop(byKind[kind].wall, byKind[kind].cpu);
            all.wall.push_back(byKind[kind].wall.back());
            all.cpu.push_back(byKind[kind].cpu.back());
            stepSeconds += byKind[kind].wall.back() / 1000.0;
            stepCpuSeconds += byKind[kind].cpu.back() / 1000.0;
            ++steps;
            if (!passed)
                qFatal("seed %d: %s", seed, qPrintable(walk.FailureText()));
        }
        watch.Start();
        if (!walk.Finish())
            qFatal("seed %d: %s", seed, qPrintable(walk.FailureText()));
        watch.Stop(finishes.wall, finishes.cpu);
    }
    const double totalSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("times in ms\n");
    for (const auto& [kind, samples] : byKind)
        PrintSamples(qPrintable(kind), samples);
    PrintSamples("every step", all);
    PrintSamples("start-up", startUps);
    PrintSamples("end checks", finishes);
    std::printf("%d runs, %lld steps: %.1f steps/s of the steps alone, %.1f steps/s with start-ups and end checks "
                "(%.1f s); by CPU time of the thread %.1f steps/s of the steps alone\n",
                runs, steps, static_cast<double>(steps) / stepSeconds, static_cast<double>(steps) / totalSeconds,
                totalSeconds, static_cast<double>(steps) / stepCpuSeconds);
    return 0;
}
