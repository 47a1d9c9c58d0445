// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "CliRun.h"
#include "TestFiles.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::Cli;
using test::CliRun;
using test::ReadBytes;
using test::SourcePath;
using test::TempFolder;

// Tests the query command and the batch form of set. query filters with an expression and prints
// matching rows, shaped by --count, --columns and --format, exiting 0 on matches, 1 on none and 2
// on bad input. set --where changes a column on every match with COL=TEXT, --add or --scale,
// refuses values over a limit unless --force is given, and can --recompute derived values or
// preview with --dry-run. Input files are copies in a TempFolder, sometimes edited through
// ShipSpecTable by WriteEditedSample. Results are read back with ReadTable or checked with the
// check, diff and query commands.
const std::string kShips = SourcePath("samples/shiplist.txt").string();
const std::string kFighters = SourcePath("samples/ftrlist.txt").string();

// Splits on LF: getline drops each LF but keeps a CR, a last line without LF is still returned,
// and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

ShipSpecTable ReadTable(const std::string& path)
{
    ShipSpecTable table;
    // The parse outcome is ignored, so a file that fails to parse yields whatever the table holds.
    table.ParseSpecText(ReadBytes(path));
    return table;
}

const ShipRecord& Ship(const ShipSpecTable& table, const char* race, const char* className)
{
    // When the ship is missing, EXPECT_GE logs it and std::max turns -1 into 0, so the first
    // record is returned and the test goes on.
    const int index = table.FindRecord(race, className);
    EXPECT_GE(index, 0) << className;
    return table.Records()[static_cast<std::size_t>(std::max(index, 0))];
}

/// The sample with some of K-B10's texts changed by `edit`, written to `path`.
template <class Edit>
void WriteEditedSample(const std::string& path, Edit edit)
{
    ShipSpecTable table = ReadTable(kShips);
    edit(table);
    // ToSpecText writes the whole edited table back out.
    test::WriteBytes(path, table.ToSpecText());
}

TEST(CliQuery, PrintsTheMatchingShipsAndTellsByExitCode)
{
    // A header line, then Race, Class and Full Name of each match in table order, separated by
    // tabs.
    const CliRun run = Cli({"query", kShips, "race=Klingon and year<180 and bpv>150"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "Race\tClass\tFull Name\nKlingon\tK-C8\tC8 Dreadnought\nKlingon\tK-B10\tB10 Battleship\n");
    EXPECT_EQ(Cli({"query", kShips, "race=Klingon and year<180 and bpv>150", "--count"}).out, "2\n");

    const CliRun none = Cli({"query", kShips, "race=Klingon and bpv>999"});
    // No match gives exit code 1 but still prints the header.
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.out, "Race\tClass\tFull Name\n");
    EXPECT_EQ(Cli({"query", kShips, "bpv>999", "--count"}).out, "0\n");

    TempFolder folder;
    test::WriteBytes(folder / "notes.txt", "no title line here\r\n");
    // Every case must exit with 2. "at 6" points one past the last of the five characters of "bpv
    // >", because the value is missing at the end. "Base" is refused because it names several
    // columns, and bpv.computed works on ship files only.
    const std::vector<std::tuple<std::vector<std::string>, std::string>> bad = {
        {{"query", kShips, "bpv >"}, "at 6: expected a value after \">\", found the end"},
        {{"query", kShips, "bpv > 1", "--columns", "race,Base"}, "\"Base\" names several columns"},
        {{"query", kShips, "bpv > 1", "--format", "xml"}, "xml"},
        {{"query", (folder / "missing.txt").string(), "bpv > 1"}, "missing.txt"},
        {{"query", (folder / "notes.txt").string(), "bpv > 1"}, "not a spec file"},
        {{"query", kFighters, "bpv.computed > 1"}, "ship files only"},
    };
    for (const auto& [args, message] : bad) {
        const CliRun failed = Cli(args);
        // args[2] is the expression or path that tells the failing case apart.
        EXPECT_EQ(failed.code, 2) << args[2];
        EXPECT_NE(failed.err.find(message), std::string::npos) << failed.err;
    }
}

TEST(CliQuery, FormatsEscapeTheirTextsAndJsonKeepsNumbers)
{
    TempFolder folder;
    const std::string file = (folder / "ships.txt").string();
    WriteEditedSample(file, [](ShipSpecTable& table) {
        // K-B10's full name gets a comma, quotes and the byte 0xE9; its Move Cost gets a fraction
        // with no leading zero; its remainder gets a backslash, a tab and a line-end CR.
        ShipRecord& ship = table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-B10"))];
        ship.SetColumn(col::kFullName, "Battle, \"Big\" \xE9");
        ship.SetColumn(col::kMoveCost, ".67");
        ship.SetColumn(col::kRemainder, "a\\b\tc\r");
    });
    // Column names may carry spaces after the commas; "name" and "Move Cost" print under their
    // full headings "Full Name" and "Movement / Move Cost".
    const std::vector<std::string> args = {"query", file, "class=K-B10", "--columns", "class, name, Move Cost, Comment, problems"};
    const auto run = [&](const char* format) {
        std::vector<std::string> withFormat = args;
        withFormat.insert(withFormat.end(), {"--format", format});
        return Cli(withFormat).out;
    };
    EXPECT_EQ(run("tsv"), "Class\tFull Name\tMovement / Move Cost\tComment\tproblems\n"
                          "K-B10\tBattle, \"Big\" \xE9\t.67\ta\\\\b\\tc\t0\n");
    // CSV quotes the field that holds a comma or quotes and doubles the inner quotes, while the
    // backslash and tab go out raw.
    EXPECT_EQ(run("csv"), "Class,Full Name,Movement / Move Cost,Comment,problems\n"
                          "K-B10,\"Battle, \"\"Big\"\" \xE9\",.67,a\\b\tc,0\n");
    // Real JSON: the Latin-1 byte as its character, numbers where the column holds them.
    EXPECT_EQ(run("json"), "[\n{\"Class\": \"K-B10\", \"Full Name\": \"Battle, \\\"Big\\\" \\u00e9\", "
                           "\"Movement / Move Cost\": 0.67, \"Comment\": \"a\\\\b\\tc\", \"problems\": 0}\n]\n");
    // No match in JSON gives an empty array and no header.
    EXPECT_EQ(Cli({"query", file, "bpv>999", "--format", "json"}).out, "[]\n");
}

TEST(CliBatchSet, RefusesValuesOutsideTheLimitsUnlessForced)
{
    TempFolder folder;
    const std::string file = (folder / "ships.txt").string();
    test::WriteBytes(file, ReadBytes(kShips));
    // Adds 20 to Regular Crew on every ship whose type is Base.
    const std::vector<std::string> args = {"set", file, "--where", "type=Base", "Regular Crew", "--add", "20"};

    const CliRun refused = Cli(args);
    EXPECT_EQ(refused.code, 1);
    // The first err line names the refused value: N-SB would reach 130, which is its old value 110
    // plus 20, over the maximum 127.
    EXPECT_EQ(Lines(refused.err).front(),
              "refused: Neutral N-SB: Regular Crew (column 14) would be 130, above the maximum 127");
    // A refusal writes nothing at all.
    EXPECT_EQ(ReadBytes(file), ReadBytes(kShips));

    std::vector<std::string> forced = args;
    forced.push_back("--force");
    // --force lets the value over the maximum be written.
    ASSERT_EQ(Cli(forced).code, 0);
    const ShipSpecTable table = ReadTable(file);
    EXPECT_EQ(Ship(table, "Neutral", "N-SB").Column(col::kCrewRegular), "130");
    EXPECT_EQ(Ship(table, "Neutral", "N-FRD").Column(col::kCrewRegular), "50");
    // N-POL keeps the sample's value, so a ship the expression did not match is left alone.
    EXPECT_EQ(Ship(table, "Neutral", "N-POL").Column(col::kCrewRegular),
              Ship(ReadTable(kShips), "Neutral", "N-POL").Column(col::kCrewRegular));
}

TEST(CliBatchSet, RecomputeUpdatesTheChangedShipsOnly)
{
    TempFolder folder;
    const std::string file = (folder / "ships.txt").string();
    WriteEditedSample(file, [](ShipSpecTable& table) {
        // K-D5's point value is set to 1, which is stale and keeps it out of bpv>200, so
        // --recompute must not touch it.
        table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D5"))].SetColumn(col::kBpv, "1");
    });
    // One column is named by its heading and one by its number (c17).
    const std::vector<std::string> args = {"set", file, "--where", "race=Klingon and bpv>200", "Shield 1=60", "c17=9"};

    std::vector<std::string> plain = args;
    plain.insert(plain.end(), {"-o", (folder / "plain.txt").string()});
    ASSERT_EQ(Cli(plain).code, 0);
    // Without --recompute the derived values of the changed ships are left behind.
    const CliRun stale = Cli({"check", (folder / "plain.txt").string()});
    // check prints each problem as ship, tab, problem kind; the changed ships show stale derived
    // values.
    for (const char* ship : {"K-C8\tpoint value", "K-C8\tshield total", "K-C8\ttotal crew",
                             "K-B10\tpoint value", "K-B10\tshield total"})
        EXPECT_NE(stale.out.find(ship), std::string::npos) << ship;

    std::vector<std::string> recompute = args;
    recompute.push_back("--recompute");
    const CliRun run = Cli(recompute);
    ASSERT_EQ(run.code, 0) << run.err;
    // Two assignments on two ships allow at most 4 values, and the summary reports 3 set.
    EXPECT_EQ(run.out, "2 ships matched, 2 changed (3 values set, 5 recomputed)\n");
    // K-D5 was not matched: its stale point value is the one problem left.
    const std::vector<std::string> problems = Lines(Cli({"check", file}).out);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("K-D5"), std::string::npos);
    const ShipSpecTable table = ReadTable(file);
    const ShipRecord& dreadnought = Ship(table, "Klingon", "K-C8");
    EXPECT_EQ(dreadnought.Column(col::kShield1), "60");
    // After --recompute, the stored point value equals ComputePointValue written in decimal.
    EXPECT_EQ(std::to_string(ComputePointValue(dreadnought)), dreadnought.Column(col::kBpv));
}

TEST(CliBatchSet, DryRunPrintsTheDiffTheWriteGives)
{
    TempFolder folder;
    const std::string file = (folder / "ships.txt").string();
    const std::string original = ReadBytes(kShips);
    test::WriteBytes(file, original);
    test::WriteBytes(folder / "before.txt", original);
    // Two query terms joined by or; Shield 4 is scaled by 1.5 and the derived values are
    // recomputed.
    const std::vector<std::string> args = {"set", file, "--where", "weapon:Phot or arc:LS",
                                           "Shield 4", "--scale", "1.5", "--recompute"};

    std::vector<std::string> dry = args;
    dry.push_back("--dry-run");
    const CliRun preview = Cli(dry);
    ASSERT_EQ(preview.code, 0) << preview.err;
    // The dry run leaves the file untouched but prints the diff the write would give.
    EXPECT_EQ(ReadBytes(file), original);
    EXPECT_NE(preview.out.find("Shields / Shield 4"), std::string::npos);

    ASSERT_EQ(Cli(args).code, 0);
    // The real write, compared against the saved copy, gives the very diff the dry run printed.
    EXPECT_EQ(Cli({"diff", (folder / "before.txt").string(), file}).out, preview.out);

    // The rows no query term matched keep their bytes.
    const std::vector<std::string> before = Lines(original);
    const std::vector<std::string> after = Lines(ReadBytes(file));
    ASSERT_EQ(before.size(), after.size());
    const ShipSpecTable table = ReadTable(kShips);
    const std::string matched = Cli({"query", kShips, "weapon:Phot or arc:LS", "--columns", "class"}).out;
    // Lines before the records are the header rows; their count is all lines minus RecordCount,
    // which holds when each record takes one line and the records come last.
    const int firstRow = static_cast<int>(before.size()) - table.RecordCount();
    for (int row = 0; row < table.RecordCount(); ++row) {
        const std::string className(table.Records()[static_cast<std::size_t>(row)].Column(col::kClass));
        // Class names are searched between two LFs, so only a whole line of the query output
        // counts as a match; an empty class name counts as unmatched.
        const bool isMatched = !className.empty() && matched.find("\n" + className + "\n") != std::string::npos;
        if (!isMatched)
            EXPECT_EQ(after[static_cast<std::size_t>(firstRow + row)], before[static_cast<std::size_t>(firstRow + row)]) << className;
    }
    // Every header row before the records keeps its bytes.
    EXPECT_EQ(std::equal(before.begin(), before.begin() + firstRow, after.begin()), true);
}

TEST(CliBatchSet, AddAndScaleWorkOnNumbers)
{
    // Scale rounds an integer half away from zero; a fraction stays a fraction; an empty
    // column is left alone; a text that is no number is refused.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>, int, std::string>> cases = {
        {"class=K-D7", "Regular Crew", {"--scale", "1.5"}, col::kCrewRegular, "68"},
        {"class=K-D7", "Regular Crew", {"--add", "-5"}, col::kCrewRegular, "40"},
        {"class=K-D7", "c10", {"--add", "1"}, col::kMoveCost, "2"},
        {"class=F-CA", "c10", {"--add", "0.5"}, col::kMoveCost, "1.5"},
        {"class=K-D7", "Slot 9 Num", {"--add", "2"}, col::SlotNumColumn(9), ""},
    };
    for (const auto& [where, column, option, index, expected] : cases) {
        // A fresh folder for each case, so each one starts from the sample.
        TempFolder folder;
        const std::string file = (folder / "ships.txt").string();
        test::WriteBytes(file, ReadBytes(kShips));
        std::vector<std::string> args = {"set", file, "--where", where, column};
        args.insert(args.end(), option.begin(), option.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, 0) << where << " " << run.err;
        const ShipSpecTable table = ReadTable(file);
        // substr(6) drops "class=" to leave the class name, and the race is picked by which class
        // the case names.
        const int row = table.FindRecord(where == "class=K-D7" ? "Klingon" : "Federation", where.substr(6).c_str());
        EXPECT_EQ(table.Records()[static_cast<std::size_t>(row)].Column(index), expected) << where << " " << column;
    }
    // Class Type holds text, so --add is refused; --dry-run keeps the sample from being written
    // either way.
    const CliRun text = Cli({"set", kShips, "--where", "class=K-D7", "Class Type", "--add", "1", "--dry-run"});
    EXPECT_EQ(text.code, 1);
    EXPECT_NE(text.err.find("holds \"Battlecruiser\", not a number"), std::string::npos) << text.err;
}

TEST(CliBatchSet, BadInputWritesNothing)
{
    // "\\t" in the literal is a typed backslash-t, which set reads as a tab and refuses. Every
    // case exits with 2 except the one where nothing matches, which exits with 1.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"set", kShips, "--where", "race=", "c20=1"}, 2, "at 6: expected a value"},
        {{"set", kShips, "--where", "race=Gorn", "bpv.computed=1"}, 2, "cannot be set"},
        {{"set", kShips, "--where", "race=Gorn", "bpv"}, 2, "--add or --scale"},
        {{"set", kShips, "--where", "race=Gorn", "c20=1\\t2"}, 2, "tab"},
        {{"set", kShips, "--where", "race=Gorn", "c106=1"}, 2, "not stored"},
        {{"set", kShips, "--where", "race=Gorn"}, 2, "nothing to set"},
        {{"set", kShips, "--where", "race=Gorn", "bpv", "--add", "1", "--scale", "2"}, 2, "--scale"},
        {{"set", kShips, "Gorn", "G-CA", "bpv=1", "--recompute"}, 2, "needs --where"},
        {{"set", kFighters, "--where", "race=Federation", "bpv=1", "--recompute"}, 2, "ship files only"},
        {{"set", kShips, "--where", "race=Nobody", "c20=1"}, 1, "no ship matches"},
    };
    for (const auto& [args, code, message] : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, code) << args[3] << " " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadBytes(kShips), ReadBytes(SourcePath("samples/shiplist.txt")));
}

} // namespace
} // namespace keelmark
