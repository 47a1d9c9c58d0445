// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "CompareFixtures.h"
#include "TestFiles.h"
#include "compare/RowMatcher.h"
#include "compare/TableMerge.h"

namespace keelmark {
namespace {


using test::LinesOf;
using test::ReadTestFile;
using test::Remark;
using test::TestFileForm;
using test::TestFileText;
using test::TestRow;

// Drives MergeSpecFiles, the three-way merge of a BASE, MINE and THEIRS spec file, through table
// cases and byte-level checks. Each side is built from TestRow constants with TestFileText and
// parsed with ReadTestFile, so every input passes through the same reader a real file does. Row
// cases compare the merged text column by column through ExpectRows. The byte tests compare
// outcome.text directly, to show that untouched rows, line ends and headers survive. Describe
// flattens each MergeConflict into one string, so a case can list its expected conflicts as plain
// text in the order the merge reports them.
std::string Describe(const MergeConflict& conflict)
{
    // An absent side prints as "-", meaning the row is missing from that file: a row added on both
    // sides differently has no BASE row, so it shows as "-|24|25".
    const auto text = [](const std::optional<std::string_view>& side) {
        return side ? std::string(*side) : std::string("-");
    };
    // The string reads race, class, '#', occurrence, column, then BASE|MINE|THEIRS; "Federation
    // F-CA#1 20 29|30|31" is the first F-CA row, column 20, with 29 in BASE, 30 in MINE and 31 in
    // THEIRS.
    return std::string(conflict.race) + " " + std::string(conflict.className) + "#"
        + std::to_string(conflict.occurrence) + " " + std::to_string(conflict.column) + " "
        + text(conflict.base) + "|" + text(conflict.mine) + "|" + text(conflict.theirs);
}

/// Whether the merged text holds the rows of `expected`, in order, column for column.
void ExpectRows(const std::string& merged, const std::vector<TestRow>& expected, const TestFileForm& form = {})
{
    // The expected rows are rendered in the same form and read back too, so the check compares
    // parsed content and not the bytes a writer chose for line ends or padding.
    const SpecFile got = ReadTestFile(merged);
    const SpecFile want = ReadTestFile(TestFileText(expected, form));
    // Asserting the count first keeps the loop from indexing past the shorter table; the merged
    // text is printed so a failing case shows what came out.
    ASSERT_EQ(got.table.RecordCount(), want.table.RecordCount()) << merged;
    for (int row = 0; row < got.table.RecordCount(); ++row) {
        // Every column is compared, so a column the merge should have left alone is checked as
        // closely as the one it changed.
        for (int column = 0; column < kColumnCount; ++column) {
            EXPECT_EQ(ContentOf(got.table.Records()[row], column), ContentOf(want.table.Records()[row], column))
                << "row " << row << ", column " << column;
        }
    }
}

// Variants of one F-CA row that differ in kShield1, kImpulse or both, so MINE and THEIRS can
// change the same column or different ones; kCaBoth is what a clean merge of kCaShield30 and
// kCaImpulse5 must give.
const TestRow kCa{"Federation", "F-CA", {{col::kShield1, "29"}, {col::kImpulse, "4"}}};
const TestRow kCaShield30{"Federation", "F-CA", {{col::kShield1, "30"}, {col::kImpulse, "4"}}};
const TestRow kCaShield31{"Federation", "F-CA", {{col::kShield1, "31"}, {col::kImpulse, "4"}}};
const TestRow kCaImpulse5{"Federation", "F-CA", {{col::kShield1, "29"}, {col::kImpulse, "5"}}};
const TestRow kCaBoth{"Federation", "F-CA", {{col::kShield1, "30"}, {col::kImpulse, "5"}}};
const TestRow kDd{"Federation", "F-DD", {{col::kShield1, "20"}}};
const TestRow kNcl{"Federation", "F-NCL", {{col::kShield1, "24"}}};
// Same key as kNcl with another value, for a row added on both sides differently.
const TestRow kNclOther{"Federation", "F-NCL", {{col::kShield1, "25"}}};
const TestRow kD7{"Klingon", "K-D7", {{col::kShield1, "30"}}};
// Differs from kD7 only in kRemainderColumn, for the case that merges the comment column.
const TestRow kD7Noted{"Klingon", "K-D7", {{col::kShield1, "30"}, {kRemainderColumn, " Keelmark Comment:refit"}}};
const TestRow kGorn{"Gorn", "G-CL", {{col::kShield1, "26"}}};

// One merge case: the three sides as rows, the rows the merged text must hold, and the conflicts
// as Describe() strings; with none listed, the merge must report none.
struct MergeCase {
    const char* name;
    std::vector<TestRow> base;
    std::vector<TestRow> mine;
    std::vector<TestRow> theirs;
    std::vector<TestRow> expected;
    std::vector<std::string> conflicts = {};  ///< Describe() of each conflict
    // Conflicts are settled for MINE unless a case names THEIRS.
    MergePreference prefer = MergePreference::Mine;
};

TEST(TableMerge, Cases)
{
    constexpr auto theirs = MergePreference::Theirs;
    // As the cases show, a repeated key is told apart by occurrence, so the conflict on the second
    // F-CA row reads F-CA#2. A row removed on one side and changed on the other gives one conflict
    // per changed column, as the two F-CA entries for columns 20 and 138 show. A row new in THEIRS
    // goes after the first block of its race, or at the end when no row of that race is there.
    const std::vector<MergeCase> cases = {
        {"changed in THEIRS only", {kCa, kD7}, {kCa, kD7}, {kCaShield30, kD7}, {kCaShield30, kD7}},
        {"changed in MINE only", {kCa, kD7}, {kCaShield30, kD7}, {kCa, kD7}, {kCaShield30, kD7}},
        {"different columns on each side", {kCa, kD7}, {kCaShield30, kD7}, {kCaImpulse5, kD7}, {kCaBoth, kD7}},
        {"the same change on both sides", {kCa, kD7}, {kCaShield30, kD7}, {kCaShield30, kD7}, {kCaShield30, kD7}},
        {"the comment column", {kCa, kD7}, {kCaShield30, kD7}, {kCa, kD7Noted}, {kCaShield30, kD7Noted}},
        {"a conflict keeps MINE", {kCa}, {kCaShield30}, {kCaShield31}, {kCaShield30},
         {"Federation F-CA#1 20 29|30|31"}},
        {"a conflict keeps THEIRS when preferred, MINE's other change stays", {kCa}, {kCaBoth}, {kCaShield31},
         {{"Federation", "F-CA", {{col::kShield1, "31"}, {col::kImpulse, "5"}}}},
         {"Federation F-CA#1 20 29|30|31"}, theirs},
        {"added in THEIRS: after the first block of its race", {kCa, kD7, kDd}, {kCa, kD7, kDd},
         {kCa, kD7, kNcl, kDd}, {kCa, kNcl, kD7, kDd}},
        {"added in THEIRS for a race with no rows: at the end", {kCa, kD7}, {kCa, kD7}, {kGorn, kCa, kD7},
         {kCa, kD7, kGorn}},
        {"added in MINE: where MINE has it", {kCa, kD7}, {kCa, kD7, kNcl}, {kCa, kD7}, {kCa, kD7, kNcl}},
        {"added on both sides alike", {kCa}, {kCa, kNcl}, {kNcl, kCa}, {kCa, kNcl}},
        {"added on both sides differently", {kCa}, {kCa, kNcl}, {kCa, kNclOther}, {kCa, kNcl},
         {"Federation F-NCL#1 20 -|24|25"}},
        {"removed in THEIRS, unchanged in MINE", {kCa, kD7}, {kCa, kD7}, {kCa}, {kCa}},
        {"removed in MINE, unchanged in THEIRS", {kCa, kD7}, {kCa}, {kCa, kD7}, {kCa}},
        {"removed in THEIRS against a change in MINE", {kCa, kD7}, {kCaBoth, kD7}, {kD7}, {kCaBoth, kD7},
         {"Federation F-CA#1 20 29|30|-", "Federation F-CA#1 138 4|5|-"}},
        {"... removed when THEIRS is preferred", {kCa, kD7}, {kCaShield30, kD7}, {kD7}, {kD7},
         {"Federation F-CA#1 20 29|30|-"}, theirs},
        {"removed in MINE against a change in THEIRS", {kDd, kCa, kD7}, {kDd, kD7}, {kDd, kCaShield30, kD7},
         {kDd, kD7}, {"Federation F-CA#1 20 29|-|30"}},
        {"... brought back when THEIRS is preferred", {kDd, kCa, kD7}, {kDd, kD7}, {kDd, kCaShield30, kD7},
         {kDd, kCaShield30, kD7}, {"Federation F-CA#1 20 29|-|30"}, theirs},
        {"a duplicate key by occurrence", {kCa, kD7, kCa}, {kCa, kD7, kCa}, {kCa, kD7, kCaShield30},
         {kCa, kD7, kCaShield30}},
        {"a duplicate key in conflict", {kCa, kCa}, {kCa, kCaShield30}, {kCa, kCaShield31}, {kCa, kCaShield30},
         {"Federation F-CA#2 20 29|30|31"}},
        {"comment rows: added after the row they follow, removed", {Remark("-- A --"), kCa, kD7},
         {Remark("-- A --"), kCa, kD7}, {kCa, Remark("-- B --"), kD7}, {kCa, Remark("-- B --"), kD7}},
        {"a comment row first in THEIRS goes first", {kCa}, {kCa}, {Remark("-- top --"), kCa},
         {Remark("-- top --"), kCa}},
        {"comment rows split a race's block", {kCa, kD7}, {kCa, Remark("-- note --"), kDd, kD7},
         {kCa, kD7, kNcl}, {kCa, kNcl, Remark("-- note --"), kDd, kD7}},
    };
    for (const MergeCase& c : cases) {
        // Names the case in every failure message below, since all cases share one test.
        SCOPED_TRACE(c.name);
        // Each side is written to text and read back, so the merge sees files exactly as the
        // reader builds them.
        const SpecFile base = ReadTestFile(TestFileText(c.base));
        const SpecFile mine = ReadTestFile(TestFileText(c.mine));
        const SpecFile theirsFile = ReadTestFile(TestFileText(c.theirs));
        MergeOutcome outcome;
        // Only the preference is set in the options; a false Result stops the whole test at the
        // failing case.
        ASSERT_TRUE(MergeSpecFiles(base, mine, theirsFile, {c.prefer}, outcome));
        ExpectRows(outcome.text, c.expected);
        std::vector<std::string> conflicts;
        for (const MergeConflict& conflict : outcome.conflicts)
            conflicts.push_back(Describe(conflict));
        // Compared as vectors, so the number, the text and the order of the conflicts must all
        // match.
        EXPECT_EQ(conflicts, c.conflicts);
    }
}

// BASE equals MINE, so only THEIRS's change to the D7 row applies, and the merged text must equal
// THEIRS byte for byte: rows nobody changed are copied, not rewritten.
TEST(TableMerge, UntouchedRowsKeepMinesBytes)
{
    // MINE's rows in forms the writer would not give back: a short row, a row with a
    // remainder of tabs, a comment row without any tab.
    const std::string header = "Remark\r\nRace\tHull\tClass\tClass Type\tYear Last Available\tBalance\r\n";
    const std::string shortRow = "Federation\tCA\tF-CA\tHeavy Cruiser\r";
    const std::string freeText = "Rows below are refits\r";
    const std::string d7 = LinesOf(TestFileText({kD7}))[2];
    const std::string mine = header + shortRow + "\n" + freeText + "\n" + d7 + "\n";
    std::string theirs = mine;
    const std::string d7Changed = LinesOf(TestFileText({kD7Noted}))[2];
    // Only the D7 row changes in THEIRS; the short row and the free text stay identical to MINE.
    theirs.replace(theirs.find(d7), d7.size(), d7Changed);

    MergeOutcome outcome;
    const SpecFile mineFile = ReadTestFile(mine);
    ASSERT_TRUE(MergeSpecFiles(mineFile, mineFile, ReadTestFile(theirs), {}, outcome));
    EXPECT_EQ(outcome.text, theirs);
    // The D7 refit is the only changed ship.
    EXPECT_EQ(outcome.changedShips, 1);
}

// Merging a file with itself must return its exact bytes and no conflicts, whatever the file
// holds: samples, LF rows, a last row without LF, a zero byte followed by junk, or short and empty
// rows.
TEST(TableMerge, FileWithItselfIsByteIdentical)
{
    std::vector<std::pair<const char*, std::string>> files = {
        {"ships", test::ReadBytes(test::SourcePath("samples/shiplist.txt"))},
        {"fighters, CR LF rows", test::ReadBytes(test::SourcePath("samples/ftrlist.txt"))},
        {"LF", TestFileText({kCa, Remark("-- x --"), kD7}, {.crLf = false})},
        {"no LF after the last row", TestFileText({kCa, kD7}) + "Klingon\tD6\tK-D6"},
        {"text after a zero byte", TestFileText({kCa, kD7}) + "Gorn\tCL" + std::string(1, '\0') + "junk\r\n"},
        {"short and odd rows", "Race\tClass Type\tYear Last Available\tBalance\n\n\t\t\nFederation\tCA\tF-CA\n"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const SpecFile file = ReadTestFile(text);
        MergeOutcome outcome;
        // The same file serves as BASE, MINE and THEIRS, with default options.
        ASSERT_TRUE(MergeSpecFiles(file, file, file, {}, outcome));
        EXPECT_EQ(outcome.text, text);
        EXPECT_TRUE(outcome.conflicts.empty());
    }
}

TEST(TableMerge, LineEndsFollowMine)
{
    // THEIRS was saved with LF line ends: its changes and its new ship take MINE's CR LF.
    const std::string base = TestFileText({kCa, kD7});
    // THEIRS adds kNcl and notes D7 with LF line ends, so its new row and its changed row must
    // both take MINE's CR LF.
    const std::string theirs = TestFileText({kCa, kNcl, kD7Noted}, {.crLf = false});
    MergeOutcome outcome;
    ASSERT_TRUE(MergeSpecFiles(ReadTestFile(base), ReadTestFile(base), ReadTestFile(theirs), {}, outcome));
    ExpectRows(outcome.text, {kCa, kNcl, kD7Noted});
    const std::vector<std::string> lines = LinesOf(outcome.text);
    // Every line still ends in CR once split at LF, so every row, THEIRS's included, ended in CR
    // LF.
    for (const std::string& line : lines)
        EXPECT_EQ(line.back(), '\r') << line;
    // The untouched F-CA row keeps BASE's bytes.
    EXPECT_EQ(lines[2], LinesOf(base)[2]);

    // And the other way round: CR LF rows from THEIRS lose their CR in an LF file.
    const std::string lfBase = TestFileText({kCa, kD7}, {.crLf = false});
    const std::string crLfTheirs = TestFileText({kCa, kNcl, kD7Noted});
    // The reverse direction: MINE uses LF and THEIRS CR LF.
    ASSERT_TRUE(MergeSpecFiles(ReadTestFile(lfBase), ReadTestFile(lfBase), ReadTestFile(crLfTheirs), {}, outcome));
    // No CR anywhere, so THEIRS's rows lost theirs on the way into the LF file.
    EXPECT_EQ(outcome.text.find('\r'), std::string::npos);
    ExpectRows(outcome.text, {kCa, kNcl, kD7Noted}, {.crLf = false});
}

TEST(TableMerge, FighterRowsKeepTheirLineEnds)
{
    // Read twice below: once to be changed as THEIRS, and once to serve as both BASE and MINE.
    const std::string text = test::ReadBytes(test::SourcePath("samples/ftrlist.txt"));
    SpecFile theirs = ReadTestFile(text);
    // Only record 0's speed differs between BASE and THEIRS.
    theirs.table.Records()[0].SetColumn(fcol::kSpeed, "21");
    const SpecFile changed = ReadTestFile(theirs.table.ToSpecText());  // rows end in a bare LF
    const SpecFile base = ReadTestFile(text);
    MergeOutcome outcome;
    ASSERT_TRUE(MergeSpecFiles(base, base, changed, {}, outcome));
    std::vector<std::string> expected = LinesOf(text);
    std::vector<std::string> got = LinesOf(outcome.text);
    ASSERT_EQ(got.size(), expected.size());
    const int firstRow = 4;
    EXPECT_NE(got[firstRow], expected[firstRow]);
    // The changed line ends in CR although THEIRS wrote a bare LF, so it takes the line end the
    // sample uses.
    EXPECT_EQ(got[firstRow].back(), '\r');
    // Blanking the one changed line on both sides lets the rest compare whole, so every other line
    // must be byte-identical.
    got[firstRow].clear();
    expected[firstRow].clear();
    EXPECT_EQ(got, expected);
    // The new speed is what the merged text reads back.
    EXPECT_EQ(ReadTestFile(outcome.text).table.Records()[0].Column(fcol::kSpeed), "21");
}

TEST(TableMerge, HeaderLineByLine)
{
    // A one-row file whose header holds the given remark lines, CR LF unless crLf is false.
    const auto file = [](const std::string& remark, bool crLf = true) {
        return TestFileText({kCa}, {.crLf = crLf, .remark = remark});
    };
    // BASE's remark is two lines, Game and Ships; each case changes them in MINE, THEIRS or both.
    const std::string base = file("Game\r\nShips");
    struct HeaderCase {
        const char* name;
        std::string mine;
        std::string theirs;
        MergePreference prefer;
        const char* expected;  ///< the merged header's remark lines
        std::vector<int> conflictLines;
        bool fromTheirs;
    };
    // Remark lines merge line by line. A line changed on one side is taken; a line changed
    // differently on both sides is a conflict; lines added in THEIRS bring the whole header with
    // MINE's line ends. A changed first line reports headerLine 1, lines added differently on both
    // sides report 0, and headerFromTheirs is expected wherever THEIRS's text reached the result.
    const std::vector<HeaderCase> cases = {
        {"one line changed in THEIRS, saved with LF", file("Game\r\nShips"), file("Mod\nShips", false),
         MergePreference::Mine, "Mod\r\nShips\r\n", {}, true},
        {"a line on each side", file("Game\r\nMy ships"), file("Mod\r\nShips"), MergePreference::Mine,
         "Mod\r\nMy ships\r\n", {}, true},
        {"the same line alike", file("Mod\r\nShips"), file("Mod\r\nShips"), MergePreference::Mine,
         "Mod\r\nShips\r\n", {}, false},
        {"a line in conflict", file("Mine\r\nShips"), file("Theirs\r\nShips"), MergePreference::Mine,
         "Mine\r\nShips\r\n", {1}, false},
        {"... kept as THEIRS", file("Mine\r\nShips"), file("Theirs\r\nShips"), MergePreference::Theirs,
         "Theirs\r\nShips\r\n", {1}, true},
        {"a line added in THEIRS: the header whole", file("Game\r\nShips"), file("Game\nShips\nand bases", false),
         MergePreference::Mine, "Game\r\nShips\r\nand bases\r\n", {}, true},
        {"lines added on both sides differently", file("Game\r\nShips\r\nmine"), file("Game\r\nShips\r\ntheirs"),
         MergePreference::Mine, "Game\r\nShips\r\nmine\r\n", {0}, false},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SpecFile baseFile = ReadTestFile(base);
        const SpecFile mine = ReadTestFile(c.mine);
        const SpecFile theirs = ReadTestFile(c.theirs);
        MergeOutcome outcome;
        ASSERT_TRUE(MergeSpecFiles(baseFile, mine, theirs, {c.prefer}, outcome));
        // Everything before the column header line, which starts with Race, is the remark part.
        EXPECT_EQ(outcome.text.substr(0, outcome.text.find("Race")), c.expected);
        std::vector<int> conflictLines;
        for (const MergeConflict& conflict : outcome.conflicts) {
            // Header conflicts carry column -1, which tells them apart from row conflicts.
            EXPECT_EQ(conflict.column, -1);
            conflictLines.push_back(conflict.headerLine);
        }
        EXPECT_EQ(conflictLines, c.conflictLines);
        EXPECT_EQ(outcome.headerFromTheirs, c.fromTheirs);
    }
}

TEST(TableMerge, RefusesFilesThatDoNotGoTogether)
{
    // A plain ship file, the same at format version 4, and a fighter file, to pair each with files
    // it cannot merge with.
    const SpecFile ships = ReadTestFile(TestFileText({kCa}));
    const SpecFile v4 = ReadTestFile(TestFileText({kCa}, {.version = 4}));
    const SpecFile fighters = ReadTestFile(TestFileText({{"Federation", "F-14"}}, {.version = kFighterVersion}));
    MergeOutcome outcome;
    Result merged = MergeSpecFiles(ships, ships, fighters, {}, outcome);
    // The message names each side's kind, here THEIRS as the fighter file.
    EXPECT_EQ(merged.message,
              "cannot merge a ship file with a fighter file: MINE is a ship file, THEIRS a fighter file");
    merged = MergeSpecFiles(v4, ships, ships, {}, outcome);
    // With BASE at version 4 and the others at 5, the message lists all three versions.
    EXPECT_EQ(merged.message, "the files are of different format versions (BASE 4, MINE 5, THEIRS 5): "
                              "merge files of one format version");
}

TEST(TableMerge, RefusesAResultThatWouldReadAsAnotherVersion)
{
    // Each file holds the marker of version 3, but the merge removes every row with it:
    // the comment row THEIRS removed and the ship MINE removed.
    const std::string marker = "<- keep this coulmn blank if your line is a comment";
    const std::string header = "Race\tHull\tClass\tYear Last Available\tBalance\r\n";
    const std::string remark = "\t" + marker + "\r\n";
    const std::string ship = "Federation\tCA\tF-CA\t" + marker + "\t\r\n";
    const std::string other = "Klingon\tBC\tK-D7\t\t\r\n";
    const SpecFile base = ReadTestFile(header + remark + ship + other);
    const SpecFile mine = ReadTestFile(header + remark + other);
    const SpecFile theirs = ReadTestFile(header + ship + other);
    // Guards the premise: all three must read as version 3 before the merge.
    for (const SpecFile* file : {&base, &mine, &theirs})
        ASSERT_EQ(file->table.FormatVersion(), 3);
    MergeOutcome outcome;
    const Result merged = MergeSpecFiles(base, mine, theirs, {}, outcome);
    // The Result is false on refusal; its message is searched for the part naming both versions,
    // not compared whole.
    EXPECT_FALSE(merged);
    EXPECT_NE(merged.message.find("would read as format version 4 instead of 3"), std::string::npos)
        << merged.message;
}

} // namespace
} // namespace keelmark
