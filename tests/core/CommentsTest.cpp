// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rules/Comments.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

TEST(Comments, LoadTheTextAfterTheFirstMarker)
{
    struct Case {
        const char* column;
        const char* comments;
    };
    const std::vector<Case> cases = {
        {"\r", ""},
        {"tail text\r", ""},
        {" Keelmark Comment:first~second\r", "first\r\nsecond"},
        {"x Keelmark Comment:a Keelmark Comment:b\r", "a Keelmark Comment:b"},
        {"x Keelmark Comment:\r", ""},
        {"Keelmark Comment:no line end", "no line end"},
        {"\tmore\tcolumns Keelmark Comment:~~\r", "\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadComments(c.column), c.comments) << c.column;
}

TEST(Comments, CommitKeepsOtherTextAndTheRowsLineEnd)
{
    struct Case {
        const char* name;
        const char* column;
        const char* comments;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no marker, no comments", "tail\r", "", "tail\r"},
        {"first comment in a CR LF row", "\r", "hello", " Keelmark Comment:hello\r"},
        {"first comment keeps the text before it", "\tx\ty\r", "a\r\nb",
         "\tx\ty Keelmark Comment:a~b\r"},
        {"first comment in an LF row", "tail", "hello", "tail Keelmark Comment:hello"},
        {"first comment in an empty LF remainder", "", "hi", " Keelmark Comment:hi"},
        {"replaced comment", "tail Keelmark Comment:old\r", "new", "tail Keelmark Comment:new\r"},
        {"removed comment", "tail Keelmark Comment:old~er\r", "", "tail \r"},
        {"removed comment in an LF row", "tail Keelmark Comment:old", "", "tail "},
        {"marker without comment is dropped", "t Keelmark Comment:\r", "", "t \r"},
        {"bare line feed cannot split the row", "\r", "a\nb", " Keelmark Comment:a~b\r"},
        {"text after a second marker stays comment", "Keelmark Comment:a\r",
         "a Keelmark Comment:b", "Keelmark Comment:a Keelmark Comment:b\r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommitComments(c.column, c.comments), c.expected) << c.name;
}

TEST(Comments, UneditedCommentsCommitUnchanged)
{
    for (const char* column : {"tail Keelmark Comment:a~b\r", " Keelmark Comment:x\ry\r",
                               "Keelmark Comment:~", "plain\r", "Keelmark Comment:lf row"})
        EXPECT_EQ(CommitComments(column, LoadComments(column)), column) << column;
}

// Adding and then removing a comment through a whole file: every other byte stays, the
// row keeps its CR LF and the file gains no line.
TEST(Comments, AddingAndRemovingKeepsTheFileIntact)
{
    const std::string title = "Race\tClass Type\tYear Last Available\tBalance\r\n";
    std::string tabs(153, '\t');
    const std::string row = "Federation" + tabs + "extra\ttext\r\n";
    const std::string file = title + row + row.substr(0, row.size() - 2) + "B\r\n";

    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(file), ParseOutcome::Parsed);
    ShipRecord& record = table.Records()[0];
    ASSERT_EQ(record.Column(kRemainderColumn), "extra\ttext\r");

    record.SetColumn(kRemainderColumn,
                     CommitComments(record.Column(kRemainderColumn), "line 1\r\nline 2"));
    const std::string commented = table.ToSpecText();
    EXPECT_EQ(std::count(commented.begin(), commented.end(), '\n'),
              std::count(file.begin(), file.end(), '\n'));
    EXPECT_NE(commented.find("extra\ttext Keelmark Comment:line 1~line 2\r\n"), std::string::npos);

    ShipSpecTable reread;
    ASSERT_EQ(reread.ParseSpecText(commented), ParseOutcome::Parsed);
    ASSERT_EQ(reread.RecordCount(), 2);
    EXPECT_EQ(LoadComments(reread.Records()[0].Column(kRemainderColumn)), "line 1\r\nline 2");

    ShipRecord& again = reread.Records()[0];
    again.SetColumn(kRemainderColumn, CommitComments(again.Column(kRemainderColumn), ""));
    // The space in front of the marker stays with the text before it.
    std::string expected = file;
    expected.replace(expected.find("extra\ttext\r\n"), 12, "extra\ttext \r\n");
    EXPECT_EQ(reread.ToSpecText(), expected);
}

} // namespace
} // namespace keelmark

namespace keelmark {
namespace {

// Any column and any comment text without "~": committing keeps the column on one line,
// keeps the row's line end and the text in front of the marker, and loading gives the
// comments back with their line breaks as CR LF.
TEST(Comments, CommitThenLoadGivesTheCommentsBack)
{
    const std::vector<std::string> pieces = {"", "a", " ", "\t", "\r", "\r\n", "\n",
                                             "Keelmark Comment:", "x\ty", "long text"};
    std::mt19937 random(7);
    auto text = [&](int maxPieces) {
        std::string joined;
        for (int n = static_cast<int>(random() % maxPieces); n > 0; --n)
            joined += pieces[random() % pieces.size()];
        return joined;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string column = text(4);
        column.erase(std::remove(column.begin(), column.end(), '\n'), column.end());
        if (random() % 2)
            column += '\r';
        const std::string comments = text(5);

        const std::string committed = CommitComments(column, comments);
        ASSERT_EQ(committed.find('\n'), std::string::npos) << column << " + " << comments;
        // A fighter's comment column, which holds no tab and no CR, never gets one.
        std::string fighterColumn = column;
        std::erase_if(fighterColumn, [](char c) { return c == '\t' || c == '\r'; });
        ASSERT_EQ(CommitFighterComments(fighterColumn, comments).find_first_of("\t\r\n"), std::string::npos)
            << fighterColumn << " + " << comments;
        if (column.ends_with('\r')) {
            EXPECT_TRUE(committed.ends_with('\r')) << column << " + " << comments;
        }
        const std::size_t marker = column.find(kCommentMarker);
        const std::string before = column.substr(0, marker == std::string::npos
                                                        ? column.size() - (column.ends_with('\r') ? 1 : 0)
                                                        : marker);
        EXPECT_TRUE(committed.starts_with(before));

        std::string expected;
        for (std::size_t i = 0; i < comments.size(); ++i) {
            if (comments[i] == '\r' && i + 1 < comments.size() && comments[i + 1] == '\n')
                continue;  // the LF that follows adds the line break
            expected += comments[i] == '\n' ? std::string("\r\n") : std::string(1, comments[i]);
        }
        // A comment that ends in a bare CR in a row without line end cannot be told
        // from a line end; everything else comes back exactly.
        if (!(expected.ends_with('\r') && !column.ends_with('\r'))) {
            EXPECT_EQ(LoadComments(committed), expected) << column << " + " << comments;
        }
    }
}

} // namespace
} // namespace keelmark

namespace keelmark {
namespace {

TEST(FighterComments, CommitStoresNeitherTabsNorLineEnds)
{
    struct Case {
        const char* name;
        const char* column;
        const char* comments;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no marker, no comments", "", "", ""},
        {"first comment", "", "Fast.", " Keelmark Comment:Fast."},
        {"first comment keeps the text before it", "note", "a\r\nb", "note Keelmark Comment:a~b"},
        {"edited comment", "Keelmark Comment:old~text", "new", "Keelmark Comment:new"},
        {"removed comment", "x Keelmark Comment:old", "", "x "},
        {"a tab becomes a space", "", "a\tb", " Keelmark Comment:a b"},
        {"a lone CR is a line break", "", "a\rb\nc", " Keelmark Comment:a~b~c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommitFighterComments(c.column, c.comments), c.expected) << c.name;
    // The ship's remainder column keeps what a fighter's last column cannot hold.
    EXPECT_EQ(CommitComments("", "a\tb\rc"), " Keelmark Comment:a\tb\rc");
}

TEST(FighterComments, UneditedCommentsCommitUnchanged)
{
    for (const char* column : {"Keelmark Comment:Heavy attack fighter.~Needs a double bay.", "plain", "",
                               "x Keelmark Comment:~~"})
        EXPECT_EQ(CommitFighterComments(column, LoadComments(column)), column) << column;
}

// A fighter row read from a CR LF file: its comment column is column 36, which the CR
// ends. Adding, editing and removing a comment with tabs and line breaks in it keeps
// the row one line, reads back as committed and leaves every other column alone.
TEST(FighterComments, AddEditRemoveKeepsTheRowOneLine)
{
    const std::string header = "This file contains fighter data for TXB.\r\nRace\tClass\r\n";
    std::string row = "Federation\tF-14";
    for (int column = 2; column <= 35; ++column)
        row += "\t" + std::to_string(column);
    const std::string file = header + row + "\t\r\n" + row + "\tKeelmark Comment:keep\r\n";

    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(file), ParseOutcome::Parsed);
    ASSERT_EQ(table.FormatVersion(), kFighterVersion);
    const ShipSpecTable asRead = table;
    for (const char* comments : {"one\r\ntwo\tthree", "edited\rline", ""}) {
        ShipRecord& record = table.Records()[0];
        record.SetColumn(36, CommitFighterComments(record.Column(36), comments));
        const std::string written = table.ToSpecText();
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), std::count(file.begin(), file.end(), '\n')) << comments;

        ShipSpecTable reread;
        ASSERT_EQ(reread.ParseSpecText(written), ParseOutcome::Parsed);
        ASSERT_EQ(reread.RecordCount(), 2);
        std::string expected = comments;
        std::replace(expected.begin(), expected.end(), '\t', ' ');
        if (const std::size_t cr = expected.find("\rl"); cr != std::string::npos)
            expected.insert(cr + 1, "\n");
        EXPECT_EQ(LoadComments(reread.Records()[0].Column(36)), expected);
        EXPECT_TRUE(reread.Records()[0].Column(kRemainderColumn).empty());
        for (int column = 0; column < 36; ++column)
            EXPECT_EQ(reread.Records()[0].Column(column), asRead.Records()[0].Column(column)) << column;
        EXPECT_EQ(reread.Records()[1].Column(36), "Keelmark Comment:keep");
    }
    // Removed again, the comment leaves the space the first comment brought.
    EXPECT_EQ(table.Records()[0].Column(36), " ");
}

} // namespace
} // namespace keelmark
