// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Spec reader: whatever a file holds, a table that was read writes out text that reads
// back into the same table and writes out the same bytes again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "spec/ShipSpecTable.h"

using namespace keelmark;

namespace {
constexpr std::ptrdiff_t kMaxRows = 24;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Rows are read one by one, each on its own: a few of them show every way a row can
    // be split, while thousands of rows of 163 columns would only slow each run down.
    if (std::count(input.begin(), input.end(), '\n') > kMaxRows)
        return 0;
    ShipSpecTable first;
    if (first.ParseSpecText(input) != ParseOutcome::Parsed)
        return 0;
    const std::string written = first.ToSpecText();

    ShipSpecTable second;
    FUZZ_CHECK(second.ParseSpecText(written) == ParseOutcome::Parsed);
    FUZZ_CHECK(second.FormatVersion() == first.FormatVersion());
    FUZZ_CHECK(second.Header() == first.Header());
    FUZZ_CHECK(second.RecordCount() == first.RecordCount());
    for (int row = 0; row < first.RecordCount(); ++row) {
        const ShipRecord& before = first.Records()[static_cast<std::size_t>(row)];
        const ShipRecord& after = second.Records()[static_cast<std::size_t>(row)];
        for (int column = 0; column < kColumnCount; ++column)
            FUZZ_CHECK(before.Column(column) == after.Column(column));
    }
    FUZZ_CHECK(second.ToSpecText() == written);
    return 0;
}
