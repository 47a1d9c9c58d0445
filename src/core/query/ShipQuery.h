// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/QueryNode.h"
#include "query/QueryRows.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {

/// A question asked of the ships of a table, in the filter language of QueryParser:
///
///     race=Klingon and year<180 and bpv>150
///     heavy:Phot or weapon:PhoH
///     type=Base and problem:"Regular Crew"
///     "Shield 1" >= 30 and not arc:FA
///
/// Comparisons are numeric when both sides are numbers and otherwise compare texts with
/// letter case ignored; `~` asks whether the text contains the value. A computed value on
/// the right (bpv != bpv.computed) compares two values of the row. Weapon types, arcs
/// and problem texts are matched with letter case ignored too.
class ShipQuery {
public:
    /// Parses `text` for a ship table or a fighter table. On a parse error the query
    /// matches nothing and Error() tells where and what was expected.
    ShipQuery(std::string_view text, bool fighterFile);

    bool IsValid() const { return m_root != nullptr; }
    /// "at 9: expected a value after \">\""; empty for a valid query.
    const std::string& Error() const { return m_error; }
    /// The character the error is at, counted from 1; 0 for a valid query.
    int ErrorPosition() const { return m_errorPosition; }
    bool IsForFighterFile() const { return m_fighterFile; }

    /// Whether the selected row of `rows` matches. Comment rows never do.
    bool Matches(QueryRows& rows) const;

    /// The indexes of the ships that match, in table order.
    std::vector<int> MatchingRows(const ShipSpecTable& table) const;

private:
    static bool Evaluate(const QueryNode& node, QueryRows& rows);
    static bool Compare(QueryOp op, std::string_view value, std::string_view text,
                        std::optional<double> textNumber);
    static bool AnySlot(const QueryNode& node, const ShipRecord& record, bool fighter, bool arc);

    std::shared_ptr<const QueryNode> m_root;
    std::string m_error;
    int m_errorPosition = 0;
    bool m_fighterFile = false;
};

} // namespace keelmark
