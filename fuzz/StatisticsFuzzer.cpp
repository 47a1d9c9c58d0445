// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Statistics text of a hostile row: the input is one row of a ship file, read as the
// editor reads it. Composing its
// statistics text never reads outside the row and stays within the row's size plus the
// fixed labels; a ship that could be exported comes back from its exchange file whole,
// comments included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "archive/ExchangeFile.h"
#include "rules/Comments.h"
#include "rules/ShipStatistics.h"
#include "spec/ShipSpecTable.h"

using namespace keelmark;

namespace {

/// Labels, the computed totals and one line per weapon type: far below this.
constexpr std::size_t kFixedTextAllowance = 8192;

/// The title line of a format version 5 ship file: the row below it is split as the
/// editor splits the rows of the files it edits.
constexpr std::string_view kTitleLine =
    "Race\tYear Last Available\tBalance\tClass Type\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A row of a spec file ends at its line feed and its text at a zero byte.
    if (input.find_first_of(std::string_view("\n\0", 2)) != std::string_view::npos)
        return 0;
    ShipSpecTable table;
    std::string file(kTitleLine);
    file += input;
    file += '\n';
    FUZZ_CHECK(table.ParseSpecText(file) == ParseOutcome::Parsed);
    FUZZ_CHECK(table.RecordCount() == 1);
    // The row's own text may hold the marker of another format version.
    if (table.FormatVersion() != 5)
        return 0;
    const ShipRecord& record = table.Records().front();

    const std::string text = ComposeStatisticsText(record);
    FUZZ_CHECK(text.size() <= size + kFixedTextAllowance);
    FUZZ_CHECK(text.rfind("Designation: ", 0) == 0);
    FUZZ_CHECK(text == ComposeStatisticsText(record));

    // What the Export command writes for this ship reads back as the same ship.
    if (record.Column(0).empty() || record.Column(2).empty())
        return 0;
    std::string exported;
    FUZZ_CHECK(ExportShip(record, false, exported).ok);
    ExchangeContent content;
    FUZZ_CHECK(ReadExchangeFile(exported, content).ok);
    FUZZ_CHECK(content.kind == ExchangeKind::Ship12);
    FUZZ_CHECK(content.record == record);
    FUZZ_CHECK(content.comments == LoadComments(record.Column(kRemainderColumn)));
    return 0;
}
