// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <charconv>
#include <memory>
#include <string>
#include <system_error>
#include <ostream>

#include "CliApp.h"
#include "CliSupport.h"
#include "rules/PointValue.h"
#include "rules/ShipStatistics.h"
#include "rules/TableCheck.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark::cli {

namespace {

// One instance is bound to the options of bpv, stats and check. The actions read it through the
// shared pointer after parsing.
struct RuleArgs {
    std::string file;
    std::string race;
    std::string className;
    std::string output;
    bool fix = false;
};

// Sixteen bytes hold any int's digits and sign. If to_chars fails, nothing is appended.
void AppendNumber(std::string& out, int value)
{
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, error == std::errc() ? end : digits);
}

// Ship files only. Rows with an empty race are skipped, and every other row is listed as race,
// class, stored and computed point value. With --fix, only rows whose values differ are updated.
// The listing is written out before the table is saved to --output or back to FILE.
int RunBpv(const RuleArgs& args, Io& io)
{
    ShipSpecTable table = LoadTable(args.file);
    if (table.IsFighterFile())
        throw CommandFailure{"point values are computed for ship files only"};
    // One buffer for the listing: a stream insertion per field costs more than the
    // point value itself.
    std::string listing;
    // About 48 bytes per listed row. This is a size hint only.
    listing.reserve(static_cast<std::size_t>(table.RecordCount()) * 48);
    for (ShipRecord& record : table.Records()) {
        if (record.Column(col::kRace).empty())
            continue;
        const int stored = ReadInt(record.Column(col::kBpv));
        const int computed = ComputePointValue(record);
        AppendEscaped(listing, record.Column(col::kRace));
        listing += '\t';
        AppendEscaped(listing, record.Column(col::kClass));
        listing += '\t';
        AppendNumber(listing, stored);
        listing += '\t';
        AppendNumber(listing, computed);
        listing += '\n';
        // The row's point value is changed only where the stored value differs from the computed
        // one.
        if (args.fix && stored != computed)
            StorePointValue(record);
    }
    io.out << listing;
    if (args.fix)
        SaveTable(table, args.output.empty() ? args.file : args.output);
    return kExitOk;
}

// FindShip gives the index of the ship named by race and class. Fighter files get the fighter
// statistics text.
int RunStats(const RuleArgs& args, Io& io)
{
    const ShipSpecTable table = LoadTable(args.file);
    const ShipRecord& record = table.Records()[FindShip(table, args.race, args.className)];
    io.out << (table.IsFighterFile() ? ComposeFighterStatisticsText(record) : ComposeStatisticsText(record));
    return kExitOk;
}

// One line per problem: the file line, race, class column and problem, escaped. A zero byte adds
// one more line with empty race, class and problem fields.
int RunCheck(const RuleArgs& args, Io& io)
{
    const ShipSpecTable table = LoadTable(args.file);
    const std::vector<RowProblem> problems = CheckTable(table);
    for (const RowProblem& problem : problems) {
        const ShipRecord& record = table.Records()[problem.recordIndex];
        io.out << problem.line << '\t' << EscapeText(record.Column(col::kRace)) << '\t'
               << EscapeText(record.Column(table.ClassColumn())) << '\t'
               << EscapeText(problem.problem) << '\n';
    }
    // Rows from a zero byte's line on are not read: say so, as they are not checked.
    const bool zeroByte = table.ZeroByteOffset() != std::string::npos;
    if (zeroByte)
        io.out << table.ZeroByteLine() << "\t\t\tzero byte at offset " << table.ZeroByteOffset()
               << ": the rows from this line on are not read (they are written back unchanged)\n";
    // Either a problem or a zero byte makes the exit code kExitFailure.
    return problems.empty() && !zeroByte ? kExitOk : kExitFailure;
}

} // namespace

// Registers bpv, stats and check. -o without --fix is rejected in bpv's callback, before any
// action is chosen.
void AddRuleCommands(CLI::App& app, Action& chosen)
{
    auto args = std::make_shared<RuleArgs>();

    CLI::App* bpv = app.add_subcommand(
        "bpv", "Print race, class, stored and computed point value of every ship");
    bpv->add_option("FILE", args->file, "Ship file")->required();
    bpv->add_flag("--fix", args->fix, "Store the computed point values and write the file");
    bpv->add_option("-o,--output", args->output, "With --fix: write here instead of FILE");
    bpv->callback([&chosen, args] {
        if (!args->output.empty() && !args->fix)
            throw CLI::ValidationError("-o,--output", "needs --fix");
        chosen = [args](Io& io) { return RunBpv(*args, io); };
    });

    CLI::App* stats = app.add_subcommand("stats", "Print the statistics text of a ship or fighter");
    stats->add_option("FILE", args->file, "Ship or fighter file")->required();
    stats->add_option("RACE", args->race, "Race name (column 0)")->required();
    stats->add_option("CLASS", args->className, "Class name")->required();
    stats->callback([&chosen, args] { chosen = [args](Io& io) { return RunStats(*args, io); }; });

    CLI::App* check = app.add_subcommand(
        "check", "List problems, one a line: LINE, race, class, problem (LINE is the row's "
                 "line in the file); exit 1 when there are any");
    check->add_option("FILE", args->file, "Spec file")->required();
    check->callback([&chosen, args] { chosen = [args](Io& io) { return RunCheck(*args, io); }; });
}

} // namespace keelmark::cli
