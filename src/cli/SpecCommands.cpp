// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <array>
#include <charconv>
#include <memory>
#include <ostream>

#include "BatchSet.h"
#include "CliApp.h"
#include "CliSupport.h"
#include "spec/Columns.h"
#include "spec/RaceTable.h"

namespace keelmark::cli {

namespace {

// One instance is bound to the options of info, list, get, set and roundtrip.
struct FileArgs {
    std::string file;
    std::string race;
    std::string className;
    std::string output;
    std::vector<std::string> assignments;
};

// Counts rows by RaceIndexOf: 0 counts as a comment row, a negative index as unlisted, and
// anything else goes into perRace. Every race from 1 up is printed, including those with no ships,
// and slot 0 stays unused.
int RunInfo(const FileArgs& args, Io& io)
{
    const ShipSpecTable table = LoadTable(args.file);
    std::array<int, kRaceCount> perRace{};
    int commentRows = 0;
    int unlisted = 0;
    for (const ShipRecord& record : table.Records()) {
        const int race = RaceIndexOf(record.Column(col::kRace));
        if (race == 0)
            ++commentRows;
        else if (race < 0)
            ++unlisted;
        else
            ++perRace[race];
    }
    io.out << "version\t" << table.FormatVersion() << '\n'
           << "kind\t" << (table.IsFighterFile() ? "fighters" : "ships") << '\n'
           << "records\t" << table.RecordCount() << '\n'
           << "comment_rows\t" << commentRows << '\n'
           << "unlisted_rows\t" << unlisted << '\n';
    for (int race = 1; race < kRaceCount; ++race)
        io.out << "race\t" << kRaceNames[race] << '\t' << perRace[race] << '\n';
    return kExitOk;
}

// Rows with an empty race are never listed. When --race was given, the race must equal it exactly,
// so `--race ""` lists nothing.
int RunList(const FileArgs& args, bool filterRace, Io& io)
{
    const ShipSpecTable table = LoadTable(args.file);
    for (const ShipRecord& record : table.Records()) {
        if (record.Column(col::kRace).empty() || (filterRace && record.Column(col::kRace) != args.race))
            continue;
        io.out << EscapeText(record.Column(col::kRace)) << '\t'
               << EscapeText(record.Column(table.ClassColumn())) << '\t'
               << EscapeText(record.Column(table.FullNameColumn())) << '\n';
    }
    return kExitOk;
}

// Prints every one of the kColumnCount columns, whether or not the file stores it.
int RunGet(const FileArgs& args, Io& io)
{
    const ShipSpecTable table = LoadTable(args.file);
    const ShipRecord& record = table.Records()[FindShip(table, args.race, args.className)];
    for (int column = 0; column < kColumnCount; ++column)
        io.out << column << '\t' << EscapeText(record.Column(column)) << '\n';
    return kExitOk;
}

struct Assignment {
    int column = 0;
    std::string text;
};

/// Parses COL=TEXT and refuses what would break the row on writing.
Assignment ParseAssignment(const std::string& argument, const ShipSpecTable& table)
{
    // Splits at the first '=', so TEXT may hold more: "12=a=b" sets column 12 to "a=b".
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos)
        throw UsageFailure{"\"" + argument + "\" is not COL=TEXT"};
    Assignment assignment;
    const char* first = argument.data();
    const char* last = first + equals;
    // from_chars must take every character before '=', so " 3", "+3" and "3x" are refused.
    const auto [end, error] = std::from_chars(first, last, assignment.column);
    if (error != std::errc() || end != last || assignment.column < 0
        || assignment.column >= kColumnCount)
        throw UsageFailure{"\"" + argument.substr(0, equals) + "\" is not a column from 0 to 162"};
    // Escapes are decoded before the checks below, so an escaped \n or \t is still caught.
    assignment.text = UnescapeText(std::string_view(argument).substr(equals + 1));

    const int column = assignment.column;
    // The remainder column always counts as stored. For fighters, columns up to kFighterLastColumn
    // count; for ships, the table decides per column.
    const bool stored = column == kRemainderColumn
        || (table.IsFighterFile() ? column <= kFighterLastColumn : table.IsColumnInFile(column));
    if (!stored)
        throw UsageFailure{"column " + std::to_string(column) + " is not stored in this file"};
    if (assignment.text.find('\n') != std::string::npos)
        throw UsageFailure{"a column cannot hold a line feed: the row must stay one line"};
    // Only the remainder column, the last of the row, may hold tabs.
    if (column != kRemainderColumn && assignment.text.find('\t') != std::string::npos)
        throw UsageFailure{"column " + std::to_string(column)
                           + " cannot hold a tab: it would shift the columns after it"};
    return assignment;
}

// Every argument is parsed before any column changes, so one bad argument leaves the table and
// file untouched. Assignments apply in order, so a later one to the same column wins.
int RunSet(const FileArgs& args, Io&)
{
    ShipSpecTable table = LoadTable(args.file);
    const int index = FindShip(table, args.race, args.className);
    std::vector<Assignment> assignments;
    for (const std::string& argument : args.assignments)
        assignments.push_back(ParseAssignment(argument, table));
    ShipRecord& record = table.Records()[index];
    for (const Assignment& assignment : assignments) {
        // The remainder ends the row: it keeps the row's line end unless the text names
        // one (ends in \r).
        const bool cr = table.RowEndsWithCr(record);
        record.SetColumn(assignment.column, assignment.text);
        if (assignment.column == kRemainderColumn && !assignment.text.ends_with('\r'))
            table.SetRowLineEnd(record, cr);
    }
    SaveTable(table, args.output.empty() ? args.file : args.output);
    return kExitOk;
}

// `output` is required by the roundtrip subcommand, so it is never empty here.
int RunRoundtrip(const FileArgs& args, Io&)
{
    SaveTable(LoadTable(args.file), args.output);
    return kExitOk;
}

} // namespace

// Registers info, list, get, set and roundtrip. Each callback only stores an action in `chosen`.
void AddSpecCommands(CLI::App& app, Action& chosen)
{
    auto args = std::make_shared<FileArgs>();

    CLI::App* info = app.add_subcommand("info", "Show a spec file's version, kind and row counts");
    info->add_option("FILE", args->file, "Spec file")->required();
    info->callback([&chosen, args] { chosen = [args](Io& io) { return RunInfo(*args, io); }; });

    CLI::App* list = app.add_subcommand("list", "List race, class and full name of every ship");
    list->add_option("FILE", args->file, "Spec file")->required();
    // The option pointer is kept so the callback can tell an omitted --race from one given as
    // empty.
    CLI::Option* raceOption = list->add_option("--race", args->race, "Only ships of this race");
    list->callback([&chosen, args, raceOption] {
        const bool filter = raceOption->count() > 0;
        chosen = [args, filter](Io& io) { return RunList(*args, filter, io); };
    });

    CLI::App* get = app.add_subcommand("get", "Print the 163 columns of a ship, one a line");
    get->add_option("FILE", args->file, "Spec file")->required();
    get->add_option("RACE", args->race, "Race name (column 0)")->required();
    get->add_option("CLASS", args->className, "Class name")->required();
    get->callback([&chosen, args] { chosen = [args](Io& io) { return RunGet(*args, io); }; });

    CLI::App* set = app.add_subcommand(
        "set", "Set columns of a ship (TEXT takes \\\\, \\t, \\r, \\n) and write the file");
    set->add_option("FILE", args->file, "Spec file")->required();
    // RACE and CLASS are not required here: with the batch options they hold changes instead, so
    // the callback checks them itself.
    CLI::Option* race = set->add_option("RACE", args->race, "Race name (column 0)");
    CLI::Option* className = set->add_option("CLASS", args->className, "Class name");
    set->add_option("COL=TEXT", args->assignments, "Column index and its new text");
    set->add_option("-o,--output", args->output, "Write here instead of back to FILE");
    auto batch = std::make_shared<BatchSetArgs>();
    const BatchSetOptions batchOptions = AddBatchSetOptions(*set, *batch);
    // Validate runs first. When batch options are chosen, the positional words become changes in
    // order: RACE, then CLASS, then COL=TEXT.
    set->callback([&chosen, args, batch, batchOptions, race, className] {
        batchOptions.Validate();
        if (batchOptions.Chosen()) {
            // With --where every word after FILE is a change: RACE and CLASS took the first two.
            std::vector<std::string> changes;
            for (const CLI::Option* option : {race, className}) {
                if (option->count() > 0)
                    changes.push_back(option == race ? args->race : args->className);
            }
            changes.insert(changes.end(), args->assignments.begin(), args->assignments.end());
            chosen = [args, batch, changes](Io& io) {
                return RunBatchSet(args->file, args->output, changes, *batch, io);
            };
            return;
        }
        // Without batch options, RACE, CLASS and at least one COL=TEXT must all be given.
        for (const auto& [option, name] : {std::pair{race, "RACE"}, std::pair{className, "CLASS"}}) {
            if (option->count() == 0)
                throw CLI::RequiredError(name);
        }
        if (args->assignments.empty())
            throw CLI::RequiredError("COL=TEXT");
        chosen = [args](Io& io) { return RunSet(*args, io); };
    });

    CLI::App* roundtrip = app.add_subcommand("roundtrip", "Read a spec file and write it unchanged");
    roundtrip->add_option("FILE", args->file, "Spec file")->required();
    roundtrip->add_option("OUT", args->output, "Output file")->required();
    roundtrip->callback(
        [&chosen, args] { chosen = [args](Io& io) { return RunRoundtrip(*args, io); }; });
}

} // namespace keelmark::cli
