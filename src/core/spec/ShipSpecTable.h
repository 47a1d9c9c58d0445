// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "util/Result.h"

namespace keelmark {

class OutputBuffer;

/// Format version of a fighter file; 1 to 5 are ship files.
inline constexpr int kFighterVersion = 6;
/// Columns a fighter row stores before its remainder: 0 to 36.
inline constexpr int kFighterLastColumn = fcol::kComment;

/// What a read of a spec text came to.
enum class ParseOutcome {
    Parsed,        ///< a table was built
    NotASpecFile,  ///< no "Race" title line: nothing to show the user
    OutOfMemory,   ///< the user is told kMemoryErrorText
};

inline constexpr std::string_view kMemoryErrorText = "Memory error while parsing spec file";

/// Whether `text` can stand in a column before a row's remainder: a tab would shift every
/// later column, a line feed split the row, a zero byte end the file's text, and a CR end
/// the line for other readers.
bool FitsInColumn(std::string_view text);

/// `text` made safe to store in `column` of a ship or fighter row: bytes that would break
/// the row (a tab, line feed, zero byte or CR in any column before the remainder; a line
/// feed or zero byte in the remainder) become spaces. Safe text comes back unchanged.
std::string ColumnSafeText(std::string_view text, int column);

/// Where a new row of `race` goes among the rows from `first` to `last` (`raceOf` gives a
/// row's race): after the first contiguous block of that race's rows; at `last` when the
/// race has no rows or its first block ends the rows. Comment rows count as another race.
template <class Iterator, class RaceOf>
Iterator InsertionPointForRace(Iterator first, Iterator last, std::string_view race, RaceOf raceOf)
{
    bool passedRace = false;
    for (; first != last; ++first) {
        if (raceOf(*first) == race)
            passedRace = true;
        else if (passedRace)
            return first;
    }
    return last;
}

/// The in-memory table of one spec file: the header block, the format version and one
/// record per row in file order. Unedited tables are written back byte for byte.
class ShipSpecTable {
public:
    /// Reads the whole text of a spec file into this table (which should be cleared).
    /// The text ends at its first zero byte: the line that holds it and everything after
    /// are not read as rows but kept as the table's tail. On NotASpecFile the header
    /// becomes empty and everything else keeps its value.
    ParseOutcome ParseSpecText(std::string_view text);

    /// Sets the format version from the marker texts of `text`.
    void DetectFormatVersion(std::string_view text);

    /// The header block of a table of `formatVersion` that no file gave one (a table an
    /// import created): the column title line of its kind, after the marker line for a
    /// fighter file, so that the file written reads back as that kind. A ship header's
    /// title line ends in CR when `crLineEnd`; a fighter header's lines end in CR LF, as
    /// in the game's fighter files. Empty for versions other than 5 and 6.
    static std::string NewTableHeader(int formatVersion, bool crLineEnd);

    /// Whether ship files of this table's format version store column `column` (0..161).
    bool IsColumnInFile(int column) const;

    /// Writes the header, every record and the tail. Reports a failed write of the stream.
    Result WriteSpecText(std::ostream& out) const;

    /// The bytes WriteSpecText writes, as one string.
    std::string ToSpecText() const;

    /// The bytes WriteSpecText writes for `record` as a row of this table, without the LF
    /// that ends the row.
    std::string RowText(const ShipRecord& record) const;

    /// Releases all records and the tail; header, body start and format version keep
    /// their values.
    void ClearRecords();

    /// Inserts a row for race and class after the first block of that race's rows (or at
    /// the end) and returns its index; -1 when the pair is present already. The new row
    /// ends its line as the row before it does, CR and trailing tab alike (as the column
    /// title line in a table without rows), so a CR LF file stays CR LF throughout.
    int AddShipRecord(std::string_view race, std::string_view className);

    /// Removes the first row with this race and class; false when there is none.
    bool RemoveShipRecord(std::string_view race, std::string_view className);

    /// Whether `record`, written as a row of this table, ends its line with CR LF. A ship
    /// row keeps that CR at the end of its remainder column; a fighter row whose last
    /// column ended at the CR keeps it beside its columns, through any edit of them.
    bool RowEndsWithCr(const ShipRecord& record) const;

    /// Gives a row the line end CR LF (`cr`) or LF by the CR at the end of its remainder
    /// column, or, for a fighter row without a remainder, by the CR kept beside its
    /// columns. No other text of the row changes.
    void SetRowLineEnd(ShipRecord& record, bool cr) const;

    /// Copies every column of `source` into `target`, which keeps how it ends its line:
    /// its CR, and the tab after its last stored column when no remainder follows. For a
    /// row that an imported or copied ship fills.
    void FillRow(ShipRecord& target, const ShipRecord& source) const;

    /// The bytes from the start of the line that holds the text's first zero byte to the
    /// end of the text read: never read as rows, written back after them unchanged.
    /// Empty when the text held no zero byte.
    const std::string& Tail() const { return m_tail; }
    /// Offset of the first zero byte in the text read, or npos when it held none.
    std::size_t ZeroByteOffset() const { return m_zeroByteOffset; }
    /// Line (from 1) of the text read that holds its first zero byte; 0 when none.
    int ZeroByteLine() const { return m_zeroByteLine; }

    /// Index of the first record whose race and class columns equal the keys exactly,
    /// or -1.
    int FindRecord(std::string_view race, std::string_view className) const;

    /// The class column: 1 in a fighter file, 2 in a ship file.
    int ClassColumn() const { return IsFighterFile() ? fcol::kClass : col::kClass; }
    /// The full name column: 35 in a fighter file, 159 in a ship file.
    int FullNameColumn() const { return IsFighterFile() ? fcol::kFullName : col::kFullName; }
    bool IsFighterFile() const { return m_formatVersion == kFighterVersion; }

    int FormatVersion() const { return m_formatVersion; }
    void SetFormatVersion(int version) { m_formatVersion = version; }
    const std::string& Header() const { return m_header; }
    void SetHeader(std::string header) { m_header = std::move(header); }
    std::size_t BodyStart() const { return m_bodyStart; }

    /// Whether a record array is present (possibly empty): after a successful read or an
    /// insertion; not in a new table or after ClearRecords.
    bool HasRecords() const { return m_hasRecords; }
    int RecordCount() const { return static_cast<int>(m_records.size()); }
    const std::vector<ShipRecord>& Records() const { return m_records; }
    std::vector<ShipRecord>& Records() { return m_records; }
    /// Adopts `records` as the table's record array.
    void SetRecords(std::vector<ShipRecord> records)
    {
        m_records = std::move(records);
        m_hasRecords = true;
    }

private:
    static char* WriteRow(const ShipRecord& record, const short* columns, int count, bool fighter,
                          char* out);
    void WriteRecord(const ShipRecord& record, OutputBuffer& buffer) const;
    void WriteTable(OutputBuffer& buffer) const;
    void SplitShipRow(std::string_view row, ShipRecord& record) const;
    /// Finds the column ends of a ship row; true when writing reproduces the row.
    template <class Offset>
    static bool FindShipColumns(std::string_view row, int version, Offset* ends,
                                std::array<std::uint64_t, 3>& separators);
    static void SplitFighterRow(std::string_view row, ShipRecord& record);

    std::string m_header;
    std::size_t m_bodyStart = 0;
    int m_formatVersion = 0;
    bool m_hasRecords = false;
    std::vector<ShipRecord> m_records;
    std::string m_tail;
    std::size_t m_zeroByteOffset = std::string::npos;
    int m_zeroByteLine = 0;
};

} // namespace keelmark
