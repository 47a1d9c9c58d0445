// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/ShipSpecTable.h"

#include "spec/Columns.h"

#include <algorithm>
#include <bit>
#include <array>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>

namespace keelmark {

namespace {

constexpr std::string_view kFighterMarker = "This file contains fighter data for TXB.";
constexpr std::string_view kVersion1Marker = "Year Last Available";
constexpr std::string_view kVersion2Marker = "Balance";
constexpr std::string_view kVersion3Marker = "<- keep this coulmn blank if your line is a comment";
constexpr std::string_view kVersion4Marker = "Class Type";

/// The column titles of a version 5 ship file and of a fighter file.
constexpr std::string_view kShipTitleLine =
    "Race\tHull Type\tClass\tClass Type\tBPV\tSpecial Role\tYear First Available\t"
    "Year Last Available\tSize Class\tTurn Mode\tMove Cost\tHET+2/Nimble\t"
    "HET Breakdown\tStealth (+ECM)\tRegular Crew\tBoarding Parties\t"
    "Max Boarding Parties\tDeck Crew\tTotal Crew\tMinimum Crew\tShield 1\t"
    "Shield 2 And 6\tShield 3 And 5\tShield 4\tShield Total\tCloak Cost\t"
    "Weapon 1 Num\tWeapon 1 Type\tWeapon 1 Arc\tWeapon 2 Num\tWeapon 2 Type\t"
    "Weapon 2 Arc\tWeapon 3 Num\tWeapon 3 Type\tWeapon 3 Arc\tWeapon 4 Num\t"
    "Weapon 4 Type\tWeapon 4 Arc\tWeapon 5 Num\tWeapon 5 Type\tWeapon 5 Arc\t"
    "Weapon 6 Num\tWeapon 6 Type\tWeapon 6 Arc\tWeapon 7 Num\tWeapon 7 Type\t"
    "Weapon 7 Arc\tWeapon 8 Num\tWeapon 8 Type\tWeapon 8 Arc\tWeapon 9 Num\t"
    "Weapon 9 Type\tWeapon 9 Arc\tWeapon 10 Num\tWeapon 10 Type\tWeapon 10 Arc\t"
    "Weapon 11 Num\tWeapon 11 Type\tWeapon 11 Arc\tWeapon 12 Num\tWeapon 12 Type\t"
    "Weapon 12 Arc\tWeapon 13 Num\tWeapon 13 Type\tWeapon 13 Arc\tWeapon 14 Num\t"
    "Weapon 14 Type\tWeapon 14 Arc\tWeapon 15 Num\tWeapon 15 Type\tWeapon 15 Arc\t"
    "Weapon 16 Num\tWeapon 16 Type\tWeapon 16 Arc\tWeapon 17 Num\tWeapon 17 Type\t"
    "Weapon 17 Arc\tWeapon 18 Num\tWeapon 18 Type\tWeapon 18 Arc\tWeapon 19 Num\t"
    "Weapon 19 Type\tWeapon 19 Arc\tWeapon 20 Num\tWeapon 20 Type\tWeapon 20 Arc\t"
    "Weapon 21 Num\tWeapon 21 Type\tWeapon 21 Arc\tWeapon 22 Num\tWeapon 22 Type\t"
    "Weapon 22 Arc\tWeapon 23 Num\tWeapon 23 Type\tWeapon 23 Arc\tWeapon 24 Num\t"
    "Weapon 24 Type\tWeapon 24 Arc\tWeapon 25 Num\tWeapon 25 Type\tWeapon 25 Arc\t"
    "Probes\tT Bombs\tMax T Bombs\tNuclear Mines\tMax Nuclear Mines\tDrone Control\t"
    "ADD_6\tADD_12\tShuttle Bay Size\tShuttle Launch Rate\tGeneral Shuttles\t"
    "Max General Shuttles\tFighter Bay 1\tFighter Bay 1 Type\tFighter Bay 2\t"
    "Fighter Bay 2 Type\tFighter Bay 3\tFighter Bay 3 Type\tFighter Bay 4\t"
    "Fighter Bay 4 Type\tArmor\tForward Hull\tCenter Hull\tAft Hull\tCargo\t"
    "Barracks\tRepair\tR/L Warp\tCenter Warp\tImpulse\tAPR\tBattery\tBridge\t"
    "Security\tLab\tTransporters\tTractors\tMech Tractors\tSpecial Sensors\tSensors\t"
    "Scanners\tExplosion\tAcceleration\tDamage Control\tExcess Damage\tShip Cost\t"
    "Base Class\tGeometry\tUI\tFull Name\tRefits\tBalance\tComments";
constexpr std::string_view kFighterTitleLine =
    "Race\tClass\tSpeed\tWeapon 1 Num\tWeapon 1 Type\tWeapon 1 Arc\tWeapon 1 Shots\t"
    "Weapon 2 Num\tWeapon 2 Type\tWeapon 2 Arc\tWeapon 2 Shots\tWeapon 3 Num\t"
    "Weapon 3 Type\tWeapon 3 Arc\tWeapon 3 Shots\tWeapon 4 Num\tWeapon 4 Type\t"
    "Weapon 4 Arc\tWeapon 4 Shots\tWeapon 5 Num\tWeapon 5 Type\tWeapon 5 Arc\t"
    "Weapon 5 Shots\tDamage\tADD 6\tGA Bonus\tECM\tECCM\tBPV\tCarrier Size\t"
    "First Year\tLast Year\tSize\tUI\tGeometry\tFull Name\tComment";

bool Contains(std::string_view text, std::string_view needle)
{
    return text.find(needle) != std::string_view::npos;
}

std::size_t CountLineFeeds(std::string_view text)
{
    std::size_t count = 0;
    for (const char* p = text.data(), *end = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
        ++count;
    return count;
}

bool IsColumnInVersion(int version, int column)
{
    if (column < 0 || column > col::kLastStored)
        return false;
    if (col::IsOlderFormatColumn(column))
        return version <= 4;
    switch (column) {
    case col::kYearLast:
        return version >= 2;
    case col::kBalance:
        return version >= 3;
    case col::kClassType:
    case col::kDroneControl:
    case col::FighterBayTypeColumn(1):
    case col::FighterBayTypeColumn(2):
    case col::FighterBayTypeColumn(3):
    case col::FighterBayTypeColumn(4):
        return version == 5;
    default:
        return true;
    }
}

/// The stored columns of a ship file of each version, in index order.
struct StoredColumns {
    std::array<std::array<short, 162>, 6> columns{};
    std::array<int, 6> count{};

    std::array<std::array<std::uint64_t, 3>, 6> separators{};

    StoredColumns()
    {
        for (int version = 1; version <= 5; ++version) {
            for (int column = 0; column <= col::kLastStored; ++column) {
                if (IsColumnInVersion(version, column)) {
                    columns[version][count[version]++] = static_cast<short>(column);
                    separators[version][column / 64] |= std::uint64_t{1} << (column % 64);
                }
            }
        }
    }
};

const StoredColumns& Stored()
{
    static const StoredColumns stored;
    return stored;
}

std::size_t FindByte(std::string_view text, std::size_t from, char byte)
{
    if (from >= text.size())
        return std::string_view::npos;
    const void* hit = std::memchr(text.data() + from, byte, text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
               : std::string_view::npos;
}

} // namespace

/// Output buffer of the writer: rows are written through a raw pointer into space
/// reserved for the whole row, so a 6,000-row table costs a few large writes.
class OutputBuffer {
public:
    explicit OutputBuffer(std::string& text, std::ostream* stream = nullptr)
        : m_text(text), m_stream(stream) {}

    /// Room for `size` more bytes; returns where to write them.
    char* Reserve(std::size_t size)
    {
        if (m_stream && m_used + size > kChunk && m_used > 0)
            Flush();
        if (m_used + size > m_text.size())
            m_text.resize(std::max(m_used + size, m_stream ? kChunk : m_used + size));
        return m_text.data() + m_used;
    }
    void Commit(char* end) { m_used = static_cast<std::size_t>(end - m_text.data()); }
    void Append(std::string_view bytes)
    {
        char* out = Reserve(bytes.size());
        std::memcpy(out, bytes.data(), bytes.size());
        Commit(out + bytes.size());
    }
    void Flush()
    {
        if (m_stream) {
            m_stream->write(m_text.data(), static_cast<std::streamsize>(m_used));
            m_used = 0;
        } else {
            m_text.resize(m_used);
        }
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    std::string& m_text;
    std::ostream* m_stream;
    std::size_t m_used = 0;
};

ParseOutcome ShipSpecTable::ParseSpecText(std::string_view text)
{
    const std::string_view whole = text;
    const std::size_t zero = FindByte(text, 0, '\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);

    const std::size_t race = text.find("Race");
    const std::size_t titleEnd = race == std::string_view::npos ? race : FindByte(text, race, '\n');
    if (titleEnd == std::string_view::npos) {
        m_header.clear();
        return ParseOutcome::NotASpecFile;
    }

    try {
        m_header.assign(text.substr(0, titleEnd));
        m_bodyStart = titleEnd + 1;
        std::string_view body = text.substr(m_bodyStart);
        m_tail.clear();
        m_zeroByteOffset = zero;
        m_zeroByteLine = 0;
        if (zero != std::string_view::npos) {
            // Reading stops at the zero byte, but nothing is lost: the line that holds it
            // and all after it are kept as they are and written back behind the rows.
            const std::size_t lastLf = body.rfind('\n');
            const std::size_t lineStart = lastLf == std::string_view::npos ? 0 : lastLf + 1;
            body = body.substr(0, lineStart);
            m_tail.assign(whole.substr(m_bodyStart + lineStart));
            m_zeroByteLine = static_cast<int>(CountLineFeeds(text.substr(0, m_bodyStart)) + CountLineFeeds(body)) + 1;
        }
        std::size_t rows = CountLineFeeds(body);
        // A last line without its LF is still a ship: keep it rather than drop it on save.
        const bool openLastLine = !body.empty() && body.back() != '\n';
        if (openLastLine)
            ++rows;

        m_records.clear();
        m_hasRecords = false;
        m_records.resize(rows);
        m_hasRecords = true;

        DetectFormatVersion(text);

        std::size_t pos = 0;
        for (std::size_t n = 0; n < rows; ++n) {
            std::size_t lf = FindByte(body, pos, '\n');
            if (lf == std::string_view::npos)
                lf = body.size();
            const std::string_view row = body.substr(pos, lf - pos);
            if (IsFighterFile())
                SplitFighterRow(row, m_records[n]);
            else
                SplitShipRow(row, m_records[n]);
            pos = lf + 1;
        }
    } catch (const std::bad_alloc&) {
        return ParseOutcome::OutOfMemory;
    }
    return ParseOutcome::Parsed;
}

std::string ShipSpecTable::NewTableHeader(int formatVersion, bool crLineEnd)
{
    std::string header;
    if (formatVersion == kFighterVersion) {
        header.append(kFighterMarker).append("\r\n").append(kFighterTitleLine).append("\r");
    } else if (formatVersion == 5) {
        header.append(kShipTitleLine);
        if (crLineEnd)
            header += '\r';
    }
    return header;
}

void ShipSpecTable::DetectFormatVersion(std::string_view text)
{
    if (Contains(text, kFighterMarker))
        m_formatVersion = kFighterVersion;
    else if (!Contains(text, kVersion1Marker))
        m_formatVersion = 1;
    else if (!Contains(text, kVersion2Marker))
        m_formatVersion = 2;
    else if (Contains(text, kVersion3Marker))
        m_formatVersion = 3;
    else if (!Contains(text, kVersion4Marker))
        m_formatVersion = 4;
    else
        m_formatVersion = 5;
}

bool ShipSpecTable::IsColumnInFile(int column) const
{
    return IsColumnInVersion(m_formatVersion, column);
}

namespace {

/// Finds the tabs of a row eight bytes at a time: rows hold a tab every few bytes, so
/// this beats both a byte loop and a call to memchr per column.
class TabScanner {
public:
    explicit TabScanner(std::string_view row) : m_row(row) {}

    /// The position of the next tab; false when there is none.
    bool Next(std::uint32_t& position)
    {
        while (m_mask == 0) {
            if (m_next >= m_row.size())
                return false;
            Load();
        }
        position = m_base + static_cast<std::uint32_t>(std::countr_zero(m_mask) / 8);
        m_mask &= m_mask - 1;
        return true;
    }

private:
    void Load()
    {
        m_base = static_cast<std::uint32_t>(m_next);
        const std::size_t left = m_row.size() - m_next;
        if (std::endian::native != std::endian::little || left < 8) {
            // The tail, or a machine whose byte order the word trick does not fit.
            const std::size_t count = std::min<std::size_t>(left, 8);
            for (std::size_t i = 0; i < count; ++i) {
                if (m_row[m_next + i] == '\t')
                    m_mask |= std::uint64_t{0x80} << (8 * i);
            }
            m_next += count;
            return;
        }
        std::uint64_t word;
        std::memcpy(&word, m_row.data() + m_next, 8);
        // Exact per-byte test for 0x09: the high bit of each byte of the result is set
        // where the byte equals a tab, and nowhere else.
        const std::uint64_t x = word ^ 0x0909090909090909ull;
        const std::uint64_t low7 = 0x7f7f7f7f7f7f7f7full;
        m_mask = ~(((x & low7) + low7) | x | low7);
        m_next += 8;
    }

    std::string_view m_row;
    std::size_t m_next = 0;
    std::uint32_t m_base = 0;
    std::uint64_t m_mask = 0;
};

void MarkSeparator(std::array<std::uint64_t, 3>& separators, int column)
{
    const auto bit = static_cast<unsigned>(column);
    separators[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

} // namespace

// A stored column ends at the next tab. A row without any tab is all remainder, so a
// line of free text reads as a comment row. Otherwise a column that finds no tab takes
// the rest of the row up to a final CR, the later columns stay empty and the remainder
// keeps that CR: a row whose trailing tab was dropped (an LF file with an empty
// remainder) reads back to the same columns, and a short row loses no text.
void ShipSpecTable::SplitShipRow(std::string_view row, ShipRecord& record) const
{
    const int version = std::clamp(m_formatVersion, 1, 5);
    const auto split = [&](auto& ends) {
        ShipRecord::Separators separators;
        const bool verbatim = FindShipColumns(row, version, ends.data(), separators);
        record.Assign(row, ends.data(), separators);
        record.m_verbatimVersion = verbatim ? static_cast<std::uint8_t>(version) : 0;
        record.m_asRead = true;
        // Every stored column closed by its tab: the last one's tab is written back even
        // when no remainder follows it (an LF file keeps its rows' trailing tabs).
        record.m_tabBeforeLf = verbatim;
        record.m_crBeforeLf = false;
    };
    // Offsets of rows under 64 KiB are found straight in their two-byte form.
    if (row.size() <= UINT16_MAX) {
        std::array<std::uint16_t, kColumnCount> ends;
        split(ends);
    } else {
        ColumnEnds ends;
        split(ends);
    }
}

template <class Offset>
bool ShipSpecTable::FindShipColumns(std::string_view row, int version, Offset* ends,
                                    std::array<std::uint64_t, 3>& separators)
{
    const int count = Stored().count[version];
    const short* stored = Stored().columns[version].data();
    const auto size = static_cast<Offset>(row.size());
    Offset columnStart = 0;
    int closed = 0;  // stored columns closed by their tab
    int filled = 0;  // columns whose end is known
    TabScanner scanner(row);
    for (std::uint32_t pos; closed < count && scanner.Next(pos);) {
        const int column = stored[closed++];
        while (filled < column)  // columns the file does not store stay empty
            ends[filled++] = columnStart;
        ends[filled++] = static_cast<Offset>(pos);
        columnStart = static_cast<Offset>(pos + 1);
    }

    if (closed == 0) {
        std::fill(ends, ends + kRemainderColumn, Offset{0});
    } else if (closed < count) {
        const bool finalCr = size > columnStart && row.back() == '\r';
        const Offset columnEnd = static_cast<Offset>(size - (finalCr ? 1 : 0));
        const int column = stored[closed];
        while (filled < column)
            ends[filled++] = columnStart;
        while (filled < kRemainderColumn)
            ends[filled++] = columnEnd;
    } else {
        while (filled < kRemainderColumn)
            ends[filled++] = columnStart;
    }
    ends[kRemainderColumn] = size;

    // Each stored column closed by a tab keeps that tab behind it.
    if (closed == count) {
        separators = Stored().separators[version];
    } else {
        separators = {};
        for (int i = 0; i < closed; ++i)
            MarkSeparator(separators, stored[i]);
    }
    // The writer reproduces the row exactly when every stored column ended at a tab: the
    // tab after the last one is kept even when no remainder follows it.
    return closed == count;
}

// A fighter column ends at the next tab or, when no tab follows, at the next CR. When
// that CR ends the row it is the row's line end: no column holds it, but the record keeps
// it beside its columns and the row is written back with it. A column that finds neither
// takes the rest of the row, so rows written with a bare LF read back to the same columns.
void ShipSpecTable::SplitFighterRow(std::string_view row, ShipRecord& record)
{
    ShipRecord::Separators separators{};
    ColumnEnds ends;
    const auto size = static_cast<std::uint32_t>(row.size());
    std::uint32_t pos = 0;
    int tabEnded = 0;
    bool lastAtRowEnd = false;  // column 36 found neither tab nor CR
    bool crEndsRow = false;     // a column ended at the CR that ends the row
    for (int column = 0; column <= kFighterLastColumn; ++column) {
        std::size_t end = FindByte(row, pos, '\t');
        if (end != std::string_view::npos) {
            ++tabEnded;
        } else {
            end = FindByte(row, pos, '\r');
            crEndsRow = crEndsRow || (end != std::string_view::npos && end + 1 == row.size());
        }
        if (end == std::string_view::npos) {
            ends[column] = size;
            lastAtRowEnd = column == kFighterLastColumn;
            pos = size;
            continue;
        }
        ends[column] = static_cast<std::uint32_t>(end);
        MarkSeparator(separators, column);
        pos = static_cast<std::uint32_t>(end) + 1;
    }
    for (int column = kFighterLastColumn + 1; column < kRemainderColumn; ++column)
        ends[column] = pos;
    ends[kRemainderColumn] = size;
    // Column 36 closed by its tab: the tab is written back even without a remainder.
    const bool lastTabEnded = tabEnded == kFighterLastColumn + 1;
    const bool verbatim = lastTabEnded
                          || (tabEnded == kFighterLastColumn && (lastAtRowEnd || crEndsRow));
    record.Assign(row, ends.data(), separators);
    record.m_verbatimVersion = verbatim ? static_cast<std::uint8_t>(kFighterVersion) : 0;
    record.m_asRead = true;
    record.m_tabBeforeLf = lastTabEnded;
    record.m_crBeforeLf = crEndsRow;
}

char* ShipSpecTable::WriteRow(const ShipRecord& record, const short* columns, int count,
                              bool fighter, char* out)
{
    const char* text = record.IsEmpty() ? nullptr : record.Text();
    ColumnEnds ends;
    record.AllEnds(ends);
    for (int i = 0; i < count; ++i) {
        if (text) {
            // Columns are a few bytes each: a plain loop beats a call to memcpy.
            const int column = columns[i];
            const std::uint32_t begin =
                column == 0 ? 0 : ends[column - 1] + (record.SeparatorAfter(column - 1) ? 1 : 0);
            for (std::uint32_t pos = begin; pos < ends[column]; ++pos)
                *out++ = text[pos];
        }
        *out++ = '\t';
    }
    --out;  // no tab after the last stored column
    const std::string_view remainder = record.Column(kRemainderColumn);
    // Without a remainder the row ends in its last column, where a reader takes a CR for
    // the line end (a fighter row: any CR; a ship row: a final one). Such a column keeps
    // its tab, so the row reads back as it was.
    const std::string_view last = record.Column(columns[count - 1]);
    const bool crEndsRow = fighter ? last.find('\r') != std::string_view::npos
                                   : !last.empty() && last.back() == '\r';
    // A row read with a tab after its last column keeps it, remainder or not.
    if (!remainder.empty() || crEndsRow || record.m_tabBeforeLf) {
        *out++ = '\t';
        std::memcpy(out, remainder.data(), remainder.size());
        out += remainder.size();
    }
    // The CR that ended a fighter row's last column is its line end again.
    if (record.m_crBeforeLf && out[-1] != '\r')
        *out++ = '\r';
    *out++ = '\n';
    return out;
}

void ShipSpecTable::WriteRecord(const ShipRecord& record, OutputBuffer& buffer) const
{
    static const std::array<short, kFighterLastColumn + 1> fighterColumns = [] {
        std::array<short, kFighterLastColumn + 1> columns{};
        for (int i = 0; i <= kFighterLastColumn; ++i)
            columns[i] = static_cast<short>(i);
        return columns;
    }();
    const int version = std::clamp(m_formatVersion, 1, 5);
    const short* columns = IsFighterFile() ? fighterColumns.data() : Stored().columns[version].data();
    const int count = IsFighterFile() ? kFighterLastColumn + 1 : Stored().count[version];
    char* out = buffer.Reserve(record.TextSize() + static_cast<std::size_t>(count) + 3);
    if (record.m_verbatimVersion != 0 && record.m_verbatimVersion == m_formatVersion) {
        std::memcpy(out, record.Text(), record.TextSize());
        out += record.TextSize();
        *out++ = '\n';
    } else {
        out = WriteRow(record, columns, count, IsFighterFile(), out);
    }
    buffer.Commit(out);
}

void ShipSpecTable::WriteTable(OutputBuffer& buffer) const
{
    buffer.Append(m_header);
    buffer.Append("\n");
    for (const ShipRecord& record : m_records)
        WriteRecord(record, buffer);
    buffer.Append(m_tail);
    buffer.Flush();
}

std::string ShipSpecTable::RowText(const ShipRecord& record) const
{
    std::string text;
    OutputBuffer buffer(text);
    WriteRecord(record, buffer);
    buffer.Flush();
    text.pop_back();  // the LF that ends the row
    return text;
}

Result ShipSpecTable::WriteSpecText(std::ostream& out) const
{
    std::string chunk;
    OutputBuffer buffer(chunk, &out);
    WriteTable(buffer);
    out.flush();
    if (!out)
        return Result::Failure("Error writing to file");
    return Result::Success();
}

std::string ShipSpecTable::ToSpecText() const
{
    // Room for every row as the writer reserves it: a row written as read takes its text
    // and LF; any other row at most a tab per column and its line end beside its text.
    // The last row's reservation may ask for that much once more.
    std::string text;
    constexpr std::size_t kRowSlack = kColumnCount + 3;
    std::size_t size = m_header.size() + 1 + m_tail.size() + kRowSlack;
    for (const ShipRecord& record : m_records) {
        const bool verbatim = record.m_verbatimVersion != 0 && record.m_verbatimVersion == m_formatVersion;
        size += record.TextSize() + (verbatim ? 1 : kRowSlack);
    }
    text.reserve(size);
    OutputBuffer buffer(text);
    WriteTable(buffer);
    return text;
}

void ShipSpecTable::ClearRecords()
{
    m_records.clear();
    m_records.shrink_to_fit();
    m_hasRecords = false;
    m_tail.clear();
    m_zeroByteOffset = std::string::npos;
    m_zeroByteLine = 0;
}

int ShipSpecTable::FindRecord(std::string_view race, std::string_view className) const
{
    const int classColumn = ClassColumn();
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].Column(col::kRace) == race && m_records[i].Column(classColumn) == className)
            return static_cast<int>(i);
    }
    return -1;
}

bool FitsInColumn(std::string_view text)
{
    return text.find_first_of(std::string_view("\t\n\r\0", 4)) == std::string_view::npos;
}

std::string ColumnSafeText(std::string_view text, int column)
{
    const bool remainder = column == kRemainderColumn;
    const std::string_view breaking = remainder ? std::string_view("\n\0", 2) : std::string_view("\t\n\r\0", 4);
    std::string safe(text);
    for (char& c : safe) {
        if (breaking.find(c) != std::string_view::npos)
            c = ' ';
    }
    return safe;
}

int ShipSpecTable::AddShipRecord(std::string_view race, std::string_view className)
{
    if (FindRecord(race, className) >= 0)
        return -1;
    // The new row follows the first contiguous block of its race's rows; without such a
    // block (or when that block ends the table) it becomes the last row.
    const auto insertAt = InsertionPointForRace(m_records.begin(), m_records.end(), race,
                                                [](const ShipRecord& row) { return row.Column(col::kRace); });
    // A new row always has a row before it unless the table has none.
    const ShipRecord* before = insertAt != m_records.begin() ? &*(insertAt - 1) : nullptr;
    const bool crLineEnd = before ? RowEndsWithCr(*before) : !m_header.empty() && m_header.back() == '\r';
    ShipRecord row;
    row.SetColumn(col::kRace, race);
    row.SetColumn(ClassColumn(), className);
    SetRowLineEnd(row, crLineEnd);
    row.m_tabBeforeLf = before && before->m_tabBeforeLf;
    const auto index = insertAt - m_records.begin();
    m_records.insert(insertAt, std::move(row));
    m_hasRecords = true;
    return static_cast<int>(index);
}

bool ShipSpecTable::RemoveShipRecord(std::string_view race, std::string_view className)
{
    const int index = FindRecord(race, className);
    if (index < 0)
        return false;
    m_records.erase(m_records.begin() + index);
    return true;
}

bool ShipSpecTable::RowEndsWithCr(const ShipRecord& record) const
{
    // The writer ends a row with its remainder, or with a tab or its last column when the
    // remainder is empty (a column that ends in CR is followed by its tab), and then with
    // the CR kept beside the columns; a row written as read ends the same way.
    const std::string_view remainder = record.Column(kRemainderColumn);
    return record.m_crBeforeLf || (!remainder.empty() && remainder.back() == '\r');
}

void ShipSpecTable::SetRowLineEnd(ShipRecord& record, bool cr) const
{
    if (RowEndsWithCr(record) == cr)
        return;
    // The row is no longer written as it was read.
    record.m_verbatimVersion = 0;
    record.m_asRead = false;
    // A fighter row without a remainder keeps its CR beside its columns, where the
    // reader puts it; a remainder holds the CR that follows it, as in a ship row.
    if (cr && IsFighterFile() && record.Column(kRemainderColumn).empty()) {
        record.m_crBeforeLf = true;
        return;
    }
    record.m_crBeforeLf = false;
    std::string remainder(record.Column(kRemainderColumn));
    if (cr)
        remainder += '\r';
    else if (!remainder.empty() && remainder.back() == '\r')
        remainder.pop_back();
    else
        return;
    record.SetColumn(kRemainderColumn, remainder);
}

void ShipSpecTable::FillRow(ShipRecord& target, const ShipRecord& source) const
{
    const bool cr = RowEndsWithCr(target);
    const bool tab = target.m_tabBeforeLf;
    target = source;
    target.m_verbatimVersion = 0;
    target.m_asRead = false;
    target.m_crBeforeLf = false;
    SetRowLineEnd(target, cr);
    target.m_tabBeforeLf = tab;
}

} // namespace keelmark
