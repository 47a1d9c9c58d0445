// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Writes the generated large ship file that the tests and benchmarks use.
#include <cstdlib>
#include <iostream>
#include <string>

#include "TestFiles.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: keelmark_make_large_spec OUT ROWS\n";
        return 2;
    }
    keelmark::test::WriteBytes(argv[1], keelmark::test::MakeLargeShipFile(std::atoi(argv[2])));
    return 0;
}
