// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include <CLI/CLI.hpp>

#include "spec/ShipSpecTable.h"

namespace keelmark::cli {

/// Where a command writes: results to `out`, one-line failures to `err`.
struct Io {
    std::ostream& out;
    std::ostream& err;
};

/// The work of the subcommand chosen on the command line, run after parsing.
using Action = std::function<int(Io&)>;

/// Adds the spec-table subcommands: info, list, get, set, roundtrip.
void AddSpecCommands(CLI::App& app, Action& chosen);

/// Adds the ship rule subcommands: bpv, stats, check.
void AddRuleCommands(CLI::App& app, Action& chosen);

/// Adds the exchange file and picture archive subcommands: export, import, se-pack,
/// se-unpack.
void AddArchiveCommands(CLI::App& app, Action& chosen);

/// Adds the comparison subcommands: diff, merge.
void AddCompareCommands(CLI::App& app, Action& chosen);

/// Adds the query subcommand.
void AddQueryCommands(CLI::App& app, Action& chosen);

/// A failure that ends the command with exit code 1 and a one-line message.
struct CommandFailure {
    std::string message;
};

/// A usage error found after parsing; exit code 2.
struct UsageFailure {
    std::string message;
};

/// An input file that cannot be taken at all, such as an exchange file cut short; exit
/// code 2 and a one-line message.
struct BadInputFailure {
    std::string message;
};

/// Reads and parses a spec file; throws CommandFailure for an unreadable file or a text
/// that is not a spec file.
ShipSpecTable LoadTable(const std::string& path);

/// The index of the first record with this race and class; throws CommandFailure when
/// there is none.
int FindShip(const ShipSpecTable& table, const std::string& race, const std::string& className);

/// Writes the table safely (temporary file, then rename); throws CommandFailure.
void SaveTable(const ShipSpecTable& table, const std::string& path);

/// Writes `text` as a backslash escape of backslash, tab, CR and LF.
std::string EscapeText(std::string_view text);

/// Appends `text` to `out` as EscapeText writes it.
void AppendEscaped(std::string& out, std::string_view text);

/// Undoes EscapeText; throws UsageFailure for an unknown escape.
std::string UnescapeText(std::string_view text);

} // namespace keelmark::cli
