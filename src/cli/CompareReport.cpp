// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "CompareReport.h"

#include <algorithm>

#include "CliSupport.h"
#include "spec/Columns.h"

namespace keelmark::cli {

namespace {

// An out-of-range value falls out of the switch and names nothing.
const char* LineEndsName(LineEnds ends)
{
    switch (ends) {
    case LineEnds::CrLf: return "CR LF";
    case LineEnds::Lf: return "LF";
    case LineEnds::Mixed: return "mixed";
    }
    return "";
}

// Escapes inside the quotes, so a tab or line end in a value stays visible and the report line
// stays one line.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    AppendEscaped(quoted, text);
    quoted += '"';
    return quoted;
}

// An absent title prints (none), set apart from an empty title, which prints "".
std::string QuotedOrNone(const std::optional<std::string_view>& text)
{
    return text ? Quoted(*text) : "(none)";
}

/// A row as the file holds it, without the CR of its line end.
std::string RowBytes(const ShipSpecTable& table, int row)
{
    // A row read from a file keeps its own bytes, and a row made in memory is rendered by RowText;
    // a trailing CR is dropped so a CR LF file shows no escaped CR at the end of every quoted row.
    const ShipRecord& record = table.Records()[row];
    std::string bytes = record.RowAsRead() ? std::string(*record.RowAsRead()) : table.RowText(record);
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    return bytes;
}

int LineOf(const ShipSpecTable& table, int row)
{
    const std::string& header = table.Header();
    return 2 + static_cast<int>(std::count(header.begin(), header.end(), '\n')) + row;
}

/// "[2] " in front of what concerns the second row of a race and class.
std::string OccurrencePrefix(int occurrence)
{
    return occurrence > 1 ? "[" + std::to_string(occurrence) + "] " : std::string();
}

// Adds " [2]" after the name for the second row with the same race and class, so repeated ships
// stay apart in the report.
std::string ShipName(const ShipSpecTable& table, int row, int occurrence)
{
    const ShipRecord& record = table.Records()[row];
    std::string name = EscapeText(record.Column(col::kRace)) + ' ' + EscapeText(record.Column(table.ClassColumn()));
    if (occurrence > 1)
        name += " [" + std::to_string(occurrence) + "]";
    return name;
}

void AppendFileDifferences(std::string& out, const TableDiff& diff)
{
    // Columns stored by one format version only cannot be compared, and are listed only under a
    // version change.
    if (diff.versionA != diff.versionB) {
        out += "format version: " + std::to_string(diff.versionA) + " -> " + std::to_string(diff.versionB) + '\n';
        if (!diff.uncomparedColumns.empty()) {
            out += "  not compared (stored in one version only):";
            for (const int column : diff.uncomparedColumns)
                out += std::string(column == diff.uncomparedColumns.front() ? " " : "; ")
                    + std::string(ShipColumnLabel(column));
            out += '\n';
        }
    }
    if (diff.lineEndsA != diff.lineEndsB)
        out += std::string("line ends: ") + LineEndsName(diff.lineEndsA) + " -> " + LineEndsName(diff.lineEndsB) + '\n';
    if (diff.HeaderDiffers()) {
        out += "header:\n";
        for (const HeaderLineChange& line : diff.headerLines)
            out += std::string(line.added ? "  + " : "  - ") + EscapeText(line.text) + '\n';
        // A title with a negative column has no column label and is shown by position alone.
        for (const TitleChange& title : diff.titles) {
            out += "  title " + std::to_string(title.position);
            if (title.column >= 0)
                out += " (" + std::string(ColumnLabel(title.column, diff.fighterFiles)) + ")";
            out += ": " + QuotedOrNone(title.before) + " -> " + QuotedOrNone(title.after) + '\n';
        }
    }
    if (diff.orderDiffers)
        out += "ship order: the ships both files hold stand in another order\n";
}

// `comments` picks how a row is shown: comment rows as their quoted bytes, ship rows as name and
// full name; each line ends with the row's line number in its own file.
void AppendLoneRows(std::string& out, const char* title, const std::vector<LoneRow>& rows,
                    const ShipSpecTable& table, bool comments)
{
    if (rows.empty())
        return;
    out += '\n';
    out += title;
    out += ":\n";
    for (const LoneRow& lone : rows) {
        out += "  ";
        if (comments) {
            std::string text = RowBytes(table, lone.row);
            // Trailing tabs are cut from a comment row; a row of tabs alone gives npos plus one,
            // which wraps to 0 and empties it.
            text.erase(text.find_last_not_of('\t') + 1);
            out += Quoted(text);
        } else {
            out += ShipName(table, lone.row, lone.occurrence) + ' '
                + Quoted(table.Records()[lone.row].Column(table.FullNameColumn()));
        }
        out += " (line " + std::to_string(LineOf(table, lone.row)) + ")\n";
    }
}

/// "1 ship", "2 ships".
std::string Count(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + ' ' + std::string(noun) + (count == 1 ? "" : "s");
}

void AppendTsv(std::string& out, std::string_view race, std::string_view className,
               std::string_view column, std::string_view before, std::string_view after)
{
    // Writes one line of five tab-separated fields, each escaped so a tab or line feed inside a
    // value cannot split a field or the line.
    for (const std::string_view field : {race, className, column, before}) {
        AppendEscaped(out, field);
        out += '\t';
    }
    AppendEscaped(out, after);
    out += '\n';
}

} // namespace

std::string FormatDiffReport(const TableDiff& diff, const ShipSpecTable& a, const ShipSpecTable& b)
{
    // Equal files give an empty report with no summary line.
    if (diff.Equal())
        return {};
    std::string out;
    AppendFileDifferences(out, diff);
    for (const ChangedShip& ship : diff.changed) {
        // A blank line goes before each changed ship only when something is already written.
        if (!out.empty())
            out += '\n';
        // Changed ships are named by their row in the old file A.
        out += ShipName(a, ship.rowA, ship.occurrence) + '\n';
        for (const ColumnChange& change : ship.columns) {
            out += "  " + std::string(ColumnLabel(change.column, diff.fighterFiles)) + ": "
                + Quoted(change.before) + " -> " + Quoted(change.after) + '\n';
        }
    }
    const std::string rows = diff.fighterFiles ? "fighters" : "ships";
    // Added rows are looked up in B and removed rows in A, since each exists in that file only.
    AppendLoneRows(out, ("added " + rows).c_str(), diff.added, b, false);
    AppendLoneRows(out, ("removed " + rows).c_str(), diff.removed, a, false);
    AppendLoneRows(out, "added comment rows", diff.commentsAdded, b, true);
    AppendLoneRows(out, "removed comment rows", diff.commentsRemoved, a, true);
    // AppendLoneRows opens each section with a line feed, which would start the report blank when
    // no file difference or changed ship came first.
    if (out.front() == '\n')
        out.erase(0, 1);
    const std::string_view row = diff.fighterFiles ? "fighter" : "ship";
    // The closing line counts every kind, zeros included: e.g. "1 changed ship, 0 added ships, 2
    // removed ships, 0 added comment rows, 0 removed comment rows".
    out += '\n' + Count(diff.changed.size(), "changed " + std::string(row)) + ", "
        + Count(diff.added.size(), "added " + std::string(row)) + ", "
        + Count(diff.removed.size(), "removed " + std::string(row)) + ", "
        + Count(diff.commentsAdded.size(), "added comment row") + ", "
        + Count(diff.commentsRemoved.size(), "removed comment row") + '\n';
    return out;
}

std::string FormatDiffTsv(const TableDiff& diff, const ShipSpecTable& a, const ShipSpecTable& b)
{
    std::string out;
    // File-level differences come first as lines with empty race and class and a parenthesized
    // column name, then changed columns, then added, removed and comment rows.
    if (diff.versionA != diff.versionB)
        AppendTsv(out, "", "", "(format version)", std::to_string(diff.versionA), std::to_string(diff.versionB));
    if (diff.lineEndsA != diff.lineEndsB)
        AppendTsv(out, "", "", "(line ends)", LineEndsName(diff.lineEndsA), LineEndsName(diff.lineEndsB));
    if (diff.HeaderDiffers())
        AppendTsv(out, "", "", "(header)", a.Header(), b.Header());
    if (diff.orderDiffers)
        AppendTsv(out, "", "", "(ship order)", "", "");
    // A row's key is its race and class, the class read from the class column of that row's own
    // table.
    const auto key = [](const ShipSpecTable& table, int row) {
        const ShipRecord& record = table.Records()[row];
        return std::pair(record.Column(col::kRace), record.Column(table.ClassColumn()));
    };
    for (const ChangedShip& ship : diff.changed) {
        const auto [race, className] = key(a, ship.rowA);
        for (const ColumnChange& change : ship.columns) {
            AppendTsv(out, race, className,
                      OccurrencePrefix(ship.occurrence) + std::string(ColumnLabel(change.column, diff.fighterFiles)),
                      change.before, change.after);
        }
    }
    for (const LoneRow& lone : diff.added) {
        const auto [race, className] = key(b, lone.row);
        // An added row has empty old text and its bytes as the new text; a removed row has the
        // reverse.
        AppendTsv(out, race, className, OccurrencePrefix(lone.occurrence) + "(added)", "", RowBytes(b, lone.row));
    }
    for (const LoneRow& lone : diff.removed) {
        const auto [race, className] = key(a, lone.row);
        AppendTsv(out, race, className, OccurrencePrefix(lone.occurrence) + "(removed)", RowBytes(a, lone.row), "");
    }
    for (const LoneRow& lone : diff.commentsAdded)
        AppendTsv(out, "", "", "(comment added)", "", RowBytes(b, lone.row));
    for (const LoneRow& lone : diff.commentsRemoved)
        AppendTsv(out, "", "", "(comment removed)", RowBytes(a, lone.row), "");
    return out;
}

std::string FormatConflicts(const std::vector<MergeConflict>& conflicts, bool fighterFiles)
{
    std::string out;
    for (const MergeConflict& conflict : conflicts) {
        // The column field is the column label with any occurrence prefix, or for a header
        // conflict the header line when headerLine is above 0, else just (header).
        const std::string column = conflict.column >= 0
            ? OccurrencePrefix(conflict.occurrence) + std::string(ColumnLabel(conflict.column, fighterFiles))
            : conflict.headerLine > 0 ? "(header line " + std::to_string(conflict.headerLine) + ")"
                                      : std::string("(header)");
        for (const std::string_view field : {conflict.race, conflict.className, std::string_view(column)}) {
            AppendEscaped(out, field);
            out += '\t';
        }
        // An absent base is shown as (none), and an absent MINE or THEIRS value as (removed).
        AppendEscaped(out, conflict.base ? *conflict.base : "(none)");
        out += '\t';
        AppendEscaped(out, conflict.mine ? *conflict.mine : "(removed)");
        out += '\t';
        AppendEscaped(out, conflict.theirs ? *conflict.theirs : "(removed)");
        out += '\n';
    }
    return out;
}

std::string FormatMergeSummary(const MergeOutcome& outcome, MergePreference prefer, bool fighterFiles)
{
    const std::string row = fighterFiles ? "fighter" : "ship";
    // The counts are of what came from THEIRS; conflicts are counted last, followed by the side
    // they kept.
    std::string out = "from THEIRS: " + Count(outcome.changedShips, "changed " + row) + ", "
        + Count(outcome.addedShips, "added " + row) + ", " + Count(outcome.removedShips, "removed " + row)
        + ", " + Count(outcome.addedComments, "added comment row") + ", "
        + Count(outcome.removedComments, "removed comment row");
    if (outcome.headerFromTheirs)
        out += ", header changes";
    out += "; " + Count(outcome.conflicts.size(), "conflict");
    if (!outcome.conflicts.empty())
        out += prefer == MergePreference::Mine ? ", kept as MINE" : ", kept as THEIRS";
    return out + '\n';
}

} // namespace keelmark::cli
