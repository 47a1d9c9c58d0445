// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "rules/PointValue.h"
#include "rules/TableCheck.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

using Columns = std::vector<std::pair<int, std::string>>;

// Tests CheckTable, which lists each problem of a ship or fighter table as a RowProblem with its
// row, its line, a kind and the column to edit, and checks how CheckTable relates to the per-row
// CheckRow and the table-wide CheckDuplicates. Make builds a record from column and text pairs.
// When asked, it sets the record's BPV to ComputePointValue, so a row has only the problems a case
// seeds. TableOf parses a bare title text so the table takes the format its title line names, then
// appends rows directly. ByRows rebuilds CheckTable's order from the two smaller checks, and
// ExpectSame compares problem lists field by field.
ShipRecord Make(const Columns& columns, bool fixPointValue)
{
    ShipRecord record;
    for (const auto& [column, text] : columns)
        record.SetColumn(column, text);
    // BPV is computed after all other columns are set because the point value depends on them.
    // Setting it earlier would leave a mismatch the checks would report.
    if (fixPointValue)
        record.SetColumn(col::kBpv, FormatInt(ComputePointValue(record)));
    return record;
}

ShipSpecTable TableOf(const std::string& titles, const std::vector<ShipRecord>& rows)
{
    ShipSpecTable table;
    // Parsing the title text decides the table's format before any row is added; the rows
    // themselves bypass the parser.
    EXPECT_EQ(table.ParseSpecText(titles + "\r\n"), ParseOutcome::Parsed);
    for (const ShipRecord& row : rows)
        table.Records().push_back(row);
    return table;
}

/// CheckTable's problems rebuilt from the row checks and the duplicate check: a row's
/// duplicate comes after its race problem and before the rest.
std::vector<RowProblem> ByRows(const ShipSpecTable& table)
{
    const std::vector<RowProblem> duplicates = CheckDuplicates(table);
    std::vector<RowProblem> merged;
    auto duplicate = duplicates.begin();
    // The merge walks rows in order with one forward-only iterator over the duplicates. It
    // therefore relies on CheckDuplicates listing them in row order.
    for (int index = 0; index < table.RecordCount(); ++index) {
        std::vector<RowProblem> row;
        CheckRow(table, index, row);
        auto rest = row.begin();
        // Only a leading UnknownRace goes ahead of the duplicate. In the large test, row 21 gets
        // its race problem first, then its duplicate.
        if (rest != row.end() && rest->kind == ProblemKind::UnknownRace)
            merged.push_back(*rest++);
        if (duplicate != duplicates.end() && duplicate->recordIndex == index)
            merged.push_back(*duplicate++);
        merged.insert(merged.end(), rest, row.end());
    }
    return merged;
}

void ExpectSame(const std::vector<RowProblem>& expected, const std::vector<RowProblem>& actual)
{
    // Sizes are asserted first so the loop never indexes past the shorter list.
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].line, actual[i].line) << i;
        EXPECT_EQ(expected[i].recordIndex, actual[i].recordIndex) << i;
        EXPECT_EQ(expected[i].problem, actual[i].problem) << i;
        EXPECT_EQ(expected[i].kind, actual[i].kind) << i;
        EXPECT_EQ(expected[i].column, actual[i].column) << i;
    }
}

TEST(TableCheck, EachProblemNamesItsKindAndTheColumnToEdit)
{
    // Every row but F-BPV gets a correct BPV from Make, so each carries only its seeded problem.
    // F-KNOWN, with the upper-case hull CA, carries none and so has no entry below.
    const std::vector<ShipRecord> rows = {
        Make({{col::kRace, "Federation"}, {col::kClass, "F-CARGO"}, {col::kCargo, "150"}}, true),
        Make({{col::kRace, "Federation"}, {col::kHull, "ZZ"}, {col::kClass, "F-HULL"}}, true),
        Make({{col::kRace, "Federation"}, {col::kHull, "ca"}, {col::kClass, "F-LOWER"}}, true),
        Make({{col::kRace, "Federation"}, {col::kHull, "CA"}, {col::kClass, "F-KNOWN"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-SLOT"}, {col::SlotTypeColumn(2), "Ph1"},
              {col::SlotArcColumn(2), "FA"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-NOARC"}, {col::SlotNumColumn(3), "1"},
              {col::SlotTypeColumn(3), "Ph1"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-CODES"}, {col::SlotNumColumn(1), "1"},
              {col::SlotTypeColumn(1), "Zap"}, {col::SlotArcColumn(1), "FQ"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-ARCS"}, {col::SlotNumColumn(1), "1"},
              {col::SlotTypeColumn(1), "DroA"}, {col::SlotArcColumn(1), "FA"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-BPV"}, {col::kBpv, "99"}}, false),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-SHIELD"}, {col::kShield1, "10"},
              {col::kShieldTotal, "99"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-CREW"}, {col::kCrewRegular, "10"},
              {col::kTotalCrew, "1"}}, true),
        Make({{col::kRace, "Federation"}, {col::kClass, "F-CARGO"}}, true),
        Make({{col::kRace, "Vulcan"}, {col::kClass, "V-1"}}, true),
    };
    const ShipSpecTable table = TableOf("Ship table\r\nRace\tHull\tClass", rows);
    struct Expected {
        int row;
        ProblemKind kind;
        int column;
    };
    // Entries are in row order, and within row 6 the type problem comes before the arc problem.
    // Row 11 repeats row 0's race and class, so the duplicate is reported on the later row,
    // against its class column.
    const Expected expected[] = {
        {0, ProblemKind::OutOfLimits, col::kCargo},
        {1, ProblemKind::UnknownHull, col::kHull},
        {2, ProblemKind::UnknownHull, col::kHull},
        {4, ProblemKind::IncompleteSlot, col::SlotNumColumn(2)},
        {5, ProblemKind::IncompleteSlot, col::SlotArcColumn(3)},
        {6, ProblemKind::UnknownWeaponType, col::SlotTypeColumn(1)},
        {6, ProblemKind::UnknownArc, col::SlotArcColumn(1)},
        {7, ProblemKind::ArcDoesNotFitType, col::SlotArcColumn(1)},
        {8, ProblemKind::PointValue, col::kBpv},
        {9, ProblemKind::ShieldTotal, col::kShieldTotal},
        {10, ProblemKind::TotalCrew, col::kTotalCrew},
        {11, ProblemKind::DuplicateShip, col::kClass},
        {12, ProblemKind::UnknownRace, col::kRace},
    };
    const std::vector<RowProblem> problems = CheckTable(table);
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].recordIndex, expected[i].row) << problems[i].problem;
        EXPECT_EQ(problems[i].kind, expected[i].kind) << problems[i].problem;
        EXPECT_EQ(problems[i].column, expected[i].column) << problems[i].problem;
        // Each problem's line must be the one RowLine gives for its row.
        EXPECT_EQ(problems[i].line, RowLine(table, expected[i].row)) << problems[i].problem;
        EXPECT_FALSE(ProblemKindName(problems[i].kind).empty());
    }
    EXPECT_EQ(RowLine(table, 0), 3);
}

TEST(TableCheck, FighterProblemsNameTheirColumns)
{
    // Every fighter gets a race and a speed, damage and size, and the case's own columns are
    // appended after them. Because Make sets columns in order, F-1's speed of 30 replaces 10.
    auto fighter = [](const Columns& columns) {
        Columns all = {{fcol::kRace, "Federation"}, {fcol::kSpeed, "10"}, {fcol::kDamage, "4"},
                       {fcol::kSize, "1"}};
        all.insert(all.end(), columns.begin(), columns.end());
        return Make(all, false);
    };
    const ShipSpecTable table = TableOf(
        "This file contains fighter data for TXB.\r\nRace\tClass",
        {fighter({{fcol::kClass, "F-1"}, {fcol::kSpeed, "30"}, {fcol::SlotNumColumn(1), "1"},
                  {fcol::SlotTypeColumn(1), "droi"}, {fcol::SlotArcColumn(1), "FA"}}),
         fighter({{fcol::kClass, "F-2"}, {fcol::SlotShotsColumn(2), "2"}})});
    const std::vector<RowProblem> problems = CheckTable(table);
    // F-1 gives two problems: its speed is out of limits, and its drone has no shots, with the
    // lower-case code droi accepted. F-2's slot holding only shots is incomplete, reported at its
    // number column.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].kind, ProblemKind::OutOfLimits);
    EXPECT_EQ(problems[0].column, fcol::kSpeed);
    EXPECT_EQ(problems[1].kind, ProblemKind::MissingShots);
    EXPECT_EQ(problems[1].column, fcol::SlotShotsColumn(1));
    EXPECT_EQ(problems[2].kind, ProblemKind::IncompleteSlot);
    EXPECT_EQ(problems[2].column, fcol::SlotNumColumn(2));
}

TEST(TableCheck, RowChecksAndDuplicatesAddUpToTheTableCheck)
{
    // The generated file with a problem of every kind a ship file can have seeded into
    // it, some rows with more than one; the sample has none.
    ShipSpecTable large;
    // The 600-row generated file parses as a ship file, and its rows are then edited through
    // Records() before any check.
    ASSERT_EQ(large.ParseSpecText(test::MakeLargeShipFile(600)), ParseOutcome::Parsed);
    std::vector<ShipRecord>& records = large.Records();
    // Some duplicates, one of them on a row that also has a race problem.
    records[10] = records[3];
    records[20].SetColumn(col::kRace, "Vulcan");
    records[21] = records[20];
    const Columns seeds[] = {
        {{col::kCargo, "150"}, {col::kHull, "ZZ"}},
        {{col::SlotNumColumn(2), ""}, {col::SlotTypeColumn(2), "Ph1"}, {col::SlotArcColumn(2), "FA"}},
        {{col::SlotNumColumn(1), "1"}, {col::SlotTypeColumn(1), "Zap"}, {col::SlotArcColumn(1), "FQ"}},
        {{col::SlotNumColumn(1), "1"}, {col::SlotTypeColumn(1), "DroA"}, {col::SlotArcColumn(1), "FA"}},
        {{col::kBpv, "99999"}},
        {{col::kShieldTotal, "9999"}, {col::kTotalCrew, "9999"}},
    };
    // Seeds go on rows 100, 150, 200, 250, 300 and 350, one row per seed, apart from the
    // duplicates at rows 10 and 21.
    int row = 100;
    for (const Columns& seed : seeds) {
        for (const auto& [column, text] : seed)
            records[static_cast<std::size_t>(row)].SetColumn(column, text);
        row += 50;
    }
    const std::vector<RowProblem> all = CheckTable(large);
    // The whole check must equal the row checks merged with the duplicate check in ByRows order.
    ExpectSame(all, ByRows(large));
    // Every problem kind but MissingShots must appear at least once among the problems of the
    // edited file.
    for (int kind = 0; kind < kProblemKindCount; ++kind) {
        if (static_cast<ProblemKind>(kind) == ProblemKind::MissingShots)
            continue;  // only a fighter weapon has shots
        EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                [&](const RowProblem& p) { return p.kind == static_cast<ProblemKind>(kind); }))
            << ProblemKindName(static_cast<ProblemKind>(kind));
    }

    ShipSpecTable sample;
    ASSERT_EQ(sample.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt"))),
              ParseOutcome::Parsed);
    std::vector<RowProblem> rows;
    // The bundled sample must pass every row check and have no duplicate.
    for (int index = 0; index < sample.RecordCount(); ++index)
        CheckRow(sample, index, rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(CheckDuplicates(sample).empty());
    // Outside the table there is no row to check.
    CheckRow(sample, -1, rows);
    CheckRow(sample, sample.RecordCount(), rows);
    EXPECT_TRUE(rows.empty());
}

} // namespace
} // namespace keelmark
