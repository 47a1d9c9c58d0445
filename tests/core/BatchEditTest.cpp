// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <vector>

#include "TestFiles.h"
#include "query/BatchEdit.h"
#include "spec/Columns.h"

namespace keelmark {
namespace {

ShipSpecTable SampleShips()
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt")));
    return table;
}

TEST(BatchEdit, RowsKeepTheirLineEndAndUnchangedRowsTheirBytes)
{
    ShipSpecTable table = SampleShips();
    const int cruiser = table.FindRecord("Federation", "F-CA");
    const int scout = table.FindRecord("Federation", "F-SC");
    ASSERT_TRUE(table.RowEndsWithCr(table.Records()[static_cast<std::size_t>(cruiser)]));
    const std::string shield(table.Records()[static_cast<std::size_t>(scout)].Column(col::kShield1));

    const std::vector<int> rows = {cruiser, scout};
    const std::vector<BatchChange> changes = {
        {BatchChange::Kind::Set, kRemainderColumn, " Keelmark Comment:refit", 0},
    };
    const BatchOutcome outcome = ApplyBatchEdit(table, rows, changes, {});
    EXPECT_EQ(outcome.changedShips, 2);
    // The new comment has no CR of its own: the row's CR LF stays.
    const ShipRecord& edited = table.Records()[static_cast<std::size_t>(cruiser)];
    EXPECT_TRUE(table.RowEndsWithCr(edited));
    EXPECT_TRUE(table.RowText(edited).ends_with("\t Keelmark Comment:refit\r")) << table.RowText(edited);

    // A value equal to the one stored leaves the row as it was read.
    const std::vector<BatchChange> same = {{BatchChange::Kind::Set, col::kShield1, shield, 0}};
    ShipSpecTable fresh = SampleShips();
    EXPECT_EQ(ApplyBatchEdit(fresh, std::vector<int>{scout}, same, {}).changedShips, 0);
    EXPECT_TRUE(fresh.Records()[static_cast<std::size_t>(scout)].RowAsRead().has_value());
}

} // namespace
} // namespace keelmark
