// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <random>

#include "TestFiles.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

// Property tests for the spec reader and writer. Random tables, one per format version, must write
// and read back unchanged, and random byte soups that happen to parse must keep every byte of
// every row except tab separators. Random wraps a fixed-seed std::mt19937, so a failing round
// repeats exactly. RandomTable builds a table through the same setters the reader fills, while
// BodyRows and Without reduce written text to comparable rows. kTitles is indexed by format
// version, so its entry 0 is never used by these tests.
const char* const kTitles[] = {
    "",
    "Race\tHull\tClass",
    "Race\tYear Last Available",
    "Race\tYear Last Available\tBalance\t<- keep this coulmn blank if your line is a comment",
    "Race\tYear Last Available\tBalance",
    "Race\tYear Last Available\tBalance\tClass Type",
    "This file contains fighter data for TXB.\r\nRace\tClass",
};

class Random {
public:
    explicit Random(unsigned seed) : m_engine(seed) {}
    // Uniform in [0, n - 1], so n must be at least 1; Below(8) gives 0 to 7.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    // True for draws 0 to percent - 1, so Chance(40) holds about 40 times in 100.
    bool Chance(int percent) { return Below(100) < percent; }

    /// Text that can never spell a marker or "Race": lower case, digits, punctuation,
    /// high bytes, and CR or tab only where asked.
    std::string Text(int maxLength, bool allowTab, bool allowCr)
    {
        static const std::string plain = "abcxyz0123456789 -+.~:/\x80\xe9\xff";
        std::string text;
        // The length is 0 to maxLength. Each byte is a tab or a CR with 1 chance in 40 each when
        // allowed, and otherwise a byte drawn from plain.
        for (int i = Below(maxLength + 1); i > 0; --i) {
            const int pick = Below(40);
            if (pick == 0 && allowTab)
                text += '\t';
            else if (pick == 1 && allowCr)
                text += '\r';
            else
                text += plain[static_cast<std::size_t>(Below(static_cast<int>(plain.size())))];
        }
        return text;
    }

private:
    std::mt19937 m_engine;
};

/// A table any save of the program could have produced for `version`.
ShipSpecTable RandomTable(Random& random, int version)
{
    ShipSpecTable table;
    table.SetFormatVersion(version);
    // The header is random text, a CR LF, the version's title line and a closing CR, so it always
    // ends in the title line followed by a CR.
    table.SetHeader(random.Text(30, true, true) + "\r\n" + kTitles[version] + "\r");
    const bool fighter = version == 6;
    // A fighter table fills columns 0 to 36. A ship table goes to 161 but skips any column
    // IsColumnInFile rejects for its version.
    const int lastColumn = fighter ? 36 : 161;
    std::vector<ShipRecord> records(static_cast<std::size_t>(random.Below(8)));
    for (ShipRecord& record : records) {
        // About 40 records in 100 get a non-empty remainder, which may itself hold tabs and CRs.
        const std::string remainder = random.Chance(40) ? random.Text(12, true, true) : "";
        for (int column = 0; column <= lastColumn; ++column) {
            if (!fighter && !table.IsColumnInFile(column))
                continue;
            // A CR that ends a column is the case where a line end could be misread.
            record.SetColumn(column, random.Text(6, false, true) + (random.Chance(10) ? "\r" : ""));
        }
        record.SetColumn(kRemainderColumn, remainder);
    }
    table.SetRecords(std::move(records));
    return table;
}

TEST(SpecProperties, RandomTablesWriteAndReadBackEqual)
{
    Random random(20261213);
    for (int round = 0; round < 600; ++round) {
        // Versions cycle 1 to 6, so each format is tried 100 times over the 600 rounds, always
        // from the same seed.
        const int version = 1 + round % 6;
        const ShipSpecTable table = RandomTable(random, version);
        const std::string written = table.ToSpecText();
        ShipSpecTable reread;
        ASSERT_EQ(reread.ParseSpecText(written), ParseOutcome::Parsed);
        ASSERT_EQ(reread.FormatVersion(), version);
        EXPECT_EQ(reread.Header(), table.Header());
        ASSERT_EQ(reread.Records(), table.Records()) << "round " << round;
        // Writing the reread table must give the same bytes again, so a second save changes
        // nothing.
        EXPECT_EQ(reread.ToSpecText(), written);
    }
}

std::vector<std::string> BodyRows(std::string_view text)
{
    // Only the text before the first NUL counts. Rows start after the LF that ends the line
    // holding "Race".
    text = text.substr(0, text.find('\0'));
    const std::size_t race = text.find("Race");
    const std::size_t lf = text.find('\n', race);
    std::vector<std::string> rows;
    std::size_t pos = lf + 1;
    // A trailing LF ends the loop without an empty last row. For "Race\r\nab\r\nc" the rows are
    // "ab\r" and "c".
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        rows.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return rows;
}

std::string Without(std::string text, std::string_view bytes)
{
    std::erase_if(text, [bytes](char c) { return bytes.find(c) != std::string_view::npos; });
    return text;
}

TEST(SpecProperties, RandomBytesNeverLoseOrDuplicateText)
{
    Random random(4242);
    // Tabs appear in several entries, including runs of 40 and 160, so rows often have many
    // columns. The title words, comment marker and NUL make header and cut-off cases common.
    const std::vector<std::string> pieces = {
        "\t", "\t", "\t\t\t", "\r", "\n", "\r\n", "Race", "Class Type", "Balance",
        "Year Last Available", "This file contains fighter data for TXB.", "ab", "x",
        std::string(1, '\0'), "\xff", "Keelmark Comment:", std::string(40, '\t'),
        std::string(160, '\t'),
    };
    int parsed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = random.Below(60); i > 0; --i)
            text += pieces[static_cast<std::size_t>(random.Below(static_cast<int>(pieces.size())))];

        ShipSpecTable table;
        // Most soups are refused; only those that parse are compared.
        if (table.ParseSpecText(text) != ParseOutcome::Parsed)
            continue;
        ++parsed;
        const std::string written = table.ToSpecText();

        const std::vector<std::string> in = BodyRows(text);
        const std::vector<std::string> out = BodyRows(written);
        ASSERT_EQ(in.size(), out.size()) << "round " << round;
        // Tabs are separators the writer may add or drop; a fighter row's CR is its line
        // end. Every other byte of every row comes back in order.
        const std::string_view separators = table.IsFighterFile() ? "\t\r" : "\t";
        for (std::size_t row = 0; row < in.size(); ++row)
            ASSERT_EQ(Without(in[row], separators), Without(out[row], separators))
                << "round " << round << " row " << row;

        // The rewritten text must itself parse to the same records and rewrite to the same bytes,
        // so the writer settles after one save.
        ShipSpecTable reread;
        ASSERT_EQ(reread.ParseSpecText(written), ParseOutcome::Parsed);
        EXPECT_EQ(reread.Records(), table.Records()) << "round " << round;
        EXPECT_EQ(reread.ToSpecText(), written) << "round " << round;
    }
    // At least 500 of the 3000 rounds must parse, so the checks above run on a real share of the
    // inputs.
    EXPECT_GT(parsed, 500);
}

} // namespace
} // namespace keelmark
