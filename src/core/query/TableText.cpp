// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/TableText.h"

#include "query/QueryField.h"
#include "rules/CellEdit.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

// n tabs give n+1 cells, so "a\t\tb" gives "a", "", "b". A trailing tab gives an empty last cell,
// and an empty line gives one empty cell.
std::vector<std::string> SplitCells(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

// The loop stops once start passes the end, so a text ending in "\n" yields no empty last line.
// For example, "a\r\nb\n" gives "a" and "b". Empty lines in the middle are kept, and only one CR
// is removed from each line's end.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

/// The column a header cell names, or -1.
int HeaderColumn(std::string_view label, bool fighterFile)
{
    // Only fields of kind Column count. A label that names some other kind of query field gives
    // -1, as an unknown label does.
    const FieldLookup lookup = FindQueryField(label, fighterFile);
    if (!lookup.field || lookup.field->kind != FieldKind::Column)
        return -1;
    return lookup.field->column;
}

std::string LineText(std::size_t line)
{
    return "line " + FormatInt(static_cast<long long>(line + 1));
}

} // namespace

// Each entry of `rows` must index table.Records(), since it is read with [] and not checked. With
// no columns, the text is one "\n" for the header plus one "\n" per row.
std::string CopyTableText(const ShipSpecTable& table, std::span<const int> rows, std::span<const int> columns)
{
    const bool fighter = table.IsFighterFile();
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += '\t';
        text += ColumnLabel(columns[i], fighter);
    }
    text += '\n';
    for (const int row : rows) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += '\t';
            std::string_view cell = record.Column(columns[i]);
            // The remainder of a row carries the line's CR, which is no part of the value.
            if (columns[i] == kRemainderColumn && !cell.empty() && cell.back() == '\r')
                cell.remove_suffix(1);
            text += cell;
        }
        text += '\n';
    }
    return text;
}

// Only the first line can be taken as a header. Every line, including that first one when it is
// not a header, becomes a list of cells.
PastedText ParsePastedText(std::string_view text, bool fighterFile)
{
    PastedText pasted;
    const std::vector<std::string_view> lines = SplitLines(text);
    std::size_t first = 0;
    if (!lines.empty()) {
        const std::vector<std::string> cells = SplitCells(lines.front());
        std::vector<int> columns;
        std::vector<std::string> unknown;
        int named = 0;
        for (const std::string& cell : cells) {
            // An empty header cell is neither named nor unknown. It still takes a -1 in `columns`,
            // so later cells stay under their own labels.
            const int column = cell.empty() ? -1 : HeaderColumn(cell, fighterFile);
            named += column >= 0 ? 1 : 0;
            if (column < 0 && !cell.empty())
                unknown.push_back(cell);
            columns.push_back(column);
        }
        // A data line may hold a word that happens to be a label; a header names columns
        // in most of its cells.
        if (named > 0 && unknown.size() < static_cast<std::size_t>(named)) {
            // For example, "Race\tClass\tFoo" (two named, one unknown) is a header that reports
            // Foo. "Race\tFoo\tBar" (one named, two unknown) is read as data.
            pasted.headerColumns = std::move(columns);
            pasted.unknownLabels = std::move(unknown);
            first = 1;
        }
    }
    // Without a header, first stays 0, so the first line is pasted as data.
    for (std::size_t i = first; i < lines.size(); ++i)
        pasted.lines.push_back(SplitCells(lines[i]));
    return pasted;
}

// Only builds the plan; the table is not changed here. Each unknown header label is refused once,
// with record and column -1, not once per line.
PastePlan PlanPaste(const ShipSpecTable& table, const PastedText& pasted, std::span<const int> rows,
                    std::span<const int> columns)
{
    PastePlan plan;
    const bool fighter = table.IsFighterFile();
    for (const std::string& label : pasted.unknownLabels)
        plan.refused.push_back({-1, -1, label, "\"" + label + "\" names no column"});
    const bool header = !pasted.headerColumns.empty();
    for (std::size_t line = 0; line < pasted.lines.size(); ++line) {
        const std::vector<std::string>& cells = pasted.lines[line];
        // A line past the selected rows is refused as a whole. The loop continues, so that every
        // extra line gets its own reason.
        if (line >= rows.size()) {
            plan.refused.push_back({-1, -1, {}, LineText(line) + ": no ship to paste into"});
            continue;
        }
        const int row = rows[line];
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string& text = cells[i];
            int column = -1;
            // A cell past the header's width, or past `columns` when there is no header, gets
            // column -1.
            if (header)
                column = i < pasted.headerColumns.size() ? pasted.headerColumns[i] : -1;
            else if (i < columns.size())
                column = columns[i];
            if (column < 0) {
                // Cells under an unknown label were reported with the label.
                if (!(header && i < pasted.headerColumns.size()) && !text.empty())
                    plan.refused.push_back({row, -1, text, LineText(line) + ": no column for \"" + text + "\""});
                continue;
            }
            // This comparison runs before the other checks. A copied computed value pasted back
            // unchanged is therefore skipped, not refused.
            if (record.Column(column) == text)
                continue;
            if (IsComputedColumn(column, fighter)) {
                plan.refused.push_back({row, column, text,
                                        std::string(ColumnLabel(column, fighter)) + " is computed"});
                continue;
            }
            // An empty reason means the text is within the column's limits.
            if (std::string reason = LimitRefusal(column, text, fighter); !reason.empty()) {
                plan.refused.push_back({row, column, text, std::move(reason)});
                continue;
            }
            // The text is kept exactly as pasted. Whatever made it safe for the column is left to
            // whoever applies the plan.
            plan.values.push_back({row, column, text});
        }
    }
    return plan;
}

} // namespace keelmark
