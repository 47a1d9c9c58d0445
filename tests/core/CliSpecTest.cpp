// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "CliRun.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

using test::ReadBytes;
using test::SourcePath;
using test::TempFolder;

using test::Cli;
using test::CliRun;

// Tests the info, list, get, set and roundtrip commands on the sample ship and fighter files and
// on copies in a TempFolder. A refused or failed operation exits with 1 and one err line, while
// usage or argument errors exit with 2. set takes COL=TEXT with a column from 0 to 162 and
// backslash escapes, and get prints each column as number, tab and text with the same escapes, so
// the two round trip. roundtrip and set must keep the line ends, tabs and zero bytes they do not
// change, and must leave no temporary file or new folder behind. Lines splits on LF; LinesWithEnds
// keeps each LF.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const std::string kShips = SourcePath("samples/shiplist.txt").string();
const std::string kFighters = SourcePath("samples/ftrlist.txt").string();

TEST(CliSpec, InfoCountsRowsAndRaces)
{
    const CliRun run = Cli({"info", kShips});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Five summary lines, then one line per race with its record count, 19 in all, so the last
    // race sits at index 23.
    ASSERT_EQ(lines.size(), 5u + 19u);
    EXPECT_EQ(lines[0], "version\t5");
    EXPECT_EQ(lines[1], "kind\tships");
    EXPECT_EQ(lines[2], "records\t102");
    EXPECT_EQ(lines[3], "comment_rows\t2");
    EXPECT_EQ(lines[4], "unlisted_rows\t0");
    EXPECT_EQ(lines[5], "race\tFederation\t12");
    EXPECT_EQ(lines[23], "race\tOrionWyldeFire\t2");
    // Output uses LF only, although the sample has CR LF lines.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);

    EXPECT_EQ(Lines(Cli({"info", kFighters}).out)[1], "kind\tfighters");
}

TEST(CliSpec, ExitCodesAndMessages)
{
    TempFolder folder;
    test::WriteBytes(folder / "notes.txt", "Ship notes\r\nno title line here\r\n");
    // The commands run on copies, so a refused set that wrote anyway shows as a changed copy.
    const std::string sampleShips = ReadBytes(kShips);
    const std::string sampleFighters = ReadBytes(kFighters);
    test::WriteBytes(folder / "ships.txt", sampleShips);
    test::WriteBytes(folder / "fighters.txt", sampleFighters);
    const std::string ships = (folder / "ships.txt").string();
    const std::string fighters = (folder / "fighters.txt").string();
    // A folder passed as the spec file is refused. Race names match case-sensitively. Columns run
    // from 0 to 162; column 106 is not stored in a ship file and column 40 not in a fighter file;
    // the typed escapes \t and \n are refused, and \q is unknown.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"info", (folder / "notes.txt").string()}, 1, "not a spec file"},
        {{"info", (folder / "missing.txt").string()}, 1, "missing.txt"},
        {{"info", folder.Path().string()}, 1, "is a folder"},
        {{"get", ships, "Federation", "F-XX"}, 1, "no ship"},
        {{"get", ships, "federation", "F-CA"}, 1, "no ship"},
        {{}, 2, ""},
        {{"frobnicate", ships}, 2, ""},
        {{"get", ships}, 2, ""},
        {{"set", ships, "Federation", "F-CA", "4"}, 2, "COL=TEXT"},
        {{"set", ships, "Federation", "F-CA", "163=x"}, 2, "0 to 162"},
        {{"set", ships, "Federation", "F-CA", "x=1"}, 2, "0 to 162"},
        {{"set", ships, "Federation", "F-CA", "106=1"}, 2, "not stored"},
        {{"set", ships, "Federation", "F-CA", "20=1\\t2"}, 2, "tab"},
        {{"set", ships, "Federation", "F-CA", "162=a\\nb"}, 2, "line feed"},
        {{"set", ships, "Federation", "F-CA", "20=\\q"}, 2, "unknown escape"},
        {{"set", fighters, "Federation", "F-14", "40=1"}, 2, "not stored"},
    };
    for (const auto& [args, code, message] : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, code) << (args.empty() ? "" : args[0]) << " " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        if (code == 1) {
            // A refusal (code 1) must print exactly one line on err.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // The refused set commands left both copies byte-identical.
    EXPECT_TRUE(ReadBytes(ships) == sampleShips);
    EXPECT_TRUE(ReadBytes(fighters) == sampleFighters);
}

TEST(CliSpec, HelpIsGenerated)
{
    const CliRun run = Cli({"--help"});
    EXPECT_EQ(run.code, 0);
    // The help text must name each command.
    for (const char* command : {"info", "list", "get", "set", "roundtrip"})
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
}

TEST(CliSpec, ListsShipsInTableOrder)
{
    const std::vector<std::string> all = Lines(Cli({"list", kShips}).out);
    // One line per ship in table order, race first.
    EXPECT_EQ(all.size(), 100u);
    EXPECT_EQ(all[0].substr(0, 11), "Federation\t");
    const std::vector<std::string> klingons = Lines(Cli({"list", kShips, "--race", "Klingon"}).out);
    EXPECT_EQ(klingons.size(), 11u);
    for (const std::string& line : klingons)
        EXPECT_EQ(line.substr(0, 8), "Klingon\t");
    // --race matches case-sensitively, so "klingon" finds nothing.
    EXPECT_TRUE(Lines(Cli({"list", kShips, "--race", "klingon"}).out).empty());

    // A fighter file names its ships from column 1 and 35.
    const std::vector<std::string> fighters = Lines(Cli({"list", kFighters}).out);
    EXPECT_EQ(fighters.size(), 21u);
    // A fighter line has three fields.
    EXPECT_EQ(std::count(fighters[0].begin(), fighters[0].end(), '\t'), 2);
}

TEST(CliSpec, SetWritesEscapedTextsAndGetShowsThem)
{
    TempFolder folder;
    const std::string before = ReadBytes(kShips);
    test::WriteBytes(folder / "source.txt", before);
    const std::string source = (folder / "source.txt").string();
    const std::string out = (folder / "edited.txt").string();
    // The doubled backslashes give set a typed \\, \t and \r, which it stores in column 162 as a
    // backslash, a tab and a CR.
    const CliRun set = Cli({"set", source, "Klingon", "K-D7", "20=31",
                         "162=Keelmark Comment:a\\\\b\\tc\\r", "-o", out});
    ASSERT_EQ(set.code, 0) << set.err;

    const CliRun get = Cli({"get", out, "Klingon", "K-D7"});
    ASSERT_EQ(get.code, 0) << get.err;
    const std::vector<std::string> lines = Lines(get.out);
    // One line per column, 0 to 162.
    ASSERT_EQ(lines.size(), 163u);
    EXPECT_EQ(lines[0], "0\tKlingon");
    EXPECT_EQ(lines[20], "20\t31");
    // get escapes the text again, so it prints exactly what was typed.
    EXPECT_EQ(lines[162], "162\tKeelmark Comment:a\\\\b\\tc\\r");

    // Only that row changed; the source file is untouched.
    EXPECT_TRUE(ReadBytes(source) == before);
    const std::string after = ReadBytes(out);
    EXPECT_NE(before, after);
    // The same LF count shows set neither added nor removed a line.
    EXPECT_EQ(std::count(before.begin(), before.end(), '\n'),
              std::count(after.begin(), after.end(), '\n'));
    // substr(3) drops the three characters "20" and tab to leave the sample's value; setting 162
    // to a lone CR together with it must restore the original bytes.
    const CliRun back = Cli({"set", out, "Klingon", "K-D7",
                          "20=" + Lines(Cli({"get", kShips, "Klingon", "K-D7"}).out)[20].substr(3),
                          "162=\\r"});
    ASSERT_EQ(back.code, 0) << back.err;
    EXPECT_EQ(ReadBytes(out), before);
}

TEST(CliSpec, RoundtripIsByteExactAndWritesSafely)
{
    TempFolder folder;
    const std::string out = (folder / "copy.txt").string();
    ASSERT_EQ(Cli({"roundtrip", kShips, out}).code, 0);
    EXPECT_TRUE(ReadBytes(out) == ReadBytes(kShips));

    const CliRun noFolder = Cli({"roundtrip", kShips, (folder / "none" / "copy.txt").string()});
    // Writing into a missing folder fails with 1 and does not create the folder.
    EXPECT_EQ(noFolder.code, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));

    // A target that is a folder is refused and stays a folder.
    std::filesystem::create_directory(folder / "dir.txt");
    // A folder as the target is refused with 1.
    EXPECT_EQ(Cli({"roundtrip", kShips, (folder / "dir.txt").string()}).code, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.txt"));
    // Nothing but the two entries: no temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

/// The text with the CR of every CR LF line removed.
std::string WithoutCr(std::string text)
{
    // std::erase removes every CR byte, wherever it stands.
    std::erase(text, '\r');
    return text;
}

TEST(CliSpec, RoundtripKeepsLineEndsTabsAndZeroBytes)
{
    const std::string ships = ReadBytes(kShips);
    std::string zero = ships;
    // One byte inside the ship text becomes NUL, so the round trip has to carry zero bytes
    // through.
    zero[5000] = '\0';
    const std::vector<std::pair<const char*, std::string>> files = {
        {"CR LF fighter file", ReadBytes(kFighters)},
        {"LF fighter file", WithoutCr(ReadBytes(kFighters))},
        {"LF ship file with trailing tabs", WithoutCr(ships)},
        {"ship file with a zero byte", zero},
    };
    TempFolder folder;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        test::WriteBytes(folder / "in.txt", bytes);
        const CliRun run = Cli({"roundtrip", (folder / "in.txt").string(), (folder / "out.txt").string()});
        ASSERT_EQ(run.code, 0) << run.err;
        // The copy must equal the input byte for byte.
        EXPECT_TRUE(ReadBytes(folder / "out.txt") == bytes);
    }
}

/// The lines of `text`, each with its LF.
std::vector<std::string> LinesWithEnds(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        // find gives npos when no LF is left, and min turns that into the last byte, so a final
        // line without LF is kept whole; "a\nb" gives "a\n" and "b".
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1);
        lines.push_back(text.substr(pos, end + 1 - pos));
        pos = end + 1;
    }
    return lines;
}

TEST(CliSpec, SetOfTheRemainderKeepsTheLineEndUnlessTheTextNamesOne)
{
    struct Case {
        const char* name;
        std::string file, race, className, assignment;
        std::string rowEnd;  // how the ship's line ends after the set
    };
    const std::string crlfShips = ReadBytes(kShips);
    const std::string lfShips = WithoutCr(crlfShips);
    // An emptied comment leaves the tab before the line end; a text ending in \r on a CR LF row
    // gives one CR, not two; an LF row gains a CR only when the text names one.
    const std::vector<Case> cases = {
        {"CR LF ship row", crlfShips, "Klingon", "K-D7", "162=Keelmark Comment:x", "\tKeelmark Comment:x\r\n"},
        {"CR LF ship row, comment emptied", crlfShips, "Klingon", "K-D7C", "162=", "\t\r\n"},
        {"CR LF ship row, the text ends in the CR", crlfShips, "Klingon", "K-D7", "162=Keelmark Comment:x\\r",
         "\tKeelmark Comment:x\r\n"},
        {"LF ship row", lfShips, "Klingon", "K-D7", "162=Keelmark Comment:x", "\tKeelmark Comment:x\n"},
        {"LF ship row, the text names a CR", lfShips, "Klingon", "K-D7", "162=Keelmark Comment:x\\r",
         "\tKeelmark Comment:x\r\n"},
        {"CR LF fighter row", ReadBytes(kFighters), "Klingon", "Z-V", "162=rest", "\trest\r\n"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(folder / "in.txt", c.file);
        const CliRun run = Cli({"set", (folder / "in.txt").string(), c.race, c.className, c.assignment,
                                "-o", (folder / "out.txt").string()});
        ASSERT_EQ(run.code, 0) << run.err;
        const std::vector<std::string> before = LinesWithEnds(c.file);
        const std::vector<std::string> after = LinesWithEnds(ReadBytes(folder / "out.txt"));
        ASSERT_EQ(after.size(), before.size());
        // Exactly the ship's line changed, and it ends as the case says.
        int changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Unchanged lines are skipped; each changed line must be the ship's row and must end
            // as the case says.
            if (after[i] == before[i])
                continue;
            ++changed;
            EXPECT_TRUE(after[i].starts_with(c.race + "\t")) << after[i];
            EXPECT_TRUE(after[i].ends_with(c.rowEnd)) << after[i];
        }
        // Exactly one line of the file may differ.
        EXPECT_EQ(changed, 1);
    }
}

} // namespace
} // namespace keelmark
