// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/BatchEdit.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "query/QueryField.h"
#include "rules/DerivedValues.h"
#include "rules/FieldLimits.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

std::string FieldName(int column, bool fighter)
{
    // The field limit's label is preferred, columns without a limit fall back to the column label,
    // and the column number is always appended, as in "Cargo (column 133)".
    const FieldLimit* limit = FindColumnLimit(column, fighter);
    const std::string label = limit ? std::string(limit->label) : std::string(ColumnLabel(column, fighter));
    return label + " (column " + FormatInt(column) + ")";
}

std::string NumberText(double value, bool integral)
{
    // Integral results are rounded half away from zero (10.5 gives 11); a non-integral result that
    // happens to be whole is printed without a fraction, so adding 2 to "3.0" gives "5".
    if (integral || value == std::floor(value))
        return FormatInt(static_cast<long long>(integral ? std::round(value) : value));
    char digits[32];
    // to_chars gives the shortest text that reads back as the same double; if it does not fit the
    // buffer, the value is rounded to an integer instead.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : FormatInt(std::lround(value));
}

/// The text `change` asks `current` to become, or why there is none.
std::optional<std::string> NewText(const BatchChange& change, std::string_view current,
                                   bool fighter, std::string& reason)
{
    // A Set ignores the current text entirely, so it also fills empty columns.
    if (change.kind == BatchChange::Kind::Set)
        return change.text;
    // An empty column comes back as it is, which the callers see as no change and skip.
    if (current.empty())
        return std::string(current);
    const std::optional<double> number = ParseQueryNumber(current);
    if (!number) {
        reason = FieldName(change.column, fighter) + " holds \"" + std::string(current)
               + "\", not a number";
        return std::nullopt;
    }
    // The result stays an integer only when the current text has no decimal point and the change
    // cannot add a fraction: every Scale of an integer qualifies (its result is rounded), an Add
    // only with a whole amount. So "12" plus 1.5 gives "13.5", but "7" times 1.5 gives "11".
    const bool integral = current.find('.') == std::string_view::npos
        && (change.kind == BatchChange::Kind::Scale || change.amount == std::floor(change.amount));
    const double value = change.kind == BatchChange::Kind::Add ? *number + change.amount
                                                               : *number * change.amount;
    return NumberText(value, integral);
}

} // namespace

std::string LimitRefusal(int column, std::string_view text, bool fighter)
{
    const FieldLimit* limit = FindColumnLimit(column, fighter);
    // No refusal when the column has no limit or CorrectedFieldText gives nothing for the text.
    if (!limit || !CorrectedFieldText(text, *limit))
        return {};
    const int value = ReadInt(text);
    // A value that is not above the maximum is reported against the minimum.
    const bool above = value > limit->maximum;
    return FieldName(column, fighter) + " would be " + std::string(text) + ", "
         + (above ? "above the maximum " : "below the minimum ")
         + FormatInt(above ? limit->maximum : limit->minimum);
}

namespace {

/// Shield total, total crew and point value of a changed ship; returns how many changed.
int Recompute(ShipRecord& record)
{
    int changed = 0;
    // An empty shield total text leaves the stored total alone.
    const std::string shields =
        ShieldTotalText(record.Column(col::kShield1), record.Column(col::kShield2And6),
                        record.Column(col::kShield3And5), record.Column(col::kShield4));
    if (!shields.empty() && shields != record.Column(col::kShieldTotal)) {
        record.SetColumn(col::kShieldTotal, shields);
        ++changed;
    }
    const std::string crew = ExpectedTotalCrew(
        {record.Column(col::kCrewRegular), record.Column(col::kBoardingBase), record.Column(col::kCrewDeck)},
        record.Column(col::kTotalCrew));
    if (crew != record.Column(col::kTotalCrew)) {
        record.SetColumn(col::kTotalCrew, crew);
        ++changed;
    }
    // The point value counts the totals, so it comes last.
    if (StorePointValue(record))
        ++changed;
    return changed;
}

} // namespace

std::optional<BatchChange> ParseColumnChange(std::string_view text, int column)
{
    // Only spaces are trimmed, not tabs.
    const auto trim = [](std::string_view part) {
        const std::size_t first = part.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::string_view();
        return part.substr(first, part.find_last_not_of(' ') - first + 1);
    };
    text = trim(text);
    BatchChange change;
    change.column = column;
    std::string_view amount;
    if (text.starts_with('+') || text.starts_with('-')) {
        change.kind = BatchChange::Kind::Add;
        amount = trim(text.substr(1));
    } else if (text.starts_with("\xC3\x97") || text.starts_with('*') || text.starts_with('x')
               || text.starts_with('X')) {
        change.kind = BatchChange::Kind::Scale;
        amount = trim(text.substr(text.starts_with('\xC3') ? 2 : 1));
    } else {
        return std::nullopt;
    }
    const std::optional<double> number = ParseQueryNumber(amount);
    // The amount may not carry a sign of its own: "+-3" and "x-2" are refused, while "- 3" gives
    // -3 because the leading minus is applied afterwards.
    if (!number || amount.starts_with('+') || amount.starts_with('-'))
        return std::nullopt;
    change.amount = text.starts_with('-') ? -*number : *number;
    return change;
}

BatchPlan PlanBatchChange(const ShipSpecTable& table, std::span<const int> rows, const BatchChange& change)
{
    BatchPlan plan;
    const bool fighter = table.IsFighterFile();
    for (const int index : rows) {
        // Indexes outside the table are skipped without a report, here and in ApplyBatchEdit.
        if (index < 0 || index >= table.RecordCount())
            continue;
        const std::string_view current = table.Records()[static_cast<std::size_t>(index)].Column(change.column);
        std::string reason;
        std::optional<std::string> text = NewText(change, current, fighter, reason);
        if (!text) {
            plan.refused.push_back({index, change.column, std::string(current), reason});
            continue;
        }
        // Unchanged values, including empty columns under Add or Scale, appear in neither list.
        if (*text == current)
            continue;
        reason = LimitRefusal(change.column, *text, fighter);
        if (!reason.empty()) {
            plan.refused.push_back({index, change.column, *text, reason});
            continue;
        }
        plan.values.push_back({index, std::move(*text)});
    }
    return plan;
}

BatchOutcome ApplyBatchEdit(ShipSpecTable& table, std::span<const int> rows,
                            std::span<const BatchChange> changes, const BatchOptions& options)
{
    BatchOutcome outcome;
    const bool fighter = table.IsFighterFile();
    for (const int index : rows) {
        if (index < 0 || index >= table.RecordCount())
            continue;
        ShipRecord& record = table.Records()[static_cast<std::size_t>(index)];
        // The line end is read before any column is set, because setting the remainder column can
        // replace it; SetRowLineEnd puts it back afterwards.
        const bool endsWithCr = table.RowEndsWithCr(record);
        bool shipChanged = false;
        bool remainderSet = false;
        // Changes apply in order to the same record, so a later change of a column reads the text
        // an earlier one stored.
        for (const BatchChange& change : changes) {
            std::string reason;
            const std::string_view current = record.Column(change.column);
            const std::optional<std::string> text = NewText(change, current, fighter, reason);
            if (!text) {
                outcome.refused.push_back({index, change.column, std::string(current), reason});
                continue;
            }
            if (*text == current)
                continue;
            reason = LimitRefusal(change.column, *text, fighter);
            if (!reason.empty()) {
                // With force the refusal is still reported, marked forced, and the value is
                // stored.
                outcome.refused.push_back({index, change.column, *text, reason, options.force});
                if (!options.force)
                    continue;
            }
            record.SetColumn(change.column, *text);
            remainderSet = remainderSet || change.column == kRemainderColumn;
            shipChanged = true;
            ++outcome.changedValues;
        }
        if (!shipChanged)
            continue;
        ++outcome.changedShips;
        if (remainderSet)
            table.SetRowLineEnd(record, endsWithCr);
        // Derived values are recomputed only for ship files, and only for rows where at least one
        // change was stored.
        if (options.recompute && !fighter)
            outcome.recomputedValues += Recompute(record);
    }
    return outcome;
}

} // namespace keelmark
