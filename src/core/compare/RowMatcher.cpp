// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/Columns.h"
#include "compare/RowMatcher.h"

#include <functional>

namespace keelmark {

std::string_view ContentOf(const ShipRecord& record, int column)
{
    std::string_view text = record.Column(column);
    // Only the remainder column can end in the row's CR, so only it is trimmed: a remainder of
    // "x\r" compares as "x".
    if (column == kRemainderColumn && !text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

std::string TextForContent(const ShipRecord& target, int column, std::string_view content)
{
    std::string text(content);
    if (column == kRemainderColumn) {
        const std::string_view remainder = target.Column(kRemainderColumn);
        // The CR is added back only when the target row already ends in one. Writing "x" into a CR
        // LF row stores "x\r", and into an LF row stores "x".
        if (!remainder.empty() && remainder.back() == '\r')
            text += '\r';
    }
    return text;
}

std::vector<int> ComparedColumns(const ShipSpecTable& a, const ShipSpecTable& b)
{
    std::vector<int> columns;
    // A fighter table takes its fixed columns whatever `b` holds. A ship table takes only the
    // columns both tables store, so a column absent from one version is left out.
    if (a.IsFighterFile()) {
        for (int column = 0; column <= kFighterLastColumn; ++column)
            columns.push_back(column);
    } else {
        for (int column = 0; column < kRemainderColumn; ++column) {
            if (a.IsColumnInFile(column) && b.IsColumnInFile(column))
                columns.push_back(column);
        }
    }
    // The remainder is appended in every case, so each list ends with it.
    columns.push_back(kRemainderColumn);
    return columns;
}

namespace {

std::string_view WithoutFinalCr(std::string_view row)
{
    if (!row.empty() && row.back() == '\r')
        row.remove_suffix(1);
    return row;
}

} // namespace

bool SameContent(const ShipRecord& a, const ShipRecord& b, std::span<const int> columns,
                 bool sameVersion)
{
    // Most rows of two versions of a file are untouched: one compare of their bytes.
    if (sameVersion) {
        // RowAsRead gives a value only for a row still as read. If either row has none, the column
        // loop below decides.
        const auto rowA = a.RowAsRead();
        const auto rowB = b.RowAsRead();
        // The final CR is dropped from both rows, so an LF row and its CR LF twin still match on
        // this byte compare.
        if (rowA && rowB && WithoutFinalCr(*rowA) == WithoutFinalCr(*rowB))
            return true;
    }
    for (const int column : columns) {
        if (ContentOf(a, column) != ContentOf(b, column))
            return false;
    }
    return true;
}

std::size_t RowMatcher::ShipKeyHash::operator()(const ShipKey& key) const
{
    const std::size_t race = std::hash<std::string_view>()(key.race);
    // The class hash is mixed with a constant and with shifted copies of the race hash, so race
    // and class do not contribute symmetrically.
    return race ^ (std::hash<std::string_view>()(key.className) + 0x9e3779b97f4a7c15ull
                   + (race << 6) + (race >> 2));
}

RowMatcher::RowMatcher(const ShipSpecTable& table, std::span<const int> columns)
    : m_table(table)
{
    const auto& records = table.Records();
    const std::size_t count = records.size();
    // Every row starts with an empty comment text, occurrence 1 and no next row of its identity.
    m_commentText.resize(count);
    m_occurrence.assign(count, 1);
    m_nextSame.assign(count, -1);
    m_firstShip.reserve(count);
    for (std::size_t row = 0; row < count; ++row) {
        if (!records[row].Column(col::kRace).empty())
            continue;
        std::string& text = m_commentText[row];
        for (const int column : columns) {
            // A tab follows each column, so "a|bc" and "ab|c" give the different keys "a\tbc\t"
            // and "ab\tc\t".
            text += ContentOf(records[row], column);
            text += '\t';
        }
    }
    // The last row seen of each identity, to chain the next one to it.
    std::vector<int> lastOf(count, -1);
    for (int row = 0; row < static_cast<int>(count); ++row) {
        // try_emplace keeps the first row of an identity and hands it back for later rows. The
        // keys are string_views into m_commentText and the table's columns, so these must not
        // change while the matcher is in use.
        const int first = IsComment(row)
            ? m_firstComment.try_emplace(m_commentText[row], row).first->second
            : m_firstShip.try_emplace(ShipKey{Race(row), ClassName(row)}, row).first->second;
        if (first == row) {
            lastOf[row] = row;
            continue;
        }
        // Chaining through lastOf keeps row order: rows 2, 5 and 9 of one identity give
        // m_nextSame[2]=5 and m_nextSame[5]=9, with occurrences 1, 2 and 3.
        const int last = lastOf[first];
        m_nextSame[last] = row;
        m_occurrence[row] = m_occurrence[last] + 1;
        lastOf[first] = row;
    }
}

int RowMatcher::First(const RowMatcher& other, int row) const
{
    // The kind of row and its comment key come from `other`, so comment rows only match when both
    // matchers were built over the same columns.
    if (other.IsComment(row)) {
        const auto found = m_firstComment.find(other.m_commentText[row]);
        return found == m_firstComment.end() ? -1 : found->second;
    }
    const auto found = m_firstShip.find(ShipKey{other.Race(row), other.ClassName(row)});
    return found == m_firstShip.end() ? -1 : found->second;
}

int RowMatcher::Match(const RowMatcher& other, int row) const
{
    int match = First(other, row);
    // The walk follows m_nextSame one step fewer than the occurrence: a third occurrence in
    // `other` takes two steps, and gives -1 when this table has fewer than three.
    for (int occurrence = other.Occurrence(row); match >= 0 && occurrence > 1; --occurrence)
        match = m_nextSame[match];
    return match;
}

} // namespace keelmark
