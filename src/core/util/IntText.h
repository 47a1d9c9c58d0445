// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace keelmark {

/// Reads an integer the way every page and formula does: optional white space, an
/// optional sign, then the leading decimal digits; 0 when there are none. A value out
/// of range is clamped to the nearest int (a 30-digit number reads as INT_MAX), never
/// wrapped.
int ReadInt(std::string_view text);

/// Writes a computed integer as "%d" does.
std::string FormatInt(long long value);

} // namespace keelmark
