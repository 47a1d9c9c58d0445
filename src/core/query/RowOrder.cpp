// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/RowOrder.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "query/QueryField.h"

namespace keelmark {

namespace {

/// A cell's sort key, read once per sort.
struct SortKey {
    int rank;  ///< 0 number, 1 text, 2 empty
    double number;
    std::string_view text;
};

SortKey KeyOf(std::string_view text)
{
    if (text.empty())
        return {2, 0, text};
    if (const std::optional<double> number = ParseQueryNumber(text))
        return {0, *number, text};
    return {1, 0, text};
}

/// Negative, zero or positive as `a` sorts before, with or after `b` (ascending).
int CompareKeys(const SortKey& a, const SortKey& b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    if (a.rank == 0)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    return a.rank == 1 ? CompareIgnoringCase(a.text, b.text) : 0;
}

} // namespace

void SortRowsByColumn(const ShipSpecTable& table, std::vector<int>& rows, int column, bool descending)
{
    std::vector<std::pair<SortKey, int>> keyed;
    keyed.reserve(rows.size());
    for (const int row : rows)
        keyed.emplace_back(KeyOf(table.Records()[static_cast<std::size_t>(row)].Column(column)), row);
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        // Empty cells stay last either way.
        if (descending && a.first.rank != 2 && b.first.rank != 2)
            return CompareKeys(b.first, a.first) < 0;
        return CompareKeys(a.first, b.first) < 0;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

} // namespace keelmark
