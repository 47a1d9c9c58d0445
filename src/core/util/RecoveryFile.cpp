// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "util/RecoveryFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace keelmark {

namespace {

constexpr std::string_view kPathLabel = "Path: ";
constexpr std::string_view kBaseLabel = "Base: ";
// ComposeRecoveryFile writes this for an unknown base, and ReadBase turns it back into a default
// FileFingerprint.
constexpr std::string_view kNoBase = "none";

/// Takes the line after `label` off the front of `rest`; false when it is not there.
bool TakeLine(std::string_view& rest, std::string_view label, std::string_view& line)
{
    // The label must start the text exactly. On a false return `rest` may already have lost the
    // label, but ReadRecoveryFile then fails as a whole.
    if (rest.substr(0, label.size()) != label)
        return false;
    rest.remove_prefix(label.size());
    const std::size_t lineEnd = rest.find('\n');
    // Bytes that end inside the Path or Base line, without its line feed, are refused.
    if (lineEnd == std::string_view::npos)
        return false;
    line = rest.substr(0, lineEnd);
    rest.remove_prefix(lineEnd + 1);
    return true;
}

bool IsDigits(std::string_view text)
{
    // At most 18 digits, so std::stoll cannot overflow: 999999999999999999 is below
    // 9223372036854775807.
    return !text.empty() && text.size() <= 18
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsHex(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        // Only lowercase letters are accepted, so a hash holding 'A' to 'F' does not read back.
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

/// Reads "none" or "SIZE HASH".
bool ReadBase(std::string_view line, FileFingerprint& base)
{
    // Reset first, so that "none" and any failure both leave the fingerprint unknown.
    base = {};
    if (line == kNoBase)
        return true;
    // For example, "1024 ab3f" gives size 1024 and hash "ab3f". A second space lands in the hash
    // and fails IsHex.
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || !IsDigits(line.substr(0, space)) || !IsHex(line.substr(space + 1)))
        return false;
    base.size = std::stoll(std::string(line.substr(0, space)));
    base.hash.assign(line.substr(space + 1));
    return true;
}

} // namespace

std::string ComposeRecoveryFile(const RecoveryContent& content)
{
    const std::string base = content.base.Known()
        ? std::to_string(content.base.size) + ' ' + content.base.hash
        : std::string(kNoBase);
    std::string bytes;
    bytes.reserve(kRecoveryFileHeader.size() + kPathLabel.size() + content.originalPath.size() + 1
                  + kBaseLabel.size() + base.size() + 1 + content.specText.size());
    bytes += kRecoveryFileHeader;
    bytes += kPathLabel;
    bytes += content.originalPath;
    bytes += '\n';
    bytes += kBaseLabel;
    bytes += base;
    bytes += '\n';
    bytes += content.specText;
    return bytes;
}

Result ReadRecoveryFile(std::string_view bytes, RecoveryContent& content)
{
    const bool older = bytes.starts_with(kOlderRecoveryFileHeader);
    if (!older && !bytes.starts_with(kRecoveryFileHeader))
        return Result::Failure("not a recovery file");
    std::string_view rest = bytes.substr((older ? kOlderRecoveryFileHeader : kRecoveryFileHeader).size());
    std::string_view path;
    // An older file has no Base line, so this default makes its base unknown.
    std::string_view baseLine = kNoBase;
    if (!TakeLine(rest, kPathLabel, path) || (!older && !TakeLine(rest, kBaseLabel, baseLine)))
        return Result::Failure("not a recovery file");
    FileFingerprint base;
    if (!ReadBase(baseLine, base))
        return Result::Failure("not a recovery file");
    // `content` is written only now, so a failed read leaves it as it was.
    content.originalPath.assign(path);
    content.base = std::move(base);
    content.specText.assign(rest);
    return Result::Success();
}

std::string RecoveryFileName(std::string_view originalPath)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : originalPath) {
        // The cast to unsigned char keeps bytes above 127 from being sign-extended.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // 9 + 16 zero-padded digits + 4 makes 29 characters, plus the terminator, which fits inside
    // 48.
    char name[48];
    std::snprintf(name, sizeof name, "recovery-%016llx.kmr", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace keelmark
