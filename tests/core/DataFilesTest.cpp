// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "data/DataFiles.h"

namespace keelmark {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

/// Whether the file system of `folder` tells names apart by case (Windows' and macOS's
/// usually do not: there one file answers to every case of its name).
bool NamesDifferByCase(const fs::path& folder)
{
    test::WriteBytes(folder / "case-probe", "");
    const bool differ = !fs::exists(folder / "CASE-PROBE");
    fs::remove(folder / "case-probe");
    return differ;
}

TEST(FindDataFile, TakesTheExactNameFirstThenAnyAsciiCaseThenTheAskedName)
{
    struct Case {
        const char* onDisk; // empty: the folder stays empty
        const char* asked;
        const char* expected;
    };
    const Case cases[] = {
        {"Info.txt", "Info.txt", "Info.txt"},
        {"INFO.TXT", "Info.txt", "INFO.TXT"},
        {"hardpointopb2.txt", "HardpointOPb2.txt", "hardpointopb2.txt"},
        {"", "Info.txt", "Info.txt"},
        {"Info.txt.bak", "Info.txt", "Info.txt"},
        {"Info.tx", "Info.txt", "Info.txt"},
        // Only ASCII letters fold: a non-ASCII letter must match byte for byte.
        {"\xC3\x84info.txt", "\xC3\xA4info.txt", "\xC3\xA4info.txt"},
        {"\xC3\x84INFO.txt", "\xC3\x84info.txt", "\xC3\x84INFO.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onDisk) + " / " + c.asked);
        TempFolder folder;
        if (*c.onDisk)
            test::WriteBytes(folder / c.onDisk, "x");
        const fs::path found = FindDataFile(folder.Path(), c.asked);
        if (NamesDifferByCase(folder.Path())) {
            EXPECT_EQ(found, folder / c.expected);
        } else {
            // The asked name opens the file whatever the case of its name.
            EXPECT_EQ(found, folder / c.asked);
            EXPECT_EQ(fs::exists(found), fs::exists(folder / c.expected));
        }
    }
}

TEST(FindDataFile, PrefersTheExactNameOverOtherCases)
{
    TempFolder folder;
    if (!NamesDifferByCase(folder.Path()))
        GTEST_SKIP() << "the file system holds one file for all cases of a name";
    test::WriteBytes(folder / "INFO.TXT", "upper");
    test::WriteBytes(folder / "info.txt", "lower");
    test::WriteBytes(folder / "Info.txt", "exact");
    EXPECT_EQ(FindDataFile(folder.Path(), "Info.txt"), folder / "Info.txt");
    const fs::path other = FindDataFile(folder.Path(), "iNFO.txt");
    EXPECT_TRUE(other == folder / "INFO.TXT" || other == folder / "info.txt" ||
                other == folder / "Info.txt")
        << other;
}

TEST(FindDataFile, AMissingFolderGivesTheAskedPath)
{
    TempFolder folder;
    const fs::path missing = folder / "no-such-folder";
    EXPECT_EQ(FindDataFile(missing, "Info.txt"), missing / "Info.txt");
    // A plain file where the folder should be is not searched either.
    test::WriteBytes(folder / "plain", "x");
    EXPECT_EQ(FindDataFile(folder / "plain", "Info.txt"), folder / "plain" / "Info.txt");
}

} // namespace
} // namespace keelmark
