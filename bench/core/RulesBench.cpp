// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CliApp.h"
#include "rules/PointValue.h"
#include "rules/ShipStatistics.h"
#include "rules/TableCheck.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

constexpr int kLargeRows = 6000;

ShipSpecTable ParsedSample()
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt")));
    return table;
}

/// The 6,000-row file on disk, written once for all benchmarks.
const std::filesystem::path& LargeFile()
{
    static test::TempFolder folder;
    static const std::filesystem::path path = [] {
        const std::filesystem::path file = folder / "large.txt";
        test::WriteBytes(file, test::MakeLargeShipFile(kLargeRows));
        return file;
    }();
    return path;
}

ShipSpecTable ReadTable(const std::filesystem::path& path)
{
    std::string bytes;
    ReadWholeFile(path, bytes);
    ShipSpecTable table;
    table.ParseSpecText(bytes);
    return table;
}

/// One ship's point value; the ships of the sample in turn.
void BM_ComputePointValue(benchmark::State& state)
{
    const ShipSpecTable table = ParsedSample();
    std::size_t next = 0;
    for (auto _ : state) {
        const ShipRecord& record = table.Records()[next];
        benchmark::DoNotOptimize(ComputePointValue(record));
        next = next + 1 == table.Records().size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ComputePointValue);

/// Reading and parsing the 6,000-row file: the yardstick for the bpv pass.
void BM_ReadLargeFile(benchmark::State& state)
{
    const std::filesystem::path& path = LargeFile();
    for (auto _ : state) {
        ShipSpecTable table = ReadTable(path);
        benchmark::DoNotOptimize(table.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kLargeRows);
}
BENCHMARK(BM_ReadLargeFile)->Unit(benchmark::kMillisecond);

/// The point values of all 6,000 rows of a table in memory.
void BM_PointValuesLargeFile(benchmark::State& state)
{
    const ShipSpecTable table = ReadTable(LargeFile());
    for (auto _ : state) {
        long long sum = 0;
        for (const ShipRecord& record : table.Records())
            sum += ComputePointValue(record);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLargeRows);
}
BENCHMARK(BM_PointValuesLargeFile)->Unit(benchmark::kMillisecond);

/// The whole bpv command on the 6,000-row file: read, compute, list. Its time less that
/// of BM_ReadLargeFile is what bpv adds to reading the file.
void BM_BpvCommandLargeFile(benchmark::State& state)
{
    const std::vector<std::string> args = {"bpv", LargeFile().string()};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(cli::RunCli(args, out, err));
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kLargeRows);
}
BENCHMARK(BM_BpvCommandLargeFile)->Unit(benchmark::kMillisecond);

/// The 6,000-row file with problems of every kind a ship file can have, each seeded into
/// a few rows spread over the file (every 97th row takes the next kind in turn), so the
/// check spends its time composing findings as well as looking.
ShipSpecTable SeededLargeTable()
{
    ShipSpecTable table = ReadTable(LargeFile());
    std::vector<ShipRecord>& records = table.Records();
    using Seed = std::vector<std::pair<int, std::string>>;
    const Seed seeds[] = {
        {{col::kRace, "Vulcan"}},
        {{col::kCargo, "150"}},
        {{col::kHull, "ZZ"}},
        {{col::SlotNumColumn(2), ""}, {col::SlotTypeColumn(2), "Ph1"}, {col::SlotArcColumn(2), "FA"}},
        {{col::SlotNumColumn(1), "1"}, {col::SlotTypeColumn(1), "Zap"}, {col::SlotArcColumn(1), "FQ"}},
        {{col::SlotNumColumn(1), "1"}, {col::SlotTypeColumn(1), "DroA"}, {col::SlotArcColumn(1), "FA"}},
        {{col::kBpv, "99999"}},
        {{col::kShieldTotal, "9999"}},
        {{col::kTotalCrew, "9999"}},
    };
    std::size_t next = 0;
    for (std::size_t row = 50; row < records.size(); row += 97) {
        if (next % (std::size(seeds) + 1) == std::size(seeds))
            records[row] = records[row - 1];  // a duplicate of the row before
        else
            for (const auto& [column, text] : seeds[next % (std::size(seeds) + 1)])
                records[row].SetColumn(column, text);
        ++next;
    }
    return table;
}

/// The check command's pass over the 6,000-row file with problems seeded into it.
void BM_CheckLargeFile(benchmark::State& state)
{
    const ShipSpecTable table = SeededLargeTable();
    const std::vector<RowProblem> problems = CheckTable(table);
    std::size_t kinds = 0;
    for (int kind = 0; kind < kProblemKindCount; ++kind)
        kinds += std::any_of(problems.begin(), problems.end(),
                             [&](const RowProblem& p) { return p.kind == static_cast<ProblemKind>(kind); });
    // Only a fighter weapon has shots, so a ship file cannot miss them.
    if (kinds + 1 != static_cast<std::size_t>(kProblemKindCount)) {
        state.SkipWithError("the seeded file lacks a kind of finding");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTable(table).size());
    state.SetItemsProcessed(state.iterations() * kLargeRows);
    state.counters["findings"] = static_cast<double>(problems.size());
}
BENCHMARK(BM_CheckLargeFile)->Unit(benchmark::kMillisecond);

void BM_ComposeStatisticsText(benchmark::State& state)
{
    const ShipSpecTable table = ParsedSample();
    const ShipRecord& record = table.Records().front();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeStatisticsText(record));
}
BENCHMARK(BM_ComposeStatisticsText);

} // namespace
} // namespace keelmark
