// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "BatchSet.h"

#include <ostream>

#include "CliApp.h"
#include "CompareReport.h"
#include "compare/SpecFile.h"
#include "compare/TableDiff.h"
#include "query/BatchEdit.h"
#include "query/ShipQuery.h"
#include "spec/Columns.h"
#include "util/FileIO.h"

namespace keelmark::cli {

namespace {

// The footer of the set command's help; each example line is followed by an indented line telling
// what it does.
constexpr const char* kExamples =
    "Examples:\n"
    "  keelmark-cli set ships.txt Federation F-CA 20=30\n"
    "      one ship: Shield 1 of the F-CA becomes 30\n"
    "  keelmark-cli set ships.txt --where 'race=Klingon and year<180' \"Shield 1=30\" --recompute\n"
    "      every matching ship, with shield total and point value brought up to date\n"
    "  keelmark-cli set ships.txt --where 'type=Base' \"Regular Crew\" --add 5 --dry-run\n"
    "      show the diff that five more crew on every base would give; write nothing\n"
    "  keelmark-cli set ships.txt --where race=Lyran \"Shield 4\" --scale 1.1 --recompute -o mod.txt\n"
    "      a tenth more rear shield on every Lyran ship, written to mod.txt\n";

/// A column named as a query names it, that the file stores.
int ResolveColumn(std::string_view name, const ShipSpecTable& table)
{
    // FindQueryField resolves the name against the fighter or the ship fields, so one name can
    // land on different columns in the two kinds of file; an unknown name carries its own error
    // text.
    const FieldLookup lookup = FindQueryField(name, table.IsFighterFile());
    if (!lookup.field)
        throw UsageFailure{lookup.error};
    // Only plain columns can be set; a computed field has no stored value to write.
    if (lookup.field->kind != FieldKind::Column)
        throw UsageFailure{"\"" + std::string(name) + "\" is computed and cannot be set"};
    const int column = lookup.field->column;
    // The remainder column counts as stored in every file; otherwise a fighter file stores the
    // columns up to kFighterLastColumn, and a ship file asks the table whether its format stores
    // this column.
    const bool stored = column == kRemainderColumn
        || (table.IsFighterFile() ? column <= kFighterLastColumn : table.IsColumnInFile(column));
    if (!stored)
        throw UsageFailure{"column " + std::to_string(column) + " is not stored in this file"};
    return column;
}

BatchChange ParseChange(const std::string& argument, const ShipSpecTable& table, const BatchSetArgs& args)
{
    BatchChange change;
    // The split is at the first '=', so the value may itself hold '=': "Name=a=b" sets Name to
    // "a=b".
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        // With no '=', the whole argument names a column and the amount comes from --add or
        // --scale; Validate refuses the two together, so preferring add below does not have to
        // choose between both.
        if (!args.add && !args.scale)
            throw UsageFailure{"\"" + argument + "\" is not COL=VALUE (a column alone takes --add or --scale)"};
        change.kind = args.add ? BatchChange::Kind::Add : BatchChange::Kind::Scale;
        change.amount = args.add ? *args.add : *args.scale;
        change.column = ResolveColumn(argument, table);
        return change;
    }
    change.column = ResolveColumn(std::string_view(argument).substr(0, equals), table);
    // The value is unescaped first, so a backslash-t typed on the command line becomes a real tab
    // and is then checked below.
    change.text = UnescapeText(std::string_view(argument).substr(equals + 1));
    // The remainder column may hold tabs and CRs but not a line feed or zero byte; the view is
    // built with length 2 so the NUL is in the set, which a bare "\n\0" literal would cut off.
    const bool fits = change.column == kRemainderColumn
        ? change.text.find_first_of(std::string_view("\n\0", 2)) == std::string::npos
        : FitsInColumn(change.text);
    if (!fits)
        throw UsageFailure{"column " + std::to_string(change.column)
                           + " cannot hold a tab, line feed, CR or zero byte: the row must stay one line"};
    return change;
}

// Names a ship in refusal lines by its escaped race and class, the class read from the column the
// table reports as its class column.
std::string ShipName(const ShipSpecTable& table, int index)
{
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(index)];
    return EscapeText(record.Column(col::kRace)) + " " + EscapeText(record.Column(table.ClassColumn()));
}

void ListRefused(const BatchOutcome& outcome, const ShipSpecTable& table, Io& io)
{
    // Each entry from ApplyBatchEdit goes to stderr, tagged by its own forced flag as stored
    // anyway or refused.
    for (const RefusedValue& refused : outcome.refused)
        io.err << (refused.forced ? "forced: " : "refused: ") << ShipName(table, refused.recordIndex)
               << ": " << EscapeText(refused.reason) << '\n';
}

/// The diff command's report of what writing `edited` over `original` would change.
std::string DiffAgainst(const std::string& original, const ShipSpecTable& edited)
{
    // Both sides are parsed from text, the edited table first written out by ToSpecText, so the
    // report compares the bytes a write would produce with the file as it stands, the way the diff
    // command compares two files.
    SpecFile before;
    SpecFile after;
    ReadSpecFile(original, before);
    ReadSpecFile(edited.ToSpecText(), after);
    TableDiff diff;
    if (Result compared = CompareTables(before.table, after.table, diff); !compared)
        throw CommandFailure{compared.message};
    return FormatDiffReport(diff, before.table, after.table);
}

} // namespace

void BatchSetOptions::Validate() const
{
    // Each of --add, --scale, --recompute, --dry-run and --force given without --where is an error
    // naming that option.
    for (const CLI::Option* option : needWhere) {
        if (option->count() > 0 && !Chosen())
            throw CLI::ValidationError(option->get_name(), "needs --where");
    }
    // needWhere[0] and needWhere[1] are --add and --scale only by the order of the list in
    // AddBatchSetOptions; reordering that list changes this check.
    if (needWhere[0]->count() > 0 && needWhere[1]->count() > 0)
        throw CLI::ValidationError("--add", "cannot go with --scale");
}

BatchSetOptions AddBatchSetOptions(CLI::App& set, BatchSetArgs& args)
{
    // The options write straight into `args`, so it must outlive the parse that fills it.
    BatchSetOptions options;
    options.where = set.add_option(
        "--where", args.where,
        "Change every ship this query matches (see query --help); COL=VALUE then names "
        "columns as queries do, and RACE and CLASS are left out");
    options.needWhere = {
        set.add_option("--add", args.add, "With --where: add N to each COL given alone"),
        set.add_option("--scale", args.scale, "With --where: multiply each COL given alone by F"),
        set.add_flag("--recompute", args.recompute,
                     "With --where: bring shield total, total crew and point value up to date "
                     "for the changed ships"),
        set.add_flag("--dry-run", args.dryRun,
                     "With --where: print the diff the change would give; write nothing"),
        set.add_flag("--force", args.force,
                     "With --where: store values outside the editor's field limits all the same"),
    };
    set.footer(kExamples);
    return options;
}

int RunBatchSet(const std::string& file, const std::string& output,
                const std::vector<std::string>& assignments, const BatchSetArgs& args, Io& io)
{
    std::string original;
    // The untouched bytes are read only for a dry run, before the table is loaded, to serve as the
    // old side of the diff.
    if (args.dryRun) {
        if (Result read = ReadWholeFile(file, original); !read)
            throw CommandFailure{read.message};
    }
    ShipSpecTable table = LoadTable(file);
    // The query is parsed for the file's kind, so its field names resolve as ResolveColumn
    // resolves them.
    const ShipQuery query(args.where, table.IsFighterFile());
    if (!query.IsValid())
        throw UsageFailure{"--where: " + query.Error()};
    if (assignments.empty())
        throw UsageFailure{"nothing to set: give COL=VALUE, or COL with --add or --scale"};
    if (args.recompute && table.IsFighterFile())
        throw UsageFailure{"--recompute: derived values are computed for ship files only"};
    // Every assignment is parsed before any row is touched, so one bad COL=VALUE stops the command
    // with the file unchanged.
    std::vector<BatchChange> changes;
    for (const std::string& argument : assignments)
        changes.push_back(ParseChange(argument, table, args));

    const std::vector<int> rows = query.MatchingRows(table);
    if (rows.empty())
        throw CommandFailure{"no ship matches " + args.where + "; nothing written"};
    const BatchOutcome outcome = ApplyBatchEdit(table, rows, changes, {args.force, args.recompute});
    ListRefused(outcome, table, io);
    // Without --force any refused value aborts the batch; the edits already applied exist only in
    // this in-memory table and are not saved.
    const bool refused = !outcome.refused.empty() && !args.force;
    if (refused)
        throw CommandFailure{std::to_string(outcome.refused.size())
                             + (outcome.refused.size() == 1 ? " value" : " values")
                             + " refused; nothing written (--force stores values outside the limits)"};
    if (args.dryRun) {
        io.out << DiffAgainst(original, table);
        return kExitOk;
    }
    // Nothing is written when no ship changed and no -o was given; with -o the output is written
    // even when nothing changed.
    if (outcome.changedShips > 0 || !output.empty())
        SaveTable(table, output.empty() ? file : output);
    // For example "3 ships matched, 2 changed (4 values set, 6 recomputed)".
    io.out << rows.size() << " ships matched, " << outcome.changedShips << " changed ("
           << outcome.changedValues << " values set, " << outcome.recomputedValues << " recomputed)\n";
    return kExitOk;
}

} // namespace keelmark::cli
