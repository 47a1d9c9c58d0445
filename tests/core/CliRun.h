// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "CliApp.h"

namespace keelmark::test {

/// What one run of keelmark-cli gave back: its exit code and both streams.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

/// Runs keelmark-cli in this process with `args` (without the program name).
inline CliRun Cli(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace keelmark::test
