// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/CellEdit.h"

#include <string>

#include "rules/DerivedValues.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {

namespace {

// Covers every column from kShield1 to kShield4 inclusive.
bool IsShieldColumn(int column)
{
    return column >= col::kShield1 && column <= col::kShield4;
}

bool IsCrewColumn(int column)
{
    return column == col::kCrewRegular || column == col::kBoardingBase || column == col::kCrewDeck;
}

// Leaves the record untouched when the column already holds `text`.
void SetIfDifferent(ShipRecord& record, int column, const std::string& text)
{
    if (record.Column(column) != text)
        record.SetColumn(column, text);
}

} // namespace

bool IsComputedColumn(int column, bool fighterFile)
{
    // Only a ship file has computed columns; for a fighter file this is always false.
    return !fighterFile && (column == col::kShieldTotal || column == col::kTotalCrew);
}

bool SetCellText(ShipRecord& record, int column, std::string_view text, bool fighterFile)
{
    // The safe text, not the raw one, is compared with the stored text. A text that becomes equal
    // once made safe therefore changes nothing and returns false.
    const std::string safe = ColumnSafeText(text, column);
    if (record.Column(column) == safe)
        return false;
    if (fighterFile) {
        record.SetColumn(column, safe);
        return true;
    }
    // Taken before the change, so that the check at the end can tell whether the edit moved the
    // point value.
    const int pointsBefore = ComputePointValue(record);
    record.SetColumn(column, safe);
    if (IsShieldColumn(column)) {
        const std::string total =
            ShieldTotalText(record.Column(col::kShield1), record.Column(col::kShield2And6),
                            record.Column(col::kShield3And5), record.Column(col::kShield4));
        // The total comes back empty only when all four shields are empty. The stored total is
        // then left as it is.
        if (!total.empty())
            SetIfDifferent(record, col::kShieldTotal, total);
    }
    if (IsCrewColumn(column)) {
        const CrewTexts crew{record.Column(col::kCrewRegular), record.Column(col::kBoardingBase),
                             record.Column(col::kCrewDeck)};
        // For example, regular 10, deck 3 and boarding 2 make 25 half units. That gives "12.5",
        // unless the stored total is already "13", which is then kept.
        SetIfDifferent(record, col::kTotalCrew, ExpectedTotalCrew(crew, record.Column(col::kTotalCrew)));
    }
    // The point value counts the totals, so it comes last.
    if (column != col::kBpv && ComputePointValue(record) != pointsBefore)
        StorePointValue(record);
    return true;
}

} // namespace keelmark
