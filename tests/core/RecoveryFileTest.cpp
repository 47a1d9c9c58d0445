// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/RecoveryFile.h"

namespace keelmark {
namespace {

TEST(RecoveryFile, KeepsPathAndSpecTextByteForByte)
{
    // The explicit length of 36 keeps the zero byte and the bytes after it; without it the string
    // would stop at the zero. The \xE9 byte checks that bytes above 127 survive unchanged.
    const std::string spec = std::string("Race\tClass\r\nFederation\tF-CA\t\xE9\0tail\r\n", 36);
    // The paths include an empty one and one with backslashes; the empty fingerprint {} is written
    // for each.
    for (const std::string path : {"/ships/shiplist.txt", "", "C:\\Games\\TXB\\shiplist.txt"}) {
        RecoveryContent content;
        ASSERT_TRUE(ReadRecoveryFile(ComposeRecoveryFile({path, spec, {}}), content)) << path;
        EXPECT_EQ(content.originalPath, path);
        EXPECT_EQ(content.specText, spec);
    }
}

TEST(RecoveryFile, KeepsTheFingerprintOfTheFileItWasBasedOn)
{
    struct Case {
        const char* name;
        std::string bytes;
        FileFingerprint base;
    };
    // A fingerprint with 0 as its number, in the empty-file case, must read back as itself and
    // stay distinct from no fingerprint at all.
    const FileFingerprint known{1234, "0123456789abcdef"};
    const std::vector<Case> cases = {
        {"known", ComposeRecoveryFile({"/ships/a.txt", "Race\n", known}), known},
        {"new document", ComposeRecoveryFile({"", "Race\n", {}}), {}},
        {"empty file", ComposeRecoveryFile({"/ships/a.txt", "Race\n", {0, "e3b0"}}), {0, "e3b0"}},
        // Written before fingerprints were kept: readable, the base unknown.
        {"older version", std::string(kOlderRecoveryFileHeader) + "Path: /ships/a.txt\nRace\n", {}},
    };
    for (const Case& c : cases) {
        RecoveryContent content;
        // Preset with a stale value, so the test shows that reading always replaces the base, even
        // with the empty value when the file records none.
        content.base = {7, "stale"};
        ASSERT_TRUE(ReadRecoveryFile(c.bytes, content)) << c.name;
        EXPECT_EQ(content.base, c.base) << c.name;
        EXPECT_EQ(content.specText, "Race\n") << c.name;
    }
}

TEST(RecoveryFile, RefusesWhatItDoesNotWrite)
{
    // The refused inputs include an empty text and plain spec text without a header. They also
    // include a good file cut after 20 bytes, a path line without its "Path: " prefix and header
    // text without a line end. Malformed or missing "Base:" lines and an unknown header complete
    // the list.
    const std::string good = ComposeRecoveryFile({"/ships/a.txt", "Race\n", {}});
    const std::string header = std::string(kRecoveryFileHeader) + "Path: /ships/a.txt\n";
    // One content object serves all inputs, since only the return value is checked.
    RecoveryContent content;
    for (const std::string& bad : {std::string(), std::string("Race\tClass\n"), good.substr(0, 20),
                                  std::string(kRecoveryFileHeader) + "/ships/a.txt\nRace\n",
                                  std::string(kRecoveryFileHeader) + "Path: /ships/a.txt",
                                  header + "Race\n", header + "Base: none", header + "Base: 12\nRace\n",
                                  header + "Base: x12 ab\nRace\n", header + "Base: 12 AB!\nRace\n",
                                  std::string("Keelmark Recovery File 3\n") + "Path: /a\nBase: none\n"})
        EXPECT_FALSE(ReadRecoveryFile(bad, content)) << bad;
}

TEST(RecoveryFile, NamesAreStableAndDifferPerPath)
{
    // Pinned: a later version must find the recovery file an earlier one left behind.
    EXPECT_EQ(RecoveryFileName("/home/user/ships/shiplist.txt"), "recovery-3efcc62f707b4512.kmr");
    // The name depends on the path alone, so the same document path always leads back to the same
    // recovery file.
    EXPECT_EQ(RecoveryFileName("/ships/a.txt"), "recovery-9748b769c55ad62b.kmr");
    EXPECT_NE(RecoveryFileName("/ships/a.txt"), RecoveryFileName("/ships/b.txt"));
}

} // namespace
} // namespace keelmark
