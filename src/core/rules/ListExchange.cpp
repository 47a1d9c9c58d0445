// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/ListExchange.h"

#include "util/AsciiCase.h"

namespace keelmark {

// A linear scan, so the first of several equal items wins.
int FindExactItem(const std::vector<std::string_view>& items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

// When items differ only in letter case, the lowest index wins.
int FindItemIgnoringCase(const std::vector<std::string_view>& items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (EqualsIgnoringAsciiCase(items[i], value))
            return static_cast<int>(i);
    }
    return -1;
}

int FindItemStartingWith(const std::vector<std::string_view>& items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The size test makes sure the item has value.size() characters to compare; for example,
        // item "CA" is skipped for value "CAR".
        if (items[i].size() >= value.size() &&
            EqualsIgnoringAsciiCase(items[i].substr(0, value.size()), value))
            return static_cast<int>(i);
    }
    return -1;
}

int ListExchangeIndex(const std::vector<std::string_view>& items, std::string_view value,
                      bool typedByUser)
{
    // An emptied field stays empty: completing it would put a value there that nobody
    // chose.
    if (value.empty())
        return -1;
    // A typed value takes the first prefix match. With items {"CA", "CVL"}, typing "c" selects
    // index 0. File text needs an exact byte match.
    if (typedByUser)
        return FindItemStartingWith(items, value);
    return FindExactItem(items, value);
}

} // namespace keelmark
