// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keelmark {

/// What a query term or an output column reads from a row: a stored column or a value
/// the rules compute.
enum class FieldKind {
    Column,              ///< the text of a stored column
    ComputedPointValue,  ///< "bpv.computed": the point value the rules give
    ComputedShieldTotal, ///< "shield.total.computed"
    ComputedTotalCrew,   ///< "crew.total.computed"
    Problems,            ///< "problems": how many findings the table check has for the row
};

/// A field a query names.
struct QueryField {
    FieldKind kind = FieldKind::Column;
    int column = 0;  ///< for FieldKind::Column

    bool operator==(const QueryField&) const = default;
};

/// A field name resolved, or why it could not be.
struct FieldLookup {
    std::optional<QueryField> field;
    std::string error;  ///< when there is no field: what is wrong with the name
};

/// Resolves a field name, letter case ignored: an alias (race, class, name, type, hull,
/// bpv, year), a column number as "c20", a column label whole ("Shields / Shield 1") or
/// its last part ("Shield 1"), a range-checked field's label ("Regular Crew"), or a
/// computed value (bpv.computed, shield.total.computed, crew.total.computed, problems).
/// A last part that several columns share is refused with their labels. Computed values
/// of ship rules are refused for a fighter file.
FieldLookup FindQueryField(std::string_view name, bool fighterFile);

/// The label a field is shown under: the column label, or the computed value's name.
std::string FieldLabel(const QueryField& field, bool fighterFile);

/// Whether the field holds numbers by meaning (point values, counts, years), so an
/// output that knows types may show its texts as numbers.
bool IsNumericField(const QueryField& field, bool fighterFile);

/// The value of `text` when all of it (spaces around it aside) is a decimal number with
/// an optional sign and fraction; nothing otherwise, also for the empty text.
std::optional<double> ParseQueryNumber(std::string_view text);

/// `a` compared with `b` ignoring ASCII letter case: negative, zero or positive.
int CompareIgnoringCase(std::string_view a, std::string_view b);

/// Whether `text` contains `part` ignoring ASCII letter case (the empty part always).
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

} // namespace keelmark
