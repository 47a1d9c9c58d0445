// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/QueryRows.h"

#include <algorithm>

#include "rules/DerivedValues.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {

QueryRows::QueryRows(const ShipSpecTable& table)
    : m_table(table)
{
}

void QueryRows::SelectRow(int index)
{
    // Row caches are cleared here, while m_duplicates is kept, since it covers the whole table.
    m_index = index;
    for (auto& value : m_computed)
        value.reset();
    m_problems.reset();
}

std::string_view QueryRows::Text(const QueryField& field)
{
    if (field.kind == FieldKind::Column) {
        std::string_view text = Record().Column(field.column);
        // A ship row's CR ends its line; it is not part of the comment.
        if (field.column == kRemainderColumn && !m_table.IsFighterFile() && text.ends_with('\r'))
            text.remove_suffix(1);
        return text;
    }
    return Computed(field.kind);
}

std::string_view QueryRows::Computed(FieldKind kind)
{
    // Slots are indexed by the FieldKind value, one for each of its five kinds; the Column slot is
    // only filled with an empty text.
    std::optional<std::string>& value = m_computed[static_cast<std::size_t>(kind)];
    // Each computed value is worked out at most once per selected row.
    if (value)
        return *value;
    const ShipRecord& record = Record();
    switch (kind) {
    case FieldKind::ComputedPointValue:
        value = FormatInt(ComputePointValue(record));
        break;
    case FieldKind::ComputedShieldTotal:
        value = ShieldTotalText(record.Column(col::kShield1), record.Column(col::kShield2And6),
                                record.Column(col::kShield3And5), record.Column(col::kShield4));
        break;
    case FieldKind::ComputedTotalCrew:
        value = ExpectedTotalCrew({record.Column(col::kCrewRegular), record.Column(col::kBoardingBase),
                                   record.Column(col::kCrewDeck)},
                                  record.Column(col::kTotalCrew));
        break;
    case FieldKind::Problems:
        // Counting problems runs the row check and, for the first row asked, the duplicate pass
        // too.
        value = FormatInt(static_cast<long long>(Problems().size()));
        break;
    case FieldKind::Column:
        value.emplace();
        break;
    }
    return *value;
}

const std::vector<RowProblem>& QueryRows::Problems()
{
    if (m_problems)
        return *m_problems;
    m_problems.emplace();
    // CheckRow fills the row's own findings first; this row's duplicate findings follow them.
    CheckRow(m_table, m_index, *m_problems);
    // The duplicate pairs come in row order from one pass over the table.
    const std::vector<RowProblem>& duplicates = Duplicates();
    // The binary search needs the duplicates sorted by recordIndex; it finds this row's first
    // entry, and the loop copies the run that follows.
    auto first = std::lower_bound(duplicates.begin(), duplicates.end(), m_index,
                                  [](const RowProblem& problem, int index) { return problem.recordIndex < index; });
    for (; first != duplicates.end() && first->recordIndex == m_index; ++first)
        m_problems->push_back(*first);
    return *m_problems;
}

const std::vector<RowProblem>& QueryRows::Duplicates()
{
    // Worked out on first use and kept across SelectRow, so the table-wide pass runs once per
    // QueryRows.
    if (!m_duplicates)
        m_duplicates = CheckDuplicates(m_table);
    return *m_duplicates;
}

} // namespace keelmark
