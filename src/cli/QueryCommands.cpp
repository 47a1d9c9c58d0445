// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <memory>
#include <new>
#include <ostream>

#include "CliApp.h"
#include "CliSupport.h"
#include "QueryOutput.h"
#include "query/QueryField.h"
#include "query/ShipQuery.h"

namespace keelmark::cli {

namespace {

// The exit codes promised here are the ones RunQuery returns for matches or none, and
// FailuresAsBadInput returns for a failure.
constexpr const char* kQueryHelp =
    "Print the ships that match EXPR, one a line after a header line; exit 0 with matches, "
    "1 with none, 2 on a bad file or expression";

constexpr const char* kQueryExamples =
    "Terms:\n"
    "  COLUMN OP VALUE   OP is = != < <= > >= or ~ (contains); numbers compare as numbers,\n"
    "                    texts with letter case ignored. COLUMN is a label (\"Shield 1\",\n"
    "                    BPV, First), an alias (race class name type hull bpv year) or\n"
    "                    cN for column N\n"
    "  weapon:CODE       any weapon slot holds this type (weapon:Phot)\n"
    "  heavy:CODE        one of the heavy slots 1 to 10 does\n"
    "  arc:CODE          any weapon slot fires in this arc (arc:FA)\n"
    "  problem:TEXT      a finding of check names it (problem:\"Regular Crew\")\n"
    "  bpv.computed, shield.total.computed, crew.total.computed, problems\n"
    "                    values the rules compute, as COLUMN\n"
    "  WORD              race, class or full name contains it\n"
    "  Join terms with and, or, not and parentheses; put texts with spaces in quotes.\n"
    "\n"
    "Examples:\n"
    "  keelmark-cli query ships.txt 'race=Klingon and year<180 and bpv>150'\n"
    "  keelmark-cli query ships.txt 'heavy:Phot' --columns race,class,bpv\n"
    "  keelmark-cli query ships.txt 'type=Base and problem:\"Regular Crew\"'\n"
    "  keelmark-cli query ships.txt 'bpv != bpv.computed' --count\n"
    "  keelmark-cli query ships.txt 'Federation and \"Shield 1\" >= 30' --format json\n";

// One instance is bound to the query options by AddQueryCommands. It is shared by pointer, so the
// action reads the parsed values when it runs. `format` is limited to tsv, csv or json by the
// option's check.
struct QueryArgs {
    std::string file;
    std::string expression;
    std::string columns;
    std::string format = "tsv";
    bool count = false;
};

// Splits a --columns list at commas and trims spaces (not tabs) from each name. Each name is
// resolved with FindQueryField, and the first unknown name throws UsageFailure. Duplicates are
// kept in order. Example: "race, bpv" gives "race", then " bpv" trimmed to "bpv", and then start
// is 10, past the size of 9, and the loop ends.
std::vector<QueryField> OutputFields(const std::string& list, bool fighterFile)
{
    std::vector<QueryField> fields;
    std::size_t start = 0;
    // `<=` lets the segment after the last comma be read, so a trailing comma hands an empty name
    // to FindQueryField.
    while (start <= list.size()) {
        // std::min turns npos into the string's end, so the last segment runs to the end of the
        // list.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view name = std::string_view(list).substr(start, comma - start);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        const FieldLookup lookup = FindQueryField(name, fighterFile);
        if (!lookup.field)
            throw UsageFailure{"--columns: " + lookup.error};
        fields.push_back(*lookup.field);
        start = comma + 1;
    }
    return fields;
}

// Loads the file and parses the expression against the file's kind, because field names resolve
// differently for fighters. It then prints the matching rows, or only their count.
int RunQuery(const QueryArgs& args, Io& io)
{
    const ShipSpecTable table = LoadTable(args.file);
    const bool fighter = table.IsFighterFile();
    const ShipQuery query(args.expression, fighter);
    if (!query.IsValid())
        throw UsageFailure{"bad expression \"" + args.expression + "\": " + query.Error()};
    // Without --columns: race (column 0), then the class and full-name columns, whose positions
    // the table reports for its own kind.
    const std::vector<QueryField> fields = args.columns.empty()
        ? std::vector<QueryField>{{FieldKind::Column, 0}, {FieldKind::Column, table.ClassColumn()},
                                  {FieldKind::Column, table.FullNameColumn()}}
        : OutputFields(args.columns, fighter);
    const std::vector<int> rows = query.MatchingRows(table);
    // --count prints only the number, but the exit code still follows whether anything matched, so
    // a count of 0 exits with kExitFailure.
    if (args.count)
        io.out << rows.size() << '\n';
    else
        io.out << FormatQueryRows(table, rows, fields, QueryFormatNamed(args.format));
    return rows.empty() ? kExitFailure : kExitOk;
}

/// A file that cannot be read is bad input here, as a bad expression is: exit code 1 is
/// kept for "no ship matches".
int FailuresAsBadInput(Io& io, const QueryArgs& args)
{
    // CommandFailure and std::bad_alloc become one message on err and kExitUsage. Any other
    // exception passes through.
    try {
        return RunQuery(args, io);
    } catch (const CommandFailure& failure) {
        io.err << "keelmark-cli: " << failure.message << '\n';
    } catch (const std::bad_alloc&) {
        io.err << "keelmark-cli: out of memory\n";
    }
    return kExitUsage;
}

} // namespace

// Registers the query subcommand. The callback runs after parsing and only stores the action in
// `chosen`, which it holds by reference, so `chosen` must outlive parsing. The action owns a copy
// of the shared_ptr to the arguments.
void AddQueryCommands(CLI::App& app, Action& chosen)
{
    auto args = std::make_shared<QueryArgs>();
    CLI::App* query = app.add_subcommand("query", kQueryHelp);
    query->add_option("FILE", args->file, "Spec file")->required();
    query->add_option("EXPR", args->expression, "The question, as terms joined by and, or, not")->required();
    query->add_option("--columns", args->columns,
                      "Columns to print, comma-separated (default race,class,name)");
    // The member check rejects any other word before QueryFormatNamed sees it.
    query->add_option("--format", args->format, "tsv (default; \\\\, \\t, \\r, \\n escaped), csv or json")
        ->check(CLI::IsMember({"tsv", "csv", "json"}));
    query->add_flag("--count", args->count, "Print only the number of matching ships");
    query->footer(kQueryExamples);
    query->callback([&chosen, args] {
        chosen = [args](Io& io) { return FailuresAsBadInput(io, *args); };
    });
}

} // namespace keelmark::cli
