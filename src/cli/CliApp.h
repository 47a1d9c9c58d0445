// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace keelmark::cli {

/// Exit codes of keelmark-cli.
/// 2 serves usage errors and input files that cannot be taken at all (a cut-short or
/// unreadable exchange file), as for diff, merge and query.
enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitBadInput = 2 };

/// Runs keelmark-cli with `args` (without the program name), writing to `out` and `err`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace keelmark::cli
