// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "util/Result.h"

namespace keelmark {

/// The first line of a recovery file.
inline constexpr std::string_view kRecoveryFileHeader = "Keelmark Recovery File 1\n";

/// What a recovery file keeps of a document whose changes were not saved: the path of
/// the file it was opened from (empty for a new document) and the whole spec text that
/// saving it would have written.
struct RecoveryContent {
    std::string originalPath;
    std::string specText;
};

/// The bytes of a recovery file: the header line, "Path: " and the original path on a
/// line of its own, then the spec text unchanged to the end of the file.
std::string ComposeRecoveryFile(const RecoveryContent& content);

/// Reads a recovery file; fails on anything ComposeRecoveryFile does not write (a path
/// holding a line feed included).
Result ReadRecoveryFile(std::string_view bytes, RecoveryContent& content);

/// The name of the recovery file of the document at `originalPath` ("recovery-" and a
/// 64-bit FNV-1a hash of the path in hexadecimal, ".kmr"), the same on every run.
std::string RecoveryFileName(std::string_view originalPath);

} // namespace keelmark
