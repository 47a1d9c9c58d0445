// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "CliApp.h"

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Every line ends with LF alone, on every platform.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = keelmark::cli::RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
