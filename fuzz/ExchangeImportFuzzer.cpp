// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Exchange import into a table: the first input byte picks the table (the sample ship
// file, the sample fighter file, a new document without rows, or the ship sample read as
// an older format version), the rest is the exchange file. A refused import leaves the
// table as it was; an accepted one puts the file's row at the index it reports, with the
// line end of the row it fills, and the table written afterwards reads back with the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImport.h"
#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"

using namespace keelmark;

namespace {

/// The first `lines` lines of a sample file of the source tree.
std::string SampleHead(const char* relative, int lines)
{
    std::string bytes;
    if (!ReadWholeFile(std::string(KEELMARK_SOURCE_DIR) + "/" + relative, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", relative);
        std::abort();
    }
    std::size_t end = 0;
    for (int n = 0; n < lines && end != std::string::npos; ++n)
        end = bytes.find('\n', end == 0 ? 0 : end + 1);
    return end == std::string::npos ? bytes : bytes.substr(0, end + 1);
}

ShipSpecTable Read(const std::string& text)
{
    ShipSpecTable table;
    if (table.ParseSpecText(text) != ParseOutcome::Parsed)
        std::abort();
    return table;
}

struct Tables {
    ShipSpecTable ships;
    ShipSpecTable fighters;
    ShipSpecTable empty;
    ShipSpecTable olderShips;
};

const Tables& SeedTables()
{
    static const Tables tables = [] {
        Tables made;
        const std::string ships = SampleHead("samples/shiplist.txt", 14);
        made.ships = Read(ships);
        made.fighters = Read(SampleHead("samples/ftrlist.txt", 10));
        // Without the "Class Type" title the same text reads as format version 4.
        std::string older = ships;
        older.replace(older.find("Class Type"), 10, "Class Kind");
        made.olderShips = Read(older);
        return made;
    }();
    return tables;
}

/// The columns a table of `table`'s format version writes.
bool StoredColumn(const ShipSpecTable& table, int column)
{
    if (column == kRemainderColumn)
        return true;
    if (table.IsFighterFile())
        return column <= kFighterLastColumn;
    return table.IsColumnInFile(column);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Tables& tables = SeedTables();
    const ShipSpecTable* seeds[] = {&tables.ships, &tables.fighters, &tables.empty, &tables.olderShips};
    const ShipSpecTable& before = *seeds[data[0] % 4];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    ExchangeContent content;
    if (!ReadExchangeFile(input, content))
        return 0;
    ShipSpecTable table = before;
    const ImportOutcome outcome = ImportShip(table, content);

    switch (outcome.status) {
    case ImportStatus::Refused:
        FUZZ_CHECK(!outcome.result.ok);
        [[fallthrough]];
    case ImportStatus::NotInTable:
        FUZZ_CHECK(table.HasRecords() == before.HasRecords());
        FUZZ_CHECK(table.Records() == before.Records());
        return 0;
    case ImportStatus::Overwritten:
        FUZZ_CHECK(table.RecordCount() == before.RecordCount());
        break;
    case ImportStatus::Added:
        FUZZ_CHECK(table.RecordCount() == before.RecordCount() + 1);
        break;
    }
    FUZZ_CHECK(outcome.index >= 0 && outcome.index < table.RecordCount());
    // The row is the file's row, ending its line as the row it fills (an added row: as the
    // row before it, or the title line), except the first row of a new document, whose
    // title line follows the row.
    ShipRecord expected = content.record;
    const auto at = static_cast<std::size_t>(outcome.index);
    if (outcome.status == ImportStatus::Overwritten)
        before.SetRowLineEnd(expected, before.RowEndsWithCr(before.Records()[at]));
    else if (at > 0)
        before.SetRowLineEnd(expected, before.RowEndsWithCr(before.Records()[at - 1]));
    else if (!before.Header().empty())
        before.SetRowLineEnd(expected, before.Header().back() == '\r');
    FUZZ_CHECK(table.Records()[at] == expected);
    FUZZ_CHECK(table.FindRecord(content.Race(), content.ClassName()) == outcome.index);

    // The table is saved and read again: the imported row must stand in the file like
    // any other row (a new document got the title line of the file's kind).
    ShipSpecTable reread;
    FUZZ_CHECK(reread.ParseSpecText(table.ToSpecText()) == ParseOutcome::Parsed);
    FUZZ_CHECK(reread.RecordCount() == table.RecordCount());
    for (int row = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& saved = table.Records()[static_cast<std::size_t>(row)];
        const ShipRecord& read = reread.Records()[static_cast<std::size_t>(row)];
        for (int column = 0; column < kColumnCount; ++column) {
            if (StoredColumn(table, column))
                FUZZ_CHECK(saved.Column(column) == read.Column(column));
        }
    }
    return 0;
}
