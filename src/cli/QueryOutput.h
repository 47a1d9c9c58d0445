// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "query/QueryField.h"
#include "spec/ShipSpecTable.h"

namespace keelmark::cli {

/// How query prints its ships.
enum class QueryFormat { Tsv, Csv, Json };

/// The format of a --format word: "csv", "json", anything else TSV.
QueryFormat QueryFormatNamed(std::string_view name);

/// The rows `rows` of `table` with the values of `fields`. TSV and CSV: a header line of
/// field labels, then one line per ship; TSV escapes backslash, tab, CR and LF, CSV
/// quotes a value that holds a comma, quote, CR or LF. JSON: an array with one object
/// per ship, field labels as keys, numbers as numbers where the field is numeric and the
/// text is one; bytes that are not UTF-8 are read as Latin-1.
std::string FormatQueryRows(const ShipSpecTable& table, const std::vector<int>& rows,
                            const std::vector<QueryField>& fields, QueryFormat format);

/// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

} // namespace keelmark::cli
