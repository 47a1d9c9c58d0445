// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "util/Result.h"

namespace keelmark {

/// The four forms of a single-ship exchange file; the value is the file's kind code.
enum class ExchangeKind {
    Ship10 = 0,     ///< ship, 156 columns, data block uncompressed
    Ship11 = 1,     ///< ship, 156 columns
    Ship12 = 2,     ///< ship, all 163 columns
    Fighter12 = 3,  ///< fighter, columns 0 to 36 and 162
};

/// Header line of each kind, indexed by kind code; searched in this order on reading.
inline constexpr std::string_view kExchangeHeaders[] = {
    "Keelmark Spec File Export Version 1.0\r\n",
    "Keelmark Spec File Export Version 1.1\r\n",
    "Keelmark Spec File Export Version 1.2\r\n",
    "Keelmark Fighter Spec File Export Version 1.2\r\n",
};
inline constexpr std::string_view kExchangeCommentsLabel = "\r\nUser Comments:\r\n";
inline constexpr std::string_view kExchangeStatisticsLabel = "\r\n\r\nShip Statistics:\r\n";
inline constexpr std::string_view kExchangeDataLabel = "\r\n\r\nShip Data:\r\n";

inline constexpr std::string_view kInvalidFileTypeText = "Invalid file type";

/// The level selector exports compress with: zlib's default level.
inline constexpr int kExchangeLevelSelector = 3;

/// The columns a kind's data block carries, in order.
const std::vector<int>& ExchangeColumns(ExchangeKind kind);

/// The class column of a kind's record: 1 for a fighter, 2 for a ship.
inline int ExchangeClassColumn(ExchangeKind kind)
{
    return kind == ExchangeKind::Fighter12 ? fcol::kClass : col::kClass;
}

/// What an exchange file holds.
struct ExchangeContent {
    ExchangeKind kind = ExchangeKind::Ship12;
    /// The comments of the file's head, every "~" turned into CR LF.
    std::string comments;
    /// The carried columns; the others are empty.
    ShipRecord record;

    std::string_view Race() const { return record.Column(col::kRace); }
    std::string_view ClassName() const { return record.Column(ExchangeClassColumn(kind)); }
};

/// The bytes of a 1.2 exchange file: header line, comments, statistics and the row as a
/// compressed packet (fighter: columns 0 to 36 and 162; ship: all 163 columns).
/// Fails only when the row cannot be compressed.
Result ComposeExchangeFile(const ShipRecord& record, bool fighter, std::string_view comments,
                           std::string_view statistics, std::string& bytes);

/// ComposeExchangeFile with the texts the editor's Comment page shows: for a ship, the
/// record's comments and its statistics text; for a fighter, both empty.
Result ExportShip(const ShipRecord& record, bool fighter, std::string& bytes);

/// Reads an exchange file of any of the four kinds. Failure texts: kInvalidFileTypeText
/// for a file without the data label, without a known header line, without the comments
/// or statistics label, whose data block cannot be read whole (a stream that ends early,
/// its Adler-32 trailer included, or does not decompress cleanly; fewer bytes than the
/// block declares; a chunk running past the payload), or whose row or comments could not
/// stand in a spec file (no race or class, a line feed or zero byte in a column, a tab in
/// a column before the remainder, a zero byte in the comments). A file cut short anywhere
/// is therefore refused as a whole.
Result ReadExchangeFile(std::string_view bytes, ExchangeContent& content);

/// The largest file taken for an exchange file. A ship's row is a few kilobytes; a
/// larger file is not one, and is refused before it is read into memory.
inline constexpr std::uintmax_t kMaxExchangeFileBytes = std::uintmax_t{64} << 20;

/// How reading an exchange file from disk ended.
struct ExchangeLoad {
    /// Success, or why not: the reader's error for a file that could not be opened or
    /// read, kInvalidFileTypeText for any file that is no exchange file.
    Result result;
    /// The file could not be opened or read (as opposed to read and refused).
    bool unreadable = false;
};

/// Reads the exchange file at `path` whole and then as ReadExchangeFile does. A file
/// larger than kMaxExchangeFileBytes, or one there is no memory for, is refused with
/// kInvalidFileTypeText, like any other file that is no exchange file.
ExchangeLoad LoadExchangeFile(const std::filesystem::path& path, ExchangeContent& content);

/// The file name an export proposes: the race followed by the class and ".exp", for
/// example "FederationF-CA.exp". Characters that cannot stand in a file name (path
/// separators, control characters and those file systems reserve) become "_".
std::string ProposedExchangeFileName(const ShipRecord& record, bool fighter);

} // namespace keelmark
