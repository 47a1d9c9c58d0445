// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/Columns.h"
#include "compare/TableMerge.h"

#include <list>
#include <string>
#include <utility>

#include "compare/RowMatcher.h"
#include "compare/TableDiff.h"

namespace keelmark {

namespace {

std::string_view WithoutFinalCr(std::string_view text)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

/// The lines of a header, each with its CR but without its LF.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t lf = text.find('\n', start);
        lines.push_back(text.substr(start, lf - start));
        if (lf == std::string_view::npos)
            return lines;
        start = lf + 1;
    }
}

/// The lines without their CRs, joined with CR LF or LF.
std::string JoinLines(const std::vector<std::string_view>& lines, bool crLf)
{
    std::string text;
    for (const std::string_view line : lines) {
        text += WithoutFinalCr(line);
        text += crLf ? "\r\n" : "\n";
    }
    text.pop_back();
    return text;
}

/// A row of the merged file: a row of MINE or THEIRS as it stands there, or new bytes.
struct MergedRow {
    const SpecFile* source;
    int row;
    std::optional<std::string> bytes;  // set when the row is rewritten
};

const char* KindOf(const SpecFile& file)
{
    return file.table.IsFighterFile() ? "a fighter file" : "a ship file";
}

Result CheckInputs(const SpecFile& base, const SpecFile& mine, const SpecFile& theirs)
{
    const std::pair<const char*, const SpecFile*> others[] = {{"BASE", &base}, {"THEIRS", &theirs}};
    for (const auto& [name, file] : others) {
        if (file->table.IsFighterFile() != mine.table.IsFighterFile())
            return Result::Failure(std::string("cannot merge a ship file with a fighter file: MINE is ")
                                   + KindOf(mine) + ", " + name + " " + KindOf(*file));
    }
    const int version = mine.table.FormatVersion();
    if (base.table.FormatVersion() != version || theirs.table.FormatVersion() != version)
        return Result::Failure("the files are of different format versions (BASE "
                               + std::to_string(base.table.FormatVersion()) + ", MINE "
                               + std::to_string(version) + ", THEIRS "
                               + std::to_string(theirs.table.FormatVersion())
                               + "): merge files of one format version");
    return Result::Success();
}

/// The merge of one MINE, THEIRS and BASE; Run() fills the outcome.
class TableMerger {
public:
    TableMerger(const SpecFile& base, const SpecFile& mine, const SpecFile& theirs,
                const MergeOptions& options, MergeOutcome& outcome)
        : m_base(base), m_mine(mine), m_theirs(theirs),
          m_preferTheirs(options.prefer == MergePreference::Theirs), m_outcome(outcome),
          m_columns(ComparedColumns(mine.table, mine.table)),
          m_baseRows(base.table, m_columns), m_mineRows(mine.table, m_columns),
          m_theirsRows(theirs.table, m_columns),
          m_placed(theirs.table.Records().size(), m_rows.end()),
          m_crLf(!mine.table.Header().empty() && mine.table.Header().back() == '\r')
    {
    }

    Result Run()
    {
        m_outcome = MergeOutcome{};
        MergeHeader();
        for (int row = 0; row < m_mineRows.RowCount(); ++row)
            MergeMineRow(row);
        for (int row = 0; row < m_theirsRows.RowCount(); ++row) {
            if (m_placed[row] == m_rows.end())
                MergeTheirsRow(row);
        }
        Compose();
        return CheckVersion();
    }

private:
    using RowList = std::list<MergedRow>;

    const ShipRecord& Base(int row) const { return m_base.table.Records()[row]; }
    const ShipRecord& Mine(int row) const { return m_mine.table.Records()[row]; }
    const ShipRecord& Theirs(int row) const { return m_theirs.table.Records()[row]; }
    bool Same(const ShipRecord& a, const ShipRecord& b) const
    {
        return SameContent(a, b, m_columns, true);
    }

    void MergeHeader()
    {
        const std::vector<std::string_view> base = SplitLines(m_base.table.Header());
        const std::vector<std::string_view> mine = SplitLines(m_mine.table.Header());
        const std::vector<std::string_view> theirs = SplitLines(m_theirs.table.Header());
        if (base.size() == mine.size() && mine.size() == theirs.size())
            return MergeHeaderLines(base, mine, theirs);
        // A side added or removed lines: the header merges as a whole.
        const std::string baseContent = HeaderContent(m_base.table.Header());
        const std::string mineContent = HeaderContent(m_mine.table.Header());
        const std::string theirsContent = HeaderContent(m_theirs.table.Header());
        bool takeTheirs = false;
        if (mineContent != theirsContent && theirsContent != baseContent) {
            takeTheirs = mineContent == baseContent || m_preferTheirs;
            if (mineContent != baseContent) {
                m_outcome.conflicts.push_back(
                    {{}, {}, 1, -1, 0, m_base.table.Header(), m_mine.table.Header(), m_theirs.table.Header()});
            }
        }
        m_outcome.headerFromTheirs = takeTheirs;
        m_header = m_mine.table.Header();
        if (takeTheirs)
            m_header = JoinLines(theirs, m_crLf);
    }

    /// Each line merges like a column; MINE's line ends stay.
    void MergeHeaderLines(const std::vector<std::string_view>& base, const std::vector<std::string_view>& mine,
                          const std::vector<std::string_view>& theirs)
    {
        std::vector<std::string_view> merged = mine;
        for (std::size_t line = 0; line < mine.size(); ++line) {
            const std::string_view b = WithoutFinalCr(base[line]);
            const std::string_view m = WithoutFinalCr(mine[line]);
            const std::string_view t = WithoutFinalCr(theirs[line]);
            if (m == t || t == b)
                continue;
            if (m != b) {
                m_outcome.conflicts.push_back({{}, {}, 1, -1, static_cast<int>(line) + 1, b, m, t});
                if (!m_preferTheirs)
                    continue;
            }
            m_outcome.headerFromTheirs = true;
            const bool cr = mine[line].size() > m.size();
            m_taken.push_back(std::string(t) + (cr ? "\r" : ""));
            merged[line] = m_taken.back();
        }
        for (const std::string_view line : merged) {
            m_header += line;
            m_header += '\n';
        }
        m_header.pop_back();
    }

    void MergeMineRow(int row)
    {
        const int theirs = m_theirsRows.Match(m_mineRows, row);
        const int base = m_baseRows.Match(m_mineRows, row);
        if (m_mineRows.IsComment(row)) {
            // A comment row has no columns to merge: THEIRS keeps it or removed it.
            if (theirs < 0 && base >= 0) {
                ++m_outcome.removedComments;
                return;
            }
            Place(theirs, m_rows.insert(m_rows.end(), {&m_mine, row, {}}));
            return;
        }
        if (base >= 0 && theirs >= 0)
            return MergeShip(row, base, theirs);
        if (base >= 0) {
            // THEIRS removed the ship: removed when MINE left it as it was.
            if (Same(Base(base), Mine(row))) {
                ++m_outcome.removedShips;
                return;
            }
            AddRemovalConflicts(row, base, -1);
            if (m_preferTheirs) {
                ++m_outcome.removedShips;
                return;
            }
        } else if (theirs >= 0 && !Same(Mine(row), Theirs(theirs))) {
            // Both sides added the ship, with different rows.
            AddColumnConflicts(row, theirs);
            if (m_preferTheirs) {
                ++m_outcome.changedShips;
                const auto at = m_rows.insert(m_rows.end(), {&m_mine, row, TheirsBytes(theirs, RowEndsInCr(Mine(row)))});
                return Place(theirs, at);
            }
        }
        Place(theirs, m_rows.insert(m_rows.end(), {&m_mine, row, {}}));
    }

    /// A ship that all three files hold: column by column.
    void MergeShip(int row, int base, int theirs)
    {
        std::vector<std::pair<int, std::string_view>> taken;
        if (!Same(Mine(row), Theirs(theirs)) && !Same(Base(base), Theirs(theirs))) {
            for (const int column : m_columns) {
                const std::string_view b = ContentOf(Base(base), column);
                const std::string_view m = ContentOf(Mine(row), column);
                const std::string_view t = ContentOf(Theirs(theirs), column);
                if (m == t || t == b)
                    continue;
                if (m != b) {
                    m_outcome.conflicts.push_back(Conflict(row, column, b, m, t));
                    if (!m_preferTheirs)
                        continue;
                }
                taken.emplace_back(column, t);
            }
        }
        MergedRow merged{&m_mine, row, {}};
        if (!taken.empty()) {
            ++m_outcome.changedShips;
            merged.bytes = Rewrite(Mine(row), taken);
        }
        Place(theirs, m_rows.insert(m_rows.end(), std::move(merged)));
    }

    /// A row of THEIRS that no row of MINE matches.
    void MergeTheirsRow(int row)
    {
        const int base = m_baseRows.Match(m_theirsRows, row);
        if (m_theirsRows.IsComment(row)) {
            if (base >= 0)
                return;  // MINE removed it
            ++m_outcome.addedComments;
            // After the row it follows in THEIRS, or first when none of those is here.
            RowList::iterator at = m_rows.begin();
            for (int before = row - 1; before >= 0; --before) {
                if (m_placed[before] != m_rows.end()) {
                    at = std::next(m_placed[before]);
                    break;
                }
            }
            Place(row, m_rows.insert(at, {&m_theirs, row, TheirsBytes(row, m_crLf)}));
            return;
        }
        if (base >= 0) {
            // MINE removed the ship: stays removed unless THEIRS changed it.
            if (Same(Base(base), Theirs(row)))
                return;
            AddRemovalConflicts(-1, base, row);
            if (!m_preferTheirs)
                return;
        }
        ++m_outcome.addedShips;
        const auto at = InsertionPointForRace(
            m_rows.begin(), m_rows.end(), m_theirsRows.Race(row),
            [](const MergedRow& merged) { return merged.source->table.Records()[merged.row].Column(col::kRace); });
        Place(row, m_rows.insert(at, {&m_theirs, row, TheirsBytes(row, m_crLf)}));
    }

    void Place(int theirsRow, RowList::iterator at)
    {
        if (theirsRow >= 0)
            m_placed[theirsRow] = at;
    }

    MergeConflict Conflict(int mineRow, int column, std::optional<std::string_view> base,
                           std::optional<std::string_view> mine, std::optional<std::string_view> theirs) const
    {
        return {m_mineRows.Race(mineRow), m_mineRows.ClassName(mineRow), m_mineRows.Occurrence(mineRow),
                column, 0, base, mine, theirs};
    }

    /// A removal against a change: one conflict per column the other side changed.
    void AddRemovalConflicts(int mineRow, int base, int theirsRow)
    {
        const bool mineRemoved = mineRow < 0;
        const RowMatcher& rows = mineRemoved ? m_theirsRows : m_mineRows;
        const int row = mineRemoved ? theirsRow : mineRow;
        const ShipRecord& changed = rows.Table().Records()[row];
        for (const int column : m_columns) {
            const std::string_view b = ContentOf(Base(base), column);
            const std::string_view c = ContentOf(changed, column);
            if (b == c)
                continue;
            MergeConflict conflict{rows.Race(row), rows.ClassName(row), rows.Occurrence(row), column, 0, b, {}, {}};
            (mineRemoved ? conflict.theirs : conflict.mine) = c;
            m_outcome.conflicts.push_back(conflict);
        }
    }

    /// A ship both sides added differently: one conflict per column that differs.
    void AddColumnConflicts(int mineRow, int theirsRow)
    {
        for (const int column : m_columns) {
            const std::string_view m = ContentOf(Mine(mineRow), column);
            const std::string_view t = ContentOf(Theirs(theirsRow), column);
            if (m != t)
                m_outcome.conflicts.push_back(Conflict(mineRow, column, std::nullopt, m, t));
        }
    }

    static bool RowEndsInCr(const ShipRecord& record)
    {
        const auto row = record.RowAsRead();
        const std::string_view end = row ? *row : record.Column(kRemainderColumn);
        return !end.empty() && end.back() == '\r';
    }

    /// THEIRS's row as it stands there, ending in a CR or not as the merged file needs.
    std::string TheirsBytes(int row, bool crLf) const
    {
        const ShipRecord& record = Theirs(row);
        const auto asRead = record.RowAsRead();
        std::string bytes = asRead ? std::string(*asRead) : m_theirs.table.RowText(record);
        if (RowEndsInCr(record) == crLf)
            return bytes;
        if (m_theirs.table.IsFighterFile()) {
            // A fighter row's CR is its line end alone.
            bytes = WithoutFinalCr(bytes);
            return crLf ? bytes + '\r' : bytes;
        }
        // A ship row's CR ends its remainder: the writer then gives the row the form the
        // rows of a file with these line ends have.
        ShipRecord converted = record;
        converted.SetColumn(kRemainderColumn,
                            std::string(ContentOf(record, kRemainderColumn)) + (crLf ? "\r" : ""));
        return m_mine.table.RowText(converted);
    }

    /// MINE's row with the columns taken from THEIRS, keeping the row's line end.
    std::string Rewrite(const ShipRecord& mine, std::span<const std::pair<int, std::string_view>> taken) const
    {
        const bool crLf = RowEndsInCr(mine);
        ShipRecord record = mine;
        for (const auto& [column, text] : taken) {
            // A ship row's CR is the end of its remainder.
            if (column == kRemainderColumn)
                record.SetColumn(column, std::string(text) + (crLf ? "\r" : ""));
            else
                record.SetColumn(column, text);
        }
        std::string bytes = m_mine.table.RowText(record);
        // A fighter row keeps no CR in its columns: it is the line end alone.
        if (crLf && (bytes.empty() || bytes.back() != '\r'))
            bytes += '\r';
        return bytes;
    }

    void Compose()
    {
        std::string& text = m_outcome.text;
        std::size_t size = m_header.size() + 1 + m_mine.tail.size();
        for (const MergedRow& merged : m_rows)
            size += (merged.bytes ? merged.bytes->size() : merged.source->table.Records()[merged.row].TextSize()) + 1;
        text.reserve(size);
        text += m_header;
        text += '\n';
        const int lastMineRow = m_mineRows.RowCount() - 1;
        for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
            if (it->bytes) {
                text += *it->bytes;
            } else {
                const ShipRecord& record = it->source->table.Records()[it->row];
                if (const auto asRead = record.RowAsRead())
                    text += *asRead;
                else
                    text += it->source->table.RowText(record);
            }
            // MINE's last line keeps its missing LF while it stays last.
            const bool openEnd = m_mine.openLastLine && std::next(it) == m_rows.end()
                && it->source == &m_mine && it->row == lastMineRow;
            if (!openEnd)
                text += '\n';
        }
        text += m_mine.tail;
    }

    /// The merged text must read as MINE's format version: the version is told by marker
    /// texts anywhere in the file, and rows from THEIRS could bring or take one.
    Result CheckVersion() const
    {
        ShipSpecTable probe;
        const std::string_view text = m_outcome.text;
        probe.DetectFormatVersion(text.substr(0, text.find('\0')));
        if (probe.FormatVersion() == m_mine.table.FormatVersion())
            return Result::Success();
        return Result::Failure("the merged file would read as format version "
                               + std::to_string(probe.FormatVersion()) + " instead of "
                               + std::to_string(m_mine.table.FormatVersion())
                               + ": a marker text of the version is in a row the merge adds or removes");
    }

    const SpecFile& m_base;
    const SpecFile& m_mine;
    const SpecFile& m_theirs;
    const bool m_preferTheirs;
    MergeOutcome& m_outcome;
    const std::vector<int> m_columns;
    const RowMatcher m_baseRows;
    const RowMatcher m_mineRows;
    const RowMatcher m_theirsRows;
    RowList m_rows;
    std::vector<RowList::iterator> m_placed;  // where each row of THEIRS went, or end()
    const bool m_crLf;  // MINE's title line ends in CR LF: rows brought in do too
    std::string m_header;
    std::list<std::string> m_taken;  // header lines taken from THEIRS, for the views above
};

} // namespace

Result MergeSpecFiles(const SpecFile& base, const SpecFile& mine, const SpecFile& theirs,
                      const MergeOptions& options, MergeOutcome& outcome)
{
    if (Result checked = CheckInputs(base, mine, theirs); !checked)
        return checked;
    TableMerger merger(base, mine, theirs, options, outcome);
    return merger.Run();
}

} // namespace keelmark
