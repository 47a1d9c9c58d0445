#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "util/Result.h"

namespace keelmark {

/// Reads the whole file into `bytes`. Nothing is converted.
Result ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

/// Writes a file safely: `write` fills a temporary file in the target's folder, which
/// replaces the target only when every byte was written. On any failure the target is
/// left as it was and the temporary file is removed.
Result WriteFileAtomically(const std::filesystem::path& target,
                           const std::function<Result(std::ostream&)>& write);

/// WriteFileAtomically with the whole content at hand.
Result WriteFileAtomically(const std::filesystem::path& target, const std::string& bytes);

} // namespace keelmark
