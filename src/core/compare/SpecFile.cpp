// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "compare/SpecFile.h"

#include <new>

#include "util/FileIO.h"

namespace keelmark {

ParseOutcome ReadSpecFile(std::string_view bytes, SpecFile& file)
{
    const ParseOutcome outcome = file.table.ParseSpecText(bytes);
    if (outcome != ParseOutcome::Parsed)
        return outcome;
    const std::size_t zero = bytes.find('\0');
    const std::string_view text = bytes.substr(0, zero);
    file.tail.assign(zero == std::string_view::npos ? std::string_view() : bytes.substr(zero));
    file.openLastLine = text.size() > file.table.BodyStart() && text.back() != '\n';
    return outcome;
}

SpecFileLoad LoadSpecFile(const std::filesystem::path& path, SpecFile& file)
{
    SpecFileLoad load;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        load.result = Result::Failure(path.string() + ": is not a plain file");
        load.unreadable = true;
        return load;
    }
    std::string bytes;
    ParseOutcome outcome = ParseOutcome::OutOfMemory;
    try {
        load.result = ReadWholeFile(path, bytes);
        if (!load.result) {
            load.unreadable = true;
            return load;
        }
        file = SpecFile{};
        outcome = ReadSpecFile(bytes, file);
    } catch (const std::bad_alloc&) {
        outcome = ParseOutcome::OutOfMemory;
    }
    switch (outcome) {
    case ParseOutcome::Parsed:
        load.result = Result::Success();
        break;
    case ParseOutcome::NotASpecFile:
        load.result = Result::Failure(path.string() + ": not a spec file");
        break;
    case ParseOutcome::OutOfMemory:
        load.result = Result::Failure(path.string() + ": " + std::string(kMemoryErrorText));
        break;
    }
    return load;
}

} // namespace keelmark
