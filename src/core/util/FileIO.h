// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "util/Result.h"

namespace keelmark {

/// Reads the whole file into `bytes`. Nothing is converted.
Result ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

/// The one safe write of the editor and keelmark-cli. `write` fills a new temporary file
/// in the target's folder; only when every byte was written and flushed to the disk does
/// it replace the target (and the folder is flushed where the platform allows), so that
/// a crash or a full disk never leaves a half-written file behind. On any failure the
/// target is left as it was, byte for byte, and the temporary file is removed.
///
/// The rules, the same for every caller:
/// - a symbolic link stays: the file it points to is replaced;
/// - a read-only target is refused (a rename would replace it all the same);
/// - a folder, a device, a pipe or any other special file is refused;
/// - the replaced file's permissions are kept.
///
/// A failure's message is "TARGET: cause", the cause in words a user understands
/// ("the disk is full", "the folder does not exist", ...); FileFailureCause gives the cause
/// alone.
Result WriteFileAtomically(const std::filesystem::path& target,
                           const std::function<Result(std::ostream&)>& write);

/// WriteFileAtomically with the whole content at hand.
Result WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

/// The cause of a failure of WriteFileAtomically or ReadWholeFile on `path`: its message
/// without the leading "PATH: ".
std::string FileFailureCause(const Result& failure, const std::filesystem::path& path);

/// A write failure injected for tests of what callers do when the disk fills up: while
/// set, the safe write stops after `afterBytes` bytes of the temporary file and fails
/// with `error` (an errno value).
struct InjectedWriteFailure {
    std::size_t afterBytes = 0;
    int error = 0;
};
/// Sets (or, with nothing, clears) the injected write failure. For tests only.
void InjectWriteFailure(std::optional<InjectedWriteFailure> failure);

/// Sets (or, with nothing, clears) a read failure of the file at `path`, injected for tests
/// of what callers do when a file opens but cannot be read whole, as a device that reads
/// short does. For tests only.
void InjectReadFailure(std::optional<std::filesystem::path> path);
/// Whether a read of `path` is to fail as injected: a reader that honours the injection
/// asks it after reading.
bool ReadFailureInjected(const std::filesystem::path& path);

} // namespace keelmark
