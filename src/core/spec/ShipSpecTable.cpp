#include "spec/ShipSpecTable.h"

#include <algorithm>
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

bool Contains(std::string_view text, std::string_view needle)
{
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    return std::search(text.begin(), text.end(), searcher) != text.end();
}

bool IsColumnInVersion(int version, int column)
{
    if (column < 0 || column > 161)
        return false;
    switch (column) {
    case 7:
        return version >= 2;
    case 161:
        return version >= 3;
    case 106: case 114: case 115: case 116: case 117: case 118: case 119: case 120: case 156:
        return version <= 4;
    case 3: case 107: case 122: case 124: case 126: case 128:
        return version == 5;
    default:
        return true;
    }
}

/// The stored columns of a ship file of each version, in index order.
struct StoredColumns {
    std::array<std::array<short, 162>, 6> columns{};
    std::array<int, 6> count{};

    StoredColumns()
    {
        for (int version = 1; version <= 5; ++version) {
            for (int column = 0; column <= 161; ++column) {
                if (IsColumnInVersion(version, column))
                    columns[version][count[version]++] = static_cast<short>(column);
            }
        }
    }
};

const StoredColumns& Stored()
{
    static const StoredColumns stored;
    return stored;
}

/// Collects column texts back to back with each column's end, then hands them to a record.
class RecordBuilder {
public:
    void Reset()
    {
        m_text.clear();
        m_column = 0;
    }

    /// Appends `text` as the next stored column `column`; skipped columns stay empty.
    void Put(int column, std::string_view text)
    {
        const auto end = static_cast<std::uint32_t>(m_text.size());
        for (; m_column < column; ++m_column)
            m_ends[m_column] = end;
        m_text.append(text);
        m_ends[m_column++] = static_cast<std::uint32_t>(m_text.size());
    }

    void Finish(ShipRecord& record)
    {
        Put(kRemainderColumn, {});
        record.Assign(m_text, m_ends);
    }

    void FinishWithRemainder(std::string_view remainder, ShipRecord& record)
    {
        Put(kRemainderColumn, remainder);
        record.Assign(m_text, m_ends);
    }

private:
    std::string m_text;
    ColumnEnds m_ends{};
    int m_column = 0;
};

thread_local RecordBuilder t_builder;

std::size_t FindByte(std::string_view text, std::size_t from, char byte)
{
    if (from >= text.size())
        return std::string_view::npos;
    const void* hit = std::memchr(text.data() + from, byte, text.size() - from);
    return hit ? static_cast<const char*>(hit) - text.data() : std::string_view::npos;
}

/// Buffered output to a stream, so a 6,000-row table is a few large writes.
class StreamSink {
public:
    explicit StreamSink(std::ostream& out) : m_out(out) { m_buffer.reserve(kChunk + 4096); }
    void Append(std::string_view text)
    {
        m_buffer.append(text);
        if (m_buffer.size() >= kChunk)
            Flush();
    }
    void Append(char byte) { m_buffer.push_back(byte); }
    void Flush()
    {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_buffer.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    std::ostream& m_out;
    std::string m_buffer;
};

class StringSink {
public:
    explicit StringSink(std::string& out) : m_out(out) {}
    void Append(std::string_view text) { m_out.append(text); }
    void Append(char byte) { m_out.push_back(byte); }
    void Flush() {}

private:
    std::string& m_out;
};

template <class Sink>
void WriteTable(const ShipSpecTable& table, Sink& sink)
{
    sink.Append(table.Header());
    sink.Append('\n');
    const bool fighter = table.IsFighterFile();
    const int version = table.FormatVersion();
    const int count = fighter ? kFighterLastColumn + 1 : Stored().count[std::clamp(version, 1, 5)];
    const short* columns = fighter ? nullptr : Stored().columns[std::clamp(version, 1, 5)].data();
    for (const ShipRecord& record : table.Records()) {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                sink.Append('\t');
            sink.Append(record.Column(fighter ? i : columns[i]));
        }
        const std::string_view remainder = record.Column(kRemainderColumn);
        if (!remainder.empty()) {
            sink.Append('\t');
            sink.Append(remainder);
        }
        sink.Append('\n');
    }
    sink.Flush();
}

} // namespace

ParseOutcome ShipSpecTable::ParseSpecText(std::string_view text)
{
    if (const std::size_t zero = FindByte(text, 0, '\0'); zero != std::string_view::npos)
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
        const std::string_view body = text.substr(m_bodyStart);
        std::size_t rows = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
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

// A stored column ends at the next tab. A row without any tab is all remainder, so a
// line of free text reads as a comment row. Otherwise a column that finds no tab takes
// the rest of the row up to a final CR, the later columns stay empty and the remainder
// keeps that CR: a row whose trailing tab was dropped (an LF file with an empty
// remainder) reads back to the same columns, and a short row loses no text.
void ShipSpecTable::SplitShipRow(std::string_view row, ShipRecord& record) const
{
    RecordBuilder& builder = t_builder;
    builder.Reset();
    const int version = std::clamp(m_formatVersion, 1, 5);
    const int count = Stored().count[version];
    const short* columns = Stored().columns[version].data();

    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t tab = FindByte(row, pos, '\t');
        if (tab == std::string_view::npos) {
            if (i == 0)
                break;
            const bool finalCr = pos < row.size() && row.back() == '\r';
            const std::size_t end = finalCr ? row.size() - 1 : row.size();
            builder.Put(columns[i], row.substr(pos, end - pos));
            pos = end;
            break;
        }
        builder.Put(columns[i], row.substr(pos, tab - pos));
        pos = tab + 1;
    }
    builder.FinishWithRemainder(row.substr(std::min(pos, row.size())), record);
}

// A fighter column ends at the next tab or, when no tab follows, at the next CR, which
// is the row's line end and is not kept. A column that finds neither takes the rest of
// the row, so rows written with a bare LF read back to the same columns.
void ShipSpecTable::SplitFighterRow(std::string_view row, ShipRecord& record)
{
    RecordBuilder& builder = t_builder;
    builder.Reset();
    std::size_t pos = 0;
    for (int column = 0; column <= kFighterLastColumn; ++column) {
        std::size_t end = FindByte(row, pos, '\t');
        if (end == std::string_view::npos)
            end = FindByte(row, pos, '\r');
        if (end == std::string_view::npos)
            end = row.size();
        builder.Put(column, row.substr(std::min(pos, row.size()), end - std::min(pos, row.size())));
        pos = end + 1;
    }
    builder.FinishWithRemainder(row.substr(std::min(pos, row.size())), record);
}

Result ShipSpecTable::WriteSpecText(std::ostream& out) const
{
    StreamSink sink(out);
    WriteTable(*this, sink);
    out.flush();
    if (!out)
        return Result::Failure("Error writing to file");
    return Result::Success();
}

std::string ShipSpecTable::ToSpecText() const
{
    std::string text;
    std::size_t size = m_header.size() + 1;
    for (const ShipRecord& record : m_records)
        size += record.TextSize() + kColumnCount + 1;
    text.reserve(size);
    StringSink sink(text);
    WriteTable(*this, sink);
    return text;
}

void ShipSpecTable::ClearRecords()
{
    m_records.clear();
    m_records.shrink_to_fit();
    m_hasRecords = false;
}

int ShipSpecTable::FindRecord(std::string_view race, std::string_view className) const
{
    const int classColumn = ClassColumn();
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].Column(0) == race && m_records[i].Column(classColumn) == className)
            return static_cast<int>(i);
    }
    return -1;
}

int ShipSpecTable::AddShipRecord(std::string_view race, std::string_view className)
{
    if (FindRecord(race, className) >= 0)
        return -1;
    // The new row follows the first contiguous block of its race's rows; without such a
    // block (or when that block ends the table) it becomes the last row.
    std::size_t insertAt = m_records.size();
    bool passedRace = false;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].Column(0) == race) {
            passedRace = true;
        } else if (passedRace) {
            insertAt = i;
            break;
        }
    }
    ShipRecord row;
    row.SetColumn(0, race);
    row.SetColumn(ClassColumn(), className);
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(row));
    m_hasRecords = true;
    return static_cast<int>(insertAt);
}

void ShipSpecTable::RemoveShipRecord(std::string_view race, std::string_view className)
{
    const int index = FindRecord(race, className);
    if (index >= 0)
        m_records.erase(m_records.begin() + index);
}

} // namespace keelmark
