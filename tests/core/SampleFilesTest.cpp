// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "TestFiles.h"
#include "spec/RaceTable.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::MakeLargeShipFile;
using test::ReadBytes;
using test::SourcePath;

/// The text with the CR of every CR LF line after `from` removed.
std::string WithLfRows(const std::string& text, std::size_t from)
{
    // The first `from` bytes are copied unchanged, so lines before that position keep their CR LF
    // ends.
    std::string lf = text.substr(0, from);
    // A CR is dropped only when an LF follows it. A lone CR, or a CR as the text's last byte, is
    // kept: "a\rb\r\n" gives "a\rb\n".
    for (std::size_t pos = from; pos < text.size(); ++pos) {
        if (!(text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n'))
            lf += text[pos];
    }
    return lf;
}

TEST(SampleFiles, ShipAndFighterFilesAreWrittenBackByteForByte)
{
    const std::string ships = ReadBytes(SourcePath("samples/shiplist.txt"));
    const std::string fighters = ReadBytes(SourcePath("samples/ftrlist.txt"));
    // Every other Federation row of the ship sample with an LF end, tab and all.
    std::string mixed = ships;
    bool drop = false;
    // Each match removes the CR that ends the line before a Federation row. `drop` flips on every
    // match, so the first, third and later odd matches lose it and the even ones keep it. After an
    // erase, `at + 2` still lands past the start of the match just handled.
    for (std::size_t at = 0; (at = mixed.find("\r\nFederation\t", at)) != std::string::npos; at += 2) {
        drop = !drop;
        if (drop)
            mixed.erase(at, 1);
    }
    // Each entry holds a trace name, the file bytes and the format version the parse must report:
    // 5 for ship files, 6 for fighter files. The fighter LF case starts at "Race", so the lines
    // before the column titles keep CR LF.
    const std::vector<std::tuple<const char*, std::string, int>> files = {
        {"ship sample", ships, 5},
        {"generated 6,000 ships", MakeLargeShipFile(6000), 5},
        {"ship sample with LF line ends", WithLfRows(ships, 0), 5},
        {"ship sample with CR LF and LF rows", mixed, 5},
        {"fighter sample", fighters, 6},
        {"generated 6,000 fighters", test::MakeLargeFighterFile(6000), 6},
        {"fighter sample with LF rows", WithLfRows(fighters, fighters.find("Race")), 6},
    };
    // This proves at least one Federation row was found, so the mixed case really differs from the
    // plain sample.
    ASSERT_NE(mixed, ships);
    for (const auto& [name, bytes, version] : files) {
        SCOPED_TRACE(name);
        ShipSpecTable table;
        ASSERT_EQ(table.ParseSpecText(bytes), ParseOutcome::Parsed);
        EXPECT_EQ(table.FormatVersion(), version);
        // A plain `==` inside EXPECT_TRUE keeps a failure from printing both multi-megabyte texts,
        // as EXPECT_EQ would.
        EXPECT_TRUE(table.ToSpecText() == bytes);
    }
    // The generated file must be large enough, over 2.8 million bytes for 6,000 rows, to test
    // round-tripping at that size.
    EXPECT_GT(MakeLargeShipFile(6000).size(), 2'800'000u);
    const std::string largeFighters = test::MakeLargeFighterFile(6000);
    // Equal CR and LF counts show that the generated fighter file ends every line with CR LF.
    EXPECT_EQ(std::count(largeFighters.begin(), largeFighters.end(), '\r'),
              std::count(largeFighters.begin(), largeFighters.end(), '\n'));
}

TEST(SampleFiles, FighterRowsHoldNothingBeyondColumn36)
{
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(ReadBytes(SourcePath("samples/ftrlist.txt"))), ParseOutcome::Parsed);
    ASSERT_EQ(table.FormatVersion(), 6);
    for (const ShipRecord& record : table.Records()) {
        // Fighter rows stop at column 36, so every later column up to the last, 162, must read
        // back empty. ASSERT stops at the first non-empty cell.
        for (int column = 37; column <= 162; ++column)
            ASSERT_EQ(record.Column(column), "");
    }
}

TEST(SampleFiles, SampleCoversEveryRace)
{
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(ReadBytes(SourcePath("samples/shiplist.txt"))),
              ParseOutcome::Parsed);
    // One counter per race index. RaceIndexOf must give a non-negative index for every row's
    // column 0, which the ASSERT below enforces.
    std::vector<int> perRace(kRaceCount, 0);
    for (const ShipRecord& record : table.Records()) {
        const int race = RaceIndexOf(record.Column(0));
        ASSERT_GE(race, 0) << record.Column(0);
        ++perRace[static_cast<std::size_t>(race)];
    }
    // Race index 0 must have exactly two rows, and every other race at least two.
    EXPECT_EQ(perRace[0], 2);
    for (int race = 1; race < kRaceCount; ++race)
        EXPECT_GE(perRace[static_cast<std::size_t>(race)], 2) << kRaceNames[race];
    // The rows outside race index 0 must number at least 80.
    EXPECT_GE(table.RecordCount() - perRace[0], 80);
}

} // namespace
} // namespace keelmark
