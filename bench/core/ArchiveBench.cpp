// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <string>

#include "TestFiles.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImport.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

// Parses the sample ship list into a new table on each call, so every benchmark starts from its
// own unshared table.
ShipSpecTable SampleShips()
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt")));
    return table;
}

/// Export of one ship with comments, then its import back into the 100-ship table.
void BM_ExportImportOneShip(benchmark::State& state)
{
    ShipSpecTable table = SampleShips();
    const int index = table.FindRecord("Federation", "F-CA");
    std::string bytes;
    for (auto _ : state) {
        // The record reference is taken anew on each pass because ImportShip and
        // StoreImportedComments work on the same table between passes.
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(index)];
        // The exported bytes stay after the loop, and their size feeds the byte rate reported at
        // the end.
        ExportShip(record, false, bytes);
        ExchangeContent content;
        ReadExchangeFile(bytes, content);
        const ImportOutcome outcome = ImportShip(table, content);
        // The imported comments go to the record named by the import outcome's index.
        StoreImportedComments(table.Records()[static_cast<std::size_t>(outcome.index)],
                              content.comments);
        benchmark::DoNotOptimize(outcome.index);
    }
    // The rate counts the size of the last export once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ExportImportOneShip);

void BM_ReadExchangeFile(benchmark::State& state)
{
    const ShipSpecTable table = SampleShips();
    std::string bytes;
    // The ship is exported once, outside the loop, so only ReadExchangeFile is timed.
    ExportShip(table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))],
               false, bytes);
    for (auto _ : state) {
        ExchangeContent content;
        // A new content object on each pass means every read starts from an empty result.
        benchmark::DoNotOptimize(ReadExchangeFile(bytes, content).ok);
    }
}
BENCHMARK(BM_ReadExchangeFile);

} // namespace
} // namespace keelmark
