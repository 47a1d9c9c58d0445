// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "compare/TableDiff.h"

#include <algorithm>

#include "compare/RowMatcher.h"

namespace keelmark {

namespace {

std::string_view WithoutCr(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

/// The header's lines without their line ends; the last one is the title line.
std::vector<std::string_view> HeaderLines(std::string_view header)
{
    // The header is split at every LF, and the last piece is whatever follows the final LF, so an
    // empty header yields one empty line.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t lf = header.find('\n', start);
        // With no LF left, lf is npos, and substr clamps the overlong length to take the rest of
        // the header.
        lines.push_back(WithoutCr(header.substr(start, lf - start)));
        if (lf == std::string_view::npos)
            return lines;
        start = lf + 1;
    }
}

std::vector<std::string_view> SplitTitles(std::string_view line)
{
    std::vector<std::string_view> titles;
    // Two adjacent tabs give an empty title, and a line without tabs gives a single title.
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        titles.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return titles;
        start = tab + 1;
    }
}

// Past this many cells the remark lines are not aligned line by line; all that differs
// between the common first and last lines is then reported as removed and added.
constexpr std::size_t kMaxAlignmentCells = std::size_t{1} << 22;

/// The lines of `a` missing from `b` and those of `b` missing from `a`, in order, through
/// a longest common subsequence.
void DiffLines(std::span<const std::string_view> a, std::span<const std::string_view> b,
               std::vector<HeaderLineChange>& changes)
{
    // Common leading and trailing lines are stripped first, so the table below spans only the
    // differing middle.
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // Bounding by size minus prefix keeps the suffix from overlapping the prefix: a = {x,y} and b
    // = {x,y,y} give prefix 2, suffix 0, and one added y.
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
           && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    a = a.subspan(prefix, a.size() - prefix - suffix);
    b = b.subspan(prefix, b.size() - prefix - suffix);
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // Past this limit of 4,194,304 cells, for example 3000 by 2000 differing lines (6,000,000
    // cells), alignment is skipped: every line of a is listed as removed, then every line of b as
    // added.
    if (n * m > kMaxAlignmentCells) {
        for (const std::string_view line : a)
            changes.push_back({false, line});
        for (const std::string_view line : b)
            changes.push_back({true, line});
        return;
    }
    // common[i][j]: length of the longest common subsequence of a[i..] and b[j..].
    std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
    const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    // The table is filled from the bottom right, so each cell's neighbours are already set; the
    // extra row and column stay 0.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[at(i, j)] = a[i] == b[j] ? common[at(i + 1, j + 1)] + 1
                                            : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // Equal lines are kept; otherwise the step that keeps the longer common rest is taken. On a
    // tie the line of a is removed, so removals come before additions.
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common[at(i + 1, j)] >= common[at(i, j + 1)])) {
            changes.push_back({false, a[i++]});
        } else {
            changes.push_back({true, b[j++]});
        }
    }
}

void CompareHeaders(const ShipSpecTable& a, const ShipSpecTable& b, TableDiff& diff)
{
    const std::vector<std::string_view> linesA = HeaderLines(a.Header());
    const std::vector<std::string_view> linesB = HeaderLines(b.Header());
    // Titles stand over the stored columns, so with two format versions they do not line
    // up: then the title line is compared as a line like the others.
    const bool byTitle = a.FormatVersion() == b.FormatVersion();
    // HeaderLines always yields at least one line, so holding back the title line never
    // underflows.
    const std::size_t byLine = byTitle ? 1 : 0;
    DiffLines(std::span(linesA).first(linesA.size() - byLine), std::span(linesB).first(linesB.size() - byLine),
              diff.headerLines);
    if (!byTitle || linesA.back() == linesB.back())
        return;
    const std::vector<std::string_view> titlesA = SplitTitles(linesA.back());
    const std::vector<std::string_view> titlesB = SplitTitles(linesB.back());
    // ComparedColumns(a, a) lists a's stored columns in order, so the i-th title maps to the
    // column it stands over; titles past the list get -1.
    const std::vector<int> stored = ComparedColumns(a, a);
    for (std::size_t i = 0; i < std::max(titlesA.size(), titlesB.size()); ++i) {
        // Title positions count from 1.
        TitleChange change{static_cast<int>(i) + 1, i < stored.size() ? stored[i] : -1, {}, {}};
        if (i < titlesA.size())
            change.before = titlesA[i];
        if (i < titlesB.size())
            change.after = titlesB[i];
        if (change.before != change.after)
            diff.titles.push_back(change);
    }
}

void CompareRows(const ShipRecord& a, const ShipRecord& b, std::span<const int> columns,
                 bool sameVersion, ChangedShip& ship)
{
    // Equal rows add no columns, so the caller can drop the ship.
    if (SameContent(a, b, columns, sameVersion))
        return;
    for (const int column : columns) {
        const std::string_view before = ContentOf(a, column);
        const std::string_view after = ContentOf(b, column);
        // Each entry keeps views into both rows, so both tables must outlive the diff.
        if (before != after)
            ship.columns.push_back({column, before, after});
    }
}

} // namespace

LineEnds LineEndsOf(const ShipSpecTable& table)
{
    bool crLf = false;
    bool lf = false;
    const auto note = [&](bool cr) { (cr ? crLf : lf) = true; };
    const std::string& header = table.Header();
    // Each LF in the header counts as CR LF or LF by the byte before it.
    for (std::size_t pos = header.find('\n'); pos != std::string::npos; pos = header.find('\n', pos + 1))
        note(pos > 0 && header[pos - 1] == '\r');
    note(!header.empty() && header.back() == '\r');
    // Ship rows show their line end as a final CR in the remainder; fighter rows are not looked
    // at.
    if (!table.IsFighterFile()) {
        for (const ShipRecord& record : table.Records()) {
            const std::string_view remainder = record.Column(kRemainderColumn);
            note(!remainder.empty() && remainder.back() == '\r');
        }
    }
    // Seeing both kinds gives Mixed; otherwise CrLf only if every noted end was CR LF.
    return crLf && lf ? LineEnds::Mixed : crLf ? LineEnds::CrLf : LineEnds::Lf;
}

std::string HeaderContent(std::string_view header)
{
    std::string content;
    content.reserve(header.size());
    // The lines are rejoined with a bare LF, so headers that differ only in CR LF versus LF give
    // the same content.
    for (const std::string_view line : HeaderLines(header)) {
        content += line;
        content += '\n';
    }
    // The LF added after the last line is dropped; HeaderLines always yields at least one line, so
    // there is one to drop.
    content.pop_back();
    return content;
}

bool TableDiff::Equal() const
{
    // Line ends and format versions count too, so an LF table and its CR LF twin are not Equal
    // even with the same ships.
    return versionA == versionB && lineEndsA == lineEndsB && !HeaderDiffers() && !orderDiffers
        && changed.empty() && removed.empty() && added.empty() && commentsRemoved.empty()
        && commentsAdded.empty();
}

std::optional<ChangedShip> CompareShipRows(const ShipSpecTable& a, const ShipSpecTable& b, int rowA, int rowB,
                                           int occurrence)
{
    // The columns and byte compare are the ones CompareTables uses, so one pair gets the same
    // verdict as in a full compare; nullopt means no compared column differs.
    const std::vector<int> columns = ComparedColumns(a, b);
    ChangedShip ship{rowA, rowB, occurrence, {}};
    CompareRows(a.Records()[static_cast<std::size_t>(rowA)], b.Records()[static_cast<std::size_t>(rowB)], columns,
                a.FormatVersion() == b.FormatVersion(), ship);
    if (ship.columns.empty())
        return std::nullopt;
    return ship;
}

Result CompareTables(const ShipSpecTable& a, const ShipSpecTable& b, TableDiff& diff)
{
    // The mismatch is refused before `diff` is reset, so on this failure `diff` keeps what it
    // held.
    if (a.IsFighterFile() != b.IsFighterFile())
        return Result::Failure("cannot compare a ship file with a fighter file");
    diff = TableDiff{};
    diff.fighterFiles = a.IsFighterFile();
    diff.versionA = a.FormatVersion();
    diff.versionB = b.FormatVersion();
    diff.lineEndsA = LineEndsOf(a);
    diff.lineEndsB = LineEndsOf(b);
    const std::vector<int> columns = ComparedColumns(a, b);
    if (!diff.fighterFiles) {
        // Columns that only one version stores are listed here, because ComparedColumns leaves
        // them out of every row compare.
        for (int column = 0; column < kRemainderColumn; ++column) {
            if (a.IsColumnInFile(column) != b.IsColumnInFile(column))
                diff.uncomparedColumns.push_back(column);
        }
    }
    CompareHeaders(a, b, diff);

    const RowMatcher rowsA(a, columns);
    const RowMatcher rowsB(b, columns);
    const bool sameVersion = diff.versionA == diff.versionB;
    std::vector<bool> matchedB(static_cast<std::size_t>(rowsB.RowCount()), false);
    diff.matchA.assign(static_cast<std::size_t>(rowsA.RowCount()), -1);
    diff.occurrenceA.assign(static_cast<std::size_t>(rowsA.RowCount()), 0);
    int lastShipB = -1;
    for (int rowA = 0; rowA < rowsA.RowCount(); ++rowA) {
        // Duplicates pair in order: the n-th row of an identity in a matches the n-th in b.
        const int rowB = rowsB.Match(rowsA, rowA);
        const bool comment = rowsA.IsComment(rowA);
        diff.occurrenceA[static_cast<std::size_t>(rowA)] = rowsA.Occurrence(rowA);
        // matchA is set only for ships; comment rows keep -1 even when matched.
        if (!comment)
            diff.matchA[static_cast<std::size_t>(rowA)] = rowB;
        if (rowB < 0) {
            (comment ? diff.commentsRemoved : diff.removed).push_back({rowA, rowsA.Occurrence(rowA)});
            continue;
        }
        matchedB[rowB] = true;
        if (comment)
            continue;
        // The order differs once a matched ship lands before the previous matched ship in b; a's
        // ships matched to b rows 3 then 1 set it. Comment rows are skipped.
        diff.orderDiffers = diff.orderDiffers || rowB < lastShipB;
        lastShipB = rowB;
        ChangedShip ship{rowA, rowB, rowsA.Occurrence(rowA), {}};
        CompareRows(a.Records()[rowA], b.Records()[rowB], columns, sameVersion, ship);
        if (!ship.columns.empty())
            diff.changed.push_back(std::move(ship));
    }
    // Rows of b that no row of a claimed are reported as added, in b's order.
    for (int rowB = 0; rowB < rowsB.RowCount(); ++rowB) {
        if (!matchedB[rowB])
            (rowsB.IsComment(rowB) ? diff.commentsAdded : diff.added).push_back({rowB, rowsB.Occurrence(rowB)});
    }
    return Result::Success();
}

} // namespace keelmark
