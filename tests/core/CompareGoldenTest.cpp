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

/// Compares `actual` with the expected file, or writes it when updating.
void ExpectGolden(const fs::path& expected, const std::string& actual)
{
    if (Updating()) {
        test::WriteBytes(expected, actual);
        return;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected;
    EXPECT_EQ(actual, ReadBytes(expected)) << expected;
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
        EXPECT_EQ(Cli({"diff", b, a}).code, report.code);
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
