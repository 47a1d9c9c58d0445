// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "TestFiles.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

// Column title lines that carry exactly the marker texts each format version needs.
const std::map<int, std::string> kTitles = {
    {1, "Race\tHull\tClass"},
    {2, "Race\tYear Last Available"},
    {3, "Race\tYear Last Available\tBalance\t<- keep this coulmn blank if your line is a comment"},
    {4, "Race\tYear Last Available\tBalance"},
    {5, "Race\tYear Last Available\tBalance\tClass Type"},
    {6, "This file contains fighter data for TXB.\r\nRace\tClass"},
};

// Counts how many of the data columns 0 to 161 the table stores for a format version. Version 6
// does not ask the table: fighter rows use the 37 columns 0 to 36 that FullRow writes for it. For
// version 5 the count is 153, as StoredColumnCountsPerVersion expects.
int StoredCount(int version)
{
    if (version == 6)
        return 37;
    ShipSpecTable table;
    table.SetFormatVersion(version);
    int count = 0;
    // Column 162 is left out because the tests read it as the remainder, the text after the last
    // stored column, not as a data column.
    for (int column = 0; column <= 161; ++column)
        count += table.IsColumnInFile(column) ? 1 : 0;
    return count;
}

/// A row with the text "c<N>" in every stored column N, then `tail` (tab, remainder, ...).
std::string FullRow(int version, const std::string& tail)
{
    // Builds the row from the table's own column list, so the expected texts follow IsColumnInFile
    // and are not a second hard-coded list.
    ShipSpecTable table;
    table.SetFormatVersion(version);
    std::string row;
    // Version 6 writes every column from 0 to 36. The other versions skip the columns they do not
    // store, so a version 5 row holds 153 values joined by 152 tabs.
    for (int column = 0; column <= (version == 6 ? 36 : 161); ++column) {
        if (version != 6 && !table.IsColumnInFile(column))
            continue;
        // The tab goes before each value except the first, so the row never starts with a tab. The
        // caller's tail decides what follows the last value.
        if (!row.empty())
            row += '\t';
        row += "c" + std::to_string(column);
    }
    return row + tail;
}

std::string Tabs(int count) { return std::string(static_cast<std::size_t>(count), '\t'); }

// EXPECT rather than ASSERT, so a parse that fails is reported but the table is still returned and
// the caller's checks still run.
ShipSpecTable Parse(const std::string& text)
{
    ShipSpecTable table;
    EXPECT_EQ(table.ParseSpecText(text), ParseOutcome::Parsed);
    return table;
}

// One read-and-write scenario. text is the input, version and rows are the expected format version
// and record count, and check holds extra assertions on the parsed table.
struct ReadCase {
    const char* name;
    std::string text;
    int version;
    int rows;
    std::function<void(const ShipSpecTable&)> check;
    std::string written;  // what one save writes; empty: the text itself
};

// The cases for versions 1 to 5 are built in a loop from each version's title line. The fixed
// cases after the loop cover fighters, headers, empty or short rows and zero bytes.
std::vector<ReadCase> ReadCases()
{
    std::vector<ReadCase> cases;
    for (int version = 1; version <= 5; ++version) {
        const std::string title = kTitles.at(version);
        cases.push_back({"every stored column of a CR LF ship row",
                         title + "\r\n" + FullRow(version, "\t\r\n"), version, 1,
                         [version](const ShipSpecTable& table) {
                             const ShipRecord& record = table.Records()[0];
                             for (int column = 0; column <= 161; ++column) {
                                 const bool stored = table.IsColumnInFile(column);
                                 EXPECT_EQ(record.Column(column),
                                           stored ? "c" + std::to_string(column) : "")
                                     << "version " << version << " column " << column;
                             }
                             // With a CR LF ending, the CR after the final tab lands in the
                             // remainder, not in column 161. Writing the CR back out restores the
                             // original bytes.
                             EXPECT_EQ(record.Column(162), "\r");
                         },
                         ""});
        cases.push_back({"LF ship row with an empty remainder keeps its trailing tab",
                         title + "\n" + FullRow(version, "\t\n"), version, 1,
                         [](const ShipSpecTable& table) {
                             // Here the remainder is empty, yet the row is written back with its
                             // trailing tab.
                             EXPECT_EQ(table.Records()[0].Column(162), "");
                             EXPECT_EQ(table.Records()[0].Column(0), "c0");
                         },
                         ""});
        cases.push_back({"LF ship row without a trailing tab stays without",
                         title + "\n" + FullRow(version, "\n"), version, 1,
                         [](const ShipSpecTable& table) {
                             // Column(162) is empty in both LF cases, so whether a tab is written
                             // back does not depend on the remainder text alone.
                             EXPECT_EQ(table.Records()[0].Column(0), "c0");
                             EXPECT_EQ(table.Records()[0].Column(162), "");
                         },
                         ""});
    }
    cases.push_back({"LF ship row whose last column ends in CR keeps its trailing tab",
                     kTitles.at(5) + "\n" + FullRow(5, "\r\t\n"), 5, 1,
                     [](const ShipSpecTable& table) {
                         // A column ends only at a tab, so a CR before the tab stays part of
                         // column 161 and the remainder is empty.
                         EXPECT_EQ(table.Records()[0].Column(161), "c161\r");
                         EXPECT_EQ(table.Records()[0].Column(162), "");
                     },
                     ""});
    cases.push_back({"fighter row ending in CR LF keeps its CR",
                     kTitles.at(6) + "\r\n" + FullRow(6, "\r\n"), 6, 1,
                     [](const ShipSpecTable& table) {
                         const ShipRecord& record = table.Records()[0];
                         // The fighter row's CR is found neither in column 36 nor in the
                         // remainder, yet the save reproduces it. Columns 37 to 161 stay empty for
                         // fighters.
                         EXPECT_EQ(record.Column(36), "c36");
                         EXPECT_EQ(record.Column(162), "");
                         for (int column = 37; column <= 161; ++column)
                             EXPECT_EQ(record.Column(column), "");
                     },
                     ""});
    cases.push_back({"fighter row with a tab after its last column keeps it",
                     kTitles.at(6) + "\r\n" + FullRow(6, "\t\n"), 6, 1,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Records()[0].Column(36), "c36");
                         EXPECT_EQ(table.Records()[0].Column(162), "");
                     },
                     ""});
    cases.push_back({"fighter row with text after its last column keeps it as remainder",
                     kTitles.at(6) + "\r\n" + FullRow(6, "\tnote\tmore\r\n"), 6, 1,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Records()[0].Column(36), "c36");
                         // Once the last fighter column is read, the rest of the line up to LF is
                         // one remainder string, tabs and CR included.
                         EXPECT_EQ(table.Records()[0].Column(162), "note\tmore\r");
                     },
                     ""});
    // FullRow(6, "") ends in "c36", so cutting its last 3 characters and adding "Fighter\rn"
    // replaces the value of column 36.
    cases.push_back({"a CR inside the last fighter column before its tab stays in the column",
                     kTitles.at(6) + "\r\n" + FullRow(6, "").substr(0, FullRow(6, "").size() - 3)
                         + "Fighter\rn\t\n",
                     6, 1,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Records()[0].Column(36), "Fighter\rn");
                         EXPECT_EQ(table.Records()[0].Column(162), "");
                     },
                     ""});
    cases.push_back({"empty fighter row is all empty and keeps its CR",
                     kTitles.at(6) + "\r\n\r\n", 6, 1,
                     [](const ShipSpecTable& table) {
                         // A line holding only CR LF equals a default record. It is written back
                         // as 37 empty columns, which is 36 tabs, followed by CR LF.
                         EXPECT_EQ(table.Records()[0], ShipRecord());
                     },
                     kTitles.at(6) + "\r\n" + Tabs(36) + "\r\n"});
    const std::string v5 = kTitles.at(5) + "\r\n";
    cases.push_back({"title line first: the header is that line with its CR",
                     v5 + FullRow(5, "\t\r\n"), 5, 1,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Header(), kTitles.at(5) + "\r");
                         // BodyStart is the offset just past the title line's LF. With a CR LF
                         // ending that is the title's length plus 2.
                         EXPECT_EQ(table.BodyStart(), kTitles.at(5).size() + 2);
                     },
                     ""});
    // The header stops at the first line containing "Race", even inside a remark. The real title
    // line is then parsed as a second row: its 4 fields plus 149 more tabs make 153 columns, and a
    // final tab precedes the remainder "\r".
    cases.push_back({"Race in a remark above the titles ends the header there",
                     "Remark: Race rules apply\r\n" + v5 + FullRow(5, "\t\r\n"), 5, 2,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Header(), "Remark: Race rules apply\r");
                         // The real title line becomes an ordinary row.
                         EXPECT_EQ(table.Records()[0].Column(0), "Race");
                     },
                     "Remark: Race rules apply\r\n" + kTitles.at(5) + Tabs(149) + "\t\r\n"
                         + FullRow(5, "\t\r\n")});
    cases.push_back({"remainder text with tabs travels unchanged",
                     v5 + FullRow(5, "\tKeelmark Comment:a~b\tdraft\t\r\n"), 5, 1,
                     [](const ShipSpecTable& table) {
                         // Tabs and other characters in the remainder are not split or altered.
                         EXPECT_EQ(table.Records()[0].Column(162),
                                   "Keelmark Comment:a~b\tdraft\t\r");
                     },
                     ""});
    // A bare CR LF line fills no column and keeps "\r" as its remainder. It is written as 152 tabs
    // between 153 empty columns, then one tab before the CR.
    cases.push_back({"empty CR LF body line: empty columns, CR as remainder",
                     v5 + "\r\n", 5, 1,
                     [](const ShipSpecTable& table) {
                         const ShipRecord& record = table.Records()[0];
                         for (int column = 0; column <= 161; ++column)
                             EXPECT_EQ(record.Column(column), "");
                         EXPECT_EQ(record.Column(162), "\r");
                     },
                     v5 + Tabs(152) + "\t\r\n"});
    cases.push_back({"empty LF body line: an all-empty row",
                     kTitles.at(5) + "\n\n", 5, 1,
                     [](const ShipSpecTable& table) {
                         // A bare LF line has no remainder and is written without the tab that
                         // would precede one.
                         EXPECT_EQ(table.Records()[0], ShipRecord());
                     },
                     kTitles.at(5) + "\n" + Tabs(152) + "\n"});
    cases.push_back({"a row without tabs is all remainder, so a comment row",
                     v5 + "free text here\r\n", 5, 1,
                     [](const ShipSpecTable& table) {
                         // Column 0 is empty, which makes this a comment row. On save, the text
                         // moves behind 153 tab separators.
                         EXPECT_EQ(table.Records()[0].Column(0), "");
                         EXPECT_EQ(table.Records()[0].Column(162), "free text here\r");
                     },
                     v5 + Tabs(152) + "\tfree text here\r\n"});
    // The line ends after "K-D7" with no further tab. The CR still goes to the remainder, and the
    // row is padded out to 153 columns on save.
    cases.push_back({"short ship row: the column that finds no tab takes the rest",
                     v5 + "Klingon\tD7\tK-D7\r\n", 5, 1,
                     [](const ShipSpecTable& table) {
                         const ShipRecord& record = table.Records()[0];
                         EXPECT_EQ(record.Column(0), "Klingon");
                         EXPECT_EQ(record.Column(1), "D7");
                         EXPECT_EQ(record.Column(2), "K-D7");
                         EXPECT_EQ(record.Column(3), "");
                         EXPECT_EQ(record.Column(162), "\r");
                     },
                     v5 + "Klingon\tD7\tK-D7" + Tabs(150) + "\t\r\n"});
    // A short fighter row is padded to 37 columns (1 + 35 = 36 tabs) and gets no trailing tab.
    cases.push_back({"short fighter row: missing columns stay empty",
                     kTitles.at(6) + "\r\nKlingon\tZ-1\r\n", 6, 1,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Records()[0].Column(1), "Z-1");
                         EXPECT_EQ(table.Records()[0].Column(2), "");
                     },
                     kTitles.at(6) + "\r\nKlingon\tZ-1" + Tabs(35) + "\r\n"});
    cases.push_back({"a last line without LF is kept as a row and gets its LF",
                     v5 + FullRow(5, "\t\r\n") + FullRow(5, "\t\r"), 5, 2,
                     [](const ShipSpecTable& table) {
                         // The last line lacks its LF but still counts as the second row. The save
                         // appends the LF.
                         EXPECT_EQ(table.Records()[1].Column(2), "c2");
                     },
                     v5 + FullRow(5, "\t\r\n") + FullRow(5, "\t\r\n")});
    // Reading stops at a zero byte; its line and all after it come back unchanged.
    const std::string zeroLine = "Gorn\tCL\tG-" + std::string("\0", 1) + "CL\t\r\n";
    cases.push_back({"a zero byte inside a row: that row and the rest are kept unread",
                     v5 + FullRow(5, "\t\r\n") + zeroLine + FullRow(5, "\t\r\n"), 5, 1,
                     [v5](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Records()[0].Column(2), "c2");
                         EXPECT_EQ(table.Tail().substr(0, 10), "Gorn\tCL\tG-");
                         EXPECT_EQ(table.ZeroByteOffset(), v5.size() + FullRow(5, "\t\r\n").size() + 10);
                         EXPECT_EQ(table.ZeroByteLine(), 3);
                     },
                     ""});
    // A zero byte right after the title line leaves no rows and puts the rest of the text, zero
    // byte included, into Tail.
    cases.push_back({"a zero byte at the start of a line",
                     v5 + std::string("\0", 1) + "after", 5, 0,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Tail(), std::string("\0after", 6));
                         EXPECT_EQ(table.ZeroByteLine(), 2);
                     },
                     ""});
    // After a successful parse, HasRecords reports true even when the body holds no rows.
    // ClearRecords, tested below, is what makes it false.
    cases.push_back({"a header without rows",
                     v5, 5, 0, [](const ShipSpecTable& table) { EXPECT_TRUE(table.HasRecords()); },
                     ""});
    // FullRow's first 3 characters are "c0\t". Replacing them with one tab empties column 0, and
    // the row stays at index 1 among the 3 records.
    cases.push_back({"an empty race column is a comment row kept in place",
                     v5 + FullRow(5, "\t\r\n") + "\t" + FullRow(5, "\t\r\n").substr(3)
                         + FullRow(5, "\t\r\n"),
                     5, 3,
                     [](const ShipSpecTable& table) {
                         EXPECT_EQ(table.Records()[1].Column(0), "");
                         EXPECT_EQ(table.Records()[1].Column(1), "c1");
                     },
                     ""});
    return cases;
}

// Each case is parsed and checked, saved to a string and to a stream, and then parsed and saved
// once more. This proves that a saved file reads back to equal records and identical text.
TEST(ShipSpecTable, ReadsAndWritesEveryCase)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        const ShipSpecTable table = Parse(c.text);
        EXPECT_EQ(table.FormatVersion(), c.version);
        // ASSERT leaves the test at once, so check never indexes Records() when the count is
        // wrong. It also means the remaining cases are skipped.
        ASSERT_EQ(table.RecordCount(), c.rows);
        c.check(table);

        const std::string written = table.ToSpecText();
        // An empty written field means the save must reproduce the input text byte for byte.
        std::string expected = c.written.empty() ? c.text : c.written;
        EXPECT_EQ(written, expected);

        std::ostringstream stream;
        // The stream writer must succeed and emit exactly what ToSpecText returns.
        ASSERT_TRUE(table.WriteSpecText(stream));
        EXPECT_EQ(stream.str(), written);

        // A file the program wrote reads back to the same table: a second save is a no-op.
        const ShipSpecTable reread = Parse(written);
        EXPECT_EQ(reread.Records(), table.Records());
        EXPECT_EQ(reread.ToSpecText(), written);
    }
}

// A table that was already parsed is reused for each case. This shows which of its state a
// rejected text clears and which it leaves alone.
TEST(ShipSpecTable, RefusesTextsWithoutTitleLine)
{
    // A title line needs "Race" followed later by an LF, both before any zero byte. Each case
    // misses one of these conditions.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"zero bytes", ""},
        {"no Race", "Ship list\r\nClass\tHull\r\n"},
        {"Race without a following LF", "Ship list\r\nRace\tClass"},
        {"Race only after a zero byte", std::string("x\0Race\n", 7)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ShipSpecTable table = Parse(kTitles.at(5) + "\r\n" + FullRow(5, "\t\r\n"));
        EXPECT_EQ(table.ParseSpecText(text), ParseOutcome::NotASpecFile);
        // Records and version keep their values; only the header is emptied.
        EXPECT_EQ(table.Header(), "");
        EXPECT_EQ(table.RecordCount(), 1);
        EXPECT_EQ(table.FormatVersion(), 5);
    }
}

// DetectFormatVersion works on a fresh table from the text alone. The markers are exact,
// case-sensitive substrings. The fighter marker gives 6 wherever it appears. Otherwise the
// combination of markers decides, and version 1 is the fallback even when the text contains no
// "Race".
TEST(ShipSpecTable, DetectsVersionFromMarkersAnywhere)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"Race\n", 1},
        {"Race Year Last Available\n", 2},
        {"Year Last Available Balance <- keep this coulmn blank if your line is a comment", 3},
        {"Year Last Available Balance", 4},
        {"Year Last AvailableBalanceClass Type", 5},
        // The fighter marker wins over everything else, wherever it stands.
        {"Class Type Year Last Available Balance x This file contains fighter data for TXB.", 6},
        // Exact, case-sensitive substrings.
        {"year last available", 1},
        {"Year Last Available Balance class type", 4},
    };
    for (const auto& [text, version] : cases) {
        ShipSpecTable table;
        table.DetectFormatVersion(text);
        EXPECT_EQ(table.FormatVersion(), version) << text;
    }
}

TEST(ShipSpecTable, StoredColumnCountsPerVersion)
{
    // Versions 3 and 4 store the same number of columns, and version 5 stores fewer than version
    // 1.
    EXPECT_EQ(StoredCount(1), 154);
    EXPECT_EQ(StoredCount(2), 155);
    EXPECT_EQ(StoredCount(3), 156);
    EXPECT_EQ(StoredCount(4), 156);
    EXPECT_EQ(StoredCount(5), 153);
    ShipSpecTable table;
    table.SetFormatVersion(5);
    // Version 5 leaves out columns 106 and 156, and no version stores column 162, the remainder.
    EXPECT_FALSE(table.IsColumnInFile(106));
    EXPECT_FALSE(table.IsColumnInFile(156));
    EXPECT_TRUE(table.IsColumnInFile(3));
    EXPECT_FALSE(table.IsColumnInFile(162));
    table.SetFormatVersion(4);
    EXPECT_TRUE(table.IsColumnInFile(114));
    EXPECT_FALSE(table.IsColumnInFile(128));
}

TEST(ShipSpecTable, FindsFirstRecordByExactKeys)
{
    const std::string v5 = kTitles.at(5) + "\r\n";
    // Each row has 3 values and 150 more tabs, which makes 153 columns, then a tab and the
    // remainder. The first two rows share the same keys and differ only in their remainders.
    const std::string text = v5 + "Federation\tCA\tF-CA\t" + Tabs(150) + "first\r\n"
                             + "Federation\tCA\tF-CA\t" + Tabs(150) + "second\r\n"
                             + "federation\tCA\tF-DD\t" + Tabs(150) + "\r\n";
    const ShipSpecTable table = Parse(text);
    // The lookup matches the race in column 0 and the class in column 2. It is exact and
    // case-sensitive, returns the first matching index, and returns -1 when no row matches. A
    // lowercase race therefore matches only itself.
    EXPECT_EQ(table.FindRecord("Federation", "F-CA"), 0);
    EXPECT_EQ(table.FindRecord("Federation", "f-ca"), -1);
    EXPECT_EQ(table.FindRecord("Federation", "F-DD"), -1);
    EXPECT_EQ(table.FindRecord("federation", "F-DD"), 2);

    const ShipSpecTable fighters = Parse(kTitles.at(6) + "\r\nKlingon\tZ-1\r\n");
    // Fighter files keep the class in column 1 instead of column 2.
    EXPECT_EQ(fighters.ClassColumn(), 1);
    EXPECT_EQ(fighters.FindRecord("Klingon", "Z-1"), 0);
}

TEST(ShipSpecTable, ClearRecordsKeepsHeaderAndVersion)
{
    ShipSpecTable table = Parse(kTitles.at(5) + "\r\n" + FullRow(5, "\t\r\n"));
    // Clearing empties only the records. The version and the header, with its CR, stay as parsed.
    table.ClearRecords();
    EXPECT_FALSE(table.HasRecords());
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.FormatVersion(), 5);
    EXPECT_EQ(table.Header(), kTitles.at(5) + "\r");
}

TEST(ShipSpecTable, ReportsAFailedWrite)
{
    const ShipSpecTable table = Parse(kTitles.at(5) + "\r\n" + FullRow(5, "\t\r\n"));
    std::ostringstream stream;
    // badbit is set before writing, so every write fails and WriteSpecText must return its error
    // result.
    stream.setstate(std::ios::badbit);
    const Result result = table.WriteSpecText(stream);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Error writing to file");
}

} // namespace
} // namespace keelmark
