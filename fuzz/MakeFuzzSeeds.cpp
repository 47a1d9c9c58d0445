// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Writes the seed inputs of the fuzzing harnesses from the bundled files:
//   keelmark_make_fuzz_seeds SOURCE_DIR OUTPUT_DIR
// Each harness gets a folder of a few small, valid inputs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImages.h"
#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"

using namespace keelmark;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Reads a bundled file whole; a file that cannot be read ends the program with status 1, so no
// seed set is left half made from missing data.
std::string Read(const fs::path& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
        std::exit(1);
    }
    return bytes;
}

// Creates the folder and any missing parents first, then writes atomically; a failed write also
// ends the program with status 1.
void Write(const fs::path& folder, const std::string& name, std::string_view bytes)
{
    fs::create_directories(folder);
    if (!WriteFileAtomically(folder / name, std::string(bytes))) {
        std::fprintf(stderr, "cannot write %s\n", (folder / name).string().c_str());
        std::exit(1);
    }
}

/// The first `lines` lines of a text.
std::string Head(const std::string& text, int lines)
{
    // end holds the position of the last line feed found, and each round searches after it. For
    // "a\nb\nc" and 2 lines, the finds give 1, then 3, and the result is "a\nb\n". With fewer
    // lines than asked, the search hits npos and the whole text is returned.
    std::size_t end = 0;
    for (int n = 0; n < lines && end != std::string::npos; ++n)
        end = text.find('\n', end == 0 ? 0 : end + 1);
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

// Builds a bottom-up BMP of 54 header bytes, a palette of 4-byte entries for up to 8 bits, and
// rows padded to 4 bytes. For 5x3: at 24 bits, stride 16, offset 54, size 102; at 1 bit, 2
// entries, stride 4, offset 62, size 74; at 8 bits, 256 entries, offset 1078, size 1102.
std::string Bitmap(int width, int height, int bitCount)
{
    const int entries = bitCount <= 8 ? 1 << bitCount : 0;
    const int stride = (width * bitCount + 31) / 32 * 4;
    const std::uint32_t offset = 54 + 4 * entries;
    std::string bmp(offset + static_cast<std::size_t>(stride * height), '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // File size, pixel offset, a 40-byte info header, width and height, one plane and the bit
    // count; compression stays zero, meaning uncompressed.
    StoreLittleEndian32(&bmp[2], static_cast<std::uint32_t>(bmp.size()));
    StoreLittleEndian32(&bmp[10], offset);
    StoreLittleEndian32(&bmp[14], 40);
    StoreLittleEndian32(&bmp[18], static_cast<std::uint32_t>(width));
    StoreLittleEndian32(&bmp[22], static_cast<std::uint32_t>(height));
    bmp[26] = 1;
    bmp[28] = static_cast<char>(bitCount);
    // Palette and pixels get the varying pattern i*37, truncated to a char, instead of zeros.
    for (std::size_t i = 54; i < bmp.size(); ++i)
        bmp[i] = static_cast<char>(i * 37);
    return bmp;
}

// Appends the record's columns in the order ExchangeColumns gives for the kind, flattens the
// packet, and sizes the result to packet.Total().
std::string Flat(const ShipRecord& record, ExchangeKind kind)
{
    CChunkPacket packet;
    for (int column : ExchangeColumns(kind))
        packet.Append(record.Column(column));
    std::string flat;
    packet.Flatten(flat);
    flat.resize(packet.Total());
    return flat;
}

// A 4-byte little-endian length, then the payload: "abc" becomes 03 00 00 00 'a' 'b' 'c'.
std::string PlainBlock(std::string_view payload)
{
    std::string block(4, '\0');
    StoreLittleEndian32(block.data(), static_cast<std::uint32_t>(payload.size()));
    return block + std::string(payload);
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong arguments exit with 2; unreadable or unparsable samples exit with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];

    const std::string ships = Read(source / "samples/shiplist.txt");
    const std::string fighters = Read(source / "samples/ftrlist.txt");
    Write(out / "spec", "ships.txt", Head(ships, 12));
    Write(out / "spec", "fighters.txt", Head(fighters, 10));

    const std::string info = Read(source / "dat/Info.txt");
    Write(out / "help", "info.txt", Head(info, 40));
    // A hand-written help text with CRLF line ends, a "**}}" line, an empty line and backslash
    // sequences.
    Write(out / "help", "escapes.txt", "head\r\n**}} marker\r\n\r\nRange\\t5\\nMax\r\nback\\slash\r\n");
    Write(out / "layout", "layouts.txt", Read(source / "dat/HardpointOPb2.txt"));

    ShipSpecTable shipTable;
    ShipSpecTable fighterTable;
    if (shipTable.ParseSpecText(ships) != ParseOutcome::Parsed ||
        fighterTable.ParseSpecText(fighters) != ParseOutcome::Parsed) {
        std::fprintf(stderr, "the samples do not read\n");
        return 1;
    }
    // The first ship row whose remainder column is not empty, so the exported ship carries that
    // text.
    const ShipRecord* ship = nullptr;
    for (const ShipRecord& record : shipTable.Records()) {
        if (!record.Column(0).empty() && !record.Column(kRemainderColumn).empty()) {
            ship = &record;
            break;
        }
    }
    const ShipRecord* fighter = nullptr;
    for (const ShipRecord& record : fighterTable.Records()) {
        if (!record.Column(0).empty()) {
            fighter = &record;
            break;
        }
    }
    if (!ship || !fighter) {
        std::fprintf(stderr, "the samples hold no ship or no fighter\n");
        return 1;
    }
    std::string exchange;
    ExportShip(*ship, false, exchange);
    Write(out / "exchange", "ship.exp", exchange);
    ExportShip(*fighter, true, exchange);
    Write(out / "exchange", "fighter.exp", exchange);
    // A hand-built exchange file: the first header, a two-line comment with CRLF, the statistics
    // and data labels, then the ship's columns in Ship10 order as a length-prefixed block.
    const std::string head10 = std::string(kExchangeHeaders[0]) + std::string(kExchangeCommentsLabel) +
                               "two\r\nlines" + std::string(kExchangeStatisticsLabel) +
                               std::string(kExchangeDataLabel);
    Write(out / "exchange", "ship10.exp", head10 + PlainBlock(Flat(*ship, ExchangeKind::Ship10)));

    // Import seeds: the table byte (0 ships, 1 fighters, 2 no rows, 3 older ship file),
    // then a ship the table holds, one it does not, and the early forms.
    ShipSpecTable headTable;
    headTable.ParseSpecText(Head(ships, 14));
    // Searches the first 14 lines, the same rows the import harness loads as its ship table, so
    // present.exp names a row that table holds.
    const ShipRecord* headShip = nullptr;
    for (const ShipRecord& record : headTable.Records()) {
        if (!record.Column(0).empty() && !record.Column(2).empty()) {
            headShip = &record;
            break;
        }
    }
    if (!headShip) {
        std::fprintf(stderr, "the sample's first rows hold no ship\n");
        return 1;
    }
    ExportShip(*headShip, false, exchange);
    // The leading byte picks the import harness's table (0 ships, 3 the older-version copy); the s
    // suffix keeps the zero byte inside the std::string.
    Write(out / "import", "present.exp", "\x00"s + exchange);
    Write(out / "import", "present-older.exp", "\x03"s + exchange);
    // Changing column 2 gives a ship the head rows are not meant to hold: into table 0 it is
    // added, into table 2 it starts a new document.
    ShipRecord renamed = *headShip;
    renamed.SetColumn(2, "NEW-CL");
    ExportShip(renamed, false, exchange);
    Write(out / "import", "new-ship.exp", "\x00"s + exchange);
    Write(out / "import", "new-document.exp", "\x02"s + exchange);
    ExportShip(*fighter, true, exchange);
    Write(out / "import", "fighter.exp", "\x01"s + exchange);
    Write(out / "import", "fighter-into-ships.exp", "\x00"s + exchange);
    Write(out / "import", "ship10.exp", "\x00"s + head10 + PlainBlock(Flat(*ship, ExchangeKind::Ship10)));

    // Statistics seeds: ship rows as the file holds them, without their line feed.
    int rows = 0;
    // Up to four ship rows with a non-empty column 0, each written as RowText gives it; after the
    // fourth, the remaining rows are skipped.
    for (const ShipRecord& record : shipTable.Records()) {
        if (record.Column(0).empty() || rows == 4)
            continue;
        Write(out / "statistics", "row" + std::to_string(rows++) + ".txt", shipTable.RowText(record));
    }

    // Query seeds: the first byte 0 asks the ship sample, 1 the fighter sample.
    const std::pair<char, const char*> queries[] = {
        {0, "race=Klingon and year<180 and bpv>150"},
        {0, "heavy:Phot or (weapon:PhoH and not arc:FA)"},
        {0, "type=Base and problem:\"Regular Crew\" or problems > 0"},
        {0, "bpv != bpv.computed or \"Shield 1\" >= c24 or name ~ \"Battle \\\" cruiser\""},
        {1, "speed >= 8 and weapon:PhoF"},
    };
    // Each seed is the table byte followed by the query text, named query0 to query4.
    int queryNumber = 0;
    for (const auto& [table, query] : queries)
        Write(out / "query", "query" + std::to_string(queryNumber++) + ".txt", std::string(1, table) + query);

    CCompressedBlock block;
    // The fighter's Fighter12 columns, compressed with argument 2 and prefixed 1, and the same
    // columns as a plain length-prefixed block prefixed 0.
    block.Compress(Flat(*fighter, ExchangeKind::Fighter12), 2);
    Write(out / "chunk", "compressed.bin", "\x01" + std::string(block.Serialized()));
    Write(out / "chunk", "plain.bin", "\x00"s + PlainBlock(Flat(*fighter, ExchangeKind::Fighter12)));

    // 5x3 bitmaps at 1, 8 and 24 bits, each written raw and packed as an archive, for both the
    // bitmap and picture harnesses.
    for (int bits : {1, 8, 24}) {
        const std::string bmp = Bitmap(5, 3, bits);
        Write(out / "bitmap", "picture" + std::to_string(bits) + ".bmp", bmp);
        std::string archive;
        PackShipPicture(bmp, archive);
        Write(out / "bitmap", "picture" + std::to_string(bits) + ".se", archive);
        // Picture decoding seeds: the first byte 1 takes the rest as an archive.
        Write(out / "picture", "picture" + std::to_string(bits) + ".se", "\x01"s + archive);
        Write(out / "picture", "picture" + std::to_string(bits) + ".bmp", "\x00"s + bmp);
    }
    // One interface picture of the bundled data folder, as the editor reads it.
    Write(out / "picture", "FedCA-n.se", "\x01"s + Read(source / "dat/FedCA-n.se"));
    return 0;
}
