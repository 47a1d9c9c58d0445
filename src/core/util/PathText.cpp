// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "util/PathText.h"

namespace keelmark {

std::string FolderOfPath(std::string_view path, std::string_view separators)
{
    const std::size_t last = path.find_last_of(separators);
    if (last == std::string_view::npos)
        return {};
    return std::string(path.substr(0, last + 1));
}

} // namespace keelmark
