// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spec/ShipSpecTable.h"

namespace keelmark {

/// One change a batch edit makes to a column of every chosen ship.
struct BatchChange {
    enum class Kind {
        Set,    ///< the column becomes `text`
        Add,    ///< `amount` is added to the column's number
        Scale,  ///< the column's number is multiplied by `amount`
    };
    Kind kind = Kind::Set;
    int column = 0;
    std::string text;
    double amount = 0;
};

/// How a batch edit treats values outside the field limits and the derived values.
struct BatchOptions {
    bool force = false;      ///< store values outside the limits all the same
    bool recompute = false;  ///< bring shield total, total crew and point value up to date
};

/// A value the batch edit did not store as asked, and why.
struct RefusedValue {
    int recordIndex;
    int column;
    std::string text;    ///< the value the change asked for, or the column's text
    std::string reason;  ///< "Regular Crew (column 14) would be 130, above the maximum 127"
    bool forced = false; ///< stored all the same (BatchOptions::force)
};

/// What a batch edit did.
struct BatchOutcome {
    int changedShips = 0;      ///< ships of which at least one column changed
    int changedValues = 0;     ///< columns changed by the changes asked for
    int recomputedValues = 0;  ///< derived columns brought up to date
    std::vector<RefusedValue> refused;
};

/// Reads a change of a column's numbers as a user types it (UTF-8): "+N" or "-N" adds N,
/// "×F", "*F" or "xF" multiplies by F (spaces allowed around the parts). Nothing for any
/// other text.
std::optional<BatchChange> ParseColumnChange(std::string_view text, int column);

/// A value a batch change would store in a row.
struct PlannedValue {
    int recordIndex;
    std::string text;
};

/// What one change would do, worked out before anything changes.
struct BatchPlan {
    std::vector<PlannedValue> values;  ///< new texts within the limits (unchanged ones left out)
    std::vector<RefusedValue> refused;
};

/// What `change` would store in the rows `rows` of `table`, by the same rules as
/// ApplyBatchEdit, without changing the table: values outside the limits and texts that
/// Add and Scale cannot read as a number are refused.
BatchPlan PlanBatchChange(const ShipSpecTable& table, std::span<const int> rows, const BatchChange& change);

/// Why `text` may not stand in `column` by the editor's field limits
/// ("Cargo (column 133) would be 150, above the maximum 127"); empty when it may.
std::string LimitRefusal(int column, std::string_view text, bool fighterFile);

/// Applies `changes` in order to the rows `rows` of `table`. A value outside the limits
/// the editor's field has is refused (stored only with `force`); Add and Scale skip an
/// empty column and refuse one that does not hold a number. A Scale of an integer gives
/// an integer, rounded half away from zero. A column whose text stays the same is not
/// touched, so a row with no change keeps its bytes; a row keeps its line end when its
/// remainder column is set. With `recompute` the changed ships of a ship file get their
/// shield total, total crew and point value recomputed.
BatchOutcome ApplyBatchEdit(ShipSpecTable& table, std::span<const int> rows,
                            std::span<const BatchChange> changes, const BatchOptions& options);

} // namespace keelmark
