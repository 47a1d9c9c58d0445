// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "util/RecoveryFile.h"

namespace keelmark {
namespace {

TEST(RecoveryFile, KeepsPathAndSpecTextByteForByte)
{
    const std::string spec = std::string("Race\tClass\r\nFederation\tF-CA\t\xE9\0tail\r\n", 36);
    for (const std::string path : {"/ships/shiplist.txt", "", "C:\\Games\\TXB\\shiplist.txt"}) {
        RecoveryContent content;
        ASSERT_TRUE(ReadRecoveryFile(ComposeRecoveryFile({path, spec}), content)) << path;
        EXPECT_EQ(content.originalPath, path);
        EXPECT_EQ(content.specText, spec);
    }
}

TEST(RecoveryFile, RefusesWhatItDoesNotWrite)
{
    const std::string good = ComposeRecoveryFile({"/ships/a.txt", "Race\n"});
    RecoveryContent content;
    for (const std::string& bad : {std::string(), std::string("Race\tClass\n"), good.substr(0, 20),
                                  std::string(kRecoveryFileHeader) + "/ships/a.txt\nRace\n",
                                  std::string(kRecoveryFileHeader) + "Path: /ships/a.txt"})
        EXPECT_FALSE(ReadRecoveryFile(bad, content)) << bad;
}

TEST(RecoveryFile, NamesAreStableAndDifferPerPath)
{
    EXPECT_EQ(RecoveryFileName("/ships/a.txt"), RecoveryFileName("/ships/a.txt"));
    EXPECT_NE(RecoveryFileName("/ships/a.txt"), RecoveryFileName("/ships/b.txt"));
    // FNV-1a of the empty text: the offset basis.
    EXPECT_EQ(RecoveryFileName(""), "recovery-cbf29ce484222325.kmr");
}

} // namespace
} // namespace keelmark
