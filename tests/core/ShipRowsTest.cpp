// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestFiles.h"
#include "archive/ShipImport.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::ReadBytes;
using test::SourcePath;

/// A table from "race/class" keys; "" is a comment row.
ShipSpecTable TableOf(int version, const std::vector<std::string>& keys)
{
    // The format version is set first because ClassColumn depends on it: the rows below put the
    // class in column 2 for version 5 and in column 1 for version 6.
    ShipSpecTable table;
    table.SetFormatVersion(version);
    table.SetHeader("Race");
    std::vector<ShipRecord> records;
    for (const std::string& key : keys) {
        ShipRecord record;
        const std::size_t slash = key.find('/');
        // A key without a slash fills only column 0. An empty key leaves every column empty, which
        // the tests use as a comment row.
        record.SetColumn(0, key.substr(0, slash));
        if (slash != std::string::npos)
            record.SetColumn(table.ClassColumn(), key.substr(slash + 1));
        records.push_back(record);
    }
    table.SetRecords(std::move(records));
    return table;
}

std::vector<std::string> KeysOf(const ShipSpecTable& table)
{
    // This reverses TableOf: an empty class adds no "/", so comment rows come back as "".
    std::vector<std::string> keys;
    for (const ShipRecord& record : table.Records()) {
        std::string key(record.Column(0));
        if (!record.Column(table.ClassColumn()).empty())
            key += "/" + std::string(record.Column(table.ClassColumn()));
        keys.push_back(key);
    }
    return keys;
}

TEST(ShipRows, AddInsertsAfterTheFirstBlockOfTheRace)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string race, className;
        int index;
        std::vector<std::string> after;
    };
    // `index` is the row AddShipRecord must return, or -1 when the race and class pair already
    // exists and the table must stay unchanged. A new row goes after the first contiguous run of
    // its race; a race with no rows goes at the end.
    const std::vector<Case> cases = {
        {"race in the middle", {"Federation/F-CA", "Klingon/K-D7", "Romulan/R-KR"},
         "Klingon", "K-F5", 2, {"Federation/F-CA", "Klingon/K-D7", "Klingon/K-F5", "Romulan/R-KR"}},
        {"race in two blocks: after the first", {"Gorn/G-CL", "Hydran/H-RN", "Gorn/G-BC"},
         "Gorn", "G-DD", 1, {"Gorn/G-CL", "Gorn/G-DD", "Hydran/H-RN", "Gorn/G-BC"}},
        {"race block at the end", {"Federation/F-CA", "Lyran/L-CA"}, "Lyran", "L-DD", 2,
         {"Federation/F-CA", "Lyran/L-CA", "Lyran/L-DD"}},
        {"race without rows", {"Federation/F-CA"}, "ISC", "I-CC", 1,
         {"Federation/F-CA", "ISC/I-CC"}},
        {"a comment row ends the block", {"Mirak/Z-CA", "", "Mirak/Z-DD"}, "Mirak", "Z-FF", 1,
         {"Mirak/Z-CA", "Mirak/Z-FF", "", "Mirak/Z-DD"}},
        {"empty table", {}, "Orion", "O-LR", 0, {"Orion/O-LR"}},
        {"same pair present: refused", {"Federation/F-CA", "Klingon/K-D7"}, "Federation",
         "F-CA", -1, {"Federation/F-CA", "Klingon/K-D7"}},
        {"keys compare case-sensitively", {"Federation/F-CA"}, "Federation", "f-ca", 1,
         {"Federation/F-CA", "Federation/f-ca"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both versions are run because the class sits in a different column in each.
        for (const int version : {5, 6}) {
            ShipSpecTable table = TableOf(version, c.before);
            EXPECT_EQ(table.AddShipRecord(c.race, c.className), c.index);
            EXPECT_EQ(KeysOf(table), c.after);
            EXPECT_TRUE(table.HasRecords());
            // The new row must hold only the race and class. Every other column stays empty.
            if (c.index >= 0) {
                // Only the keys are set in the new row.
                ShipRecord expected;
                expected.SetColumn(0, c.race);
                expected.SetColumn(table.ClassColumn(), c.className);
                EXPECT_EQ(table.Records()[c.index], expected);
            }
        }
    }
}

TEST(ShipRows, RemoveTakesTheFirstMatchOnly)
{
    ShipSpecTable table =
        TableOf(5, {"Federation/F-CA", "", "Klingon/K-D7", "Klingon/K-D7", "Gorn/G-CL"});
    // The first of the two K-D7 rows is marked, to tell which one gets removed.
    table.Records()[2].SetColumn(159, "first");
    EXPECT_TRUE(table.RemoveShipRecord("Klingon", "K-D7"));
    EXPECT_EQ(KeysOf(table),
              (std::vector<std::string>{"Federation/F-CA", "", "Klingon/K-D7", "Gorn/G-CL"}));
    // Index 2 now holds the second K-D7, without the mark, so the first match was the one removed.
    EXPECT_EQ(table.Records()[2].Column(159), "");

    EXPECT_FALSE(table.RemoveShipRecord("Klingon", "k-d7"));
    EXPECT_FALSE(table.RemoveShipRecord("Romulan", "R-KR"));
    // Five rows less one removal. The two refused removals changed nothing.
    EXPECT_EQ(table.RecordCount(), 4);
}

TEST(ShipRows, AddedShipRowEndsItsLineAsTheFileDoes)
{
    const std::string crlf = ReadBytes(SourcePath("samples/shiplist.txt"));
    std::string lf = crlf;
    // The LF copy drops every CR in the file, including any on title lines.
    std::erase(lf, '\r');
    struct Case {
        const char* name;
        const std::string* text;
        std::string race;
        bool cr;
    };
    const std::vector<Case> cases = {
        {"CR LF file, race in the middle", &crlf, "Klingon", true},
        {"CR LF file, race without rows: at the end", &crlf, "Vulcan", true},
        {"LF file", &lf, "Klingon", false},
        {"LF file, at the end", &lf, "Vulcan", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipSpecTable table;
        ASSERT_EQ(table.ParseSpecText(*c.text), ParseOutcome::Parsed);
        const int index = table.AddShipRecord(c.race, "X-NEW");
        ASSERT_GE(index, 0);
        const ShipRecord& row = table.Records()[static_cast<std::size_t>(index)];
        // A new ship row in a CR LF file carries its CR as the whole remainder column. In an LF
        // file the remainder stays empty.
        EXPECT_EQ(table.RowEndsWithCr(row), c.cr);
        EXPECT_EQ(row.Column(kRemainderColumn), c.cr ? "\r" : "");
        // Written and read back, the row keeps its keys and every line has one line end.
        const std::string written = table.ToSpecText();
        // Writing adds exactly one CR for a CR LF file and none for an LF file, so the new row has
        // exactly one line end.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\r'),
                  std::count(c.text->begin(), c.text->end(), '\r') + (c.cr ? 1 : 0));
        ShipSpecTable reread;
        ASSERT_EQ(reread.ParseSpecText(written), ParseOutcome::Parsed);
        // The reread table finds the new row at the same index, with every column equal.
        EXPECT_EQ(reread.FindRecord(c.race, "X-NEW"), index);
        EXPECT_EQ(reread.Records()[static_cast<std::size_t>(index)], row);
    }

    // A table without rows follows its column title line.
    for (const bool cr : {false, true}) {
        ShipSpecTable table;
        ASSERT_EQ(table.ParseSpecText(cr ? "Race\tClass Type\tYear Last Available\tBalance\r\n"
                                         : "Race\tClass Type\tYear Last Available\tBalance\n"),
                  ParseOutcome::Parsed);
        // With no rows, the first added row takes the title line's end, and the second follows the
        // first.
        ASSERT_EQ(table.AddShipRecord("Gorn", "G-CA"), 0);
        EXPECT_EQ(table.RowEndsWithCr(table.Records()[0]), cr);
        ASSERT_EQ(table.AddShipRecord("Lyran", "L-CA"), 1);
        EXPECT_EQ(table.RowEndsWithCr(table.Records()[1]), cr);
    }

    // A fighter row keeps its CR beside its columns, not in the remainder.
    ShipSpecTable fighters;
    ASSERT_EQ(fighters.ParseSpecText(ReadBytes(SourcePath("samples/ftrlist.txt"))), ParseOutcome::Parsed);
    const int index = fighters.AddShipRecord("Federation", "F-NEW");
    const ShipRecord& row = fighters.Records()[static_cast<std::size_t>(index)];
    EXPECT_TRUE(fighters.RowEndsWithCr(row));
    EXPECT_TRUE(row.Column(kRemainderColumn).empty());
}

/// A fighter row as the sample has them: the speed, a full name, and the empty last
/// column that the line end `end` closes.
std::string FighterRow(const std::string& race, const std::string& className, const std::string& end,
                       const std::string& speed = "15")
{
    // The columns run race 0, class 1, speed 2, then 32 tabs leaving columns 3 to 34 empty, "Name"
    // in 35 and an empty column 36 closed by `end`: 37 columns in all.
    return race + "\t" + className + "\t" + speed + std::string(32, '\t') + "\tName\t" + end;
}

/// A version 5 ship row: race, hull, class and empty columns, then `end`.
std::string ShipRow(const std::string& race, const std::string& className, const std::string& end,
                    const std::string& hull = "CA")
{
    // Race, hull and class fill columns 0 to 2, and the 150 tabs leave the columns after them
    // empty. `end` carries any final tab together with the line end.
    return race + "\t" + hull + "\t" + className + std::string(150, '\t') + end;
}

struct LineEndCase {
    const char* name;
    std::string before;
    std::function<void(ShipSpecTable&)> edit;
    std::string after;  // what a save writes after the edit
};

// Each case is parsed, edited and written, and the result compared with `after`. The written text
// is then parsed and written again to show it is stable.
void ExpectLineEnds(const std::vector<LineEndCase>& cases)
{
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShipSpecTable table;
        ASSERT_EQ(table.ParseSpecText(c.before), ParseOutcome::Parsed);
        c.edit(table);
        const std::string written = table.ToSpecText();
        EXPECT_EQ(written, c.after);
        // What was written reads back to the same bytes.
        ShipSpecTable reread;
        ASSERT_EQ(reread.ParseSpecText(written), ParseOutcome::Parsed);
        EXPECT_EQ(reread.ToSpecText(), written);
    }
}

/// Sets column `column` of the ship race/class.
std::function<void(ShipSpecTable&)> Set(std::vector<std::pair<std::string, std::string>> ships, int column,
                                        std::string text)
{
    // The pairs and text are captured by value, so the returned edit can outlive the call. Each
    // ship must be found, or the case fails at the ASSERT.
    return [=](ShipSpecTable& table) {
        for (const auto& [race, className] : ships) {
            const int index = table.FindRecord(race, className);
            ASSERT_GE(index, 0) << className;
            table.Records()[static_cast<std::size_t>(index)].SetColumn(column, text);
        }
    };
}

/// Imports a ship whose record holds `columns` (index, text) and no line end.
std::function<void(ShipSpecTable&)> Import(ExchangeKind kind, std::vector<std::pair<int, std::string>> columns)
{
    return [=](ShipSpecTable& table) {
        // The content starts with the given kind, an empty text and an empty record. Only the
        // listed columns are then set, so the record has no line end of its own.
        ExchangeContent content{kind, "", {}};
        for (const auto& [column, text] : columns)
            content.record.SetColumn(column, text);
        ASSERT_TRUE(ImportShip(table, content).result);
    };
}

TEST(LineEnds, FighterRowsKeepTheLineEndTheyWereReadWith)
{
    const std::string title = "This file contains fighter data for TXB.\r\nRace\tClass\r\n";
    const auto none = [](ShipSpecTable&) {};
    const auto speed = [](std::vector<std::pair<std::string, std::string>> ships) {
        return Set(std::move(ships), 2, "21");
    };
    const auto add = [](std::vector<std::pair<std::string, std::string>> ships) {
        return [=](ShipSpecTable& table) {
            for (const auto& [race, className] : ships)
                ASSERT_GE(table.AddShipRecord(race, className), 0);
        };
    };
    const auto newRow = [](const std::string& race, const std::string& className, const std::string& end) {
        // An added fighter row holds only race and class. The 35 tabs leave columns 2 to 36 empty,
        // matching FighterRow's 37 columns.
        return race + "\t" + className + std::string(35, '\t') + end;
    };
    // A line holding only CR LF or only LF is written back with all 37 columns as empty tabs,
    // keeping its own end. A last row ending in a bare CR gains an LF, and one with no end gets an
    // LF.
    const std::vector<LineEndCase> cases = {
        {"CR LF rows, one edited",
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\r\n"),
         speed({{"Klingon", "Z-1"}}),
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\r\n", "21")},
        {"LF rows, one edited",
         title + FighterRow("Federation", "F-1", "\n") + FighterRow("Klingon", "Z-1", "\n"),
         speed({{"Klingon", "Z-1"}}),
         title + FighterRow("Federation", "F-1", "\n") + FighterRow("Klingon", "Z-1", "\n", "21")},
        {"a mix, every row edited",
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\n")
             + FighterRow("Gorn", "G-1", "\r\n"),
         speed({{"Federation", "F-1"}, {"Klingon", "Z-1"}, {"Gorn", "G-1"}}),
         title + FighterRow("Federation", "F-1", "\r\n", "21") + FighterRow("Klingon", "Z-1", "\n", "21")
             + FighterRow("Gorn", "G-1", "\r\n", "21")},
        {"empty rows: just a CR keeps it, an empty line stays without",
         title + "\r\n" + FighterRow("Federation", "F-1", "\r\n") + "\n", none,
         title + std::string(36, '\t') + "\r\n" + FighterRow("Federation", "F-1", "\r\n")
             + std::string(36, '\t') + "\n"},
        {"a last row without LF ending in CR, edited",
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\r"),
         speed({{"Klingon", "Z-1"}}),
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\r\n", "21")},
        {"a last row without any line end",
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", ""), none,
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\n")},
        {"added rows end as the row before them",
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\n"),
         add({{"Federation", "F-2"}, {"Klingon", "Z-2"}}),
         title + FighterRow("Federation", "F-1", "\r\n") + newRow("Federation", "F-2", "\r\n")
             + FighterRow("Klingon", "Z-1", "\n") + newRow("Klingon", "Z-2", "\n")},
        {"the first row added ends as the title line", title, add({{"Gorn", "G-1"}}),
         title + newRow("Gorn", "G-1", "\r\n")},
        {"imported rows end as the row they fill",
         title + FighterRow("Federation", "F-1", "\r\n") + FighterRow("Klingon", "Z-1", "\n"),
         [](ShipSpecTable& table) {
             for (const char* race : {"Federation", "Klingon"}) {
                 // The class is picked by the race's first letter, so each import fills the
                 // existing row of that race.
                 const std::string className = race[0] == 'F' ? "F-1" : "Z-1";
                 Import(ExchangeKind::Fighter12, {{0, race}, {1, className}, {2, "21"}, {35, "Name"}})(table);
             }
             // No row matches Klingon Z-2, so this import adds a row. It goes after Z-1 and takes
             // Z-1's LF.
             Import(ExchangeKind::Fighter12, {{0, "Klingon"}, {1, "Z-2"}})(table);
         },
         title + FighterRow("Federation", "F-1", "\r\n", "21") + FighterRow("Klingon", "Z-1", "\n", "21")
             + newRow("Klingon", "Z-2", "\n")},
    };
    ExpectLineEnds(cases);
}

TEST(LineEnds, ShipRowsKeepTheTabsTheyWereReadWith)
{
    // The title ends in CR LF, but each row keeps its own ending. With or without the trailing
    // tab, that ending survives an edit of another column.
    const std::string title = "Race\tClass Type\tYear Last Available\tBalance\r\n";
    const auto hull = [](std::vector<std::pair<std::string, std::string>> ships) {
        return Set(std::move(ships), 1, "BC");
    };
    const std::vector<LineEndCase> cases = {
        {"CR LF rows, one edited",
         title + ShipRow("Federation", "F-CA", "\t\r\n") + ShipRow("Klingon", "K-D7", "\t\r\n"),
         hull({{"Klingon", "K-D7"}}),
         title + ShipRow("Federation", "F-CA", "\t\r\n") + ShipRow("Klingon", "K-D7", "\t\r\n", "BC")},
        {"LF rows with their trailing tab, one edited",
         title + ShipRow("Federation", "F-CA", "\t\n") + ShipRow("Klingon", "K-D7", "\t\n"),
         hull({{"Klingon", "K-D7"}}),
         title + ShipRow("Federation", "F-CA", "\t\n") + ShipRow("Klingon", "K-D7", "\t\n", "BC")},
        {"a mix of CR LF, LF with and LF without the tab, every row edited",
         title + ShipRow("Federation", "F-CA", "\t\r\n") + ShipRow("Klingon", "K-D7", "\t\n")
             + ShipRow("Gorn", "G-CL", "\n"),
         hull({{"Federation", "F-CA"}, {"Klingon", "K-D7"}, {"Gorn", "G-CL"}}),
         title + ShipRow("Federation", "F-CA", "\t\r\n", "BC") + ShipRow("Klingon", "K-D7", "\t\n", "BC")
             + ShipRow("Gorn", "G-CL", "\n", "BC")},
        {"a comment written and emptied again leaves the tab",
         title + ShipRow("Klingon", "K-D7", "\t\n"),
         [](ShipSpecTable& table) {
             // After a comment is set and then emptied, the row's trailing tab is written again,
             // as before the edit.
             Set({{"Klingon", "K-D7"}}, kRemainderColumn, " Keelmark Comment:x")(table);
             Set({{"Klingon", "K-D7"}}, kRemainderColumn, "")(table);
         },
         title + ShipRow("Klingon", "K-D7", "\t\n")},
        {"an added row ends as the row before it",
         title + ShipRow("Federation", "F-CA", "\t\n") + ShipRow("Klingon", "K-D7", "\n"),
         [](ShipSpecTable& table) {
             // The added rows have an empty hull. Each ends with the same tab and line end as the
             // row before it.
             ASSERT_GE(table.AddShipRecord("Federation", "F-DD"), 0);
             ASSERT_GE(table.AddShipRecord("Klingon", "K-F5"), 0);
         },
         title + ShipRow("Federation", "F-CA", "\t\n") + ShipRow("Federation", "F-DD", "\t\n", "")
             + ShipRow("Klingon", "K-D7", "\n") + ShipRow("Klingon", "K-F5", "\n", "")},
        {"an imported row from a CR LF file keeps the tab and LF of the row it fills",
         title + ShipRow("Federation", "F-CA", "\t\n"),
         Import(ExchangeKind::Ship12, {{0, "Federation"}, {1, "BC"}, {2, "F-CA"}, {kRemainderColumn, "\r"}}),
         title + ShipRow("Federation", "F-CA", "\t\n", "BC")},
    };
    ExpectLineEnds(cases);
}

TEST(LineEnds, ZeroByteKeepsTheRestOfTheFile)
{
    const std::string title = "Race\tClass Type\tYear Last Available\tBalance\r\n";
    // A zero byte inside a class name stops row parsing at that line. The line and everything
    // after it are kept as they are.
    const std::string rest = "Gorn\tCL\tG-" + std::string(1, '\0') + "CL\t\r\n" + ShipRow("Lyran", "L-CA", "\t\r\n");
    const std::string before = title + ShipRow("Federation", "F-CA", "\t\r\n") + rest;
    // An edit and a new ship at the end of the rows: the rest follows them unchanged.
    const std::vector<LineEndCase> cases = {
        {"edited and added before the zero byte's line", before,
         [](ShipSpecTable& table) {
             Set({{"Federation", "F-CA"}}, 1, "BC")(table);
             // Hydran has no rows, so it goes at the end of the parsed rows, index 1, ahead of the
             // kept rest.
             ASSERT_EQ(table.AddShipRecord("Hydran", "H-RN"), 1);
         },
         title + ShipRow("Federation", "F-CA", "\t\r\n", "BC") + ShipRow("Hydran", "H-RN", "\t\r\n", "")
             + rest},
    };
    ExpectLineEnds(cases);
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(before), ParseOutcome::Parsed);
    // Only the Federation row is parsed; Lyran after the zero byte is not a record.
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FindRecord("Lyran", "L-CA"), -1);
    table.ClearRecords();
    // Clearing the records also empties the kept rest.
    EXPECT_EQ(table.Tail(), "");
}

TEST(ShipRows, TextsThatFitInAColumn)
{
    // The empty text and texts with spaces or bytes above 127 fit. A tab, LF, CR or zero byte
    // anywhere does not.
    for (const std::string_view text : {"", "F-CA", "Class with spaces", "\xe9l\xe8ve~;"})
        EXPECT_TRUE(FitsInColumn(text)) << text;
    for (const std::string_view text :
         {std::string_view("a\tb"), std::string_view("a\nb"), std::string_view("a\r"), std::string_view("a\0b", 3)})
        EXPECT_FALSE(FitsInColumn(text));
}

TEST(ShipRows, ColumnSafeTextKeepsTheRowWhole)
{
    using std::string_view;
    EXPECT_EQ(ColumnSafeText("F-CA", 2), "F-CA");
    // In an ordinary column, each tab, LF, CR and zero byte becomes a space: the 9 bytes
    // "a\tb\nc\rd\0e" give "a b c d e".
    EXPECT_EQ(ColumnSafeText(string_view("a\tb\nc\rd\0e", 9), 159), "a b c d e");
    // The remainder may hold tabs and its line's CR, never a line feed.
    EXPECT_EQ(ColumnSafeText(string_view("x\ty\nz\r", 6), kRemainderColumn), "x\ty z\r");

    // A pasted tab stored through it leaves a table that reads back the same.
    ShipSpecTable table = TableOf(5, {"Gorn/G-CA"});
    table.SetHeader("Race\tClass Type\tBalance\tYear Last Available");
    // A tab pasted into column 159 is stored as a space, so the row still splits into the same
    // columns when read back.
    table.Records()[0].SetColumn(159, ColumnSafeText("Heavy\tCruiser", 159));
    const std::string text = table.ToSpecText();
    ShipSpecTable again;
    ASSERT_EQ(again.ParseSpecText(text), ParseOutcome::Parsed);
    EXPECT_EQ(again.Records()[0], table.Records()[0]);
}

TEST(ShipRows, SetRowLineEndTouchesOnlyTheFinalCr)
{
    ShipSpecTable table = TableOf(5, {"Gorn/G-CA"});
    ShipRecord& row = table.Records()[0];
    row.SetColumn(kRemainderColumn, " Keelmark Comment:x");
    // Setting the CR twice adds it only once. Clearing it removes only the final CR, leaving the
    // comment and column 0 unchanged.
    table.SetRowLineEnd(row, true);
    EXPECT_EQ(row.Column(kRemainderColumn), " Keelmark Comment:x\r");
    table.SetRowLineEnd(row, true);
    EXPECT_EQ(row.Column(kRemainderColumn), " Keelmark Comment:x\r");
    table.SetRowLineEnd(row, false);
    EXPECT_EQ(row.Column(kRemainderColumn), " Keelmark Comment:x");
    EXPECT_EQ(row.Column(0), "Gorn");
}

TEST(ShipRecord, ColumnsAreIndependentTexts)
{
    ShipRecord record;
    // Unset columns read as empty. Indexes outside 0 to 162, such as -1 or 200, read empty, and
    // setting them does nothing.
    EXPECT_EQ(record.Column(5), "");
    record.SetColumn(5, "five");
    record.SetColumn(162, "rest\r");
    record.SetColumn(0, "Federation");
    record.SetColumn(5, "5");
    record.SetColumn(200, "ignored");
    EXPECT_EQ(record.Column(0), "Federation");
    EXPECT_EQ(record.Column(5), "5");
    EXPECT_EQ(record.Column(4), "");
    EXPECT_EQ(record.Column(6), "");
    EXPECT_EQ(record.Column(162), "rest\r");
    EXPECT_EQ(record.Column(-1), "");

    // A copy changes independently of the original. Equality compares the column texts, so
    // restoring "5" makes the two equal again.
    ShipRecord copy = record;
    copy.SetColumn(5, "changed");
    EXPECT_EQ(record.Column(5), "5");
    EXPECT_NE(copy, record);
    copy.SetColumn(5, "5");
    EXPECT_EQ(copy, record);
}

TEST(ShipRecord, RowsOver64KiBKeepTheirColumns)
{
    // At 70,000 bytes the text is over 64 KiB.
    const std::string longText(70000, 'x');
    ShipRecord record;
    record.SetColumn(10, "ten");
    record.SetColumn(162, longText);
    record.SetColumn(161, "7");
    EXPECT_EQ(record.Column(10), "ten");
    EXPECT_EQ(record.Column(161), "7");
    EXPECT_EQ(record.Column(162), longText);
    // Shortening the remainder leaves the column before it unchanged.
    record.SetColumn(162, "short again");
    EXPECT_EQ(record.Column(162), "short again");
    EXPECT_EQ(record.Column(161), "7");

    // The same through a file: a long remainder and a long column.
    ShipSpecTable table;
    // The long text lands in column 1, "K-D7" in column 2 and the long text plus its CR in the
    // remainder. The final LF is added by the parse call.
    const std::string row = "Klingon\t" + longText + "\tK-D7" + std::string(150, '\t') + "\t"
                            + longText + "\r";
    ASSERT_EQ(table.ParseSpecText("Race\tClass Type\tYear Last Available\tBalance\r\n" + row + "\n"),
              ParseOutcome::Parsed);
    ASSERT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.Records()[0].Column(1), longText);
    EXPECT_EQ(table.Records()[0].Column(2), "K-D7");
    EXPECT_EQ(table.Records()[0].Column(162), longText + "\r");
    // Changing a short column leaves the long remainder whole.
    table.Records()[0].SetColumn(20, "30");
    EXPECT_EQ(table.Records()[0].Column(162), longText + "\r");
}

// Column ends are kept in one byte while each run of 16 columns spans at most 255 bytes:
// a longer column at either end of a run, or in the middle, must not wrap its neighbours.
TEST(ShipRecord, LongColumnsKeepTheirNeighbours)
{
    const std::string v5 = "Race\tClass Type\tYear Last Available\tBalance\n";
    // The columns sit at the edges of runs of 16 (15, 16, 31) and elsewhere. The lengths straddle
    // the 255-byte limit of a run.
    for (const int column : {1, 15, 16, 31, 100, 159, 161}) {
        for (const std::size_t length : {254u, 255u, 256u, 4000u}) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", " << length << " bytes");
            ShipSpecTable table;
            ASSERT_EQ(table.ParseSpecText(v5), ParseOutcome::Parsed);
            ASSERT_TRUE(table.IsColumnInFile(column));
            // Columns the file stores hold their number; the others stay empty.
            std::array<std::string, kColumnCount> expected;
            std::string row;
            // Each column the version 5 file stores holds its own number as text, except the
            // chosen one, which holds `length` copies of "x". The remainder holds "note".
            for (int i = 0; i < kRemainderColumn; ++i) {
                if (table.IsColumnInFile(i)) {
                    expected[i] = i == column ? std::string(length, 'x') : std::to_string(i);
                    row += expected[i] + "\t";
                }
            }
            expected[kRemainderColumn] = "note";
            row += expected[kRemainderColumn];
            ASSERT_EQ(table.ParseSpecText(v5 + row + "\n"), ParseOutcome::Parsed);
            ShipRecord& read = table.Records()[0];
            ShipRecord built;
            // The built record sets its columns from last to first, so later columns exist before
            // the earlier ones grow.
            for (int i = kColumnCount - 1; i >= 0; --i)
                built.SetColumn(i, expected[i]);
            for (int i = 0; i < kColumnCount; ++i) {
                ASSERT_EQ(read.Column(i), expected[i]) << "read, column " << i;
                ASSERT_EQ(built.Column(i), expected[i]) << "built, column " << i;
            }
            // The parsed row is written back to exactly the bytes read.
            EXPECT_EQ(table.ToSpecText(), v5 + row + "\n");
            // Shortened and lengthened again: the ends move between their forms.
            read.SetColumn(column, "s");
            EXPECT_EQ(read.Column(column - 1), expected[column - 1]);
            EXPECT_EQ(read.Column(column), "s");
            EXPECT_EQ(read.Column(column + 1), expected[column + 1]);
            read.SetColumn(column, expected[column]);
            // Restoring the long text makes the row equal to the built record again, and it writes
            // the same bytes.
            EXPECT_EQ(read, built);
            EXPECT_EQ(table.ToSpecText(), v5 + row + "\n");
        }
    }
}

TEST(ShipSpecTable, EditedAndMovedRowsAreWrittenFromTheirColumns)
{
    const std::string v5 = "Race\tClass Type\tYear Last Available\tBalance\r\n";
    const std::string row = "Gorn\tCL\tG-CL" + std::string(150, '\t') + "\tnote\r\n";
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(v5 + row), ParseOutcome::Parsed);
    table.Records()[0].SetColumn(2, "G-BC");
    // Only column 2 changes in the written text. The remainder "note" and the line end stay as
    // read.
    EXPECT_EQ(table.ToSpecText(), v5 + "Gorn\tCL\tG-BC" + std::string(150, '\t') + "\tnote\r\n");

    // A row read under one version and written under another takes that version's columns.
    ShipSpecTable older;
    older.SetFormatVersion(4);
    older.SetHeader("Race");
    older.SetRecords({table.Records()[0]});
    const std::string written = older.ToSpecText();
    // The title "Race" has no tab, so all 156 tabs come from the row laid out with version 4's
    // columns.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\t'), 156);
    EXPECT_EQ(written.substr(0, 19), "Race\nGorn\tCL\tG-BC\t\t");
}

} // namespace
} // namespace keelmark
