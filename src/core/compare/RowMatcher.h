// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "spec/ShipSpecTable.h"

namespace keelmark {

/// The text of a column as comparisons see it. The CR that ends a CR LF row is the last
/// byte of the remainder column; it is the row's line end, not content, so an LF file and
/// its CR LF twin hold the same ships.
std::string_view ContentOf(const ShipRecord& record, int column);

/// The text to store in `column` of `target` so that the column's content, as ContentOf
/// sees it, becomes `content`: the remainder keeps the target row's line end.
std::string TextForContent(const ShipRecord& target, int column, std::string_view content);

/// The columns two tables of the same kind are compared over: a fighter file's 0 to 36,
/// or the ship columns that both format versions store; then the remainder.
std::vector<int> ComparedColumns(const ShipSpecTable& a, const ShipSpecTable& b);

/// Whether two rows hold the same content over `columns`. With `sameVersion` (both
/// tables of one format version) rows still as read are first compared as bytes.
bool SameContent(const ShipRecord& a, const ShipRecord& b, std::span<const int> columns,
                 bool sameVersion);

/// The rows of a table by identity, for matching them with the rows of another table. A
/// ship is known by its race and class, a comment row (empty race) by its content; the
/// n-th row of an identity matches the n-th row of that identity in the other table.
class RowMatcher {
public:
    /// `columns` are the compared columns, which make up a comment row's content.
    RowMatcher(const ShipSpecTable& table, std::span<const int> columns);

    const ShipSpecTable& Table() const { return m_table; }
    int RowCount() const { return static_cast<int>(m_occurrence.size()); }
    bool IsComment(int row) const { return m_table.Records()[row].Column(0).empty(); }
    /// 1 for the first row of its identity, 2 for the second, ...
    int Occurrence(int row) const { return m_occurrence[row]; }
    std::string_view Race(int row) const { return m_table.Records()[row].Column(0); }
    std::string_view ClassName(int row) const
    {
        return m_table.Records()[row].Column(m_table.ClassColumn());
    }

    /// The row of this table that matches row `row` of `other` (built over the same
    /// columns), or -1.
    int Match(const RowMatcher& other, int row) const;

private:
    struct ShipKey {
        std::string_view race;
        std::string_view className;
        bool operator==(const ShipKey&) const = default;
    };
    struct ShipKeyHash {
        std::size_t operator()(const ShipKey& key) const;
    };

    int First(const RowMatcher& other, int row) const;

    const ShipSpecTable& m_table;
    std::vector<std::string> m_commentText;  // a comment row's content; empty for ships
    std::vector<int> m_occurrence;
    std::vector<int> m_nextSame;  // the next row of the same identity, or -1
    std::unordered_map<ShipKey, int, ShipKeyHash> m_firstShip;
    std::unordered_map<std::string_view, int> m_firstComment;
};

} // namespace keelmark
