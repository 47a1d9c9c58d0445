// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "spec/RaceTable.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::MakeLargeShipFile;
using test::ReadBytes;
using test::SourcePath;

TEST(SampleFiles, ShipFilesAreWrittenBackByteForByte)
{
    const std::vector<std::pair<const char*, std::string>> files = {
        {"bundled sample", ReadBytes(SourcePath("samples/shiplist.txt"))},
        {"generated 6,000 rows", MakeLargeShipFile(6000)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ShipSpecTable table;
        ASSERT_EQ(table.ParseSpecText(bytes), ParseOutcome::Parsed);
        EXPECT_EQ(table.FormatVersion(), 5);
        EXPECT_TRUE(table.ToSpecText() == bytes);
    }
    EXPECT_GT(MakeLargeShipFile(6000).size(), 2'800'000u);
}

TEST(SampleFiles, FighterSampleIsStableAfterItsFirstSave)
{
    const std::string bytes = ReadBytes(SourcePath("samples/ftrlist.txt"));
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(bytes), ParseOutcome::Parsed);
    ASSERT_EQ(table.FormatVersion(), 6);
    const std::string first = table.ToSpecText();
    // Rows lose the CR of their CR LF; nothing else changes.
    std::string expected = bytes.substr(0, table.BodyStart());
    for (std::size_t pos = table.BodyStart(); pos < bytes.size(); ++pos) {
        if (!(bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n'))
            expected += bytes[pos];
    }
    EXPECT_EQ(first, expected);

    ShipSpecTable again;
    ASSERT_EQ(again.ParseSpecText(first), ParseOutcome::Parsed);
    EXPECT_EQ(again.Records(), table.Records());
    EXPECT_EQ(again.ToSpecText(), first);
    for (const ShipRecord& record : table.Records()) {
        for (int column = 37; column <= 161; ++column)
            ASSERT_EQ(record.Column(column), "");
    }
}

TEST(SampleFiles, SampleCoversEveryRace)
{
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(ReadBytes(SourcePath("samples/shiplist.txt"))),
              ParseOutcome::Parsed);
    std::vector<int> perRace(kRaceCount, 0);
    for (const ShipRecord& record : table.Records()) {
        const int race = RaceIndexOf(record.Column(0));
        ASSERT_GE(race, 0) << record.Column(0);
        ++perRace[static_cast<std::size_t>(race)];
    }
    EXPECT_EQ(perRace[0], 2);
    for (int race = 1; race < kRaceCount; ++race)
        EXPECT_GE(perRace[static_cast<std::size_t>(race)], 2) << kRaceNames[race];
    EXPECT_GE(table.RecordCount() - perRace[0], 80);
}

} // namespace
} // namespace keelmark
