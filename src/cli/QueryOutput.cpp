// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "QueryOutput.h"

#include <cstdio>

#include "CliSupport.h"
#include "query/QueryRows.h"

namespace keelmark::cli {

namespace {

// Quotes a value only when it holds a comma, quote, CR or LF, and doubles each inner quote.
// Example: a"b becomes "a""b", while plain abc is appended bare.
void AppendCsv(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

/// The length of the UTF-8 sequence at `text[i]`, or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    // The lead-byte ranges leave out C0, C1 and F5 to FF, so those are never accepted as lead
    // bytes. `minimum` then rejects overlong three- and four-byte forms: E0 80 80 decodes to 0,
    // below 0x800, and returns 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2; code = lead & 0x1F; minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3; code = lead & 0x0F; minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4; code = lead & 0x07; minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not UTF-8, and its lead byte falls back to the
    // Latin-1 escape.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Encoded surrogates are refused: ED A0 80 decodes to 0xD800 and yields 0.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= minimum && code <= 0x10FFFF && !surrogate ? length : 0;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        char escape[8];
        switch (c) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (c < 0x20) {
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = Utf8Length(text, i)) {
            out.append(text.substr(i, length));
            // Advances by length - 1 because the loop's ++i adds the last step.
            i += length - 1;
        } else {
            // A byte of an 8-bit file: its Latin-1 character.
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        }
    }
    out += '"';
}

/// `text` as a JSON number when it is a decimal number (".67" becomes 0.67); nothing
/// is appended and false returned otherwise.
bool AppendJsonNumber(std::string& out, std::string_view text)
{
    // The trimming and sign handling below run only on text ParseQueryNumber accepted, and nothing
    // is appended before that check.
    if (!ParseQueryNumber(text))
        return false;
    while (text.front() == ' ')
        text.remove_prefix(1);
    while (text.back() == ' ')
        text.remove_suffix(1);
    // JSON has no leading plus, so "+5" is written as 5.
    if (text.front() == '+')
        text.remove_prefix(1);
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Keeps at least one digit of the whole part: "007" gives 7, ".67" gives an empty whole part
    // that is written as 0, and "-.5" gives -0.5.
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    out += whole.empty() ? std::string_view("0") : whole;
    // An empty fraction writes no point, so "1." is written as 1.
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return true;
}

// One line of field labels from FieldLabel, joined by commas for CSV (each label CSV-quoted) or by
// tabs otherwise (each label escaped).
void AppendHeader(std::string& out, const ShipSpecTable& table, const std::vector<QueryField>& fields,
                  QueryFormat format)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += format == QueryFormat::Csv ? ',' : '\t';
        const std::string label = FieldLabel(fields[i], table.IsFighterFile());
        if (format == QueryFormat::Csv)
            AppendCsv(out, label);
        else
            AppendEscaped(out, label);
    }
    out += '\n';
}

// Writes one object for the row `facts` has selected, using `keys`, which are already JSON strings
// in the order of `fields`.
void AppendJsonObject(std::string& out, QueryRows& facts, const std::vector<QueryField>& fields,
                      const std::vector<std::string>& keys)
{
    const bool fighter = facts.Table().IsFighterFile();
    out += '{';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += i ? ", " : "";
        out += keys[i];
        out += ": ";
        const std::string_view value = facts.Text(fields[i]);
        // AppendJsonNumber appends nothing when it fails, so falling back to a string leaves no
        // partial number behind.
        if (!IsNumericField(fields[i], fighter) || !AppendJsonNumber(out, value))
            AppendJsonString(out, value);
    }
    out += '}';
}

// The keys are built once for all rows. Each object sits on its own line, and no rows gives "[]".
std::string FormatJson(const ShipSpecTable& table, const std::vector<int>& rows,
                       const std::vector<QueryField>& fields)
{
    std::vector<std::string> keys;
    for (const QueryField& field : fields)
        keys.push_back(JsonString(FieldLabel(field, table.IsFighterFile())));
    std::string out = "[";
    QueryRows facts(table);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        facts.SelectRow(rows[r]);
        out += r ? ",\n" : "\n";
        AppendJsonObject(out, facts, fields, keys);
    }
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace

// Any word other than csv or json yields TSV.
QueryFormat QueryFormatNamed(std::string_view name)
{
    if (name == "csv")
        return QueryFormat::Csv;
    if (name == "json")
        return QueryFormat::Json;
    return QueryFormat::Tsv;
}

std::string JsonString(std::string_view text)
{
    std::string out;
    AppendJsonString(out, text);
    return out;
}

// TSV and CSV always write the header line, even with no rows. One QueryRows is reused, and
// SelectRow is called before each row's values are read.
std::string FormatQueryRows(const ShipSpecTable& table, const std::vector<int>& rows,
                            const std::vector<QueryField>& fields, QueryFormat format)
{
    if (format == QueryFormat::Json)
        return FormatJson(table, rows, fields);
    std::string out;
    // Reserves about 12 bytes per value plus 64 for the header. This is only a size hint.
    out.reserve(rows.size() * fields.size() * 12 + 64);
    AppendHeader(out, table, fields, format);
    QueryRows facts(table);
    for (const int row : rows) {
        facts.SelectRow(row);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i)
                out += format == QueryFormat::Csv ? ',' : '\t';
            if (format == QueryFormat::Csv)
                AppendCsv(out, facts.Text(fields[i]));
            else
                AppendEscaped(out, facts.Text(fields[i]));
        }
        out += '\n';
    }
    return out;
}

} // namespace keelmark::cli
