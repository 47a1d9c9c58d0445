// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "compare/SpecFile.h"

#include <new>

#include "util/FileIO.h"

namespace keelmark {

ParseOutcome ReadSpecFile(std::string_view bytes, SpecFile& file)
{
    // Any outcome other than Parsed returns before tail or openLastLine are set.
    const ParseOutcome outcome = file.table.ParseSpecText(bytes);
    if (outcome != ParseOutcome::Parsed)
        return outcome;
    // The table keeps the line of a zero byte and all after it as its tail; the rows
    // before it all end in their LF.
    file.tail = file.table.Tail();
    // This is set only with no tail and bytes past the header. A file ending "...row" with no LF
    // sets it, while one ending in LF or holding only a header does not.
    file.openLastLine = file.tail.empty() && bytes.size() > file.table.BodyStart() && bytes.back() != '\n';
    return outcome;
}

SpecFileLoad LoadSpecFile(const std::filesystem::path& path, SpecFile& file)
{
    SpecFileLoad load;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A path that does not exist passes this check, so ReadWholeFile fails on it and the load is
    // marked unreadable with the reader's error.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        load.result = Result::Failure(path.string() + ": is not a plain file");
        load.unreadable = true;
        return load;
    }
    std::string bytes;
    // The preset outcome serves the catch: if an allocation throws while reading or parsing, the
    // switch reports the memory error.
    ParseOutcome outcome = ParseOutcome::OutOfMemory;
    try {
        load.result = ReadWholeFile(path, bytes);
        if (!load.result) {
            load.unreadable = true;
            return load;
        }
        // `file` is reset only after a successful read, so a failed read leaves the caller's
        // previous file in place.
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
