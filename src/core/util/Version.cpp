// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "util/Version.h"

namespace keelmark {

const char* ProgramVersion()
{
    // Set by the build for this file alone, so that a new version recompiles one file.
    return KEELMARK_VERSION;
}

} // namespace keelmark
