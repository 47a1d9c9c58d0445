// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace keelmark::cli {

/// Exit codes of keelmark-cli.
enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

/// Runs keelmark-cli with `args` (without the program name), writing to `out` and `err`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace keelmark::cli
