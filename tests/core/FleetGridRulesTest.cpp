// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "query/BatchEdit.h"
#include "query/ColumnSets.h"
#include "query/RowOrder.h"
#include "query/TableText.h"
#include "rules/CellEdit.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {
namespace {

// Each test parses the sample list afresh, so edits made by one test never reach another.
ShipSpecTable SampleShips()
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt")));
    return table;
}

// Looks the ship up by race "Federation" and class; a miss is reported with the class name.
ShipRecord& Row(ShipSpecTable& table, const char* className)
{
    const int index = table.FindRecord("Federation", className);
    EXPECT_GE(index, 0) << className;
    return table.Records()[static_cast<std::size_t>(index)];
}

TEST(CellEdit, KeepsTotalsAndPointValueCurrentAndLeavesWhatItDoesNotMove)
{
    ShipSpecTable table = SampleShips();
    ShipRecord& ship = Row(table, "F-CA");

    // A shield moves the shield total and, through it, the point value.
    ship.SetColumn(col::kBpv, "1");
    ASSERT_TRUE(SetCellText(ship, col::kShield1, "40", false));
    // The total counts shields 2&6 and 3&5 twice: shield 1 of 40 with 30, 20 and 25 in the others
    // gives 40 + 2 × (30 + 20) + 25 = 165.
    EXPECT_EQ(ship.Column(col::kShieldTotal),
              FormatInt(40 + 2 * (ReadInt(ship.Column(col::kShield2And6)) + ReadInt(ship.Column(col::kShield3And5)))
                        + ReadInt(ship.Column(col::kShield4))));
    EXPECT_EQ(ReadInt(ship.Column(col::kBpv)), ComputePointValue(ship));

    // A crew count moves the total crew.
    ship.SetColumn(col::kCrewDeck, "0");
    ship.SetColumn(col::kBoardingBase, "0");
    ASSERT_TRUE(SetCellText(ship, col::kCrewRegular, "30", false));
    EXPECT_EQ(ship.Column(col::kTotalCrew), "30");

    // A column the rules do not price leaves a typed point value alone, and so does
    // typing the point value itself.
    ASSERT_TRUE(SetCellText(ship, col::kBpv, "999", false));
    ASSERT_TRUE(SetCellText(ship, col::kFullName, "Test\tHull", false));
    EXPECT_EQ(ship.Column(col::kBpv), "999");
    EXPECT_EQ(ship.Column(col::kFullName), "Test Hull");  // a tab would shift the row

    // The same text again changes nothing, and SetCellText returns false.
    EXPECT_FALSE(SetCellText(ship, col::kFullName, "Test Hull", false));
    // Whether shield total counts as computed depends on the second argument: yes for false, no
    // for true.
    EXPECT_TRUE(IsComputedColumn(col::kShieldTotal, false));
    EXPECT_FALSE(IsComputedColumn(col::kShieldTotal, true));
}

TEST(BatchPlan, RefusesValuesOutsideTheLimitsAndChangesNothing)
{
    ShipSpecTable table = SampleShips();
    const std::string before = table.ToSpecText();
    const std::vector<int> rows = {table.FindRecord("Federation", "F-CA"), table.FindRecord("Federation", "F-SC")};
    table.Records()[static_cast<std::size_t>(rows[0])].SetColumn(col::kCargo, "120");
    table.Records()[static_cast<std::size_t>(rows[1])].SetColumn(col::kCargo, "3");
    const std::string edited = table.ToSpecText();

    // Cargo of 120 and 3 plus 10: 130 passes the maximum 127, so that row is refused with a reason
    // naming the column, while 13 is planned for the other.
    const BatchPlan add = PlanBatchChange(table, rows, {BatchChange::Kind::Add, col::kCargo, {}, 10});
    ASSERT_EQ(add.values.size(), 1u);
    EXPECT_EQ(add.values[0].recordIndex, rows[1]);
    EXPECT_EQ(add.values[0].text, "13");
    ASSERT_EQ(add.refused.size(), 1u);
    EXPECT_EQ(add.refused[0].reason, "Cargo (column 133) would be 130, above the maximum 127");

    // ×F of an integer column rounds half away from zero.
    const BatchPlan scale = PlanBatchChange(table, rows, {BatchChange::Kind::Scale, col::kCargo, {}, 0.5});
    // 0.5 times 120 is 60 and 0.5 times 3 is 1.5, which rounds to 2.
    ASSERT_EQ(scale.values.size(), 2u);
    EXPECT_EQ(scale.values[0].text, "60");
    EXPECT_EQ(scale.values[1].text, "2");
    // Planning never touches the table: its text still equals the edited one.
    EXPECT_EQ(table.ToSpecText(), edited);
    EXPECT_NE(edited, before);
}

TEST(BatchPlan, ReadsChangesAsTyped)
{
    struct Case {
        const char* text;
        bool valid;
        BatchChange::Kind kind;
        double amount;
    };
    // A leading + or - gives Add with the sign kept, while *, x and the two-byte sign give Scale;
    // surrounding spaces are allowed, but a bare number, a sign alone, two signs or a word are
    // refused.
    const Case cases[] = {
        {"+5", true, BatchChange::Kind::Add, 5},
        {" - 2.5 ", true, BatchChange::Kind::Add, -2.5},
        {"\xC3\x97" "1.5", true, BatchChange::Kind::Scale, 1.5},
        {"*2", true, BatchChange::Kind::Scale, 2},
        {"x0.5", true, BatchChange::Kind::Scale, 0.5},
        {"5", false, {}, 0},
        {"+", false, {}, 0},
        {"+-3", false, {}, 0},
        {"*two", false, {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<BatchChange> change = ParseColumnChange(c.text, col::kCargo);
        ASSERT_EQ(change.has_value(), c.valid) << c.text;
        if (!change)
            continue;
        EXPECT_EQ(change->kind, c.kind) << c.text;
        EXPECT_EQ(change->amount, c.amount) << c.text;
        EXPECT_EQ(change->column, col::kCargo);
    }
}

// Every pasted cell equals what it came from, so the plan holds no values; even the computed
// shield total raises no refusal when it is unchanged.
TEST(TableText, CopiedCellsPasteBackAsNoChange)
{
    ShipSpecTable table = SampleShips();
    const std::vector<int> rows = {5, 6, 7};
    const std::vector<int> columns = {col::kRace, col::kClass, col::kShield1, col::kShieldTotal, col::kFullName};
    const std::string text = CopyTableText(table, rows, columns);
    EXPECT_TRUE(text.starts_with("Race\tClass\tShields / Shield 1\tShields / Shield Total\t")) << text;

    const PastedText pasted = ParsePastedText(text, false);
    EXPECT_EQ(pasted.headerColumns, columns);
    ASSERT_EQ(pasted.lines.size(), 3u);
    const PastePlan plan = PlanPaste(table, pasted, rows, columns);
    EXPECT_TRUE(plan.values.empty());
    EXPECT_TRUE(plan.refused.empty());
}

TEST(TableText, PasteMapsByHeaderOrPositionAndListsRefusals)
{
    ShipSpecTable table = SampleShips();
    const std::vector<int> rows = {5, 6};
    const std::vector<int> columns = {col::kShield1, col::kCargo};

    // A spreadsheet's own order, labels by their last part, CR LF line ends.
    const PastedText byHeader = ParsePastedText("Cargo\tShield 1\r\n12\t31\r\n200\t32\r\nextra\t1\r\n", false);
    EXPECT_EQ(byHeader.headerColumns, (std::vector<int>{col::kCargo, col::kShield1}));
    const PastePlan plan = PlanPaste(table, byHeader, rows, columns);
    ASSERT_EQ(plan.values.size(), 3u);
    EXPECT_EQ(plan.values[0].column, col::kCargo);
    EXPECT_EQ(plan.values[0].text, "12");
    EXPECT_EQ(plan.values[1].column, col::kShield1);
    EXPECT_EQ(plan.values[2].text, "32");
    ASSERT_EQ(plan.refused.size(), 2u);
    EXPECT_EQ(plan.refused[0].reason, "Cargo (column 133) would be 200, above the maximum 127");
    EXPECT_EQ(plan.refused[1].reason, "line 3: no ship to paste into");

    // Without a header the cells fill the given columns; computed columns and unknown
    // labels are refused.
    const PastedText plain = ParsePastedText("33\t9\t7\n", false);
    EXPECT_TRUE(plain.headerColumns.empty());
    const PastePlan positional = PlanPaste(table, plain, rows, columns);
    ASSERT_EQ(positional.values.size(), 2u);
    EXPECT_EQ(positional.values[0].column, col::kShield1);
    ASSERT_EQ(positional.refused.size(), 1u);
    EXPECT_EQ(positional.refused[0].reason, "line 1: no column for \"7\"");

    // An unknown label and a computed column are each refused once; the unknown one is listed
    // first.
    const PastedText odd = ParsePastedText("Shield Total\tShield 1\tWarp Core\n1\t2\t3\n", false);
    const PastePlan refused = PlanPaste(table, odd, rows, columns);
    ASSERT_EQ(refused.refused.size(), 2u);
    EXPECT_EQ(refused.refused[0].reason, "\"Warp Core\" names no column");
    EXPECT_EQ(refused.refused[1].reason, "Shields / Shield Total is computed");
}

// Numeric texts sort by value, other texts follow without regard to letter case, so abc comes
// before Abd, and empty cells stay last in both directions.
TEST(RowOrder, SortsNumbersAsNumbersThenTextsThenEmptyCells)
{
    ShipSpecTable table = SampleShips();
    const std::vector<std::string> values = {"10", "", "9", "abc", "-2.5", "Abd", "9"};
    std::vector<int> rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Rows 5 to 11 of the sample each get one test value in the full-name column.
        rows.push_back(5 + static_cast<int>(i));
        table.Records()[static_cast<std::size_t>(rows.back())].SetColumn(col::kFullName, values[i]);
    }
    const auto sorted = [&](bool descending) {
        std::vector<int> order = rows;
        SortRowsByColumn(table, order, col::kFullName, descending);
        std::vector<std::string> texts;
        for (const int row : order)
            texts.emplace_back(table.Records()[static_cast<std::size_t>(row)].Column(col::kFullName));
        return texts;
    };
    EXPECT_EQ(sorted(false), (std::vector<std::string>{"-2.5", "9", "9", "10", "abc", "Abd", ""}));
    EXPECT_EQ(sorted(true), (std::vector<std::string>{"Abd", "abc", "10", "9", "9", "-2.5", ""}));
}

TEST(ColumnSets, StoredListsKeepOnlyColumnsTheFileKindShows)
{
    // 162 is not kept for this kind, the second 20 is a duplicate, and x and the trailing empty
    // item are not numbers, so only 0, 2 and 20 stay.
    EXPECT_EQ(ParseColumnList("0,2,20,162,20,x,", false), (std::vector<int>{0, 2, 20}));
    EXPECT_EQ(ParseColumnList("2,40", true), (std::vector<int>{2}));
    // An empty text gives no list at all rather than an empty one.
    EXPECT_FALSE(ParseColumnList("", false));
    EXPECT_EQ(ColumnListText({0, 2, 20}), "0,2,20");
    for (const bool fighter : {false, true}) {
        for (const ColumnSet& set : BuiltInColumnSets(fighter))
            EXPECT_EQ(ParseColumnList(ColumnListText(set.columns), fighter), set.columns) << set.name;
    }
}

} // namespace
} // namespace keelmark
