// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "data/DataFiles.h"

namespace keelmark {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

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
        EXPECT_EQ(FindDataFile(folder.Path(), c.asked), folder / c.expected);
    }
}

TEST(FindDataFile, PrefersTheExactNameOverOtherCases)
{
    TempFolder folder;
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
