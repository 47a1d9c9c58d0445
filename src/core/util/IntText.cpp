// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "util/IntText.h"

#include <climits>

namespace keelmark {

namespace {
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

int ReadInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A negative number may reach one past INT_MAX, so INT_MIN itself reads exactly.
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    bool clamped = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (clamped)
            continue;
        value = value * 10 + (text[i] - '0');
        if (value >= limit) {
            value = limit;
            clamped = true;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

std::string FormatInt(long long value)
{
    return std::to_string(value);
}

} // namespace keelmark
