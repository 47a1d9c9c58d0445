// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "CliRun.h"
#include "rules/PointValue.h"
#include "rules/ShipStatistics.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

using test::Cli;
using test::CliRun;

using Columns = std::vector<std::pair<int, std::string>>;

// With `fixPointValue`, the point value is computed after all other columns are set and stored in
// column 4. The check command then finds no mismatch for these rows. Rows built without it keep
// column 4 as given, which lets F-BPV trigger the report.
ShipRecord Make(const Columns& columns, bool fixPointValue)
{
    ShipRecord record;
    for (const auto& [column, text] : columns)
        record.SetColumn(column, text);
    if (fixPointValue)
        record.SetColumn(4, FormatInt(ComputePointValue(record)));
    return record;
}

/// A spec file of the given title block and rows, as the table writes it.
std::string SpecFile(const std::string& titles, const std::vector<ShipRecord>& rows)
{
    // Parsing the title text alone gives a table with only the title block. Rows are then appended
    // directly, so the text comes from the table's own writer. The added "\r\n" ends the last
    // title line.
    ShipSpecTable table;
    EXPECT_EQ(table.ParseSpecText(titles + "\r\n"), ParseOutcome::Parsed);
    for (const ShipRecord& row : rows)
        table.Records().push_back(row);
    return table.ToSpecText();
}

// Tab-separated title row for the ship files built in these tests.
const std::string kShipTitles = "Race\tHull\tClass\tClass Type\tYear Last Available\tBalance";

ShipSpecTable ParseFile(const std::filesystem::path& path)
{
    ShipSpecTable table;
    // EXPECT rather than ASSERT, since a helper returning a value cannot use ASSERT; a failed
    // parse is reported and the test goes on with what was read.
    EXPECT_EQ(table.ParseSpecText(test::ReadBytes(path)), ParseOutcome::Parsed);
    return table;
}

TEST(BpvCommand, FixRestoresTheSamplesPointValues)
{
    const auto sample = test::SourcePath("samples/shiplist.txt");
    const std::string original = test::ReadBytes(sample);
    // Cli runs the command line and returns its exit code, standard output and standard error.
    const CliRun listed = Cli({"bpv", sample.string()});
    ASSERT_EQ(listed.code, 0) << listed.err;

    // Every sample ship is listed in table order with stored and computed values equal.
    const ShipSpecTable table = ParseFile(sample);
    // Each listed line is race, class, stored value and computed value separated by tabs. On the
    // untouched sample the last two are equal.
    std::istringstream lines(listed.out);
    std::string line;
    for (const ShipRecord& record : table.Records()) {
        if (record.Column(0).empty())
            continue;
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, std::string(record.Column(0)) + '\t' + std::string(record.Column(2)) + '\t'
                            + std::string(record.Column(4)) + '\t' + std::string(record.Column(4)));
    }
    // No line may follow the last ship, so the listing holds ships and nothing else.
    EXPECT_FALSE(std::getline(lines, line));

    // Spoil some stored values; --fix brings back exactly the original file.
    test::TempFolder folder;
    ShipSpecTable spoiled = ParseFile(sample);
    int changed = 0;
    for (ShipRecord& record : spoiled.Records()) {
        // The test uses `changed` before incrementing, so the 1st, 4th and 7th ships are spoiled.
        // After the increment `changed` is 1, 4 and 7: odd gives "0" and even gives "n/a", so the
        // 4th gets "n/a".
        if (!record.Column(0).empty() && changed++ % 3 == 0)
            record.SetColumn(4, changed % 2 ? "0" : "n/a");
    }
    test::WriteBytes(folder / "spoiled.txt", spoiled.ToSpecText());
    const CliRun fixed =
        Cli({"bpv", (folder / "spoiled.txt").string(), "--fix", "-o", (folder / "fixed.txt").string()});
    ASSERT_EQ(fixed.code, 0) << fixed.err;
    // The listing differs because the spoiled rows now show stored values that disagree with the
    // computed ones.
    EXPECT_NE(fixed.out, listed.out);
    // A byte-for-byte match shows that --fix changes only the point values and that writing the
    // table reproduces everything else exactly.
    EXPECT_EQ(test::ReadBytes(folder / "fixed.txt"), original);
    const ShipSpecTable fixedTable = ParseFile(folder / "fixed.txt");
    for (const ShipRecord& record : fixedTable.Records()) {
        if (!record.Column(0).empty()) {
            EXPECT_EQ(ReadInt(record.Column(4)), ComputePointValue(record)) << record.Column(2);
        }
    }

    // Without -o the file itself is rewritten.
    ASSERT_EQ(Cli({"bpv", (folder / "spoiled.txt").string(), "--fix"}).code, 0);
    // With --fix and no -o, the input file itself holds the result.
    EXPECT_EQ(test::ReadBytes(folder / "spoiled.txt"), original);
}

TEST(BpvCommand, RefusesFighterFilesAndOutputWithoutFix)
{
    const CliRun fighters = Cli({"bpv", test::SourcePath("samples/ftrlist.txt").string()});
    // A fighter file is refused with exit code 1, nothing on standard output and the reason on
    // standard error.
    EXPECT_EQ(fighters.code, 1);
    EXPECT_EQ(fighters.out, "");
    EXPECT_NE(fighters.err.find("point values are computed for ship files only"), std::string::npos);

    const CliRun usage =
        Cli({"bpv", test::SourcePath("samples/shiplist.txt").string(), "-o", "elsewhere.txt"});
    // -o without --fix is a usage error, with its own exit code 2.
    EXPECT_EQ(usage.code, 2);
}

TEST(StatsCommand, PrintsTheStatisticsTextAndNothingElse)
{
    test::TempFolder folder;
    // One slot of two PLaS on arc FA, a value of 1 in column 121 and 12 in column 136. The point
    // value is stored so the row is consistent.
    const ShipRecord ship = Make({{0, "Gorn"}, {2, "G-BC"}, {26, "2"}, {27, "PLaS"}, {28, "FA"},
                                  {121, "1"}, {136, "12"}},
                                 true);
    test::WriteBytes(folder / "ships.txt", SpecFile(kShipTitles, {ship}));
    const CliRun run = Cli({"stats", (folder / "ships.txt").string(), "Gorn", "G-BC"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, ComposeStatisticsText(ship));
    // The statistics text uses CRLF line ends; the fighter line is followed by a blank line before
    // the weapon list.
    EXPECT_NE(run.out.find("\r\nFighters: 1\r\n\r\n2x Plasma S\r\n"), std::string::npos);

    // An unknown class gives exit code 1.
    EXPECT_EQ(Cli({"stats", (folder / "ships.txt").string(), "Gorn", "G-XX"}).code, 1);
    const CliRun missing =
        Cli({"stats", test::SourcePath("samples/ftrlist.txt").string(), "Federation", "x"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    // A fighter file gives the fighter's statistics.
    const CliRun fighter =
        Cli({"stats", test::SourcePath("samples/ftrlist.txt").string(), "Federation", "F-14"});
    ASSERT_EQ(fighter.code, 0) << fighter.err;
    // The fighter's statistics list each weapon with its count and arc, and the drone with its
    // shots.
    EXPECT_TRUE(fighter.out.starts_with("Designation: F-14\r\nName: F-14 Tomcat\r\n"));
    EXPECT_NE(fighter.out.find("\r\n\r\n1x Phaser 3, FA\r\n2x Drone I, FA, 2 shots\r\n"), std::string::npos);
}

TEST(CheckCommand, FindsNothingInTheSamples)
{
    for (const char* sample : {"samples/shiplist.txt", "samples/ftrlist.txt"}) {
        const CliRun run = Cli({"check", test::SourcePath(sample).string()});
        // A clean file gives exit code 0 and prints nothing at all.
        EXPECT_EQ(run.code, 0) << sample;
        EXPECT_EQ(run.out, "") << sample;
    }
}

TEST(CheckCommand, ReportsAZeroByte)
{
    // The sample with one stray zero byte: its line and the rest of the file are not read.
    std::string bytes = test::ReadBytes(test::SourcePath("samples/shiplist.txt"));
    bytes[5000] = '\0';
    // Lines are counted from 1, so the line holding offset 5000 is the number of line feeds before
    // it plus one.
    const int line = static_cast<int>(std::count(bytes.begin(), bytes.begin() + 5000, '\n')) + 1;
    test::TempFolder folder;
    test::WriteBytes(folder / "ships.txt", bytes);
    const CliRun run = Cli({"check", (folder / "ships.txt").string()});
    EXPECT_EQ(run.code, 1);
    // A report row is line, race, class and message separated by tabs. The race and class are
    // empty here because the zero byte belongs to no parsed row.
    EXPECT_EQ(run.out, std::to_string(line) + "\t\t\tzero byte at offset 5000: the rows from this line "
                                              "on are not read (they are written back unchanged)\n");
}

TEST(CheckCommand, ReportsEachProblemOfAShipFile)
{
    const std::vector<ShipRecord> rows = {
        Make({{0, "Federation"}, {2, "F-OK"}}, true),
        Make({{0, "Federation"}, {2, "F-CARGO"}, {133, "150"}, {153, "0"}}, true),
        Make({{0, "Federation"}, {2, "F-SLOT"}, {30, "Ph1"}, {31, "FA"}}, true),
        Make({{0, "Federation"}, {2, "F-CODES"}, {26, "1"}, {27, "Zap"}, {28, "FQ"}}, true),
        Make({{0, "Federation"}, {2, "F-ARCS"}, {26, "1"}, {27, "DroA"}, {28, "FA"},
              {29, "1"}, {30, "Ph1"}, {31, "2"}}, true),
        Make({{}, {2, "remark row: Federation F-OK"}}, false),
        Make({{0, "Federation"}, {2, "F-BPV"}, {4, "99"}}, false),
        Make({{0, "Federation"}, {2, "F-SHIELD"}, {20, "10"}, {21, "20"}, {22, "30"}, {23, "40"},
              {24, "140"}}, true),
        Make({{0, "Federation"}, {2, "F-CREW"}, {14, "10"}, {15, "2"}, {17, "3"}, {18, "12"}}, true),
        Make({{0, "Klingon"}, {2, "K-ROUNDED"}, {14, "10"}, {15, "2"}, {17, "3"}, {18, "13"}}, true),
        Make({{0, "Federation"}, {2, "F-OK"}}, true),
        Make({{0, "federation"}, {2, "f-ok"}}, true),
        Make({{0, "Federation"}, {1, "ZZ"}, {2, "F-HULL"}}, true),
    };
    test::TempFolder folder;
    test::WriteBytes(folder / "ships.txt", "Ship table\r\n" + SpecFile(kShipTitles, rows));
    const CliRun run = Cli({"check", (folder / "ships.txt").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out,
              "4\tFederation\tF-CARGO\tCargo (column 133) is 150, above the maximum 127\n"
              "4\tFederation\tF-CARGO\tExcess Damage (column 153) is 0, below the minimum 1\n"
              "5\tFederation\tF-SLOT\tweapon slot 2 has no number\n"
              "6\tFederation\tF-CODES\tweapon slot 1 has the unknown weapon type \"Zap\"\n"
              "6\tFederation\tF-CODES\tweapon slot 1 has the unknown arc \"FQ\"\n"
              "7\tFederation\tF-ARCS\tweapon slot 1: \"DroA\" takes a reload of 1, 2 or 3, not "
              "the arc \"FA\"\n"
              "7\tFederation\tF-ARCS\tweapon slot 2: \"Ph1\" takes a firing arc, not the reload "
              "\"2\"\n"
              "9\tFederation\tF-BPV\tpoint value (column 4) is 99, computed 0\n"
              "10\tFederation\tF-SHIELD\tshield total (column 24) is \"140\", computed 150\n"
              "11\tFederation\tF-CREW\ttotal crew (column 18) is \"12\", computed \"12.5\"\n"
              "13\tFederation\tF-OK\tduplicate race and class: the row on line 3 has them too "
              "and is the one the editor shows\n"
              "14\tfederation\tf-ok\trace \"federation\" is not in the race table\n"
              "15\tFederation\tF-HULL\thull type \"ZZ\" (column 1) is not in the hull list\n");
}

TEST(CheckCommand, AppliesTheFighterRules)
{
    // Every fighter starts from the same base columns, and the extra columns are appended after
    // them. F-102's speed of 30 in column 2 follows the base value 10, and the expected report
    // reads it as 30.
    auto fighter = [](const Columns& columns) {
        Columns all = {{0, "Federation"}, {2, "10"}, {23, "4"}, {32, "1"}};
        all.insert(all.end(), columns.begin(), columns.end());
        return Make(all, false);
    };
    // A fighter weapon slot is four columns from column 3: number, type, arc and shots. Slot 2
    // starts at 7, slot 3 at 11 and slot 4 at 15. F-102's slot 4 has only a type in column 16.
    const std::vector<ShipRecord> rows = {
        fighter({{1, "F-101"}, {3, "1"}, {4, "Ph1"}, {5, "FA"}, {7, "2"}, {8, "DisF"}, {9, "FX"},
                 {10, "1"}}),
        fighter({{1, "F-102"}, {2, "30"}, {3, "1"}, {4, "droi"}, {5, "FA"}, {7, "1"},
                 {8, "Ph1"}, {9, "KFX"}, {11, "1"}, {12, "PhX"}, {13, "FA"}, {16, "Ph2"}}),
        // Shots alone make a slot the weapon dialog will not leave without a type.
        fighter({{1, "F-103"}, {6, "2"}}),
    };
    test::TempFolder folder;
    // With this title block the check applies the fighter rules, as the fighter-specific messages
    // in the expected report show.
    test::WriteBytes(folder / "fighters.txt",
                     SpecFile("This file contains fighter data for TXB.\r\nRace\tClass", rows));
    const CliRun run = Cli({"check", (folder / "fighters.txt").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out,
              "4\tFederation\tF-102\tSpeed (column 2) is 30, above the maximum 18\n"
              "4\tFederation\tF-102\tweapon slot 1 has no shots, which \"droi\" needs\n"
              "4\tFederation\tF-102\tweapon slot 2 has the unknown fighter arc \"KFX\"\n"
              "4\tFederation\tF-102\tweapon slot 3 has the unknown fighter weapon type \"PhX\"\n"
              "4\tFederation\tF-102\tweapon slot 4 has no number and no arc\n"
              "5\tFederation\tF-103\tweapon slot 1 has no number and no type and no arc\n");
}

} // namespace
} // namespace keelmark
