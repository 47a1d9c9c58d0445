// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The filter language: the first input byte picks the table (even: the sample ship
// file, odd: the sample fighter file), the rest is the query. A refused query names a
// place inside the text; an accepted one, negated, matches exactly the other ships.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "query/ShipQuery.h"
#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"

using namespace keelmark;

namespace {

ShipSpecTable Sample(const char* relative)
{
    std::string bytes;
    ShipSpecTable table;
    if (!ReadWholeFile(std::string(KEELMARK_SOURCE_DIR) + "/" + relative, bytes)
        || table.ParseSpecText(bytes) != ParseOutcome::Parsed) {
        std::fprintf(stderr, "cannot read %s\n", relative);
        std::abort();
    }
    return table;
}

int ShipCount(const ShipSpecTable& table)
{
    return static_cast<int>(std::count_if(table.Records().begin(), table.Records().end(),
                                          [](const ShipRecord& record) { return !record.Column(0).empty(); }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ShipSpecTable ships = Sample("samples/shiplist.txt");
    static const ShipSpecTable fighters = Sample("samples/ftrlist.txt");
    if (size == 0)
        return 0;
    const ShipSpecTable& table = (data[0] & 1) ? fighters : ships;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const ShipQuery query(text, table.IsFighterFile());
    if (!query.IsValid()) {
        FUZZ_CHECK(query.ErrorPosition() >= 1 && query.ErrorPosition() <= static_cast<int>(text.size()) + 1);
        FUZZ_CHECK(query.Error().rfind("at " + std::to_string(query.ErrorPosition()) + ": ", 0) == 0);
        FUZZ_CHECK(query.MatchingRows(table).empty());
        return 0;
    }
    FUZZ_CHECK(query.Error().empty());
    const std::vector<int> matches = query.MatchingRows(table);
    const ShipQuery negated("not (" + text + ")", table.IsFighterFile());
    if (negated.IsValid()) {
        const std::vector<int> others = negated.MatchingRows(table);
        FUZZ_CHECK(static_cast<int>(matches.size() + others.size()) == ShipCount(table));
        for (const int row : others)
            FUZZ_CHECK(!std::binary_search(matches.begin(), matches.end(), row));
    }
    return 0;
}
