// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "util/RecoveryFile.h"

#include <cstdint>
#include <cstdio>

namespace keelmark {

namespace {

constexpr std::string_view kPathLabel = "Path: ";

} // namespace

std::string ComposeRecoveryFile(const RecoveryContent& content)
{
    std::string bytes;
    bytes.reserve(kRecoveryFileHeader.size() + kPathLabel.size() + content.originalPath.size() + 1
                  + content.specText.size());
    bytes += kRecoveryFileHeader;
    bytes += kPathLabel;
    bytes += content.originalPath;
    bytes += '\n';
    bytes += content.specText;
    return bytes;
}

Result ReadRecoveryFile(std::string_view bytes, RecoveryContent& content)
{
    if (bytes.substr(0, kRecoveryFileHeader.size()) != kRecoveryFileHeader)
        return Result::Failure("not a recovery file");
    std::string_view rest = bytes.substr(kRecoveryFileHeader.size());
    if (rest.substr(0, kPathLabel.size()) != kPathLabel)
        return Result::Failure("not a recovery file");
    rest.remove_prefix(kPathLabel.size());
    const std::size_t lineEnd = rest.find('\n');
    if (lineEnd == std::string_view::npos)
        return Result::Failure("the recovery file is cut short");
    content.originalPath.assign(rest.substr(0, lineEnd));
    content.specText.assign(rest.substr(lineEnd + 1));
    return Result::Success();
}

std::string RecoveryFileName(std::string_view originalPath)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : originalPath) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char name[48];
    std::snprintf(name, sizeof name, "recovery-%016llx.kmr", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace keelmark
