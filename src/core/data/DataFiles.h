// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string_view>

namespace keelmark {

/// The path of a file of the data folder. Game folders copied from Windows mix letter
/// cases, so when folder/name does not exist the first entry of the folder whose name
/// equals `name` apart from ASCII letter case is taken. When neither exists the result
/// is folder/name, which the caller then fails to open.
std::filesystem::path FindDataFile(const std::filesystem::path& folder, std::string_view name);

} // namespace keelmark
