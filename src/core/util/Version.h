// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

namespace keelmark {

/// The program's version, "MAJOR.MINOR.PATCH", as the build's project version gives it;
/// the command-line tool, the editor's About box and the package all show this one.
const char* ProgramVersion();

} // namespace keelmark
