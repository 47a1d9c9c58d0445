// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/QueryField.h"
#include "rules/TableCheck.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {

/// The values a query reads from the rows of one table, one row at a time. What the
/// rules compute (point value, totals, the table check) is worked out only when a term
/// or an output column asks for it, once per row; the duplicate pairs once per table.
class QueryRows {
public:
    explicit QueryRows(const ShipSpecTable& table);

    /// Moves to row `index`; what was computed for the row before is forgotten.
    void SelectRow(int index);

    const ShipSpecTable& Table() const { return m_table; }
    const ShipRecord& Record() const { return m_table.Records()[static_cast<std::size_t>(m_index)]; }
    int Index() const { return m_index; }

    /// The field's text in the selected row; valid until the next SelectRow. The remainder
    /// column of a ship row comes without the CR that ends the row's line.
    std::string_view Text(const QueryField& field);

    /// The findings the table check reports for the selected row, duplicates included.
    const std::vector<RowProblem>& Problems();

private:
    std::string_view Computed(FieldKind kind);
    const std::vector<RowProblem>& Duplicates();

    const ShipSpecTable& m_table;
    int m_index = 0;
    std::array<std::optional<std::string>, 5> m_computed;
    std::optional<std::vector<RowProblem>> m_problems;
    std::optional<std::vector<RowProblem>> m_duplicates;
};

} // namespace keelmark
