// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/QueryField.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "rules/FieldLimits.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "util/AsciiCase.h"

namespace keelmark {

namespace {

// A name that resolves to a computed value rather than a stored column; shipsOnly entries are
// refused for fighter files with an error instead of falling through to column lookup.
struct ComputedName {
    std::string_view name;
    FieldKind kind;
    bool shipsOnly;
};

// FindQueryField returns on the first name match, and FieldLabel maps a kind back to the first
// entry with that kind, so each name and each kind appears here once; "problems" is the one entry
// fighter files may use.
constexpr ComputedName kComputedNames[] = {
    {"bpv.computed", FieldKind::ComputedPointValue, true},
    {"shield.total.computed", FieldKind::ComputedShieldTotal, true},
    {"crew.total.computed", FieldKind::ComputedTotalCrew, true},
    {"problems", FieldKind::Problems, false},
};

/// The short names of the columns a modder asks about most.
std::optional<int> AliasColumn(std::string_view name, bool fighter)
{
    // One alias with its column in each file kind.
    struct Alias {
        std::string_view name;
        int ship;
        int fighter;  ///< -1 where a fighter row has no such column
    };
    // A fighter value of -1 makes the alias match nothing for fighter files, so "hull" there falls
    // through to the numbered and labelled lookups.
    static constexpr Alias kAliases[] = {
        {"race", col::kRace, fcol::kRace},         {"class", col::kClass, fcol::kClass},
        {"name", col::kFullName, fcol::kFullName}, {"type", col::kClassType, -1},
        {"hull", col::kHull, -1},                  {"bpv", col::kBpv, fcol::kBpv},
        {"year", col::kYearFirst, fcol::kYearFirst},
    };
    for (const Alias& alias : kAliases) {
        if (EqualsIgnoringAsciiCase(name, alias.name)) {
            // Example: "BPV" matches "bpv" ignoring case and gives col::kBpv for a ship file or
            // fcol::kBpv for a fighter file.
            const int column = fighter ? alias.fighter : alias.ship;
            if (column >= 0)
                return column;
        }
    }
    return std::nullopt;
}

/// "c20" as column 20.
std::optional<int> NumberedColumn(std::string_view name)
{
    // At least one character must follow the letter, so "c" alone is not a column number.
    if (name.size() < 2 || (name[0] != 'c' && name[0] != 'C'))
        return std::nullopt;
    int column = -1;
    const char* last = name.data() + name.size();
    // Example: "c20" parses to 20; "c20x" leaves end short of last, and "c-1" gives a negative
    // column, so both are refused, as is any number at or past kColumnCount or too large for int.
    const auto [end, error] = std::from_chars(name.data() + 1, last, column);
    if (error != std::errc() || end != last || column < 0 || column >= kColumnCount)
        return std::nullopt;
    return column;
}

// Fighter files show the columns up to the comment plus the remainder; ship files show every
// column not marked older-format. Only shown columns can be matched by label.
bool IsShownColumn(int column, bool fighter)
{
    if (fighter)
        return column <= fcol::kComment || column == fcol::kRemainder;
    return !col::IsOlderFormatColumn(column);
}

std::string_view LastPart(std::string_view label)
{
    // The last " / " separator wins: "Shields / Shield 1" gives "Shield 1", and a label without
    // the separator is returned whole.
    const std::size_t slash = label.rfind(" / ");
    return slash == std::string_view::npos ? label : label.substr(slash + 3);
}

// Keeps first-found order and drops repeats, so a column matched by its last part and again by its
// limit label is listed once.
void AddCandidate(std::vector<int>& columns, int column)
{
    if (std::find(columns.begin(), columns.end(), column) == columns.end())
        columns.push_back(column);
}

/// Columns whose label, the last part of it or the range-checked field's label is `name`.
std::vector<int> LabelledColumns(std::string_view name, bool fighter)
{
    // An exact whole-label match returns at once, so a full label is never reported as ambiguous
    // even when its last part is shared.
    for (int column = 0; column < kColumnCount; ++column) {
        if (IsShownColumn(column, fighter) && EqualsIgnoringAsciiCase(ColumnLabel(column, fighter), name))
            return {column};
    }
    std::vector<int> columns;
    // Every shown column whose last part matches is collected; more than one makes the name
    // ambiguous.
    for (int column = 0; column < kColumnCount; ++column) {
        if (IsShownColumn(column, fighter) && EqualsIgnoringAsciiCase(LastPart(ColumnLabel(column, fighter)), name))
            AddCandidate(columns, column);
    }
    // Generic lambda so the ship and fighter limit tables can be walked by the same code whatever
    // their container types.
    const auto addLimits = [&](const auto& limits) {
        for (const FieldLimit& limit : limits) {
            if (EqualsIgnoringAsciiCase(limit.label, name))
                AddCandidate(columns, limit.column);
        }
    };
    if (fighter)
        addLimits(kFighterFieldLimits);
    else
        addLimits(kShipFieldLimits);
    // Empty means the name is unknown; more than one entry means it is ambiguous.
    return columns;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

FieldLookup FindQueryField(std::string_view name, bool fighterFile)
{
    // Computed names are tried first, so "problems" resolves to the finding count even if a column
    // label had the same text.
    for (const ComputedName& computed : kComputedNames) {
        if (!EqualsIgnoringAsciiCase(name, computed.name))
            continue;
        if (computed.shipsOnly && fighterFile)
            return {std::nullopt, Quoted(computed.name) + " is computed for ship files only"};
        // The column number is unused for computed kinds and left at 0.
        return {QueryField{computed.kind, 0}, {}};
    }
    // Aliases come before numbered columns and labels, so an alias wins over any column whose
    // label has the same text.
    if (const auto column = AliasColumn(name, fighterFile))
        return {QueryField{FieldKind::Column, *column}, {}};
    if (const auto column = NumberedColumn(name))
        return {QueryField{FieldKind::Column, *column}, {}};
    const std::vector<int> columns = LabelledColumns(name, fighterFile);
    if (columns.size() == 1)
        return {QueryField{FieldKind::Column, columns.front()}, {}};
    if (columns.empty())
        return {std::nullopt, "expected a column name, found " + Quoted(name)};
    // The message lists each candidate by its full label, for example "x" names several columns:
    // "A / x", "B / x".
    std::string error = Quoted(name) + " names several columns:";
    for (std::size_t i = 0; i < columns.size(); ++i)
        error += (i ? ", " : " ") + Quoted(ColumnLabel(columns[i], fighterFile));
    return {std::nullopt, error};
}

std::string FieldLabel(const QueryField& field, bool fighterFile)
{
    // Column is not a kind in kComputedNames, so a stored column always falls through to its
    // label.
    for (const ComputedName& computed : kComputedNames) {
        if (computed.kind == field.kind)
            return std::string(computed.name);
    }
    return std::string(ColumnLabel(field.column, fighterFile));
}

bool IsNumericField(const QueryField& field, bool fighterFile)
{
    // Every computed kind is a number, including the problem count.
    if (field.kind != FieldKind::Column)
        return true;
    const int column = field.column;
    if (fighterFile) {
        // Fighter weapon slots come in groups of four from kFirstSlot; example: kFirstSlot + 7
        // gives offset 3, a numeric column, while kFirstSlot + 5 gives offset 1, a code.
        if (column >= fcol::kFirstSlot && column < fcol::kDamage) {
            const int offset = (column - fcol::kFirstSlot) % 4;
            return offset == 0 || offset == 3;  // number and shots; type and arc are codes
        }
        return column == fcol::kSpeed || (column >= fcol::kDamage && column <= fcol::kSize);
    }
    // Ship weapon slots come in groups of three and only the first of each is numeric: kFirstSlot
    // + 3 gives 0 and is numeric, kFirstSlot + 4 gives 1 and is not.
    if (column >= col::kFirstSlot && column <= col::kLastSlotColumn)
        return (column - col::kFirstSlot) % 3 == 0;
    // The listed ship columns hold names or codes; every other shown column counts as numeric.
    switch (column) {
    case col::kRace: case col::kHull: case col::kClass: case col::kClassType:
    case col::kSpecialRole: case col::kTurnMode: case col::kFighterBay1Type:
    case col::kFighterBay2Type: case col::kFighterBay3Type: case col::kFighterBay4Type:
    case col::kRefitBaseClass: case col::kGeometry: case col::kInterface: case col::kFullName:
    case col::kRefits: case col::kRemainder:
        return false;
    default:
        return !col::IsOlderFormatColumn(column);
    }
}

std::optional<double> ParseQueryNumber(std::string_view text)
{
    // Only spaces are trimmed; a tab anywhere fails the character check below.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    bool digits = false;
    bool point = false;
    // Accepts digits, at most one point and a minus only at the first position: "1.2.3" fails on
    // its second point and "5-" on its minus.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else if (!(c == '-' && i == 0))
            return std::nullopt;
    }
    // A lone "-" or "." has no digit and yields nothing, as does the empty text.
    if (!digits)
        return std::nullopt;
    double value = 0;
    std::string_view number = text;
    // Example: " -12.5 " is trimmed to "-12.5", the minus is removed, from_chars reads 12.5 and
    // -12.5 is returned.
    const bool negative = number.front() == '-';
    if (negative)
        number.remove_prefix(1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return negative ? -value : value;
}

int CompareIgnoringCase(std::string_view a, std::string_view b)
{
    // Characters are lowercased and compared as unsigned bytes, so any byte above 127 sorts after
    // all ASCII.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(ToLowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(ToLowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With an equal common prefix the shorter text sorts first: "Ab" against "abc" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    // std::search compares the two texts character by character through lowercasing, so "SHIELD"
    // is found in "Shield 1".
    const auto equal = [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), equal) != text.end();
}

} // namespace keelmark
