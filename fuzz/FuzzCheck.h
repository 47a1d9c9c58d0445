// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property aborts, so that libFuzzer stores the input as a crash.
#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__,         \
                         #condition);                                                     \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)
