// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

/// Wall-clock and CPU time of one measured step. The CPU time of the thread leaves out
/// the time the step waited for a core, which on a shared build machine is most of the
/// spread.
class Stopwatch {
public:
    void Start()
    {
        m_wall = std::chrono::steady_clock::now();
        m_cpu = ThreadCpu();
    }
    void Stop(std::vector<double>& wall, std::vector<double>& cpu) const
    {
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_wall).count());
        cpu.push_back(ThreadCpu() - m_cpu);
    }

private:
    static double ThreadCpu()
    {
#if defined(CLOCK_THREAD_CPUTIME_ID)
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
#else
        return 0.0;
#endif
    }
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu = 0.0;
};

/// The wall-clock and CPU times of one kind of step, in milliseconds.
struct StepSamples {
    std::vector<double> wall, cpu;
};

/// Prints one line: the step's name, then median and 90th percentile of both clocks.
inline void PrintSamples(const char* name, const StepSamples& samples)
{
    const auto figures = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? std::pair{0.0, 0.0}
                              : std::pair{values[values.size() / 2], values[values.size() * 9 / 10]};
    };
    const auto [wallMedian, wallP90] = figures(samples.wall);
    const auto [cpuMedian, cpuP90] = figures(samples.cpu);
    std::printf("%s\twall median %.3f p90 %.3f\tcpu median %.3f p90 %.3f\t(%zu samples)\n", name, wallMedian,
                wallP90, cpuMedian, cpuP90, samples.wall.size());
}
