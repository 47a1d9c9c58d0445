// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "data/DataFiles.h"

#include <string>
#include <system_error>

#include "util/AsciiCase.h"

namespace keelmark {

std::filesystem::path FindDataFile(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    const fs::path exact = folder / fs::path(std::string(name));
    std::error_code error;
    if (fs::exists(exact, error))
        return exact;

    // Directory order is whatever the file system gives; the first match wins.
    fs::directory_iterator entry(folder, error);
    if (error)
        return exact;
    for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
        if (error)
            break;
        if (EqualsIgnoringAsciiCase(entry->path().filename().string(), name))
            return entry->path();
    }
    return exact;
}

} // namespace keelmark
