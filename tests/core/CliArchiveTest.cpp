// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <sstream>

#include "CliRun.h"
#include "TestBitmaps.h"
#include "TestFiles.h"
#include "archive/CCompressedBlock.h"
#include "archive/ExchangeFile.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::ReadBytes;
using test::SourcePath;
using test::TempFolder;
using test::WriteBytes;

using test::Cli;
using test::CliRun;

// Runs the keelmark-cli archive commands in this process through Cli and checks exit codes, both
// streams and the files left on disk. Export writes a ship or fighter row as an exchange file
// (.exp), or ComposeExchangeFile builds one. Import reads it back, either rebuilding the spec file
// byte for byte or appending a new record with its stored comment. se-pack wraps a bitmap in a
// compressed block and se-unpack restores it. Each test works in its own TempFolder, and any
// command that writes runs on a copy of the samples. Refusals give exit code 1 with one err line;
// bad input or usage gives 2.
const std::string kShips = SourcePath("samples/shiplist.txt").string();
const std::string kFighters = SourcePath("samples/ftrlist.txt").string();

// EXPECT_EQ only records a failed parse, so the table is still returned and the caller carries on
// with whatever it holds.
ShipSpecTable Parse(const std::string& bytes)
{
    ShipSpecTable table;
    EXPECT_EQ(table.ParseSpecText(bytes), ParseOutcome::Parsed);
    return table;
}

TEST(CliArchive, ExportThenImportGivesTheSameFile)
{
    TempFolder folder;
    // Two ship rows and one fighter row, so export has to pick the right header for each kind of
    // file.
    const std::vector<std::tuple<std::string, std::string, std::string>> ships = {
        {kShips, "Federation", "F-CA"}, {kShips, "Klingon", "K-D7"}, {kFighters, "Federation", "F-14"}};
    for (const auto& [table, race, className] : ships) {
        const std::string exp = (folder / (race + className + ".exp")).string();
        const CliRun exported = Cli({"export", table, race, className, exp});
        ASSERT_EQ(exported.code, 0) << exported.err;
        EXPECT_TRUE(exported.out.empty());
        // Import into the sample itself with -o, so the sample stays untouched; since the ship is
        // already in the table, the output must equal the table byte for byte.
        const std::string out = (folder / "imported.txt").string();
        const CliRun imported = Cli({"import", table, exp, "-o", out});
        ASSERT_EQ(imported.code, 0) << imported.err;
        EXPECT_EQ(ReadBytes(out), ReadBytes(table)) << className;
    }
    const std::string fighterExp = ReadBytes(folder / "FederationF-14.exp");
    // rfind with start 0 can only match at offset 0, so this checks that the fighter export begins
    // with header number 3.
    EXPECT_EQ(fighterExp.rfind(kExchangeHeaders[3], 0), 0u);
}

TEST(CliArchive, ImportAddsNewShipsAndStoresTheirComments)
{
    TempFolder folder;
    ShipSpecTable table = Parse(ReadBytes(kShips));
    // A copy of K-D7's record, so the edits below leave table as it was and its count stays the
    // baseline.
    ShipRecord record = table.Records()[table.FindRecord("Klingon", "K-D7")];
    // A class name the sample lacks, so import has to append a record rather than replace one.
    record.SetColumn(2, "K-D7X");
    // The remainder is cut down to its line-end CR; after import the stored comment must sit in
    // front of that CR.
    record.SetColumn(kRemainderColumn, "\r");
    std::string bytes;
    // The comment "first~second" is what import must put into the remainder column after "
    // Keelmark Comment:".
    ASSERT_TRUE(ComposeExchangeFile(record, false, "first~second", "any", bytes));
    WriteBytes(folder / "new.exp", bytes);

    const std::string copy = (folder / "ships.txt").string();
    WriteBytes(copy, ReadBytes(kShips));
    // Without -o, import rewrites copy in place.
    const CliRun run = Cli({"import", copy, (folder / "new.exp").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const ShipSpecTable after = Parse(ReadBytes(copy));
    // Exactly one record more, so nothing already in the table was dropped.
    ASSERT_EQ(after.RecordCount(), table.RecordCount() + 1);
    const int index = after.FindRecord("Klingon", "K-D7X");
    ASSERT_GE(index, 0);
    EXPECT_EQ(after.Records()[index].Column(kRemainderColumn),
              " Keelmark Comment:first~second\r");
    // Column 20 stands as a sample of the data carried over from K-D7.
    EXPECT_EQ(after.Records()[index].Column(20), record.Column(20));
}

TEST(CliArchive, RefusalsAndUsageErrors)
{
    TempFolder folder;
    ASSERT_EQ(Cli({"export", kFighters, "Federation", "F-14", (folder / "f.exp").string()}).code, 0);
    // A header-like first line with no record after it.
    WriteBytes(folder / "junk.exp", "Keelmark Spec File Export Version 1.2\r\nno data here");
    // An interrupted copy: all but the last two bytes of the stream.
    ASSERT_EQ(Cli({"export", kShips, "Federation", "F-CA", (folder / "whole.exp").string()}).code, 0);
    const std::string whole = ReadBytes(folder / "whole.exp");
    WriteBytes(folder / "cut.exp", whole.substr(0, whole.size() - 2));
    // A folder named like an exchange file, which import must refuse when it tries to read it.
    std::filesystem::create_directory(folder / "folder.exp");
    WriteBytes(folder / "junk.bmp", "BM but not really");
    std::string oldShips = ReadBytes(kShips);
    // Importing into this file is refused with "Invalid Spec File Version".
    oldShips.replace(oldShips.find("Class Type"), 10, "Class Kind");  // a version 4 file
    WriteBytes(folder / "old.txt", oldShips);
    const std::string copy = (folder / "ships.txt").string();
    WriteBytes(copy, ReadBytes(kShips));

    // Each case gives the arguments, the exit code and a text err must contain. An empty text
    // always matches, because find("") returns 0, so those cases check only the code.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"import", copy, (folder / "f.exp").string()}, 1,
         "This file is for the fighter spec file. Please open the fighter spec file and try again"},
        {{"import", copy, (folder / "junk.exp").string()}, 2, "Invalid file type"},
        {{"import", copy, (folder / "cut.exp").string()}, 2, "Invalid file type"},
        {{"import", copy, (folder / "missing.exp").string()}, 2, "missing.exp"},
        // The texts of the editor's reading of an exchange file.
        {{"import", copy, (folder / "folder.exp").string()}, 2, "folder.exp: is not a plain file"},
        {{"import", (folder / "old.txt").string(), (folder / "f.exp").string()}, 1,
         "Invalid Spec File Version"},
        {{"export", copy, "Federation", "F-XX", (folder / "x.exp").string()}, 1, "no ship"},
        {{"export", copy, "Federation", "F-CA", (folder / "none" / "x.exp").string()}, 1, ""},
        {{"se-pack", (folder / "junk.bmp").string(), (folder / "x.se").string()}, 1,
         "not a bitmap file"},
        {{"se-unpack", (folder / "junk.bmp").string(), (folder / "x.bmp").string()}, 1,
         "Data corrupt"},
        {{"export", copy, "Federation"}, 2, ""},
        {{"import", copy}, 2, ""},
        {{"se-pack", (folder / "junk.bmp").string()}, 2, ""},
    };
    for (const auto& [args, code, message] : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, code) << args[0] << " " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        if (code == 1) {
            // A refusal (code 1) must print exactly one line on err.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // None of the refused imports wrote into copy, and the failed picture commands left no output
    // file.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(kShips));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.se"));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.bmp"));
}

TEST(CliArchive, PictureArchivesRoundTrip)
{
    TempFolder folder;
    // A 2×2 bitmap filled with one byte value, small enough that the round trip is quick to
    // compare.
    const std::string bitmap = test::MakeBitmap({.width = 2, .height = 2, .fill = '\x7f'});
    WriteBytes(folder / "in.bmp", bitmap);
    const std::string se = (folder / "FedCA-n.se").string();
    const CliRun packed = Cli({"se-pack", (folder / "in.bmp").string(), se});
    ASSERT_EQ(packed.code, 0) << packed.err;
    CCompressedBlock block;
    // Decompressing the archive by hand shows se-pack stored the bitmap bytes unchanged.
    ASSERT_EQ(block.Decompress(ReadBytes(se), true), CCompressedBlock::kNoError);
    EXPECT_EQ(block.Payload(), bitmap);

    // se-unpack must give back the very bytes that were packed.
    const CliRun unpacked = Cli({"se-unpack", se, (folder / "out.bmp").string()});
    ASSERT_EQ(unpacked.code, 0) << unpacked.err;
    EXPECT_EQ(ReadBytes(folder / "out.bmp"), bitmap);
}

} // namespace
} // namespace keelmark
