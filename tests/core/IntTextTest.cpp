// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <climits>

#include "util/IntText.h"

namespace keelmark {
namespace {

// Leading blanks and tabs are skipped and a sign must touch the digits: "- 5" gives 0. Reading
// stops at the first non-digit, so "12.9" gives 12. Values beyond the int range clamp to INT_MAX
// or INT_MIN instead of wrapping. Text without digits gives 0.
TEST(IntText, ReadsLeadingDigitsAndClamps)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  \t42x", 42},
        {"+7", 7},
        {"-13", -13},
        {"- 5", 0},
        {"12.9", 12},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"123456789012345678901234567890", INT_MAX},
        {"-123456789012345678901234567890", INT_MIN},
        {"99999999999999999999999999999999999999999999", INT_MAX},
        {"5\r", 5},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadInt(text), value) << '"' << text << '"';
}

// INT_MIN is the one int whose negation overflows, so it checks that formatting does not rely on
// negating the value.
TEST(IntText, FormatsLikePercentD)
{
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-45), "-45");
    EXPECT_EQ(FormatInt(INT_MIN), "-2147483648");
}

} // namespace
} // namespace keelmark
