// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "query/QueryField.h"

namespace keelmark {

/// The comparison of a field term.
enum class QueryOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };

/// One node of a parsed query: a junction of two nodes, a negation, or a term.
struct QueryNode {
    enum class Kind {
        And,
        Or,
        Not,          ///< `left` negated
        Compare,      ///< `field` `op` `text` (or `valueField`)
        Bare,         ///< race, class or full name contains `text`
        Weapon,       ///< any weapon slot holds type `text`
        HeavyWeapon,  ///< a heavy weapon slot (1 to 10) holds type `text`
        Arc,          ///< any weapon slot fires in arc `text`
        Problem,      ///< a finding of the table check names `text`
    };

    Kind kind = Kind::Bare;
    QueryField field;
    QueryOp op = QueryOp::Equal;
    std::string text;
    std::optional<double> number;  ///< `text` as a number, when it is one
    /// A computed value to compare with instead of `text` (bpv != bpv.computed).
    std::optional<QueryField> valueField;
    std::unique_ptr<QueryNode> left;
    std::unique_ptr<QueryNode> right;
};

} // namespace keelmark
