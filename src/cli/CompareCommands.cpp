// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <memory>
#include <new>
#include <ostream>

#include "CliApp.h"
#include "CliSupport.h"
#include "CompareReport.h"
#include "compare/SpecFile.h"
#include "compare/TableDiff.h"
#include "compare/TableMerge.h"
#include "util/FileIO.h"

namespace keelmark::cli {

namespace {

// Holds the fields of both diff and merge, filled by CLI11 while parsing; prefer starts as "mine"
// so merge keeps MINE when --prefer is not given.
struct CompareArgs {
    std::string first;
    std::string second;
    std::string base;
    std::string mine;
    std::string theirs;
    std::string output;
    std::string prefer = "mine";
    bool tsv = false;
};

// Reads and parses one file for diff or merge, turning each failure into a CommandFailure that
// names the path; OutOfMemory, and any outcome the switch does not return for, gives the memory
// message.
std::unique_ptr<SpecFile> LoadSpecFile(const std::string& path)
{
    std::string bytes;
    if (Result read = ReadWholeFile(path, bytes); !read)
        throw CommandFailure{read.message};
    auto file = std::make_unique<SpecFile>();
    switch (ReadSpecFile(bytes, *file)) {
    case ParseOutcome::Parsed:
        return file;
    case ParseOutcome::NotASpecFile:
        throw CommandFailure{path + ": not a spec file"};
    case ParseOutcome::OutOfMemory:
        break;
    }
    throw CommandFailure{path + ": " + std::string(kMemoryErrorText)};
}

/// diff and merge keep exit code 1 for "the files differ" and "there are conflicts", so
/// every failure (a file that cannot be read or written, files that do not go together)
/// ends them with exit code 2.
template <class Work>
int FailuresAsBadInput(Io& io, Work work)
{
    // Only CommandFailure and bad_alloc are caught here; UsageFailure and BadInputFailure pass on
    // to RunCli, which maps them itself.
    try {
        return work();
    } catch (const CommandFailure& failure) {
        io.err << "keelmark-cli: " << failure.message << '\n';
    } catch (const std::bad_alloc&) {
        io.err << "keelmark-cli: out of memory\n";
    }
    return kExitUsage;
}

int RunDiff(const CompareArgs& args, Io& io)
{
    const auto first = LoadSpecFile(args.first);
    const auto second = LoadSpecFile(args.second);
    TableDiff diff;
    if (Result compared = CompareTables(first->table, second->table, diff); !compared) {
        // When CompareTables refuses the pair, each path is labelled with the kind of table it
        // parsed as, so the message shows whether ships are set against fighters.
        const auto kind = [](const SpecFile& file) {
            return file.table.IsFighterFile() ? " (fighters)" : " (ships)";
        };
        throw CommandFailure{args.first + kind(*first) + ", " + args.second + kind(*second) + ": "
                             + compared.message};
    }
    io.out << (args.tsv ? FormatDiffTsv(diff, first->table, second->table)
                        : FormatDiffReport(diff, first->table, second->table));
    // Exit 1 here means only that the files differ; failures leave with 2 through
    // FailuresAsBadInput.
    return diff.Equal() ? kExitOk : kExitFailure;
}

int RunMerge(const CompareArgs& args, Io& io)
{
    const auto base = LoadSpecFile(args.base);
    const auto mine = LoadSpecFile(args.mine);
    const auto theirs = LoadSpecFile(args.theirs);
    MergeOptions options;
    // Any value but "theirs" means mine; the IsMember check on --prefer admits only the two.
    options.prefer = args.prefer == "theirs" ? MergePreference::Theirs : MergePreference::Mine;
    MergeOutcome outcome;
    if (Result merged = MergeSpecFiles(*base, *mine, *theirs, options, outcome); !merged)
        throw CommandFailure{merged.message};
    // OUT is written before conflicts are reported, so it exists even when the exit code is 1 for
    // conflicts.
    if (Result written = WriteFileAtomically(args.output, outcome.text); !written)
        throw CommandFailure{written.message};
    // Conflicts go to stderr as tab-separated lines and the summary to stdout; both take column
    // labels from MINE's file kind.
    io.err << FormatConflicts(outcome.conflicts, mine->table.IsFighterFile());
    io.out << FormatMergeSummary(outcome, options.prefer, mine->table.IsFighterFile());
    return outcome.conflicts.empty() ? kExitOk : kExitFailure;
}

} // namespace

void AddCompareCommands(CLI::App& app, Action& chosen)
{
    // Shared, so the options' bound references and the callbacks' copies keep the arguments alive
    // after this function returns, until the chosen action has run.
    auto args = std::make_shared<CompareArgs>();

    CLI::App* diff = app.add_subcommand(
        "diff", "Compare two spec files ship by ship and column by column; exit 0 when "
                "equal, 1 when they differ, 2 on bad input");
    diff->add_option("A", args->first, "The first (old) spec file")->required();
    diff->add_option("B", args->second, "The second (new) spec file")->required();
    diff->add_flag("--tsv", args->tsv,
                   "One line per difference for scripts: race, class, column, old, new");
    // CLI11 runs this callback when diff was given on the command line; it only stores the work in
    // `chosen`, which RunCli calls after the parse.
    diff->callback([&chosen, args] {
        chosen = [args](Io& io) { return FailuresAsBadInput(io, [&] { return RunDiff(*args, io); }); };
    });

    CLI::App* merge = app.add_subcommand(
        "merge", "Merge the changes from BASE to THEIRS into MINE, ship by ship and column by "
                 "column; conflicts are listed on stderr; exit 0 clean, 1 with conflicts "
                 "(OUT still written), 2 on bad input");
    merge->add_option("BASE", args->base, "The file both sides started from")->required();
    merge->add_option("MINE", args->mine, "Your file: untouched rows keep its bytes")->required();
    merge->add_option("THEIRS", args->theirs, "The other file")->required();
    merge->add_option("-o,--output", args->output, "The merged file to write")->required();
    merge->add_option("--prefer", args->prefer, "The side a conflict keeps: mine (default) or theirs")
        ->check(CLI::IsMember({"mine", "theirs"}));
    merge->callback([&chosen, args] {
        chosen = [args](Io& io) { return FailuresAsBadInput(io, [&] { return RunMerge(*args, io); }); };
    });
}

} // namespace keelmark::cli
