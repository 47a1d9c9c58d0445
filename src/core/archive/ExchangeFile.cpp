// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/ExchangeFile.h"

#include <algorithm>
#include <array>

#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"
#include "rules/Comments.h"
#include "rules/ShipStatistics.h"
#include "spec/Columns.h"
#include "util/FileIO.h"

#include <new>
#include <system_error>

namespace keelmark {

namespace {

std::vector<int> ColumnRange(int first, int last)
{
    std::vector<int> columns;
    for (int column = first; column <= last; ++column)
        columns.push_back(column);
    return columns;
}

/// The early forms left out the columns that only later ship files store.
std::vector<int> EarlyShipColumns()
{
    constexpr int kLeftOut[] = {col::kClassType,          col::kDroneControl,
                                col::kOlderFormat120,     col::FighterBayTypeColumn(1),
                                col::FighterBayTypeColumn(2), col::FighterBayTypeColumn(3),
                                col::FighterBayTypeColumn(4)};
    std::vector<int> columns = ColumnRange(0, kRemainderColumn);
    std::erase_if(columns, [&](int column) {
        return std::find(std::begin(kLeftOut), std::end(kLeftOut), column) != std::end(kLeftOut);
    });
    return columns;
}

std::vector<int> FighterColumns()
{
    std::vector<int> columns = ColumnRange(fcol::kRace, fcol::kComment);
    columns.push_back(kRemainderColumn);
    return columns;
}

/// Whether the row could be written to a spec file and read back as the same row.
bool FitsInSpecFile(const ShipRecord& record, ExchangeKind kind)
{
    if (record.Column(col::kRace).empty() || record.Column(ExchangeClassColumn(kind)).empty())
        return false;
    for (int column = 0; column < kColumnCount; ++column) {
        const std::string_view text = record.Column(column);
        // A line feed would split the row and a zero byte would end the file's text;
        // a tab before the remainder would shift every later column.
        if (text.find_first_of(std::string_view("\n\0", 2)) != std::string_view::npos)
            return false;
        if (column != kRemainderColumn && text.find('\t') != std::string_view::npos)
            return false;
    }
    return true;
}

/// A text of the file's head (comments or statistics) as the file carries it. Its line
/// breaks are written as CR LF, except in a text that holds a label of the file's own or
/// the header line of a kind a reader looks for before `kind` (a modder describing the
/// format in the comments, a class named like a header in the statistics): a reader
/// would take it for the real one and lose the ship. There every line break is written
/// as "~", which the reader turns back into CR LF in the comments, so no label or header
/// line (each holds a line feed) can remain.
std::string HeadTextForFile(std::string_view text, ExchangeKind kind)
{
    // The text sits between a label that ends in CR LF and one that begins with it: a
    // label can also be formed across those edges ("~Ship Data:" at a comment's start).
    std::string framed;
    framed.reserve(text.size() + 4);
    framed += "\r\n";
    framed += text;
    framed += "\r\n";
    bool misleading = framed.find(kExchangeStatisticsLabel) != std::string::npos
        || framed.find(kExchangeDataLabel) != std::string::npos;
    for (int code = 0; !misleading && code < static_cast<int>(kind); ++code)
        misleading = framed.find(kExchangeHeaders[code]) != std::string::npos;
    if (!misleading)
        return std::string(text);
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            written += '~';
            ++i;
        } else if (text[i] == '\n') {
            written += '~';
        } else {
            written += text[i];
        }
    }
    return written;
}

Result Invalid()
{
    return Result::Failure(std::string(kInvalidFileTypeText));
}

} // namespace

const std::vector<int>& ExchangeColumns(ExchangeKind kind)
{
    static const std::vector<int> early = EarlyShipColumns();
    static const std::vector<int> full = ColumnRange(0, kRemainderColumn);
    static const std::vector<int> fighter = FighterColumns();
    switch (kind) {
    case ExchangeKind::Ship10:
    case ExchangeKind::Ship11:
        return early;
    case ExchangeKind::Ship12:
        return full;
    case ExchangeKind::Fighter12:
        break;
    }
    return fighter;
}

Result ComposeExchangeFile(const ShipRecord& record, bool fighter, std::string_view comments,
                           std::string_view statistics, std::string& bytes)
{
    const ExchangeKind kind = fighter ? ExchangeKind::Fighter12 : ExchangeKind::Ship12;
    CChunkPacket packet;
    for (const int column : ExchangeColumns(kind)) {
        if (const int code = packet.Append(record.Column(column)); code != CChunkPacket::kNoError)
            return Result::Failure(std::string(CChunkPacket::CodeText(code)));
    }
    std::string flat;
    packet.Flatten(flat);
    CCompressedBlock block;
    const int code = block.Compress(std::string_view(flat).substr(0, packet.Total()),
                                    kExchangeLevelSelector);
    if (code != CCompressedBlock::kNoError)
        return Result::Failure(std::string(CCompressedBlock::CodeText(code)));

    const std::string_view header = kExchangeHeaders[static_cast<int>(kind)];
    bytes.clear();
    bytes.reserve(header.size() + comments.size() + statistics.size() + 64
                  + block.Serialized().size());
    bytes += header;
    bytes += kExchangeCommentsLabel;
    bytes += HeadTextForFile(comments, kind);
    bytes += kExchangeStatisticsLabel;
    bytes += HeadTextForFile(statistics, kind);
    bytes += kExchangeDataLabel;
    bytes += block.Serialized();
    return Result::Success();
}

Result ExportShip(const ShipRecord& record, bool fighter, std::string& bytes)
{
    if (fighter)
        return ComposeExchangeFile(record, true, {}, {}, bytes);
    return ComposeExchangeFile(record, false, LoadComments(record.Column(kRemainderColumn)),
                               ComposeStatisticsText(record), bytes);
}

Result ReadExchangeFile(std::string_view bytes, ExchangeContent& content)
{
    const std::size_t label = bytes.find(kExchangeDataLabel);
    if (label == std::string_view::npos)
        return Invalid();
    const std::string_view head = bytes.substr(0, label);
    const std::string_view data = bytes.substr(label + kExchangeDataLabel.size());

    // The header line that opens the file names its kind: a comment or a class holding
    // another kind's header text must not decide it (the ship would be read with the
    // wrong columns). A file that does not open with a header is searched for one
    // anywhere in its head, in the order of the kinds.
    int kindCode = 0;
    while (kindCode < static_cast<int>(std::size(kExchangeHeaders))
           && !head.starts_with(kExchangeHeaders[kindCode]))
        ++kindCode;
    if (kindCode == static_cast<int>(std::size(kExchangeHeaders))) {
        kindCode = 0;
        while (kindCode < static_cast<int>(std::size(kExchangeHeaders))
               && head.find(kExchangeHeaders[kindCode]) == std::string_view::npos)
            ++kindCode;
    }
    if (kindCode == static_cast<int>(std::size(kExchangeHeaders)))
        return Invalid();
    const ExchangeKind kind = static_cast<ExchangeKind>(kindCode);

    const std::size_t commentsLabel = head.find(kExchangeCommentsLabel);
    if (commentsLabel == std::string_view::npos)
        return Invalid();
    const std::size_t statisticsLabel = head.find(kExchangeStatisticsLabel);
    if (statisticsLabel == std::string_view::npos)
        return Invalid();
    const std::size_t commentsStart = commentsLabel + kExchangeCommentsLabel.size();
    // A statistics label in front of the comments label leaves no comments.
    const std::string_view comments = statisticsLabel > commentsStart
        ? head.substr(commentsStart, statisticsLabel - commentsStart)
        : std::string_view();
    // Stored in the comment column, a zero byte would end the spec file's text there.
    if (comments.find('\0') != std::string_view::npos)
        return Invalid();

    // Only a block read whole counts: a stream that ends early (an interrupted copy, a
    // download cut short) or yields fewer bytes than it declares would leave the zero
    // bytes behind its end to be read as empty columns, and the ship would be written
    // back without them.
    CCompressedBlock block;
    const int code = block.Decompress(data, kind != ExchangeKind::Ship10);
    if (code != CCompressedBlock::kNoError || block.Size() != block.DeclaredLength())
        return Invalid();
    CChunkPacket packet;
    if (packet.ParseFlat(block) != CChunkPacket::kNoError)
        return Invalid();

    std::array<std::string_view, kColumnCount> columns{};
    for (const int column : ExchangeColumns(kind))
        columns[static_cast<std::size_t>(column)] = packet.NextChunk();
    ShipRecord record = ShipRecord::FromColumns(columns);
    if (!FitsInSpecFile(record, kind))
        return Invalid();

    content.kind = kind;
    content.comments = ExpandStoredLineBreaks(comments);
    content.record = std::move(record);
    return Result::Success();
}

ExchangeLoad LoadExchangeFile(const std::filesystem::path& path, ExchangeContent& content)
{
    ExchangeLoad load;
    std::error_code error;
    // A pipe or a device would block the read or never end it.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        load.result = Result::Failure(path.string() + ": is not a plain file");
        load.unreadable = true;
        return load;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxExchangeFileBytes) {
        load.result = Invalid();
        return load;
    }
    std::string bytes;
    try {
        load.result = ReadWholeFile(path, bytes);
        if (!load.result) {
            load.unreadable = true;
            return load;
        }
        if (bytes.size() > kMaxExchangeFileBytes) {
            load.result = Invalid();
            return load;
        }
        load.result = ReadExchangeFile(bytes, content);
    } catch (const std::bad_alloc&) {
        load.result = Invalid();
    }
    return load;
}

std::string ProposedExchangeFileName(const ShipRecord& record, bool fighter)
{
    const int classColumn = fighter ? fcol::kClass : col::kClass;
    std::string name = std::string(record.Column(col::kRace)) + std::string(record.Column(classColumn));
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    return name + ".exp";
}

} // namespace keelmark
