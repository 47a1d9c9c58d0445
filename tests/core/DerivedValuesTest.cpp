// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <vector>

#include "rules/DerivedValues.h"
#include "rules/FieldLimits.h"

namespace keelmark {
namespace {

TEST(ShieldTotal, SumsTheSixShieldsOrStaysEmpty)
{
    struct Case {
        const char* s1;
        const char* s26;
        const char* s35;
        const char* s4;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"10", "20", "30", "40", "150"},
        {"", "", "", "5", "5"},
        {"", "", "", "", ""},
        {"abc", "", "", "", "0"},
        {"4999", "4999", "4999", "4999", "29994"},
        // Clamped fields are summed without wrapping.
        {"99999999999", "99999999999", "", "", "6442450941"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShieldTotalText(c.s1, c.s26, c.s35, c.s4), c.expected)
            << c.s1 << '/' << c.s26 << '/' << c.s35 << '/' << c.s4;
}

struct CrewCase {
    const char* regular;
    const char* boardingBase;
    const char* deck;
    const char* compared;
    const char* expected;
};

TEST(TotalCrew, CountsDeckCrewAndBoardingPartiesAsHalfUnits)
{
    const std::vector<CrewCase> cases = {
        {"10", "2", "3", "", "12.5"},
        {"10", "2", "4", "", "13"},
        // A stored rounded-up total stays while the crew stays the same.
        {"10", "2", "3", "13", "13"},
        {"10", "2", "3", "12", "12.5"},
        // Deck 5 (S = 7): 13 is not the rounded-up 14, so the half form is written.
        {"10", "2", "5", "13", "13.5"},
        {"10", "2", "5", "14", "14"},
        {"", "", "1", "", "0.5"},
        {"", "", "", "", "0"},
        {"x", "1y", "", "", "0.5"},
        // Out-of-range negative crews still give regular plus half of the rest.
        {"0", "-3", "", "", "-1.5"},
        {"10", "-3", "", "", "8.5"},
        {"10", "-3", "", "9", "9"},
    };
    for (const CrewCase& c : cases)
        EXPECT_EQ(HalfUnitTotalCrew({c.regular, c.boardingBase, c.deck}, c.compared), c.expected)
            << c.regular << '/' << c.boardingBase << '/' << c.deck << " vs " << c.compared;
}

TEST(TotalCrew, EmptiesOnChangeOnlyWhenAllCrewFieldsAreEmpty)
{
    EXPECT_EQ(TotalCrewOnChange({"", "", ""}, "12.5"), "");
    EXPECT_EQ(TotalCrewOnChange({"", "", "0"}, ""), "0");
    EXPECT_EQ(TotalCrewOnChange({"10", "2", "3"}, "13"), "13");
}

TEST(TotalCrew, SettlesAtCommitAgainstTheStoredColumn)
{
    struct Case {
        CrewTexts crew;
        const char* field;
        const char* stored;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{"", "", ""}, "", "12", ""},
        // An all-empty crew whose stored total nobody changed keeps it.
        {{"", "", ""}, "12", "12", "12"},
        {{"", "", ""}, "0", "0", "0"},
        {{"", "", ""}, "0", "", "0"},
        {{"10", "2", "3"}, "13", "13", "13"},
        // The field was computed against what was shown; commit compares with the column.
        {{"10", "2", "3"}, "12.5", "13", "13"},
        {{"10", "2", "5"}, "13.5", "13", "13.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotalCrewAtCommit(c.crew, c.field, c.stored), c.expected)
            << c.field << " / " << c.stored;
}

TEST(FieldLimits, CorrectOnlyValuesOutsideTheirLimits)
{
    struct Case {
        int controlId;
        const char* typed;
        const char* corrected;  // nullptr: accepted as typed
    };
    const std::vector<Case> cases = {
        {1218, "1", nullptr},       {1218, "15", nullptr},   {1218, "150", "127"},
        {1259, "-", "1"},           {1259, "0", "1"},        {1259, "18", nullptr},
        {1218, "-", nullptr},       {1218, "-5", "0"},       {1218, "12abc", nullptr},
        {1218, "", nullptr},        {1274, "-99999", nullptr}, {1214, "-1000", nullptr},
        {1214, "-1001", "-1000"},   {1210, "75000000", nullptr}, {1210, "75000001", "75000000"},
        {1192, "5000", "4999"},     {1017, "29", "28"},      {1006, " -999", nullptr},
        {1008, "99999999999", "999"},
    };
    for (const Case& c : cases) {
        const FieldLimit* limit = FindShipFieldLimit(c.controlId);
        ASSERT_NE(limit, nullptr) << c.controlId;
        const auto corrected = CorrectedFieldText(c.typed, *limit);
        if (c.corrected)
            EXPECT_EQ(corrected, std::optional<std::string>(c.corrected)) << c.controlId << ' ' << c.typed;
        else
            EXPECT_FALSE(corrected.has_value()) << c.controlId << ' ' << c.typed << " → " << *corrected;
    }

    const FieldLimit* speed = FindFighterFieldLimit(1053);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(CorrectedFieldText("30", *speed), std::optional<std::string>("18"));
    const FieldLimit* firstYear = FindFighterFieldLimit(1394);
    ASSERT_NE(firstYear, nullptr);
    EXPECT_FALSE(CorrectedFieldText("-5000", *firstYear).has_value());
    EXPECT_EQ(FindShipFieldLimit(1004), nullptr);  // the point value is not range-checked
}

// While a field is typed, a start that more digits can bring within the limits waits;
// everything the description corrects at once is still corrected at once.
TEST(FieldLimits, TypedTextWaitsOnlyForAStartThatCanStillFit)
{
    struct Case {
        bool fighter;
        int controlId;
        const char* typed;
        const char* corrected;  // nullptr: left as typed for now
    };
    const std::vector<Case> cases = {
        {true, 1053, "1", nullptr},     // speed 6 to 18: "1" may become 10 to 18
        {true, 1053, "12", nullptr},    {true, 1053, "19", "18"},
        {true, 1053, "3", "6"},         // 30 to 39 are all too fast: no wait
        {true, 1053, "30", "18"},       {true, 1053, "0", "6"},
        {true, 1053, "1x", "6"},        {true, 1053, "-", "6"},
        {false, 1259, "-", "1"},        {false, 1259, "0", "1"},   // excess damage 1 to 18
        {false, 1259, "+", "1"},        {false, 1259, " ", "1"},   // no digit yet: 0 at once
        {true, 1053, "+", "6"},         {true, 1053, " +1", nullptr},
        {false, 1218, "150", "127"},    {false, 1218, "-5", "0"},  // cargo 0 to 127
        {false, 1214, "-1001", "-1000"}, {false, 1214, "-", nullptr}, // balance -1000 to 1000
        {false, 1192, "5000", "4999"},
    };
    for (const Case& c : cases) {
        const FieldLimit* limit = c.fighter ? FindFighterFieldLimit(c.controlId) : FindShipFieldLimit(c.controlId);
        ASSERT_NE(limit, nullptr) << c.controlId;
        const auto corrected = CorrectedTypedText(c.typed, *limit);
        if (c.corrected)
            EXPECT_EQ(corrected, std::optional<std::string>(c.corrected)) << c.controlId << ' ' << c.typed;
        else
            EXPECT_FALSE(corrected.has_value()) << c.controlId << ' ' << c.typed << " → " << *corrected;
    }
    EXPECT_TRUE(CanTypeIntoRange("-", -1000, -900));
    EXPECT_FALSE(CanTypeIntoRange("-", 5, 10));
    EXPECT_TRUE(CanTypeIntoRange("", 100, 200));
    EXPECT_FALSE(CanTypeIntoRange("99999999999", 0, 2147483647));
}

// Each field is listed once: a copied line with a stale id or column would make two
// controls check the same column, or one control check two.
TEST(FieldLimits, NameEachControlAndColumnOnce)
{
    auto unique = [](const auto& table) {
        for (std::size_t i = 0; i < table.size(); ++i)
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                EXPECT_NE(table[i].controlId, table[j].controlId) << table[i].label;
                EXPECT_NE(table[i].column, table[j].column) << table[i].label;
            }
    };
    unique(kShipFieldLimits);
    unique(kFighterFieldLimits);
}

} // namespace
} // namespace keelmark
