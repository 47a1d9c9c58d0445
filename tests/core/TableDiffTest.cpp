// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "CompareFixtures.h"
#include "TestFiles.h"
#include "compare/RowMatcher.h"
#include "compare/TableDiff.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace keelmark {
namespace {

using test::Remark;
using test::TestFileForm;
using test::TestFileText;
using test::TestRow;

/// The diff in a few plain lines, so that a case states all of it.
std::string Describe(const TableDiff& diff, const ShipSpecTable& a, const ShipSpecTable& b)
{
    // Tests CompareTables, which matches the rows of two parsed spec tables and reports in a
    // TableDiff what differs: version, line ends, header lines, titles, ship order, changed
    // columns, added or removed ships, and comment rows. Ships are matched by key, race and class
    // in every case here, with an occurrence number for repeats; comment rows are matched by their
    // text. Describe turns a diff into short lines so each case states its whole expected result,
    // and an empty string means equal tables. Further tests cover re-comparing one row with
    // CompareShipRows, fighter and mixed files, short rows, copying content across line ends, and
    // how LoadSpecFile tells unreadable paths from refused ones.
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + '\n'; };
    // A ship is named by its first column, its class column and its occurrence, as in "Federation
    // F-CA#2".
    const auto ship = [](const ShipSpecTable& table, int row, int occurrence) {
        const ShipRecord& record = table.Records()[row];
        return std::string(record.Column(0)) + ' ' + std::string(record.Column(table.ClassColumn())) + '#'
            + std::to_string(occurrence);
    };
    // The uncompared columns are listed only when the versions differ.
    if (diff.versionA != diff.versionB) {
        std::string uncompared;
        for (const int column : diff.uncomparedColumns)
            uncompared += ' ' + std::to_string(column);
        line("version " + std::to_string(diff.versionA) + "->" + std::to_string(diff.versionB)
             + " uncompared" + uncompared);
    }
    // Line ends print as the integer values of LineEnds.
    if (diff.lineEndsA != diff.lineEndsB)
        line("line ends " + std::to_string(static_cast<int>(diff.lineEndsA)) + "->"
             + std::to_string(static_cast<int>(diff.lineEndsB)));
    for (const HeaderLineChange& change : diff.headerLines)
        line(std::string(change.added ? "header+ " : "header- ") + std::string(change.text));
    // A title missing on either side prints as (none).
    for (const TitleChange& title : diff.titles)
        line("title " + std::to_string(title.position) + " col " + std::to_string(title.column) + " "
             + std::string(title.before.value_or("(none)")) + "->" + std::string(title.after.value_or("(none)")));
    if (diff.orderDiffers)
        line("order");
    for (const ChangedShip& changed : diff.changed) {
        std::string columns;
        for (const ColumnChange& change : changed.columns)
            columns += " " + std::to_string(change.column) + ":" + std::string(change.before) + "->"
                + std::string(change.after);
        line("changed " + ship(a, changed.rowA, changed.occurrence) + columns);
    }
    for (const LoneRow& lone : diff.added)
        line("added " + ship(b, lone.row, lone.occurrence));
    for (const LoneRow& lone : diff.removed)
        line("removed " + ship(a, lone.row, lone.occurrence));
    // Comment rows are named only by row number, taken from b for added rows and from a for
    // removed rows.
    for (const LoneRow& lone : diff.commentsAdded)
        line("comment+ row " + std::to_string(lone.row));
    for (const LoneRow& lone : diff.commentsRemoved)
        line("comment- row " + std::to_string(lone.row));
    return out;
}

// The expected texts show col::kShield1 as column 20, so kCaShield30 differs from kCa by 29->30.
// kD7 and kD7Noted differ only in the remainder column, 162.
const TestRow kCa{"Federation", "F-CA", {{col::kShield1, "29"}, {col::kFullName, "Heavy Cruiser"}}};
const TestRow kCaShield30{"Federation", "F-CA", {{col::kShield1, "30"}, {col::kFullName, "Heavy Cruiser"}}};
const TestRow kDd{"Federation", "F-DD", {{col::kShield1, "20"}}};
const TestRow kD7{"Klingon", "K-D7", {{col::kShield1, "30"}, {kRemainderColumn, " Keelmark Comment:old"}}};
const TestRow kD7Noted{"Klingon", "K-D7", {{col::kShield1, "30"}, {kRemainderColumn, " Keelmark Comment:new"}}};

struct DiffCase {
    const char* name;
    std::vector<TestRow> a;
    std::vector<TestRow> b;
    TestFileForm formA;
    TestFileForm formB;
    const char* expected;  ///< Describe() of the diff; "" when the tables are equal
};

TEST(TableDiff, Cases)
{
    // Each form changes one thing from the default: LF line ends, version 4, or a header remark.
    const TestFileForm lf{.crLf = false};
    const TestFileForm v4{.version = 4};
    const TestFileForm mod{.remark = "Test ships, modded"};
    // caV4 adds column 106 and caV5 a class type. Both columns appear in the uncompared list of
    // the version case, so neither is reported as a change.
    TestRow caV4 = kCa;
    caV4.columns.push_back({106, "7"});
    TestRow caV5 = kCa;
    caV5.columns.push_back({col::kClassType, "Heavy Cruiser"});
    // In "comment rows by their text", B moves from row 2 to row 1 and still matches, A is removed
    // from a's row 0, and C is added at b's row 2. In "a duplicate key", a's second F-CA pairs
    // with b's second, hence #2.
    const std::vector<DiffCase> cases = {
        {"equal", {kCa, kD7}, {kCa, kD7}, {}, {}, ""},
        {"one column", {kCa, kD7}, {kCaShield30, kD7}, {}, {}, "changed Federation F-CA#1 20:29->30\n"},
        {"the comment column, without its CR", {kCa, kD7}, {kCa, kD7Noted}, {}, {},
         "changed Klingon K-D7#1 162: Keelmark Comment:old-> Keelmark Comment:new\n"},
        {"added and removed", {kCa, kD7}, {kCa, kDd}, {}, {},
         "added Federation F-DD#1\nremoved Klingon K-D7#1\n"},
        {"a duplicate key matched by occurrence", {kCa, kD7, kCa}, {kCa, kD7, kCaShield30}, {}, {},
         "changed Federation F-CA#2 20:29->30\n"},
        {"a third occurrence added", {kCa, kCa}, {kCa, kCa, kCaShield30}, {}, {}, "added Federation F-CA#3\n"},
        {"comment rows by their text", {Remark("-- A --"), kCa, Remark("-- B --")},
         {kCa, Remark("-- B --"), Remark("-- C --")}, {}, {}, "comment+ row 2\ncomment- row 0\n"},
        {"a moved comment row is the same row", {Remark("-- A --"), kCa, kD7}, {kCa, kD7, Remark("-- A --")},
         {}, {}, ""},
        {"ships in another order", {kCa, kD7}, {kD7, kCa}, {}, {}, "order\n"},
        {"LF against CR LF: the line ends only", {kCa, kD7}, {kCa, kD7Noted}, {}, lf,
         "line ends 0->1\nchanged Klingon K-D7#1 162: Keelmark Comment:old-> Keelmark Comment:new\n"},
        {"a header remark", {kCa}, {kCa}, {}, mod, "header- Test ships\nheader+ Test ships, modded\n"},
        {"a remark line against LF line ends is the same line", {kCa}, {kCa}, mod,
         {.crLf = false, .remark = "Test ships, modded"}, "line ends 0->1\n"},
        {"versions 4 and 5 over the columns both store", {caV4, kD7}, {caV5, kD7}, v4, {},
         "version 4->5 uncompared 3 106 107 114 115 116 117 118 119 120 122 124 126 128 156\n"
         "header- Race\tHull Type\tClass\tBPV\tYear Last Available\tBalance\tComment\n"
         "header+ Race\tHull Type\tClass\tClass Type\tBPV\tYear Last Available\tBalance\tComment\n"},
    };
    // Each case writes both tables through TestFileText with its form and reads them back, so line
    // ends and header text come from real file text.
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SpecFile a = test::ReadTestFile(TestFileText(c.a, c.formA));
        const SpecFile b = test::ReadTestFile(TestFileText(c.b, c.formB));
        TableDiff diff;
        ASSERT_TRUE(CompareTables(a.table, b.table, diff));
        EXPECT_EQ(Describe(diff, a.table, b.table), c.expected);
        // Equal() must hold exactly when Describe found nothing to say.
        EXPECT_EQ(diff.Equal(), std::string(c.expected).empty());
    }
}

TEST(TableDiff, ARowComparedAgainAloneGivesWhatAWholeComparisonGives)
{
    // F-DD twice, the second only here; F-CA and K-D7 in both.
    SpecFile a = test::ReadTestFile(TestFileText({kCa, kDd, kDd, kD7, Remark("note")}));
    const SpecFile b = test::ReadTestFile(TestFileText({kCaShield30, kDd, kD7}));
    TableDiff diff;
    ASSERT_TRUE(CompareTables(a.table, b.table, diff));
    // a's second F-DD (row 2) and its comment row (row 4) have no partner, shown as -1, while a's
    // row 3, K-D7, pairs with b's row 2.
    EXPECT_EQ(diff.matchA, (std::vector<int>{0, 1, -1, 2, -1}));
    // Occurrences count repeats of a key from 1, so the second F-DD is 2.
    EXPECT_EQ(diff.occurrenceA[2], 2);

    // Edited in place: F-CA made equal, K-D7 made to differ.
    a.table.Records()[0].SetColumn(col::kShield1, "30");
    // The remainder is set with the CR that a row of this CR LF file keeps, matching what the
    // reader stores.
    a.table.Records()[3].SetColumn(kRemainderColumn, " Keelmark Comment:new\r");
    TableDiff fresh;
    ASSERT_TRUE(CompareTables(a.table, b.table, fresh));
    ASSERT_EQ(fresh.changed.size(), 1u);
    EXPECT_FALSE(CompareShipRows(a.table, b.table, 0, diff.matchA[0], diff.occurrenceA[0]));
    const std::optional<ChangedShip> d7 = CompareShipRows(a.table, b.table, 3, diff.matchA[3], diff.occurrenceA[3]);
    ASSERT_TRUE(d7);
    EXPECT_EQ(d7->rowB, fresh.changed[0].rowB);
    ASSERT_EQ(d7->columns.size(), fresh.changed[0].columns.size());
    EXPECT_EQ(d7->columns[0].column, kRemainderColumn);
    EXPECT_EQ(d7->columns[0].before, fresh.changed[0].columns[0].before);
}

TEST(TableDiff, TitlesAreComparedByPosition)
{
    // A title line that is the whole header: the titles, not the lines, are reported.
    std::string a = TestFileText({kCa});
    std::string b = a;
    // In b the BPV title is renamed, and a Notes title is inserted right after the word Comment,
    // before its CR LF; the + 7 skips that word.
    b.replace(b.find("\tBPV\t"), 5, "\tPoint Value\t");
    const std::size_t titleEnd = b.find("Comment\r\n") + 7;
    b.insert(titleEnd, "\tNotes");
    const SpecFile fileA = test::ReadTestFile(a);
    const SpecFile fileB = test::ReadTestFile(b);
    TableDiff diff;
    ASSERT_TRUE(CompareTables(fileA.table, fileB.table, diff));
    // A rename shows its old and new title; the appended title shows (none) before.
    EXPECT_EQ(Describe(diff, fileA.table, fileB.table),
              "title 5 col 4 BPV->Point Value\ntitle 9 col 8 (none)->Notes\n");
}

TEST(TableDiff, ShipAgainstFighterFileIsRefused)
{
    const SpecFile ships = test::ReadTestFile(TestFileText({kCa}));
    const SpecFile fighters = test::ReadTestFile(TestFileText({{"Federation", "F-14"}}, {.version = kFighterVersion}));
    TableDiff diff;
    const Result compared = CompareTables(ships.table, fighters.table, diff);
    EXPECT_FALSE(compared);
    EXPECT_EQ(compared.message, "cannot compare a ship file with a fighter file");
    // Refused in either order.
    EXPECT_FALSE(CompareTables(fighters.table, ships.table, diff));
}

TEST(TableDiff, FighterFilesCompareTheirColumns)
{
    const std::string text = test::ReadBytes(test::SourcePath("samples/ftrlist.txt"));
    SpecFile a = test::ReadTestFile(text);
    SpecFile b = test::ReadTestFile(text);
    // Only row 1 changes, and the two changed columns are expected in order: speed, then comment.
    ShipRecord& changed = b.table.Records()[1];
    changed.SetColumn(fcol::kSpeed, "20");
    changed.SetColumn(fcol::kComment, "faster");
    TableDiff diff;
    ASSERT_TRUE(CompareTables(a.table, b.table, diff));
    ASSERT_EQ(diff.changed.size(), 1u);
    EXPECT_EQ(diff.changed[0].rowA, 1);
    ASSERT_EQ(diff.changed[0].columns.size(), 2u);
    EXPECT_EQ(diff.changed[0].columns[0].column, fcol::kSpeed);
    EXPECT_EQ(diff.changed[0].columns[1].column, fcol::kComment);
    EXPECT_EQ(diff.changed[0].columns[1].after, "faster");
    // The sample's rows end in CR LF, which the reader does not keep in a fighter row.
    EXPECT_EQ(diff.lineEndsA, LineEnds::CrLf);
}

TEST(TableDiff, ShortRowsEqualTheirFullForm)
{
    // A row that stops after its class and the same row with every tab written: one ship.
    const std::string header = "Race\tHull\tClass\tClass Type\tYear Last Available\tBalance\r\n";
    const SpecFile shortForm = test::ReadTestFile(header + "Federation\tCA\tF-CA\r\n");
    // Writing the short table fills in every tab, so the full form is read from text that differs
    // from the original, as the ASSERT_NE confirms.
    SpecFile fullForm = test::ReadTestFile(shortForm.table.ToSpecText());
    ASSERT_NE(shortForm.table.ToSpecText(), header + "Federation\tCA\tF-CA\r\n");
    TableDiff diff;
    ASSERT_TRUE(CompareTables(shortForm.table, fullForm.table, diff));
    // Contents are compared, so columns absent from the short row equal the empty ones written
    // out.
    EXPECT_TRUE(diff.Equal());
}

TEST(TableDiff, TakingAContentKeepsTheTargetsLineEnd)
{
    // Taking the other row's text makes the two rows the same ship, whatever line ends
    // the two files have.
    const TestRow shipA{"Federation", "F-CA", {{col::kShield1, "29"}, {kRemainderColumn, "old note"}}};
    const TestRow shipB{"Federation", "F-CA", {{col::kShield1, "31"}, {kRemainderColumn, "new note"}}};
    for (const bool crLfA : {true, false}) {
        for (const bool crLfB : {true, false}) {
            SpecFile a = test::ReadTestFile(TestFileText({shipA}, {.crLf = crLfA}));
            const SpecFile b = test::ReadTestFile(TestFileText({shipB}, {.crLf = crLfB}));
            ShipRecord& target = a.table.Records()[0];
            for (const int column : {col::kShield1, kRemainderColumn})
                target.SetColumn(column, TextForContent(target, column, ContentOf(b.table.Records()[0], column)));
            // In a CR LF file the remainder keeps its CR, so the copy is "new note\r"; in an LF
            // file it is bare.
            EXPECT_EQ(target.Column(kRemainderColumn), crLfA ? "new note\r" : "new note");
            TableDiff diff;
            ASSERT_TRUE(CompareTables(a.table, b.table, diff));
            // All four mixes of line ends must leave no changed ship.
            EXPECT_TRUE(diff.changed.empty()) << crLfA << crLfB;
        }
    }
}

TEST(SpecFileLoad, TellsUnreadableFromRefused)
{
    // A temporary folder holds a valid ship file and a text file with no title line. Off Windows
    // it also holds a named pipe made by mkfifo with mode 0600.
    const test::TempFolder folder;
    const auto ships = folder / "ships.txt";
    const auto notes = folder / "notes.txt";
    const auto fifo = folder / "pipe";
    test::WriteBytes(ships, TestFileText({kCa}));
    test::WriteBytes(notes, "no title line here\r\n");
#ifndef _WIN32
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
#endif
    struct Case {
        std::filesystem::path path;
        bool ok;
        bool unreadable;
        std::string message;
    };
    // ok and unreadable split three outcomes. The ship file loads. The notes file is refused but
    // counts as readable. The missing path, the folder itself and the pipe count as unreadable,
    // and the pipe's message also names why.
    const Case cases[] = {
        {ships, true, false, ""},
        {notes, false, false, notes.string() + ": not a spec file"},
        {folder / "missing.txt", false, true, ""},
#ifndef _WIN32
        {fifo, false, true, fifo.string() + ": is not a plain file"},
#endif
        {folder.Path(), false, true, ""},
    };
    for (const Case& c : cases) {
        SpecFile file;
        const SpecFileLoad load = LoadSpecFile(c.path, file);
        EXPECT_EQ(static_cast<bool>(load.result), c.ok) << c.path;
        EXPECT_EQ(load.unreadable, c.unreadable) << c.path;
        if (!c.message.empty()) {
            EXPECT_EQ(load.result.message, c.message);
        } else if (!c.ok) {
            // Without a fixed message, a failure message must still start with the path followed
            // by ": ".
            EXPECT_EQ(load.result.message.rfind(c.path.string() + ": ", 0), 0u) << load.result.message;
        }
        if (c.ok) {
            // A loaded file holds the one ship written to it.
            EXPECT_EQ(file.table.RecordCount(), 1);
        }
    }
}

} // namespace
} // namespace keelmark
