// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Golden cases of keelmark-cli diff and merge, one folder per case:
//   golden/diff/<case>/    a.txt, b.txt; report.expected (the readable report),
//                          report-tsv.expected (--tsv), exit-code.expected
//   golden/merge/<case>/   base.txt, mine.txt, theirs.txt, optional args (one a line);
//                          merged.expected.txt (OUT), stdout.expected, stderr.expected,
//                          exit-code.expected
// KEELMARK_UPDATE_GOLDEN=1 writes the expected files from what the commands give; read
// every changed file before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "CliRun.h"
#include "CompareFixtures.h"
#include "TestFiles.h"

namespace keelmark {
namespace {

namespace fs = std::filesystem;
using test::Cli;
using test::CliRun;
using test::ReadBytes;

std::vector<fs::path> CaseFolders(const std::string& kind)
{
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(test::SourcePath("tests/core/golden/" + kind))) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

bool Updating()
{
    const char* update = std::getenv("KEELMARK_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

/// Compares `actual` with the expected file, or writes it when updating. An updating run
/// fails, so it never passes for a run that checked something.
void ExpectGolden(const fs::path& expected, const std::string& actual)
{
    if (Updating()) {
        test::WriteBytes(expected, actual);
        ADD_FAILURE() << "wrote " << expected << " (KEELMARK_UPDATE_GOLDEN=1 checks nothing; "
                      << "read the change, then run again without it)";
        return;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected;
    EXPECT_EQ(actual, ReadBytes(expected)) << expected;
}

/// The lines of a --tsv diff as the diff the other way round gives them: the two sides
/// exchanged, an added row or comment a removed one and back, sorted as the order may differ.
std::vector<std::string> SidesSwapped(const std::string& tsv)
{
    std::vector<std::string> swapped;
    for (const std::string& line : test::LinesOf(tsv)) {
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        EXPECT_EQ(fields.size(), 5u) << line;
        if (fields.size() != 5u)
            continue;
        std::swap(fields[3], fields[4]);
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"added)", "removed)"},
                                       {"removed)", "added)"}}) {
            if (const std::size_t at = fields[2].find(from); at != std::string::npos) {
                fields[2].replace(at, from.size(), to);
                break;
            }
        }
        swapped.push_back(fields[0] + '\t' + fields[1] + '\t' + fields[2] + '\t' + fields[3] + '\t' + fields[4]);
    }
    std::sort(swapped.begin(), swapped.end());
    return swapped;
}


TEST(CompareGolden, Diff)
{
    const std::vector<fs::path> folders = CaseFolders("diff");
    ASSERT_FALSE(folders.empty());
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.filename().string());
        const std::string a = (folder / "a.txt").string();
        const std::string b = (folder / "b.txt").string();
        const CliRun report = Cli({"diff", a, b});
        const CliRun tsv = Cli({"diff", "--tsv", a, b});
        EXPECT_EQ(report.err, "");
        EXPECT_EQ(tsv.err, "");
        EXPECT_EQ(report.code, tsv.code);
        ExpectGolden(folder / "report.expected", report.out);
        ExpectGolden(folder / "report-tsv.expected", tsv.out);
        ExpectGolden(folder / "exit-code.expected", std::to_string(report.code) + "\n");
        // Swapping the files swaps the sides of every difference.
        const CliRun back = Cli({"diff", "--tsv", b, a});
        EXPECT_EQ(back.code, report.code);
        std::vector<std::string> backLines = test::LinesOf(back.out);
        std::sort(backLines.begin(), backLines.end());
        EXPECT_EQ(backLines, SidesSwapped(tsv.out));
    }
}

TEST(CompareGolden, Merge)
{
    const std::vector<fs::path> folders = CaseFolders("merge");
    ASSERT_FALSE(folders.empty());
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.filename().string());
        test::TempFolder temp;
        const std::string out = (temp / "merged.txt").string();
        std::vector<std::string> args = {"merge", (folder / "base.txt").string(), (folder / "mine.txt").string(),
                                         (folder / "theirs.txt").string(), "-o", out};
        for (const std::string& arg : test::LinesOf(fs::exists(folder / "args") ? ReadBytes(folder / "args") : ""))
            args.push_back(arg);
        const CliRun run = Cli(args);
        ASSERT_TRUE(fs::exists(out)) << run.err;
        ExpectGolden(folder / "merged.expected.txt", ReadBytes(out));
        ExpectGolden(folder / "stdout.expected", run.out);
        ExpectGolden(folder / "stderr.expected", run.err);
        ExpectGolden(folder / "exit-code.expected", std::to_string(run.code) + "\n");
        // Merging THEIRS again into the merged file changes nothing.
        args[2] = out;
        args[5] = (temp / "again.txt").string();
        const CliRun again = Cli(args);
        EXPECT_EQ(ReadBytes(temp / "again.txt"), ReadBytes(out));
        if (run.code == 0) {
            EXPECT_EQ(again.code, 0);
        }
    }
}

} // namespace
} // namespace keelmark
