// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <vector>

#include "TestFiles.h"
#include "util/FileIO.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace keelmark {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

// Counts the entries in a folder; tests compare it before and after a write to show that no
// temporary file is left behind.
std::size_t EntriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

/// Makes a symbolic link; false where the system or the user may not (Windows without the
/// privilege, Wine), so that a test leaves out what needs one.
bool MakeSymlink(const fs::path& to, const fs::path& link)
{
    // The error_code form reports a refusal instead of throwing, so a system without links can
    // skip the test.
    std::error_code error;
    fs::create_symlink(to, link, error);
#ifndef _WIN32
    // Outside Windows links are expected to work, so a failure there is reported as well as
    // returned.
    EXPECT_FALSE(error) << link << ": " << error.message();
#endif
    return !error;
}

/// Clears the injected write failure whatever the test does.
struct InjectedFailureGuard {
    // The destructor clears the injection even when an ASSERT ends the test early, so the armed
    // failure cannot reach later writes.
    explicit InjectedFailureGuard(InjectedWriteFailure failure) { InjectWriteFailure(failure); }
    ~InjectedFailureGuard() { InjectWriteFailure(std::nullopt); }
};

// The writer puts out part of the new text and then fails: the old contents must survive, and a
// single entry in the folder shows the half-written temporary file was removed.
TEST(FileIO, AFailedWriteLeavesTheTargetAsItWas)
{
    TempFolder folder;
    const fs::path target = folder / "shiplist.txt";
    test::WriteBytes(target, "old contents\r\n");
    const Result result = WriteFileAtomically(target, [](std::ostream& out) {
        out << "half of the new";
        return Result::Failure("Error writing to file");
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ReadBytes(target), "old contents\r\n");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, ReplacesTheTargetAndKeepsItsPermissions)
{
    TempFolder folder;
    const fs::path target = folder / "shiplist.txt";
    test::WriteBytes(target, "old");
    // Sets rw-r----- so that the check afterwards shows the replacement took the old file's mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Windows keeps only whether a file is read-only: its writable files are all rw-rw-rw-.
    const fs::perms before = fs::status(target).permissions() & fs::perms::all;
#ifndef _WIN32
    ASSERT_EQ(before, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    // The length-9 constructor keeps the zero byte, so the write must not stop at it.
    ASSERT_TRUE(WriteFileAtomically(target, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadBytes(target), std::string("new\0bytes", 9));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, before);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, LargeContentIsWrittenWhole)
{
    // More than the write buffer, in pieces large and small.
    TempFolder folder;
    const fs::path target = folder / "large.txt";
    std::string expected;
    ASSERT_TRUE(WriteFileAtomically(target, [&expected](std::ostream& out) {
        // Pieces run from 0 to 299 letters plus a newline, cycling through a to z, and a
        // 200000-byte block follows through unformatted write.
        for (int i = 0; i < 3000; ++i) {
            const std::string piece = std::string(static_cast<std::size_t>(i % 300), 'a' + i % 26) + "\n";
            out << piece;
            expected += piece;
        }
        const std::string block(200000, 'z');
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        expected += block;
        return Result::Success();
    }));
    EXPECT_EQ(ReadBytes(target), expected);
}

TEST(FileIO, ASymbolicLinkStaysAndItsTargetIsReplaced)
{
    TempFolder folder;
    fs::create_directory(folder / "real");
    const fs::path file = folder / "real" / "ships.txt";
    test::WriteBytes(file, "old");
    const fs::path link = folder / "link.txt";
    // The link holds a relative path, resolved from the link's own folder.
    if (!MakeSymlink(fs::path("real") / "ships.txt", link))
        GTEST_SKIP() << "this system makes no symbolic links";

    ASSERT_TRUE(WriteFileAtomically(link, std::string("new")));

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("real") / "ships.txt");
    EXPECT_EQ(ReadBytes(file), "new");
    // The temporary file lived beside the target, not beside the link.
    EXPECT_EQ(EntriesIn(folder / "real"), 1u);
    // The top folder holds only the real folder and the link.
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}

// Each refused write gives the message "path: cause", and FileFailureCause gets the cause back
// from the result.
TEST(FileIO, RefusedTargetsStayAsTheyWere)
{
    struct Case {
        const char* name;
        const char* cause;
    };
    TempFolder folder;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

    // A read-only file, a folder, a path through a missing folder, a pipe, and a link to a
    // read-only file.
    test::WriteBytes(folder / "read-only.txt", "kept");
    fs::permissions(folder / "read-only.txt", readOnly);
    fs::create_directory(folder / "folder.txt");
    test::WriteBytes(folder / "folder.txt" / "inside", "kept");
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
#endif
    // The link case joins the list only where a link could be made.
    const bool linked = MakeSymlink("read-only.txt", folder / "link-to-read-only.txt");

    std::vector<Case> cases = {
        {"read-only.txt", "the file is read-only"},
        {"folder.txt", "it is a folder"},
        {"missing/ships.txt", "the folder does not exist"},
#ifndef _WIN32
        {"pipe.txt", "it is not a regular file"},
#endif
    };
    if (linked)
        cases.push_back({"link-to-read-only.txt", "the file is read-only"});
    // Counted after setting up and before the writes, so any temporary file left by a refused
    // write would show.
    const std::size_t entries = EntriesIn(folder.Path());
    for (const Case& c : cases) {
        const fs::path target = folder / c.name;
        const Result result = WriteFileAtomically(target, std::string("new"));
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.message, target.string() + ": " + c.cause) << c.name;
        EXPECT_EQ(FileFailureCause(result, target), c.cause) << c.name;
    }
    EXPECT_EQ(EntriesIn(folder.Path()), entries);
    EXPECT_EQ(ReadBytes(folder / "read-only.txt"), "kept");
    EXPECT_EQ(ReadBytes(folder / "folder.txt" / "inside"), "kept");
    EXPECT_EQ(fs::is_symlink(folder / "link-to-read-only.txt"), linked);
    fs::permissions(folder / "read-only.txt", fs::perms::owner_write, fs::perm_options::add);

    // Devices are never replaced, also through a link.
    if (fs::exists("/dev/null")) {
        EXPECT_FALSE(WriteFileAtomically("/dev/null", std::string("x")).ok);
        // A link to the device is refused too, so the check follows the link to what it names.
        fs::create_symlink("/dev/null", folder / "null-link");
        EXPECT_FALSE(WriteFileAtomically(folder / "null-link", std::string("x")).ok);
        // /dev/null still being a character device shows no regular file was put in its place.
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
}

TEST(FileIO, AFullDiskLeavesTheTargetAndNoTemporaryFile)
{
    TempFolder folder;
    const fs::path target = folder / "ships.txt";
    test::WriteBytes(target, "old contents");
    // Each round arms an ENOSPC failure with a different after value, all below the 100000 bytes
    // written, and each must end with the disk-full message, the old contents and no temporary
    // file.
    for (const std::size_t after : {std::size_t{0}, std::size_t{5}, std::size_t{70000}}) {
        // The guard lives for one round only, so the next round arms afresh and the write after
        // the loop runs unarmed.
        InjectedFailureGuard full({after, ENOSPC});
        const Result result = WriteFileAtomically(target, std::string(100000, 'n'));
        EXPECT_EQ(result.message, target.string() + ": the disk is full") << after;
        EXPECT_EQ(ReadBytes(target), "old contents") << after;
        EXPECT_EQ(EntriesIn(folder.Path()), 1u) << after;
    }
    // Without the failure the same write goes through.
    EXPECT_TRUE(WriteFileAtomically(target, std::string("new")));
    EXPECT_EQ(ReadBytes(target), "new");
}

} // namespace
} // namespace keelmark
