// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace keelmark {

/// The characters that separate folders in a path: "/" everywhere, and on Windows also
/// "\" and the ":" after a drive letter.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\:";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

/// The folder of a chosen file, as a file dialog is to start in next time: the path up
/// to and with its last separator ("D:\ships\" for "D:\ships\F-CA.exp"); empty for a bare
/// file name. A folder whose name contains the file's name is kept whole.
std::string FolderOfPath(std::string_view path, std::string_view separators = kPathSeparators);

} // namespace keelmark
