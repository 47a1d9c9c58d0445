// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <sstream>

#include "TestFiles.h"
#include "spec/ShipSpecTable.h"

namespace {

// A function-local static: the 6,000-row text is made on the first call and shared by all three
// benchmarks, so making it never falls inside a timed loop.
const std::string& LargeFile()
{
    static const std::string bytes = keelmark::test::MakeLargeShipFile(6000);
    return bytes;
}

// Parse plus write of the 6,000-row file; the rate is reported over the file's bytes.
void ParseAndWrite(benchmark::State& state)
{
    const std::string& bytes = LargeFile();
    for (auto _ : state) {
        keelmark::ShipSpecTable table;
        table.ParseSpecText(bytes);
        // ToSpecText returns the whole text as a string, while Write times WriteSpecText into a
        // stream instead.
        std::string written = table.ToSpecText();
        benchmark::DoNotOptimize(written.data());
    }
    // The rate is taken over the input bytes in all three benchmarks, so their figures compare
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseAndWrite)->Unit(benchmark::kMillisecond);

void Parse(benchmark::State& state)
{
    const std::string& bytes = LargeFile();
    for (auto _ : state) {
        // A new table on each pass means every parse starts empty.
        keelmark::ShipSpecTable table;
        table.ParseSpecText(bytes);
        benchmark::DoNotOptimize(table.RecordCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(Parse)->Unit(benchmark::kMillisecond);

void Write(benchmark::State& state)
{
    const std::string& bytes = LargeFile();
    // Parsed once, outside the loop, so only the writing is timed.
    keelmark::ShipSpecTable table;
    table.ParseSpecText(bytes);
    for (auto _ : state) {
        // A new stream on each pass keeps the output from growing across iterations.
        std::ostringstream out;
        table.WriteSpecText(out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(Write)->Unit(benchmark::kMillisecond);

} // namespace
