#include <gtest/gtest.h>

#include <ostream>

#include "TestFiles.h"
#include "util/FileIO.h"

namespace keelmark {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

std::size_t EntriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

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
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(target, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadBytes(target), std::string("new\0bytes", 9));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, NeverReplacesAReadOnlyFile)
{
    TempFolder folder;
    const fs::path target = folder / "shiplist.txt";
    test::WriteBytes(target, "kept");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(target, readOnly);
    const Result result = WriteFileAtomically(target, std::string("new"));
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("read-only"), std::string::npos) << result.message;
    EXPECT_EQ(ReadBytes(target), "kept");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, NeverReplacesASpecialFile)
{
    if (!fs::exists("/dev/null"))
        GTEST_SKIP() << "no /dev/null on this system";
    EXPECT_FALSE(WriteFileAtomically("/dev/null", std::string("x")).ok);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

} // namespace
} // namespace keelmark
