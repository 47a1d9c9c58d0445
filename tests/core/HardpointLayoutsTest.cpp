// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <vector>

#include "TestFiles.h"
#include "data/HardpointLayouts.h"

namespace keelmark {
namespace {

using namespace std::string_literals;
using test::TempFolder;

/// Slot codes as a digit string, "1102000..." for slots 1 to 25.
std::string Codes(const HardpointLayout& layout)
{
    // Each slot kind becomes one character by adding its integer value to '0'. A kind of 2 becomes
    // '2', so the 25 slots give a 25-character digit string. A kind above 9 would give a character
    // that is not a digit.
    std::string codes;
    for (SlotKind slot : layout.slotCodes)
        codes += static_cast<char>('0' + static_cast<int>(slot));
    return codes;
}

/// A layout line: the name, a comma and the codes of `digits`, separated by commas.
std::string LayoutLine(const std::string& name, const std::string& digits)
{
    // Every character of `digits` gets its own leading comma, so LayoutLine("CA", "12") gives
    // "CA,1,2\r\n". A digit string shorter than 25 leaves the remaining slots to the parser.
    std::string line = name;
    for (char digit : digits)
        line += std::string(",") + digit;
    return line + "\r\n";
}

// Concatenates `text` `times` times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// The codes of a layout whose 25 slots all read as kind 0, as for a line with a name but no usable
// codes.
const std::string kNone(25, '0');

// A plain name-and-codes pair, so a whole parse result can be compared against the expected list
// with one EXPECT_EQ through the defaulted ==.
struct Entry {
    std::string name;
    std::string codes;
    bool operator==(const Entry&) const = default;
};

// Found by gtest through argument-dependent lookup, so a failing comparison prints each entry as
// name:codes instead of raw bytes.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.name << ':' << entry.codes;
}

// Flattens the parsed layouts into entries in the order Entries() holds them, which is the order
// the tests expect as file order.
std::vector<Entry> EntriesOf(const HardpointLayouts& layouts)
{
    std::vector<Entry> entries;
    for (const HardpointLayout& layout : layouts.Entries())
        entries.push_back({layout.name, Codes(layout)});
    return entries;
}

TEST(HardpointLayouts, ReadsNameAndSlotCodes)
{
    // In `spec`, slots 1 and 2 hold code 1 and slot 4 holds code 2. In `full`, slots 1 to 10
    // alternate 1 and 2 and slots 11 to 25 are 2.
    const std::string spec = "1102" + std::string(21, '0');
    const std::string full = "1212121212" + std::string(15, '2');
    // The cases show the reading rules. A line starting with a digit, blank, nothing or
    // punctuation gives no entry. A name ends at a comma or after ten characters, and the eleventh
    // character is then taken as the separator whatever it is. Blanks and tabs before a code are
    // skipped. Codes other than 1 and 2 (3, x, 9) read as 0. LF, CR and CRLF each end a line, and
    // a zero byte ends the text.
    const struct {
        const char* name;
        std::string file;
        std::vector<Entry> entries;
    } cases[] = {
        {"one line", LayoutLine("CA", spec), {{"CA", spec}}},
        {"digit, blank, empty and punctuation lines are skipped",
         "0,1,1\r\n" + LayoutLine("Default", kNone) + " CA,1\r\n\r\n;x\r\n" + LayoutLine("DD", full),
         {{"Default", kNone}, {"DD", full}}},
        {"blanks and tabs before a code",
         "CA, 1,\t2, \t 1" + Repeat(",0", 22) + "\r\n",
         {{"CA", "121" + std::string(22, '0')}}},
        {"any other code character is no slot", LayoutLine("CA", "3x1" + std::string(22, '9')),
         {{"CA", "001" + std::string(22, '0')}}},
        {"a ten-character name takes the next character as its comma",
         "ABCDEFGHIJ;1;2;1" + Repeat(";0", 22) + "\r\n",
         {{"ABCDEFGHIJ", "121" + std::string(22, '0')}}},
        {"the character after a ten-character name is its comma even when commas follow",
         "ABCDEFGHIJ;1,2,1" + Repeat(",0", 22) + "\r\n",
         {{"ABCDEFGHIJ", "121" + std::string(22, '0')}}},
        {"lower-case first letter", LayoutLine("frigate", spec), {{"frigate", spec}}},
        {"bare LF and bare CR line ends", "A,1,1\nB,2\rC,1\r\n",
         {{"A", "11" + std::string(23, '0')}, {"B", "2" + std::string(24, '0')},
          {"C", "1" + std::string(24, '0')}}},
        {"text ends at a zero byte", LayoutLine("A", spec) + "\0"s + LayoutLine("B", spec),
         {{"A", spec}}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "\0"s literal keeps the zero byte inside the std::string, so Parse really sees it
        // rather than a shorter string.
        EXPECT_EQ(EntriesOf(HardpointLayouts::Parse(c.file)), c.entries);
    }
}

// Lines outside the format are read within their own line: nothing outside the text is
// read and no line takes codes or entries from the next one.
TEST(HardpointLayouts, LinesOutsideTheFormatStayWithinTheirLine)
{
    // A well-formed line placed after each malformed one. If the malformed line read past its own
    // line end, this entry would be lost or altered, and the comparison would fail.
    const std::string next = LayoutLine("Next", std::string(25, '1'));
    const Entry nextEntry{"Next", std::string(25, '1')};
    // Missing codes read as 0 and codes past the 25th are ignored up to the line end. A file
    // ending without a line break still yields its last entry.
    const struct {
        const char* name;
        std::string file;
        std::vector<Entry> entries;
    } cases[] = {
        {"fewer than 25 codes", "Short,1,2,1\r\n" + next,
         {{"Short", "121" + std::string(22, '0')}, nextEntry}},
        {"name only", "Lonely\r\n" + next, {{"Lonely", kNone}, nextEntry}},
        {"name and comma only", "Lonely,\r\n" + next, {{"Lonely", kNone}, nextEntry}},
        {"name over ten characters", LayoutLine("VeryLongName", "112") + next,
         // "m" is taken as the comma, "e" is the first code.
         {{"VeryLongNa", "0112" + std::string(21, '0')}, nextEntry}},
        {"name over ten characters without comma", "VeryLongNameWithoutComma\r\n" + next,
         // The eleventh character is the separator; the rest reads as codes.
         {{"VeryLongNa", kNone}, nextEntry}},
        {"text after the 25th code", LayoutLine("CA", std::string(25, '2')) + next,
         {{"CA", std::string(25, '2')}, nextEntry}},
        {"more than 25 codes", LayoutLine("CA", std::string(30, '1')) + next,
         {{"CA", std::string(25, '1')}, nextEntry}},
        {"trailing text after the codes", "CA,1" + Repeat(",0", 24) + ",Extra,1\r\n" + next,
         {{"CA", "1" + std::string(24, '0')}, nextEntry}},
        {"file ends mid-line", next + "Last,2,1", {nextEntry, {"Last", "21" + std::string(23, '0')}}},
        {"file ends after the name", next + "Last", {nextEntry, {"Last", kNone}}},
        {"file ends after a code's blank", next + "Last,1, ", {nextEntry, {"Last", "1" + std::string(24, '0')}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntriesOf(HardpointLayouts::Parse(c.file)), c.entries);
    }
}

TEST(HardpointLayouts, FindLayoutFallsBackToTheFirstEntry)
{
    // Entries are at index 0 Default, 1 Alpha, 2 Beta, 3 Gamma and 4 GAMMA, so each expected index
    // below names one of these.
    const HardpointLayouts layouts = HardpointLayouts::Parse(
        LayoutLine("Default", kNone) + LayoutLine("Alpha", "1") + LayoutLine("Beta", "2") +
        LayoutLine("Gamma", "11") + LayoutLine("GAMMA", "22"));
    const auto& entries = layouts.Entries();
    // Matching ignores letter case and returns the earliest match, so "gAmMa" and "Gamma" both
    // give index 3, never the later GAMMA at 4. A name matching none, including an empty name, a
    // trailing blank or a mere prefix, falls back to entry 0.
    const struct {
        std::string name;
        int entry;
    } cases[] = {
        {"gAmMa", 3}, {"Gamma", 3}, {"BETA", 2}, {"alpha", 1},
        {"Default", 0}, {"default", 0}, {"Nothing", 0}, {"", 0}, {"Gamma ", 0}, {"Gam", 0},
    };
    for (const auto& c : cases) {
        const HardpointLayout* found = layouts.FindLayout(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        // Subtracting the start of Entries() turns the returned pointer into an index, which only
        // works because FindLayout points into that same storage.
        EXPECT_EQ(found - entries.data(), c.entry) << c.name;
    }

    // An empty collection has no first entry to fall back to, so the lookup gives null.
    EXPECT_EQ(HardpointLayouts().FindLayout("Alpha"), nullptr);
    // With a single entry, a match and the fallback are the same element.
    const HardpointLayouts single = HardpointLayouts::Parse(LayoutLine("Only", "1"));
    EXPECT_EQ(single.FindLayout("Only"), &single.Entries()[0]);
    EXPECT_EQ(single.FindLayout("Other"), &single.Entries()[0]);
}

TEST(HardpointLayouts, LoadsTheFileInAnyLetterCaseAndHasNoneWithout)
{
    TempFolder folder;
    // A folder without the layout file gives an empty collection rather than an error, and lookups
    // on it return null.
    EXPECT_TRUE(HardpointLayouts::Load(folder.Path()).IsEmpty());
    EXPECT_EQ(HardpointLayouts::Load(folder.Path()).FindLayout("CA"), nullptr);
    // The file is written in lower case while the test name promises any letter case is found.
    test::WriteBytes(folder / "hardpointopb2.txt", LayoutLine("Default", kNone) + LayoutLine("CA", "1"));
    const HardpointLayouts layouts = HardpointLayouts::Load(folder.Path());
    ASSERT_EQ(layouts.Count(), 2);
    // A lookup in lower case returns the entry with its stored name "CA" unchanged.
    EXPECT_EQ(layouts.FindLayout("ca")->name, "CA");
}

TEST(HardpointLayouts, CountsHeavyWeaponAndSpecialHardPoints)
{
    struct Case {
        const char* digits;  // slot codes from slot 1 on; the rest are 0
        int heavy;
        int weapon;
        int special;
    };
    const Case cases[] = {
        {"0000000001", 1, 0, 0},   // slot 10 is a heavy slot
        {"00000000001", 0, 1, 0},  // slot 11 is not
        {"2", 0, 0, 0},            // one special slot makes no hard point
        {"222", 0, 0, 1},          // three make one
        {"2222", 0, 0, 2},
        {"1111111111111111111111111", 10, 15, 0},
    };
    for (const Case& c : cases) {
        // Pads the digits with zeros to 25 codes. "0000000001" has 10 characters, so 15 zeros
        // follow and slot 10 is the only set slot.
        const std::string digits = c.digits + std::string(25 - std::string(c.digits).size(), '0');
        const HardpointLayouts layouts = HardpointLayouts::Parse(LayoutLine("Ui", digits));
        ASSERT_EQ(layouts.Count(), 1);
        // CountHardpoints works on one layout, the single entry parsed from the line.
        const HardpointCounts counts = CountHardpoints(layouts.Entries()[0]);
        EXPECT_EQ(counts.heavy, c.heavy) << c.digits;
        EXPECT_EQ(counts.weapon, c.weapon) << c.digits;
        EXPECT_EQ(counts.special, c.special) << c.digits;
    }
}

} // namespace
} // namespace keelmark
