// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "spec/ShipSpecTable.h"
#include "util/Result.h"

namespace keelmark {

/// A spec file read for comparing and merging: its table, plus the bytes of the file that
/// the table does not hold, so that a merge can give back untouched rows byte for byte.
struct SpecFile {
    ShipSpecTable table;
    /// The last row has no LF after it.
    bool openLastLine = false;
    /// The bytes from the line of the first zero byte on (never read as rows); empty
    /// without one.
    std::string tail;
};

/// Reads the bytes of a spec file into `file`.
ParseOutcome ReadSpecFile(std::string_view bytes, SpecFile& file);

/// How reading a spec file from disk ended.
struct SpecFileLoad {
    /// Success, or why not, with the file's path in front: the reader's error, "is not a
    /// plain file", "not a spec file" or kMemoryErrorText.
    Result result;
    /// The file could not be opened or read (as opposed to read and refused).
    bool unreadable = false;
};

/// Reads the spec file at `path` into `file`. Only a plain file is read: a pipe or a
/// device would block the read or never end it.
SpecFileLoad LoadSpecFile(const std::filesystem::path& path, SpecFile& file);

} // namespace keelmark
