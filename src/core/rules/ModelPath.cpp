// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/ModelPath.h"

#include "util/AsciiCase.h"

#include <algorithm>

namespace keelmark {

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    return lower;
}

/// The position of the first folder `name` followed by a separator in `lower` (which is
/// in lower case), or npos.
std::size_t FindFolder(std::string_view lower, std::string_view name)
{
    for (std::size_t at = lower.find(name); at != std::string_view::npos;
         at = lower.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if (end < lower.size() && IsSeparator(lower[end]))
            return at;
    }
    return std::string_view::npos;
}

/// The position of the first "assets" separator "models" separator, or npos.
std::size_t FindModelsFolder(std::string_view lower)
{
    constexpr std::string_view assets = "assets";
    constexpr std::string_view models = "models";
    for (std::size_t at = lower.find(assets); at != std::string_view::npos;
         at = lower.find(assets, at + 1)) {
        const std::size_t sep1 = at + assets.size();
        const std::size_t sep2 = sep1 + 1 + models.size();
        if (sep2 < lower.size() && IsSeparator(lower[sep1]) &&
            lower.substr(sep1 + 1, models.size()) == models && IsSeparator(lower[sep2]))
            return at;
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::string> GeometryFromModelPath(std::string_view path)
{
    const std::string lower = LowerAscii(path);
    if (const std::size_t at = FindModelsFolder(lower); at != std::string::npos) {
        std::string geometry = lower.substr(at);
        // The game reads the geometry column with forward slashes on every platform.
        std::replace(geometry.begin(), geometry.end(), '\\', '/');
        return geometry;
    }
    if (lower.find("yellowsun") != std::string::npos)
        return std::string("yellowsun");
    return std::nullopt;
}

std::string ModelFolderForDocument(std::string_view documentPath)
{
    const std::string lower = LowerAscii(documentPath);
    const std::size_t at = FindFolder(lower, "assets");
    if (at == std::string::npos)
        return {};
    const std::size_t separator = at + 6;
    const char sep = documentPath[separator];
    std::string folder(documentPath.substr(0, separator + 1));
    folder += "models";
    folder += sep;
    return folder;
}

} // namespace keelmark
