#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "rules/PointValue.h"
#include "rules/ShipStatistics.h"
#include "rules/TableCheck.h"
#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"
#include "util/IntText.h"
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

/// What bpv does once the file is read: compute and print every row's values.
void BM_BpvPassLargeFile(benchmark::State& state)
{
    const ShipSpecTable table = ReadTable(LargeFile());
    for (auto _ : state) {
        std::ostringstream out;
        for (const ShipRecord& record : table.Records()) {
            if (record.Column(0).empty())
                continue;
            out << record.Column(0) << '\t' << record.Column(2) << '\t'
                << ReadInt(record.Column(4)) << '\t' << ComputePointValue(record) << '\n';
        }
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kLargeRows);
}
BENCHMARK(BM_BpvPassLargeFile)->Unit(benchmark::kMillisecond);

/// The check command's pass over the 6,000-row file.
void BM_CheckLargeFile(benchmark::State& state)
{
    const ShipSpecTable table = ReadTable(LargeFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTable(table).size());
    state.SetItemsProcessed(state.iterations() * kLargeRows);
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
