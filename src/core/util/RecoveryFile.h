// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/Result.h"

namespace keelmark {

/// The first line of a recovery file.
inline constexpr std::string_view kRecoveryFileHeader = "Keelmark Recovery File 2\n";
/// The first line of the recovery files of earlier versions, which keep no fingerprint.
inline constexpr std::string_view kOlderRecoveryFileHeader = "Keelmark Recovery File 1\n";

/// What tells one state of a file from another: its size and a hash of its bytes (as
/// text, for example SHA-256 in hexadecimal). Unknown when the size is negative.
struct FileFingerprint {
    std::int64_t size = -1;
    std::string hash;

    bool Known() const { return size >= 0; }
    bool operator==(const FileFingerprint&) const = default;
};

/// What a recovery file keeps of a document whose changes were not saved: the path of
/// the file it was opened from (empty for a new document), the whole spec text that
/// saving it would have written, and the fingerprint of that file as the document last
/// read or wrote it (unknown for a new document), so that a restore can tell whether
/// another program changed the file since.
struct RecoveryContent {
    std::string originalPath;
    std::string specText;
    FileFingerprint base;
};

/// The bytes of a recovery file: the header line, "Path: " and the original path on a
/// line of its own, "Base: " and the size and hash of the file it was based on (or
/// "none") on a line of its own, then the spec text unchanged to the end of the file.
std::string ComposeRecoveryFile(const RecoveryContent& content);

/// Reads a recovery file, also one of an earlier version (its base is unknown); fails on
/// anything ComposeRecoveryFile does not write (a path holding a line feed included).
Result ReadRecoveryFile(std::string_view bytes, RecoveryContent& content);

/// The name of the recovery file of the document at `originalPath` ("recovery-" and a
/// 64-bit FNV-1a hash of the path in hexadecimal, ".kmr"), the same on every run.
std::string RecoveryFileName(std::string_view originalPath);

} // namespace keelmark
