// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "query/QueryField.h"
#include "query/ShipQuery.h"
#include "spec/Columns.h"

namespace keelmark {
namespace {

// The parse outcome is not checked here; tests that depend on a parse check it themselves.
ShipSpecTable SampleShips()
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt")));
    return table;
}

std::vector<std::string> MatchingClasses(const ShipSpecTable& table, const std::string& text)
{
    // The fighter flag is passed so that names resolve to fighter columns for fighter tables. An
    // invalid query is reported but still run, so the class list check fails too.
    const ShipQuery query(text, table.IsFighterFile());
    EXPECT_TRUE(query.IsValid()) << text << ": " << query.Error();
    std::vector<std::string> classes;
    // Class texts come back in the order of the matching row indexes, which is the order the
    // expected lists are written in.
    for (const int row : query.MatchingRows(table))
        classes.emplace_back(table.Records()[static_cast<std::size_t>(row)].Column(table.ClassColumn()));
    return classes;
}

using Classes = std::vector<std::string>;

TEST(ShipQuery, MatchesOnTheSample)
{
    const ShipSpecTable table = SampleShips();
    const std::vector<std::pair<std::string, Classes>> cases = {
        {"race=Klingon and year<180 and bpv>150", {"K-C8", "K-B10"}},
        // Names, keywords and texts ignore letter case; terms side by side are joined by and.
        {"RACE = klingon AND First < 130", {"K-D5", "K-E4"}},
        {"race=klingon \"Year Available / First\" < 130", {"K-D5", "K-E4"}},
        // Numbers compare as numbers: 99 < 100 although "99" > "100" as text.
        {"race=Federation and c4 < 100", {"F-NCL", "F-CL", "F-DD", "F-FF", "F-SC", "F-POL"}},
        // Texts compare as texts: "BC" sorts before "CA".
        {"race=Federation and hull < CA", {"F-BCH"}},
        {"class > k-d7 and class < k-d7z", {"K-D7C", "K-D7V"}},
        {"(race=Gorn or race=ISC) and bpv>=250", {"G-DN", "I-DN"}},
        {"type = Base", {"N-FRD", "N-BS", "N-SB"}},
        {"type != base and race=Neutral", {"N-FRT", "N-POL"}},
        {"K-D7", {"K-D7", "K-D7C", "K-D7V"}},
        {"\"command cruiser\"", {"F-CC", "K-D7C", "I-CC"}},
        {"name ~ battle and type != \"heavy cruiser\"", {"F-BCH", "K-D7", "K-B10", "G-BDD", "L-BC", "N-BS"}},
        {"weapon:phoh", {"F-BCH"}},
        {"arc:MLR or weapon:ESGL", {"K-D6M", "L-DN"}},
        {"not race=Monster and \"Shield 1\" >= 50", {"N-SB"}},
        {"\"Regular Crew\" > 100", {"N-SB"}},
        // The sample is clean: stored values are the computed ones.
        {"bpv != bpv.computed or problems > 0 or \"Shield Total\" != shield.total.computed", {}},
        {"bpv = bpv.computed and race=Gorn and year < 130", {"G-CA", "G-SC"}},
        {"race=Klingon and year>999", {}},
    };
    // The sample's classes are listed in file row order, so each expected list must follow that
    // order exactly.
    for (const auto& [text, classes] : cases)
        EXPECT_EQ(MatchingClasses(table, text), classes) << text;
}

TEST(ShipQuery, HeavySlotsAreTheFirstTen)
{
    ShipSpecTable table = SampleShips();
    // Slot 11 of K-D7 gets "Phot", just past the ten slots that `heavy:` searches.
    ShipRecord& ship = table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))];
    ship.SetColumn(col::SlotTypeColumn(11), "Phot");
    const Classes heavy = MatchingClasses(table, "heavy:Phot and not race=Federation");
    const Classes any = MatchingClasses(table, "weapon:Phot and not race=Federation");
    EXPECT_EQ(std::count(heavy.begin(), heavy.end(), "K-D7"), 0);
    EXPECT_EQ(std::count(any.begin(), any.end(), "K-D7"), 1);
    // K-D7 is the only ship that `weapon:` finds and `heavy:` does not.
    EXPECT_EQ(any.size(), heavy.size() + 1);
}

TEST(ShipQuery, AnEmptyCellHasNoNumberToOrder)
{
    // A ship whose first year is not filled in is not "before 180", nor after it.
    ShipSpecTable table = SampleShips();
    // K-C8's first-year cell is emptied, so it now has no number to compare.
    table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-C8"))].SetColumn(col::kYearFirst, "");
    // "year=\"\"" matches the empty cell as text. `!=` holds for an empty cell, while `<` and `>=`
    // both fail, so `not year<180` brings K-C8 back.
    const std::vector<std::pair<std::string, Classes>> cases = {
        {"race=Klingon and year<180 and bpv>150", {"K-B10"}},
        {"race=Klingon and year>=180 and bpv>150", {}},
        {"race=Klingon and not year<180 and bpv>150", {"K-C8"}},
        {"race=Klingon and year=\"\" ", {"K-C8"}},
        {"race=Klingon and year!=173 and bpv>150", {"K-C8"}},
    };
    for (const auto& [text, classes] : cases)
        EXPECT_EQ(MatchingClasses(table, text), classes) << text;
}

TEST(ShipQuery, ComputedValuesAndProblems)
{
    ShipSpecTable table = SampleShips();
    auto ship = [&](const char* race, const char* name) -> ShipRecord& {
        return table.Records()[static_cast<std::size_t>(table.FindRecord(race, name))];
    };
    ship("Neutral", "N-BS").SetColumn(col::kCrewRegular, "130");  // over the limit 127
    ship("Neutral", "N-FRD").SetColumn(col::kShield1, "31");       // totals now differ
    // K-D5's stored point value no longer matches its computed one.
    ship("Klingon", "K-D5").SetColumn(col::kBpv, "1");

    EXPECT_EQ(MatchingClasses(table, "type=Base and problem:\"Regular Crew\""), Classes{"N-BS"});
    EXPECT_EQ(MatchingClasses(table, "problem:\"shield total differs\""), Classes{"N-FRD"});
    // N-FRD shows up because its changed shield also changes the computed point value.
    EXPECT_EQ(MatchingClasses(table, "bpv != bpv.computed"), (Classes{"K-D5", "N-FRD"}));
    EXPECT_EQ(MatchingClasses(table, "\"Shield Total\" < shield.total.computed"), Classes{"N-FRD"});
    EXPECT_EQ(MatchingClasses(table, "c18 != crew.total.computed"), Classes{"N-BS"});
    // N-FRD's new shield gives a new point value as well as a new total, N-BS's new crew
    // a new total crew: two findings each.
    EXPECT_EQ(MatchingClasses(table, "problems >= 2"), (Classes{"N-FRD", "N-BS"}));
    // K-D5 has a single finding: only its stored point value differs.
    EXPECT_EQ(MatchingClasses(table, "problems = 1"), Classes{"K-D5"});

    // A second row of a race and class counts the duplicate finding too.
    table.Records().push_back(table.Records()[static_cast<std::size_t>(table.FindRecord("Gorn", "G-CA"))]);
    // Only one of the two G-CA rows carries the duplicate finding, since G-CA appears once in the
    // result.
    EXPECT_EQ(MatchingClasses(table, "problem:duplicate"), Classes{"G-CA"});
}

TEST(ShipQuery, FighterFilesUseTheirOwnColumns)
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/ftrlist.txt")));
    ASSERT_TRUE(table.IsFighterFile());
    const ShipQuery query("bpv > 0 and speed >= 6", true);
    ASSERT_TRUE(query.IsValid()) << query.Error();
    // The expected count is computed straight from the rows: a non-empty race, with text that
    // fails to parse counting as 0 for point value and speed.
    EXPECT_EQ(query.MatchingRows(table).size(), 0u + static_cast<std::size_t>(std::count_if(
        table.Records().begin(), table.Records().end(), [](const ShipRecord& record) {
            return !record.Column(fcol::kRace).empty() && ParseQueryNumber(record.Column(fcol::kBpv)).value_or(0) > 0
                && ParseQueryNumber(record.Column(fcol::kSpeed)).value_or(0) >= 6;
        })));
    // Computed fields do not exist for fighter files, so the query is invalid.
    EXPECT_FALSE(ShipQuery("bpv.computed > 3", true).IsValid());
    // `heavy:Phot` is a valid query on the fighter file but matches no row there.
    EXPECT_TRUE(ShipQuery("heavy:Phot", true).MatchingRows(table).empty());
}

TEST(ShipQuery, ParseErrorsNameThePositionAndWhatWasExpected)
{
    // Positions are 1-based characters. "bpv >" has five characters, so the end is reported at 6;
    // "(race=Gorn" ends at 11.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"", "at 1: expected a term, found the end"},
        {"bpv >", "at 6: expected a value after \">\", found the end"},
        {"bpv > (3)", "at 7: expected a value after \">\", found \"(\""},
        {"(race=Gorn", "at 11: expected \")\", found the end"},
        {"race=Gorn)", "at 10: expected \"and\", \"or\" or the end, found \")\""},
        {"race=Gorn and or bpv>1", "at 15: expected a term, found \"or\""},
        {"not", "at 4: expected a term, found the end"},
        {"speed > 3", "at 1: expected a column name, found \"speed\""},
        {"year > 1 and Base > 1",
         "at 14: \"Base\" names several columns: \"Boarding Parties / Base\", \"T Bombs / Base\", "
         "\"Nuclear Mine / Base\", \"General Shuttle / Base\""},
        {"laser:Phot", "at 1: expected weapon, heavy, arc or problem before \":\", found \"laser\""},
        {"weapon:", "at 8: expected a value after \"weapon:\", found the end"},
        {"name = \"Heavy", "at 8: expected a closing \" for the text that starts here"},
        {"race ! Gorn", "at 6: expected \"!=\", found \"!\""},
        {"bpv != hull.computed", "at 8: expected a column name, found \"hull.computed\""},
    };
    // 101 opening parentheses: the 101st, at position 101, is the first over the limit of 100.
    std::string deep(101, '(');
    std::string many = "x";
    // This builds 1001 terms. The 1001st "x" sits at 0-based index 1 + 999 × 5 + 4 = 5000,
    // reported as position 5001.
    for (int i = 1; i < 1001; ++i)
        many += " or x";
    cases.emplace_back(deep, "at 101: expected at most 100 nested \"not\" and parentheses, found \"(\"");
    cases.emplace_back(many, "at 5001: expected at most 1000 terms, found \"x\"");
    for (const auto& [text, error] : cases) {
        // Each text is parsed as a ship query, so fighter names such as "speed" are unknown here.
        const ShipQuery query(text, false);
        EXPECT_FALSE(query.IsValid()) << text;
        EXPECT_EQ(query.Error(), error) << text;
    }
}

TEST(QueryField, NamesResolveToColumns)
{
    // Names match ignoring case. "cN" names column N directly, up to 162. Full titles, with or
    // without their group ("Shields / Shield 1"), also resolve.
    const std::vector<std::pair<std::string, int>> cases = {
        {"race", col::kRace},         {"Class", col::kClass},       {"NAME", col::kFullName},
        {"type", col::kClassType},    {"hull", col::kHull},         {"bpv", col::kBpv},
        {"year", col::kYearFirst},    {"First", col::kYearFirst},   {"Last", col::kYearLast},
        {"c20", 20},                  {"C162", 162},                {"Shield 1", col::kShield1},
        {"shields / shield 1", col::kShield1}, {"Regular Crew", col::kCrewRegular},
        {"Slot 7 Type", col::SlotTypeColumn(7)}, {"Comment", col::kRemainder},
    };
    for (const auto& [name, column] : cases) {
        const FieldLookup lookup = FindQueryField(name, false);
        ASSERT_TRUE(lookup.field) << name << ": " << lookup.error;
        EXPECT_EQ(lookup.field->column, column) << name;
    }
    // With the fighter flag set, the same name resolves to the fighter class column.
    EXPECT_EQ(FindQueryField("class", true).field->column, fcol::kClass);
    // "c163" is past the last column. A bare "c", a negative number and computed names do not
    // resolve.
    for (const char* bad : {"c163", "c", "c-1", "Column 106 (older formats)", "hull.computed"})
        EXPECT_FALSE(FindQueryField(bad, false).field) << bad;
}

TEST(QueryField, NumbersAreWholeDecimalTexts)
{
    // A sign, a leading point and surrounding spaces are accepted. An empty text, a lone sign,
    // inner signs, trailing letters, a second point or an exponent give no number.
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"12", 12}, {"-3", -3}, {"+4", 4}, {".67", 0.67}, {"12.5", 12.5}, {" 7 ", 7},
        {"", std::nullopt}, {"-", std::nullopt}, {"1-2", std::nullopt}, {"12abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseQueryNumber(text), number) << text;
}

} // namespace
} // namespace keelmark
