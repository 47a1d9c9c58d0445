// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TestFiles.h"
#include "data/FieldHelpTexts.h"

namespace keelmark {
namespace {

using namespace std::string_literals;
using test::TempFolder;

// Ends every line, the last one too, with CR LF, so {"a", "b"} gives "a\r\nb\r\n" and an empty
// list gives an empty string.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

/// The non-empty leading texts, up to the first empty one.
std::vector<std::string> LeadingTexts(const FieldHelpTexts& help)
{
    std::vector<std::string> texts;
    for (const std::string& text : help.Texts()) {
        if (text.empty())
            break;
        texts.push_back(text);
    }
    return texts;
}

// Only a backslash before a lower-case t or n is decoded; an upper-case letter, any other
// character and a lone backslash at the end stay as written.
TEST(FieldHelpTexts, DecodesTabAndLineFeedEscapesOnly)
{
    const struct {
        std::string line;
        std::string text;
    } cases[] = {
        {"Range\\t5\\nMax", "Range\t5\nMax"},
        {"a\\xb", "a\\xb"},
        {"ends in\\", "ends in\\"},
        {"\\", "\\"},
        // The second backslash is read normally, so it starts an escape of its own.
        {"\\\\n", "\\\n"},
        {"\\N\\T", "\\N\\T"},
        {"\\n\\n", "\n\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeHelpLine(c.line), c.text) << c.line;
}

// The cases pin the line rules: a marker on the first line or not at a line start is not found,
// blank lines are skipped, a line ends at CR with or without LF, a bare LF ends nothing, and a
// last line with no CR, or one cut short by a zero byte, is dropped.
TEST(FieldHelpTexts, ReadsTheLinesAfterTheMarkerInOrder)
{
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> texts;
    } cases[] = {
        {"plain", Lines({"head", "**}}", "one", "two", "three"}), {"one", "two", "three"}},
        {"blank lines do not count", Lines({"head", "**}}", "", "one", "", "", "two", "three"}),
         {"one", "two", "three"}},
        {"rest of the marker line ignored", Lines({"free", "**}} ignored", "one"}), {"one"}},
        {"escapes", Lines({"h", "**}}", "Range\\t5\\nMax"}), {"Range\t5\nMax"}},
        {"first marker counts", Lines({"h", "**}}", "one", "**}}", "three"}),
         {"one", "**}}", "three"}},
        {"marker on the first line", Lines({"**}}", "one", "two"}), {}},
        {"no marker", Lines({"head", "one"}), {}},
        {"marker not at a line start", Lines({"head", " **}}", "one"}), {}},
        {"marker after a bare LF", "head\n**}}\r\none\r\n", {}},
        {"last line without CR", "h\r\n**}}\r\none\r\ntwo", {"one"}},
        {"last line ends in a bare LF", "h\r\n**}}\r\none\r\ntwo\n", {"one"}},
        {"line ends in a bare CR", "h\r\n**}}\rone\rtwo\r", {"one", "two"}},
        {"text ends at a zero byte", "h\r\n**}}\r\none\r\ntw\0o\r\n"s, {"one"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldHelpTexts help = FieldHelpTexts::Parse(c.file);
        EXPECT_EQ(LeadingTexts(help), c.texts);
        // LeadingTexts stops at the first empty text, so this loop checks that no stray text sits
        // further on.
        for (std::size_t n = c.texts.size(); n < kFieldHelpCount; ++n)
            ASSERT_TRUE(help.Texts()[n].empty()) << "text " << n;
    }
}

// Of the 221 texts after the marker only the first 216 are kept, and ForControl reaches them
// through the help-id table, so id 1000 gives text 0 and id 1453 gives text 215.
TEST(FieldHelpTexts, FillsAll216AndIgnoresFurtherLines)
{
    std::vector<std::string> lines = {"head", "**}}"};
    for (int n = 0; n < kFieldHelpCount + 5; ++n)
        lines.push_back("text " + std::to_string(n));
    const FieldHelpTexts help = FieldHelpTexts::Parse(Lines(lines));
    EXPECT_EQ(help.Text(0), "text 0");
    EXPECT_EQ(help.Text(kFieldHelpCount - 1), "text 215");
    EXPECT_EQ(help.ForControl(1000), "text 0");
    EXPECT_EQ(help.ForControl(1453), "text 215");
    EXPECT_EQ(help.ForControl(1220), help.Text(FindHelpIndex(1220)));
    // The fighter bay Type fields are not in the help-id table.
    for (int id : {1422, 1425, 1427, 1429, 0, -1})
        EXPECT_EQ(help.ForControl(id), "") << id;
}

// The 999-character cut comes before decoding: the 1500-letter line loses its trailing escape, and
// in the second line the 999th character is the backslash of an escape; what lies past the cut is
// dropped, not carried into the next text.
TEST(FieldHelpTexts, AnOverlongLineKeepsItsFirst999Characters)
{
    const std::string longLine = std::string(1500, 'a') + "\\n";
    const std::string escapeAtTheCut = std::string(998, 'b') + "\\nc";
    const FieldHelpTexts help =
        FieldHelpTexts::Parse(Lines({"h", "**}}", longLine, "next", escapeAtTheCut, "last"}));
    EXPECT_EQ(help.Text(0), std::string(kMaxHelpLineLength, 'a'));
    EXPECT_EQ(help.Text(1), "next");
    // The cut falls between the backslash and its letter: the backslash stays.
    EXPECT_EQ(help.Text(2), std::string(998, 'b') + "\\");
    EXPECT_EQ(help.Text(3), "last");
}

// A set drops duplicates, so a size of 216 proves the ids distinct, and FindHelpIndex must give
// back each id's own position.
TEST(FieldHelpTexts, TheHelpIdTableHas216DistinctIds)
{
    const std::set<int> ids(kHelpControlIds.begin(), kHelpControlIds.end());
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kFieldHelpCount));
    for (int n = 0; n < kFieldHelpCount; ++n)
        ASSERT_EQ(FindHelpIndex(kHelpControlIds[static_cast<std::size_t>(n)]), n);
    // Index 20 holds 1002 while index 0 holds 1000, so positions in the table do not follow
    // numeric order.
    EXPECT_EQ(kHelpControlIds.front(), 1000);
    EXPECT_EQ(kHelpControlIds[20], 1002);
    EXPECT_EQ(kHelpControlIds[97], 1098);
    EXPECT_EQ(kHelpControlIds.back(), 1453);
}

// An empty folder and a folder that does not exist both give empty texts; the file is then written
// with an upper-case name and still found.
TEST(FieldHelpTexts, LoadsInfoTxtInAnyLetterCaseAndStaysEmptyWithout)
{
    TempFolder folder;
    EXPECT_EQ(LeadingTexts(FieldHelpTexts::Load(folder.Path())), std::vector<std::string>{});
    EXPECT_EQ(LeadingTexts(FieldHelpTexts::Load(folder / "missing")), std::vector<std::string>{});
    test::WriteBytes(folder / "INFO.TXT", Lines({"h", "**}}", "Race of the ship"}));
    EXPECT_EQ(FieldHelpTexts::Load(folder.Path()).ForControl(1000), "Race of the ship");
}

} // namespace
} // namespace keelmark
