// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "CliRun.h"
#include "CompareFixtures.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

using test::Cli;
using test::CliRun;
using test::ReadBytes;
using test::SourcePath;
using test::TempFolder;
using test::WriteBytes;

// Tests the diff and merge commands. merge takes BASE, MINE and THEIRS in that order and needs -o
// for its output. Bad input of every kind must give exit code 2, a message on err and nothing on
// out. A failed merge must leave its output file as it was. Comparing or merging a file with
// itself must change nothing, even for a large generated file. The output of merge may be MINE
// itself, which means MINE has to be read in full before it is replaced.
const std::string kShips = SourcePath("samples/shiplist.txt").string();
const std::string kFighters = SourcePath("samples/ftrlist.txt").string();

TEST(CliCompare, BadInputIsExitCodeTwo)
{
    TempFolder folder;
    const std::string notes = (folder / "notes.txt").string();
    WriteBytes(notes, "Ship notes\r\nno title line here\r\n");
    const std::string v4 = (folder / "v4.txt").string();
    WriteBytes(v4, test::TestFileText({{"Federation", "F-CA"}}, {.version = 4}));
    const std::string missing = (folder / "missing.txt").string();
    const std::string out = (folder / "out.txt").string();
    const std::string noFolder = (folder / "no" / "out.txt").string();
    // Each case gives the arguments and a text err must contain; an empty text only checks the
    // code. The v4 case fails because BASE is version 4 while MINE and THEIRS are version 5.
    const std::vector<std::tuple<std::vector<std::string>, std::string>> cases = {
        {{"diff", kShips, missing}, "missing.txt"},
        {{"diff", notes, kShips}, "notes.txt: not a spec file"},
        {{"diff", kShips, kFighters},
         "shiplist.txt (ships), " + kFighters + " (fighters): cannot compare a ship file with a fighter file"},
        {{"diff", kShips}, ""},
        {{"diff", kShips, kShips, "--csv"}, ""},
        {{"merge", kShips, kShips, kShips}, "--output"},
        {{"merge", kShips, kShips, kShips, "-o", out, "--prefer", "nobody"}, "--prefer"},
        {{"merge", kShips, kShips, kFighters, "-o", out}, "MINE is a ship file, THEIRS a fighter file"},
        {{"merge", v4, kShips, kShips, "-o", out}, "different format versions (BASE 4, MINE 5, THEIRS 5)"},
        {{"merge", kShips, missing, kShips, "-o", out}, "missing.txt"},
        {{"merge", kShips, kShips, kShips, "-o", noFolder}, "out.txt"},
    };
    for (const auto& [args, message] : cases) {
        // Naming the command and its last argument tells the failing case apart in the test log.
        SCOPED_TRACE(args[0] + " " + args.back());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Neither the merges that failed into out nor the one aimed at a missing folder created a
    // file.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(noFolder));
}

TEST(CliCompare, FailedMergeLeavesOutAsItWas)
{
    TempFolder folder;
    const std::string out = (folder / "out.txt").string();
    WriteBytes(out, "kept");
    // THEIRS is a fighter file, so this merge fails after out already exists.
    EXPECT_EQ(Cli({"merge", kShips, kShips, kFighters, "-o", out}).code, 2);
    EXPECT_EQ(ReadBytes(out), "kept");
    // A successful merge replaces it, and leaves no temporary file behind.
    EXPECT_EQ(Cli({"merge", kShips, kShips, kShips, "-o", out}).code, 0);
    EXPECT_EQ(ReadBytes(out), ReadBytes(kShips));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()), 1);
}

TEST(CliCompare, FileWithItselfIsEqualAndMergesByteIdentical)
{
    TempFolder folder;
    const std::string large = (folder / "large.txt").string();
    // A generated large ship file joins the two samples, so the self-comparison also runs on a
    // bigger table.
    WriteBytes(large, test::MakeLargeShipFile(6000));
    for (const std::string& file : {kShips, kFighters, large}) {
        SCOPED_TRACE(file);
        const CliRun diff = Cli({"diff", file, file});
        EXPECT_EQ(diff.code, 0);
        EXPECT_EQ(diff.out, "");
        // --tsv must give the same empty result as the default format.
        EXPECT_EQ(Cli({"diff", "--tsv", file, file}).out, "");
        const std::string out = (folder / "merged.txt").string();
        const CliRun merge = Cli({"merge", file, file, file, "-o", out});
        EXPECT_EQ(merge.code, 0) << merge.err;
        // Merging three identical files must report nothing on err.
        EXPECT_EQ(merge.err, "");
        EXPECT_EQ(ReadBytes(out), ReadBytes(file));
    }
}

TEST(CliCompare, MineAsOutputIsReplacedWholeAfterReading)
{
    TempFolder folder;
    const std::string mine = (folder / "mine.txt").string();
    const std::string theirs = (folder / "theirs.txt").string();
    WriteBytes(mine, ReadBytes(kShips));
    // THEIRS is the sample with K-D7's column 20 set to 31, and MINE is an unchanged copy of BASE,
    // so the three-way merge must take THEIRS' change and produce THEIRS exactly.
    ASSERT_EQ(Cli({"set", kShips, "Klingon", "K-D7", "20=31", "-o", theirs}).code, 0);
    // -o names MINE itself.
    const CliRun run = Cli({"merge", kShips, mine, theirs, "-o", mine});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadBytes(mine), ReadBytes(theirs));
}

} // namespace
} // namespace keelmark
