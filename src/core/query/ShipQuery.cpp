// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/ShipQuery.h"

#include "data/HardpointLayouts.h"
#include "query/QueryParser.h"
#include "spec/Columns.h"
#include "util/AsciiCase.h"

namespace keelmark {
namespace {

// True for an empty text and for one made only of spaces, tabs and CRs. Compare uses it to tell an
// unfilled cell apart from a text that is not a number.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace

// The text is parsed once, here. When parsing fails the root stays null, so Matches returns false
// and MatchingRows returns an empty list for every table.
ShipQuery::ShipQuery(std::string_view text, bool fighterFile)
    : m_fighterFile(fighterFile)
{
    QueryParse parse = QueryParser(text, fighterFile).Parse();
    m_root = std::move(parse.root);
    m_error = std::move(parse.error);
    m_errorPosition = parse.errorPosition;
}

// A row whose race column is empty counts as a comment row. The && order rejects it before the
// tree is walked, and a null root rejects every row.
bool ShipQuery::Matches(QueryRows& rows) const
{
    return m_root && !rows.Record().Column(col::kRace).empty() && Evaluate(*m_root, rows);
}

// One QueryRows is reused for all rows, and SelectRow moves it to each index in turn. The result
// therefore comes out in ascending table order, with no sorting.
std::vector<int> ShipQuery::MatchingRows(const ShipSpecTable& table) const
{
    std::vector<int> rows;
    if (!m_root)
        return rows;
    QueryRows facts(table);
    for (int index = 0; index < table.RecordCount(); ++index) {
        facts.SelectRow(index);
        if (Matches(facts))
            rows.push_back(index);
    }
    return rows;
}

// Walks the parsed tree recursively for the row selected in `rows`. And and Or short-circuit, so
// the right subtree is not evaluated once the left one decides. The fighter flag comes from the
// rows' table, not from the query.
bool ShipQuery::Evaluate(const QueryNode& node, QueryRows& rows)
{
    const ShipRecord& record = rows.Record();
    const bool fighter = rows.Table().IsFighterFile();
    switch (node.kind) {
    case QueryNode::Kind::And:
        return Evaluate(*node.left, rows) && Evaluate(*node.right, rows);
    case QueryNode::Kind::Or:
        return Evaluate(*node.left, rows) || Evaluate(*node.right, rows);
    case QueryNode::Kind::Not:
        return !Evaluate(*node.left, rows);
    case QueryNode::Kind::Compare:
        // The right side names another field of the same row, so its number is parsed from this
        // row's text. For example, bpv != bpv.computed compares 150 with 148 as numbers.
        if (node.valueField) {
            const std::string left(rows.Text(node.field));
            const std::string_view right = rows.Text(*node.valueField);
            return Compare(node.op, left, right, ParseQueryNumber(right));
        }
        return Compare(node.op, rows.Text(node.field), node.text, node.number);
    // A bare word matches when the race, the class or the full name contains it, with case
    // ignored. The race is read from col::kRace in both file kinds.
    case QueryNode::Kind::Bare: {
        const int classColumn = fighter ? fcol::kClass : col::kClass;
        const int nameColumn = fighter ? fcol::kFullName : col::kFullName;
        return ContainsIgnoringCase(record.Column(col::kRace), node.text)
            || ContainsIgnoringCase(record.Column(classColumn), node.text)
            || ContainsIgnoringCase(record.Column(nameColumn), node.text);
    }
    // Both kinds look at the slot type columns. AnySlot narrows a heavy search to the heavy slots.
    case QueryNode::Kind::Weapon:
    case QueryNode::Kind::HeavyWeapon:
        return AnySlot(node, record, fighter, false);
    case QueryNode::Kind::Arc:
        return AnySlot(node, record, fighter, true);
    // Matches when any of the row's problems contains the word, either in its text or in its
    // kind's name. A row with no problems never matches.
    case QueryNode::Kind::Problem:
        for (const RowProblem& problem : rows.Problems()) {
            if (ContainsIgnoringCase(problem.problem, node.text)
                || ContainsIgnoringCase(ProblemKindName(problem.kind), node.text))
                return true;
        }
        return false;
    }
    return false;
}

// The comparison is numeric only when the query value is a number and the cell also reads as one.
// Otherwise it compares texts with case ignored. For example, year<180 with cell "175" gives order
// -1, so it matches; with cell "n/a" the texts are compared.
bool ShipQuery::Compare(QueryOp op, std::string_view value, std::string_view text,
                        std::optional<double> textNumber)
{
    if (op == QueryOp::Contains)
        return ContainsIgnoringCase(value, text);
    int order = 0;
    // The cell is parsed only when the query value is a number. A text query value therefore never
    // leads to a numeric comparison.
    const std::optional<double> number = textNumber ? ParseQueryNumber(value) : std::nullopt;
    // An empty cell holds no number: "year < 180" must not find the ships whose year is
    // not filled in (as a text, the empty cell would sort before every number).
    if (textNumber && !number && IsBlank(value) && op != QueryOp::Equal && op != QueryOp::NotEqual)
        return false;
    if (number)
        order = *number < *textNumber ? -1 : (*number > *textNumber ? 1 : 0);
    else
        order = CompareIgnoringCase(value, text);
    switch (op) {
    case QueryOp::Equal: return order == 0;
    case QueryOp::NotEqual: return order != 0;
    case QueryOp::Less: return order < 0;
    case QueryOp::LessOrEqual: return order <= 0;
    case QueryOp::Greater: return order > 0;
    case QueryOp::GreaterOrEqual: return order >= 0;
    // Contains was answered at the top. It is listed here so that the switch names every operator.
    case QueryOp::Contains: break;
    }
    return false;
}

// Compares each slot's whole text with the word, case ignored, not as a contained part. `arc`
// selects the arc columns instead of the type columns.
bool ShipQuery::AnySlot(const QueryNode& node, const ShipRecord& record, bool fighter, bool arc)
{
    // A fighter has no heavy slots.
    if (fighter && node.kind == QueryNode::Kind::HeavyWeapon)
        return false;
    // For a ship, the heavy slots are slots 1 to kLastHeavySlot. A plain weapon search covers
    // every slot.
    const int lastSlot = fighter ? fcol::kSlotCount
        : (node.kind == QueryNode::Kind::HeavyWeapon ? kLastHeavySlot : col::kSlotCount);
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const int column = fighter ? (arc ? fcol::SlotArcColumn(slot) : fcol::SlotTypeColumn(slot))
                                   : (arc ? col::SlotArcColumn(slot) : col::SlotTypeColumn(slot));
        if (EqualsIgnoringAsciiCase(record.Column(column), node.text))
            return true;
    }
    return false;
}

} // namespace keelmark
