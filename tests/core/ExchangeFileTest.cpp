// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "TestFiles.h"
#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImport.h"
#include "rules/Comments.h"
#include "rules/ShipStatistics.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::ReadBytes;
using test::SourcePath;
using test::TempFolder;
using test::WriteBytes;

// Tests exchange files, which carry a single ship or fighter record as a header line, a comments
// section, a statistics section and a data block holding one chunk per column. MakeExchange builds
// such files by hand from a HandMade description, so ReadExchangeFile is checked against layouts
// the exporter does not write itself: the early column sets, uncompressed blocks, files cut at
// every byte and damaged bytes. ExportShip and ReadExchangeFile round trips run over records of
// the sample ship and fighter lists, which LoadSample parses. ImportShip then places read content
// into a ShipSpecTable by overwriting, adding or refusing, and StoreImportedComments writes
// comments into the remainder column only when they change it.
ShipSpecTable LoadSample(const char* name)
{
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void; a failed parse still returns the table, and later checks on it fail instead.
    ShipSpecTable table;
    EXPECT_EQ(table.ParseSpecText(ReadBytes(SourcePath(std::string("samples/") + name))),
              ParseOutcome::Parsed);
    return table;
}

const ShipRecord& Ship(const ShipSpecTable& table, std::string_view race, std::string_view name)
{
    // FindRecord gives a negative index for a race and class it does not hold; the EXPECT names
    // the pair, and the cast below turns such an index into a very large size_t rather than a
    // small valid one.
    const int index = table.FindRecord(race, name);
    EXPECT_GE(index, 0) << race << " " << name;
    return table.Records().at(static_cast<std::size_t>(index));
}

/// A record whose every column names itself, so that a column read from the wrong
/// chunk shows.
ShipRecord NumberedRecord()
{
    // Columns 0 and 2 are then overwritten with a race and a class, because the reader refuses a
    // record whose race or class is empty (see the "no race" and "no class" cases below).
    ShipRecord record;
    for (int column = 0; column < kColumnCount; ++column)
        record.SetColumn(column, "c" + std::to_string(column));
    record.SetColumn(0, "Klingon");
    record.SetColumn(2, "K-TEST");
    return record;
}

// Describes a hand-made file: the header text, the raw comments text, the columns written as
// chunks and their order, whether the block is compressed, and whether the last four bytes of a
// compressed block are cut off. The default header is the 1.2 ship header.
struct HandMade {
    std::string header = std::string(kExchangeHeaders[2]);
    std::string comments;
    std::vector<int> columns;
    bool compressed = true;
    bool dropTrailer = false;
};

/// Builds an exchange file the way any of its versions was written.
std::string MakeExchange(const HandMade& made, const ShipRecord& record)
{
    // Chunks go into the packet in the listed order, so the reader takes chunk i to be the i-th
    // listed column, not column i.
    CChunkPacket packet;
    for (const int column : made.columns)
        packet.Append(record.Column(column));
    std::string flat;
    packet.Flatten(flat);
    // Keeps exactly Total() bytes, whatever length Flatten left the string at, so the block holds
    // the packet and nothing behind it.
    flat.resize(packet.Total());
    std::string block;
    if (made.compressed) {
        CCompressedBlock compressed;
        EXPECT_EQ(compressed.Compress(flat, 3), CCompressedBlock::kNoError);
        block = std::string(compressed.Serialized());
        if (made.dropTrailer)
            block.resize(block.size() - 4);
    } else {
        // The uncompressed form is a four-byte little-endian length followed by the payload as is;
        // a 700-byte payload, for example, starts with the bytes BC 02 00 00.
        block.assign(4, '\0');
        StoreLittleEndian32(block.data(), static_cast<std::uint32_t>(flat.size()));
        block += flat;
    }
    // Sections come in a fixed order: header, comments label, comments, statistics label,
    // statistics text, data label, block. The statistics here are a placeholder line, and none of
    // the tests built on it checks them.
    return made.header + std::string(kExchangeCommentsLabel) + made.comments
        + std::string(kExchangeStatisticsLabel) + "Designation: whatever\r\n"
        + std::string(kExchangeDataLabel) + block;
}

// Both ends are included: Range(0, 9) gives ten columns, and Range(0, 162) gives all 163 columns a
// ship export carries.
std::vector<int> Range(int first, int last)
{
    std::vector<int> columns;
    for (int column = first; column <= last; ++column)
        columns.push_back(column);
    return columns;
}

// Columns the 1.0 and 1.1 ship forms leave out; removing these seven from the 163 columns leaves
// 156 chunks in those forms.
const std::vector<int> kLeftOutEarly = {3, 107, 120, 122, 124, 126, 128};

// Uses the first sample ship whose comments span two lines, so the comment line breaks are
// exercised. Everything before the data block must match the expected sections byte for byte, and
// the block must decompress into 163 chunks that equal the columns in order. The test returns
// after that one ship and fails if the sample has none.
TEST(ExchangeFile, ShipExportCarriesCommentsStatisticsAndAllColumns)
{
    const ShipSpecTable table = LoadSample("shiplist.txt");
    for (const ShipRecord& record : table.Records()) {
        // LoadComments turns the stored comments into CR LF lines; a remainder of " Keelmark
        // Comment:a~b\r" gives "a\r\nb", so searching for CR LF finds comments of two or more
        // lines.
        if (LoadComments(record.Column(kRemainderColumn)).find("\r\n") == std::string::npos)
            continue;
        std::string bytes;
        ASSERT_TRUE(ExportShip(record, false, bytes));
        const std::string head = std::string(kExchangeHeaders[2]) + std::string(kExchangeCommentsLabel)
            + LoadComments(record.Column(kRemainderColumn)) + std::string(kExchangeStatisticsLabel)
            + ComposeStatisticsText(record) + std::string(kExchangeDataLabel);
        ASSERT_EQ(bytes.substr(0, head.size()), head);

        CCompressedBlock block;
        ASSERT_EQ(block.Decompress(std::string_view(bytes).substr(head.size()), true),
                  CCompressedBlock::kNoError);
        CChunkPacket packet;
        ASSERT_EQ(packet.ParseFlat(block), CChunkPacket::kNoError);
        ASSERT_EQ(packet.ChunkCount(), 163u);
        // NextChunk reads the chunks in sequence, so the i-th call must give column i.
        for (int column = 0; column < kColumnCount; ++column)
            EXPECT_EQ(packet.NextChunk(), record.Column(column)) << column;
        return;
    }
    FAIL() << "the sample has no ship with a comment of two lines";
}

TEST(ExchangeFile, CommentsHoldingALabelStillComeBackWhole)
{
    // Comments that hold a label of the file itself (typed by a modder describing the
    // format, say) must not cut the file short where a reader looks for that label.
    const ShipSpecTable table = LoadSample("shiplist.txt");
    const ShipRecord* ship = nullptr;
    for (const ShipRecord& record : table.Records()) {
        // Any ship with both a race and a class will do, since an export lacking either would be
        // refused on reading anyway.
        if (!record.Column(0).empty() && !record.Column(2).empty()) {
            ship = &record;
            break;
        }
    }
    ASSERT_NE(ship, nullptr);
    for (const char* comments : {"before~~Ship Data:~after", "a~~Ship Statistics:~b~c",
                                 "Keelmark Spec File Export Version 1.0~",
                                 "x~Keelmark Spec File Export Version 1.1~y",
                                 // at the edges of the comments, with the labels around them
                                 "~Ship Data:~after", "a~~Ship Statistics:",
                                 "ends in Keelmark Spec File Export Version 1.1"}) {
        ShipRecord record = *ship;
        // The comments go into the remainder column behind the comment marker and end in CR, the
        // way the stored column holds them; the read-back comments must equal LoadComments of that
        // column, so a label inside them neither cuts nor shifts any section.
        record.SetColumn(kRemainderColumn, std::string(kCommentMarker) + comments + "\r");
        std::string bytes;
        ASSERT_TRUE(ExportShip(record, false, bytes));
        ExchangeContent content;
        ASSERT_TRUE(ReadExchangeFile(bytes, content)) << comments;
        EXPECT_EQ(content.kind, ExchangeKind::Ship12) << comments;
        EXPECT_EQ(content.record, record) << comments;
        EXPECT_EQ(content.comments, LoadComments(record.Column(kRemainderColumn))) << comments;
    }
}

TEST(ExchangeFile, AClassNamedLikeAnOlderHeaderStillComesBackWhole)
{
    // The statistics show the class on a line of its own: named like the header line of
    // an older kind, it must not make a reader take the file for that kind.
    const ShipSpecTable table = LoadSample("shiplist.txt");
    ASSERT_TRUE(table.HasRecords());
    for (const char* name : {"Keelmark Spec File Export Version 1.0",
                             "Keelmark Spec File Export Version 1.1"}) {
        ShipRecord record = table.Records().front();
        // Gives the class the exact text of the 1.0 or 1.1 header; the read kind must still be
        // Ship12 and the record must come back whole.
        record.SetColumn(col::kClass, name);
        std::string bytes;
        ASSERT_TRUE(ExportShip(record, false, bytes));
        ExchangeContent content;
        ASSERT_TRUE(ReadExchangeFile(bytes, content)) << name;
        EXPECT_EQ(content.kind, ExchangeKind::Ship12) << name;
        EXPECT_EQ(content.record, record) << name;
    }
}

// A fighter export uses header 3, leaves both the comments and the statistics sections empty, so
// the three labels stand next to each other, and writes 38 chunks: columns 0 to 36, then the
// remainder text, which keeps its leading tab.
TEST(ExchangeFile, FighterExportHas38ChunksAndEmptySections)
{
    const ShipSpecTable table = LoadSample("ftrlist.txt");
    ShipRecord record = Ship(table, "Federation", "F-14");
    record.SetColumn(kRemainderColumn, "\tafter the last column");
    std::string bytes;
    ASSERT_TRUE(ExportShip(record, true, bytes));
    const std::string head = std::string(kExchangeHeaders[3]) + std::string(kExchangeCommentsLabel)
        + std::string(kExchangeStatisticsLabel) + std::string(kExchangeDataLabel);
    ASSERT_EQ(bytes.substr(0, head.size()), head);

    CCompressedBlock block;
    ASSERT_EQ(block.Decompress(std::string_view(bytes).substr(head.size()), true),
              CCompressedBlock::kNoError);
    CChunkPacket packet;
    ASSERT_EQ(packet.ParseFlat(block), CChunkPacket::kNoError);
    ASSERT_EQ(packet.ChunkCount(), 38u);
    EXPECT_EQ(packet.Chunk(36), record.Column(36));
    EXPECT_EQ(packet.Chunk(37), "\tafter the last column");
}

// For each of the four forms, ExchangeColumns(kind) must list exactly the columns that the
// hand-made file carries, and reading must give back the kind, the comments and each carried
// column, with every other column empty. Ship10 is built uncompressed and the other three forms
// compressed.
TEST(ExchangeFile, ReadsAllFourForms)
{
    const ShipRecord record = NumberedRecord();
    ShipRecord fighter;
    for (int column = 0; column <= 36; ++column)
        fighter.SetColumn(column, "f" + std::to_string(column));
    fighter.SetColumn(1, "FTR-1");
    fighter.SetColumn(kRemainderColumn, "rest");

    struct Case {
        ExchangeKind kind;
        HandMade made;
        // Held by reference: record and fighter live for the whole test, longer than cases.
        const ShipRecord& source;
    };
    // Every column except those in kLeftOutEarly, built once by a lambda that is invoked on the
    // spot so the vector can be const.
    const std::vector<int> early = [] {
        std::vector<int> columns = Range(0, 162);
        std::erase_if(columns, [](int c) {
            return std::find(kLeftOutEarly.begin(), kLeftOutEarly.end(), c) != kLeftOutEarly.end();
        });
        return columns;
    }();
    std::vector<int> fighterColumns = Range(0, 36);
    fighterColumns.push_back(162);
    const std::vector<Case> cases = {
        {ExchangeKind::Ship10, {std::string(kExchangeHeaders[0]), "one", early, false}, record},
        {ExchangeKind::Ship11, {std::string(kExchangeHeaders[1]), "two", early, true}, record},
        {ExchangeKind::Ship12, {std::string(kExchangeHeaders[2]), "three", Range(0, 162), true},
         record},
        {ExchangeKind::Fighter12,
         {std::string(kExchangeHeaders[3]), "four", fighterColumns, true}, fighter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(ExchangeColumns(c.kind), c.made.columns);
        ExchangeContent content;
        ASSERT_TRUE(ReadExchangeFile(MakeExchange(c.made, c.source), content));
        EXPECT_EQ(content.kind, c.kind);
        EXPECT_EQ(content.comments, c.made.comments);
        for (int column = 0; column < kColumnCount; ++column) {
            const bool carried = std::find(c.made.columns.begin(), c.made.columns.end(), column)
                != c.made.columns.end();
            EXPECT_EQ(content.record.Column(column),
                      carried ? c.source.Column(column) : std::string_view())
                << column;
        }
    }
}

// Checks which header decides the kind: a header on the first line wins even if another kind's
// header follows, while with other text first the 1.1 header is looked for before the 1.2 one. In
// every case, each "~" of the stored comments comes back as CR LF, so "line one~line two~" reads
// as two CR LF lines.
TEST(ExchangeFile, HeaderRulesAndCommentLineBreaks)
{
    const ShipRecord record = NumberedRecord();
    struct Case {
        const char* name;
        std::string header;
        std::vector<int> columns;
        ExchangeKind kind;
    };
    const std::vector<Case> cases = {
        // The line that opens the file names the kind; another kind's line further on
        // (in the comments, say) does not.
        {"1.2 then 1.1", std::string(kExchangeHeaders[2]) + std::string(kExchangeHeaders[1]),
         Range(0, 162), ExchangeKind::Ship12},
        // Without a header on the first line, the 1.1 line is searched before the 1.2
        // line, wherever each stands.
        {"text, 1.2 then 1.1", "Saved by hand\r\n" + std::string(kExchangeHeaders[2]) + std::string(kExchangeHeaders[1]),
         ExchangeColumns(ExchangeKind::Ship11), ExchangeKind::Ship11},
        {"header after other text", "Saved by hand\r\n" + std::string(kExchangeHeaders[2]),
         Range(0, 162), ExchangeKind::Ship12},
    };
    for (const Case& c : cases) {
        HandMade made{c.header, "line one~line two~", c.columns};
        ExchangeContent content;
        ASSERT_TRUE(ReadExchangeFile(MakeExchange(made, record), content)) << c.name;
        EXPECT_EQ(content.kind, c.kind) << c.name;
        EXPECT_EQ(content.comments, "line one\r\nline two\r\n") << c.name;
    }
}

// Cuts the file at every length from 0 to one byte short of whole, for all four forms, including
// the uncompressed 1.0 one. Each prefix must be refused with the invalid-file-type message.
TEST(ExchangeFile, EveryCutOfAFileIsRefused)
{
    // An interrupted copy or download: whatever byte the file ends at, nothing of it is
    // read, so no ship is ever overwritten with the zero bytes behind a cut.
    ShipRecord fighter;
    for (int column = 0; column <= 36; ++column)
        fighter.SetColumn(column, "f" + std::to_string(column));
    fighter.SetColumn(1, "FTR-1");
    std::vector<int> fighterColumns = Range(0, 36);
    fighterColumns.push_back(162);
    struct Case {
        ExchangeKind kind;
        HandMade made;
        ShipRecord source;
    };
    const std::vector<Case> cases = {
        {ExchangeKind::Ship10,
         {std::string(kExchangeHeaders[0]), "a", ExchangeColumns(ExchangeKind::Ship10), false},
         NumberedRecord()},
        {ExchangeKind::Ship11,
         {std::string(kExchangeHeaders[1]), "b", ExchangeColumns(ExchangeKind::Ship11), true},
         NumberedRecord()},
        {ExchangeKind::Ship12, {std::string(kExchangeHeaders[2]), "c", Range(0, 162), true},
         NumberedRecord()},
        {ExchangeKind::Fighter12, {std::string(kExchangeHeaders[3]), "d", fighterColumns, true},
         fighter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const std::string whole = MakeExchange(c.made, c.source);
        ExchangeContent content;
        // The whole file must read first, so the refusals below come from the cut and not from a
        // bad file.
        ASSERT_TRUE(ReadExchangeFile(whole, content));
        EXPECT_EQ(content.kind, c.kind);
        std::vector<std::size_t> accepted;
        // Wrongly accepted cuts are collected and compared with an empty list once, so a failure
        // names every such length in one message instead of one failure per byte.
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            const Result read = ReadExchangeFile(std::string_view(whole).substr(0, cut), content);
            if (read)
                accepted.push_back(cut);
            else
                EXPECT_EQ(read.message, kInvalidFileTypeText) << cut;
        }
        EXPECT_EQ(accepted, std::vector<std::size_t>()) << "of " << whole.size() << " bytes";
    }
}

// Here the packet is whole and simply holds ten chunks, for columns 0 to 9; the reader leaves
// columns 10 and up empty instead of refusing the file, unlike a block that is cut or short of its
// declared length.
TEST(ExchangeFile, ChunksMissingAtTheEndGiveEmptyColumns)
{
    const ShipRecord record = NumberedRecord();
    HandMade made{std::string(kExchangeHeaders[2]), "", Range(0, 9)};
    ExchangeContent content;
    ASSERT_TRUE(ReadExchangeFile(MakeExchange(made, record), content));
    for (int column = 0; column < kColumnCount; ++column) {
        EXPECT_EQ(content.record.Column(column),
                  column <= 9 ? record.Column(column) : std::string_view())
            << column;
    }
}

TEST(ExchangeFile, DamagedOrHostileFilesAreInvalid)
{
    const ShipRecord record = NumberedRecord();
    const std::string good = MakeExchange({std::string(kExchangeHeaders[2]), "", Range(0, 162)},
                                          record);
    // Offset of the first block byte; withBlock keeps everything before it and appends a
    // replacement block.
    const std::size_t dataStart = good.find(kExchangeDataLabel) + kExchangeDataLabel.size();
    auto replaced = [&](std::string_view what, std::string_view with) {
        std::string bytes = good;
        // Replaces only the first occurrence, which for these labels is the one in the file's own
        // sections, since the comments are empty.
        bytes.replace(bytes.find(what), what.size(), with);
        return bytes;
    };
    auto withBlock = [&](std::string block) { return good.substr(0, dataStart) + block; };
    // Exports again with one column changed, so the damage sits inside a file that is otherwise
    // well formed.
    auto withColumn = [&](int column, std::string text) {
        ShipRecord changed = record;
        changed.SetColumn(column, text);
        return MakeExchange({std::string(kExchangeHeaders[2]), "", Range(0, 162)}, changed);
    };
    std::string claim = good.substr(dataStart);
    // The first four bytes of the block are its declared length; here they claim far more bytes
    // than the stream can give.
    StoreLittleEndian32(claim.data(), 0x7FFFFFFFu);
    std::string shortClaim = good.substr(dataStart);
    // A declared length of 700 bytes, which ends partway through a chunk of the payload.
    StoreLittleEndian32(shortClaim.data(), 700);  // ends inside a chunk
    // A whole stream that yields fewer bytes than the block declares: the bytes missing
    // would be read as empty chunks.
    std::string longClaim = good.substr(dataStart);
    // Declares eight bytes more than the whole stream yields; reading must refuse this rather than
    // treat the eight missing bytes as empty chunks.
    StoreLittleEndian32(longClaim.data(), LoadLittleEndian32(longClaim.data()) + 8);

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"no data label", good.substr(0, dataStart - 3)},
        {"no header line", replaced("Version 1.2", "Version 1.3")},
        {"no comments label", replaced("User Comments:", "User Remarks:")},
        {"no statistics label", replaced("Ship Statistics:", "Ship Stats:")},
        {"data block shorter than its length field", withBlock("ab")},
        {"length the stream cannot produce", withBlock(claim)},
        {"chunk running past the payload", withBlock(shortClaim)},
        {"fewer bytes than declared", withBlock(longClaim)},
        {"garbage stream", withBlock(std::string("\x10\0\0\0garbage-garbage", 19))},
        {"no race", withColumn(0, "")},
        {"no class", withColumn(2, "")},
        {"line feed in a column", withColumn(159, "two\nlines")},
        {"zero byte in a column", withColumn(162, std::string("a\0b", 3))},
        {"tab before the remainder", withColumn(40, "a\tb")},
        {"zero byte in the comments",
         MakeExchange({std::string(kExchangeHeaders[2]), std::string("a\0b", 3), Range(0, 162)},
                      record)},
    };
    // Each damaged file must fail with the same invalid-file-type message, whatever the damage.
    for (const auto& [name, bytes] : cases) {
        ExchangeContent content;
        const Result read = ReadExchangeFile(bytes, content);
        EXPECT_FALSE(read) << name;
        EXPECT_EQ(read.message, "Invalid file type") << name;
    }
    ExchangeContent content;
    // A tab and a CR inside the last column are accepted, unlike a tab in column 40 before the
    // remainder or a line feed in column 159.
    EXPECT_TRUE(ReadExchangeFile(withColumn(162, "a\tb\r"), content));
}

// LoadExchangeFile must tell a path it cannot read (missing, a folder, a named pipe) from a file
// it read that is not valid (no data label, larger than the limit). The unreadable message must
// name the file, an invalid one gets the invalid-file-type text, and only the valid file gives
// back the K-D7 record.
TEST(ExchangeFile, LoadFromDiskTellsUnreadableFromInvalid)
{
    const ShipSpecTable ships = LoadSample("shiplist.txt");
    std::string valid;
    ASSERT_TRUE(ExportShip(Ship(ships, "Klingon", "K-D7"), false, valid));
    TempFolder folder;
    WriteBytes(folder / "valid.exp", valid);
    WriteBytes(folder / "nolabel.exp", valid.substr(0, valid.find(kExchangeDataLabel)));
    // Larger than any exchange file: refused without reading it into memory.
    WriteBytes(folder / "huge.exp", valid);
    // Extends the valid file to one byte over the limit, so only its size makes it invalid.
    std::filesystem::resize_file(folder / "huge.exp", kMaxExchangeFileBytes + 1);
    std::filesystem::create_directory(folder / "folder.exp");
#ifndef _WIN32
    // The pipe case is added only when mkfifo succeeds.
    const bool fifo = ::mkfifo((folder / "pipe.exp").c_str(), 0600) == 0;
#else
    const bool fifo = false;  // Windows has no named pipes in its folders
#endif

    struct Case {
        const char* name;
        bool unreadable;
        bool ok;
    };
    std::vector<Case> cases = {
        {"valid.exp", false, true},   {"nolabel.exp", false, false}, {"huge.exp", false, false},
        {"missing.exp", true, false}, {"folder.exp", true, false},
    };
    if (fifo)
        cases.push_back({"pipe.exp", true, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeContent content;
        const ExchangeLoad load = LoadExchangeFile(folder / c.name, content);
        EXPECT_EQ(load.unreadable, c.unreadable);
        EXPECT_EQ(static_cast<bool>(load.result), c.ok);
        if (c.unreadable)
            EXPECT_NE(load.result.message.find(c.name), std::string::npos) << load.result.message;
        else if (!c.ok)
            EXPECT_EQ(load.result.message, kInvalidFileTypeText);
        else
            EXPECT_EQ(content.record, Ship(ships, "Klingon", "K-D7"));
    }
}

// The proposed name is race, then class, then ".exp", with the class taken from column 2 for a
// ship and from column 1 for a fighter. The other column holds "not the class" so that a mix-up
// shows. Backslash, slash, colon, star, question mark, quote, angle brackets, bar and tab each
// become "_" while dots stay, so "D7/D7C" gives "KlingonD7_D7C.exp".
TEST(ExchangeFile, ProposedFileNameIsRaceClassAndExp)
{
    const std::vector<std::tuple<std::string, std::string, bool, std::string>> cases = {
        {"Federation", "F-CA", false, "FederationF-CA.exp"},
        {"OrionWyldeFire", "W-WF", false, "OrionWyldeFireW-WF.exp"},
        {"Federation", "F-14", true, "FederationF-14.exp"},
        {"Klingon", "D7/D7C", false, "KlingonD7_D7C.exp"},
        {"Klingon", "..\\a:b*c?\"<>|\t", false, "Klingon.._a_b_c______.exp"},
    };
    for (const auto& [race, className, fighter, expected] : cases) {
        ShipRecord record;
        record.SetColumn(0, race);
        record.SetColumn(fighter ? 1 : 2, className);
        record.SetColumn(fighter ? 2 : 1, "not the class");
        EXPECT_EQ(ProposedExchangeFileName(record, fighter), expected);
    }
}

// An imported row takes the line end of the table it goes into, not of the file it came from. This
// is checked both ways, LF source into CR LF table and back, for both an overwritten row (K-D7)
// and an added one (K-NEW).
TEST(ShipImport, ImportedRowKeepsTheLineEndOfTheRowItFills)
{
    const ShipSpecTable crlf = LoadSample("shiplist.txt");
    std::string lfText = ReadBytes(SourcePath("samples/shiplist.txt"));
    // Removing every CR gives an LF copy of the same sample.
    std::erase(lfText, '\r');
    ShipSpecTable lf;
    ASSERT_EQ(lf.ParseSpecText(lfText), ParseOutcome::Parsed);

    for (const bool intoCrlf : {true, false}) {
        const ShipSpecTable& source = intoCrlf ? lf : crlf;
        const ShipSpecTable& target = intoCrlf ? crlf : lf;
        for (const char* className : {"K-D7", "K-NEW"}) {
            SCOPED_TRACE(std::string(intoCrlf ? "into CR LF " : "into LF ") + className);
            ExchangeContent content{ExchangeKind::Ship12, "", Ship(source, "Klingon", "K-D7")};
            content.record.SetColumn(2, className);
            ShipSpecTable table = target;
            const ImportOutcome outcome = ImportShip(table, content);
            ASSERT_TRUE(outcome.result);
            const ShipRecord& row = table.Records()[static_cast<std::size_t>(outcome.index)];
            EXPECT_EQ(table.RowEndsWithCr(row), intoCrlf);
            // Compares the columns before the remainder only, since the remainder column is where
            // the row's line end differs.
            for (int column = 0; column < kRemainderColumn; ++column)
                EXPECT_EQ(row.Column(column), content.record.Column(column)) << column;
            const std::string text = table.ToSpecText();
            const auto lines = std::count(text.begin(), text.end(), '\n');
            // Every line of the saved text ends the same way: as many CRs as line feeds in a CR LF
            // table, none in an LF table.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), intoCrlf ? lines : 0);
        }
    }
    // The first row of a table never read keeps the file's line end; a table that was
    // read sets it by its column title line even without rows.
    for (const bool read : {false, true}) {
        ShipSpecTable table;
        if (read) {
            // The title line ends in LF alone, so rows added to this table must not end in CR,
            // while a table never read gives its first row a CR.
            ASSERT_EQ(table.ParseSpecText("Race\tClass Type\tYear Last Available\tBalance\n"), ParseOutcome::Parsed);
        }
        ExchangeContent content{ExchangeKind::Ship12, "", Ship(crlf, "Klingon", "K-D7")};
        ASSERT_EQ(ImportShip(table, content).status, ImportStatus::Added);
        EXPECT_EQ(table.RowEndsWithCr(table.Records()[0]), !read);
    }
}

TEST(ShipImport, OverwritesAddsOrRefuses)
{
    const ShipSpecTable ships = LoadSample("shiplist.txt");
    const ShipSpecTable fighters = LoadSample("ftrlist.txt");

    // Overwrite: same row count, the row holds the file's columns.
    {
        ShipSpecTable table = ships;
        ExchangeContent content{ExchangeKind::Ship12, "", Ship(ships, "Klingon", "K-D7")};
        content.record.SetColumn(20, "44");
        const ImportOutcome outcome = ImportShip(table, content);
        ASSERT_TRUE(outcome.result);
        EXPECT_EQ(outcome.status, ImportStatus::Overwritten);
        EXPECT_EQ(outcome.index, ships.FindRecord("Klingon", "K-D7"));
        EXPECT_EQ(table.RecordCount(), ships.RecordCount());
        EXPECT_EQ(table.Records()[outcome.index], content.record);
    }
    // An early form leaves the columns it does not carry empty in the target row.
    {
        ShipSpecTable table = ships;
        ExchangeContent content{ExchangeKind::Ship10, "", Ship(ships, "Federation", "F-CA")};
        for (const int column : kLeftOutEarly)
            content.record.SetColumn(column, "");
        // The original row holds text in column 3, so emptying it proves the early form's missing
        // columns replace old values instead of keeping them.
        ASSERT_FALSE(Ship(ships, "Federation", "F-CA").Column(3).empty());
        const ImportOutcome outcome = ImportShip(table, content);
        ASSERT_EQ(outcome.status, ImportStatus::Overwritten);
        for (const int column : kLeftOutEarly)
            EXPECT_TRUE(table.Records()[outcome.index].Column(column).empty()) << column;
    }
    // Add: after the first block of the race's rows.
    {
        ShipSpecTable table = ships;
        ExchangeContent content{ExchangeKind::Ship12, "", Ship(ships, "Klingon", "K-D7")};
        content.record.SetColumn(2, "K-NEW");
        const ImportOutcome outcome = ImportShip(table, content);
        ASSERT_EQ(outcome.status, ImportStatus::Added);
        EXPECT_EQ(table.RecordCount(), ships.RecordCount() + 1);
        EXPECT_EQ(table.Records()[outcome.index], content.record);
        // The added row sits directly after a Klingon row and before a row of another race.
        EXPECT_EQ(table.Records()[outcome.index - 1].Column(0), "Klingon");
        EXPECT_NE(table.Records()[outcome.index + 1].Column(0), "Klingon");
    }
    // Refusals leave the table as it was.
    const std::vector<std::tuple<const char*, const ShipSpecTable*, ExchangeKind, std::string>>
        refusals = {
            {"fighter file into a ship table", &ships, ExchangeKind::Fighter12,
             "This file is for the fighter spec file. Please open the fighter spec file and try "
             "again"},
            {"ship file into a fighter table", &fighters, ExchangeKind::Ship12,
             std::string(kShipExchangeText)},
        };
    // Each refusal carries its message and leaves the saved text of the table unchanged.
    for (const auto& [name, source, kind, message] : refusals) {
        ShipSpecTable table = *source;
        ExchangeContent content{kind, "", NumberedRecord()};
        content.record.SetColumn(1, "X-1");
        const ImportOutcome outcome = ImportShip(table, content);
        EXPECT_EQ(outcome.status, ImportStatus::Refused) << name;
        EXPECT_EQ(outcome.result.message, message) << name;
        EXPECT_EQ(table.ToSpecText(), source->ToSpecText()) << name;
    }
}

// A table without records takes its kind from the file: a fighter sets FormatVersion to 6 and a
// 1.2 ship to 5, even in a table cleared after a fighter file. A 1.1 or 1.0 ship gives NotInTable,
// adds nothing, returns index -1 and leaves a fresh table at 4.
TEST(ShipImport, TableWithoutRecordsTakesItsKindFromTheFile)
{
    const ShipSpecTable ships = LoadSample("shiplist.txt");
    const ShipSpecTable fighters = LoadSample("ftrlist.txt");
    ShipSpecTable afterFighters = fighters;
    afterFighters.ClearRecords();  // a new document after a fighter file was open
    struct Case {
        const char* name;
        ShipSpecTable table;
        ExchangeKind kind;
        const ShipRecord& record;
        int version;
        ImportStatus status;
    };
    const std::vector<Case> cases = {
        {"fighter", {}, ExchangeKind::Fighter12, Ship(fighters, "Federation", "F-14"), 6, ImportStatus::Added},
        {"ship", {}, ExchangeKind::Ship12, Ship(ships, "Gorn", "G-CA"), 5, ImportStatus::Added},
        {"ship after a fighter file", afterFighters, ExchangeKind::Ship12, Ship(ships, "Gorn", "G-CA"), 5,
         ImportStatus::Added},
        {"1.1 ship", {}, ExchangeKind::Ship11, Ship(ships, "Gorn", "G-CA"), 4, ImportStatus::NotInTable},
        {"1.0 ship", {}, ExchangeKind::Ship10, Ship(ships, "Gorn", "G-CA"), 4, ImportStatus::NotInTable},
    };
    // Taken by copy: cases is const, and each case needs its own table to import into.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeContent content{c.kind, "", c.record};
        const ImportOutcome outcome = ImportShip(c.table, content);
        EXPECT_EQ(c.table.FormatVersion(), c.version);
        EXPECT_EQ(outcome.status, c.status);
        if (c.status != ImportStatus::Added) {
            EXPECT_FALSE(c.table.HasRecords());
            EXPECT_EQ(outcome.index, -1);
            continue;
        }
        ASSERT_EQ(c.table.RecordCount(), 1);
        EXPECT_EQ(c.table.Records()[0], content.record);
        // The table got the title line of its kind: the file it is saved as reads back
        // as that kind, with the ship.
        ShipSpecTable reread;
        ASSERT_EQ(reread.ParseSpecText(c.table.ToSpecText()), ParseOutcome::Parsed);
        EXPECT_EQ(reread.FormatVersion(), c.version);
        ASSERT_EQ(reread.RecordCount(), 1);
        EXPECT_EQ(reread.Records()[0], content.record);
    }
}

// StoreImportedComments returns whether it changed the column, which the test derives as the
// column differing from the expected one. New comments are written behind the marker with "~" for
// each line break, and empty comments remove the marker and the old text but keep what stood
// before them, so "x Keelmark Comment:old\r" becomes "x \r".
TEST(ShipImport, CommentsAreStoredOnlyWhenTheyDiffer)
{
    struct Case {
        const char* column;
        const char* comments;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"\r", "", "\r"},
        {" Keelmark Comment:a~b\r", "a\r\nb", " Keelmark Comment:a~b\r"},
        {" Keelmark Comment:\r", "", " Keelmark Comment:\r"},
        {"\r", "new\r\ntext", " Keelmark Comment:new~text\r"},
        {"x Keelmark Comment:old\r", "", "x \r"},
    };
    for (const Case& c : cases) {
        ShipRecord record;
        record.SetColumn(kRemainderColumn, c.column);
        EXPECT_EQ(StoreImportedComments(record, c.comments),
                  std::string_view(c.column) != c.expected)
            << c.column;
        EXPECT_EQ(record.Column(kRemainderColumn), c.expected);
    }
}

// Exports every sample row that has a race, reads it and imports it into the same table. Each
// import must overwrite its own index, leave the row and the stored comments as they were, and in
// the end leave the whole saved text unchanged. More than twenty rows must be exported from each
// sample.
TEST(ShipImport, EverySampleShipAndFighterComesBackUnchanged)
{
    for (const char* name : {"shiplist.txt", "ftrlist.txt"}) {
        ShipSpecTable table = LoadSample(name);
        const std::string before = table.ToSpecText();
        int exported = 0;
        for (int i = 0; i < table.RecordCount(); ++i) {
            const ShipRecord original = table.Records()[static_cast<std::size_t>(i)];
            // Rows without a race are skipped, since the reader refuses such a record.
            if (original.Column(0).empty())
                continue;
            std::string bytes;
            ASSERT_TRUE(ExportShip(original, table.IsFighterFile(), bytes));
            ExchangeContent content;
            ASSERT_TRUE(ReadExchangeFile(bytes, content)) << i;
            const ImportOutcome outcome = ImportShip(table, content);
            ASSERT_EQ(outcome.status, ImportStatus::Overwritten) << i;
            EXPECT_EQ(outcome.index, i);
            if (!table.IsFighterFile()) {
                EXPECT_FALSE(StoreImportedComments(table.Records()[static_cast<std::size_t>(i)],
                                                   content.comments))
                    << i;
            }
            EXPECT_EQ(table.Records()[static_cast<std::size_t>(i)], original) << i;
            ++exported;
        }
        EXPECT_GT(exported, 20) << name;
        EXPECT_EQ(table.ToSpecText(), before) << name;
    }
}

} // namespace
} // namespace keelmark
