// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "CliApp.h"

#include <ostream>

#include "CliSupport.h"
#include "util/Version.h"

namespace keelmark::cli {

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CLI::App app("keelmark-cli: read, check and edit starship spec files", "keelmark-cli");
    app.set_version_flag("--version", std::string("keelmark-cli ") + ProgramVersion());
    // Options start with "-" on every system: on Windows "/ships/a.txt" is a path (from the
    // root of the current drive), not an option. Subcommands take this from the app.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    Action chosen;
    AddSpecCommands(app, chosen);
    AddRuleCommands(app, chosen);
    AddArchiveCommands(app, chosen);
    AddCompareCommands(app, chosen);
    AddQueryCommands(app, chosen);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error, out, err);
        return code == 0 ? kExitOk : kExitUsage;
    }

    Io io{out, err};
    try {
        return chosen(io);
    } catch (const UsageFailure& failure) {
        err << "keelmark-cli: " << failure.message << '\n';
        return kExitUsage;
    } catch (const BadInputFailure& failure) {
        err << "keelmark-cli: " << failure.message << '\n';
        return kExitBadInput;
    } catch (const CommandFailure& failure) {
        err << "keelmark-cli: " << failure.message << '\n';
        return kExitFailure;
    } catch (const std::bad_alloc&) {
        err << "keelmark-cli: out of memory\n";
        return kExitFailure;
    }
}

} // namespace keelmark::cli
