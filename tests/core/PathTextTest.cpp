// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "util/PathText.h"

namespace keelmark {
namespace {

TEST(PathText, FolderOfAChosenFileKeepsItsLastSeparator)
{
    struct Case {
        const char* path;
        const char* separators;
        const char* folder;
    };
    const Case cases[] = {
        {"D:\\ships\\F-CA.exp", "/\\:", "D:\\ships\\"},
        {"D:F-CA.exp", "/\\:", "D:"},
        {"/home/modder/ships/F-CA.exp", "/", "/home/modder/ships/"},
        // A folder named like the file is part of the folder.
        {"/data/F-CA.exp/F-CA.exp", "/", "/data/F-CA.exp/"},
        {"/data/F-CA.exp/F-CA", "/", "/data/F-CA.exp/"},
        {"/F-CA.exp", "/", "/"},
        {"F-CA.exp", "/", ""},
        {"", "/", ""},
        // On a system without backslash separators it is part of the name.
        {"/data/a\\b.exp", "/", "/data/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderOfPath(c.path, c.separators), c.folder) << c.path;
    EXPECT_EQ(FolderOfPath("/x/y.exp"), "/x/");
}

TEST(PathText, DefaultSeparatorsAreThePlatforms)
{
    struct Case {
        const char* path;
        const char* windowsFolder;
        const char* otherFolder;
    };
    const Case cases[] = {
        {"D:\\ships\\F-CA.exp", "D:\\ships\\", ""},
        {"D:F-CA.exp", "D:", ""},
        {"\\\\server\\mods\\F-CA.exp", "\\\\server\\mods\\", ""},
        {"D:/ships\\F-CA.exp", "D:/ships\\", "D:/"},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        EXPECT_EQ(FolderOfPath(c.path), c.windowsFolder) << c.path;
#else
        EXPECT_EQ(FolderOfPath(c.path), c.otherFolder) << c.path;
#endif
    }
}

} // namespace
} // namespace keelmark
