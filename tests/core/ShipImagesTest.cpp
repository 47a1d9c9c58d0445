// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestBitmaps.h"
#include "TestFiles.h"
#include "archive/BitmapFile.h"
#include "archive/CCompressedBlock.h"
#include "archive/ShipImages.h"

namespace keelmark {
namespace {

using test::BitmapSpec;
using test::MakeBitmap;
using test::Put16;
using test::Put32;
using test::TempFolder;
using test::WriteBytes;

// EXPECT rather than ASSERT lets the helper return its (possibly empty) archive after a failed
// pack, so the calling test keeps running and reports its own mismatch.
std::string Pack(const std::string& bitmap)
{
    std::string archive;
    EXPECT_TRUE(PackShipPicture(bitmap, archive));
    return archive;
}

TEST(BitmapFile, AcceptsWellFormedBitmaps)
{
    // `bitsOffset` is where the pixels must start: 14-byte file header plus 40-byte info header,
    // plus any colour table. `colourCount` is the palette size, or 2 to the bit count when there
    // is no table.
    struct Case {
        const char* name;
        BitmapSpec spec;
        std::uint32_t bitsOffset;
        std::uint32_t colourCount;
    };
    // Table sizes use four bytes per entry: a full 8-bit table is 256 × 4 = 1024, three used
    // colours give 12, two give 8. Compression 3 adds three 4-byte masks, hence 54 + 12.
    // Compression 1 is run-length at 8 bits.
    const std::vector<Case> cases = {
        {"24 bits, no palette", {}, 54, 1u << 24},
        {"16 bits, no palette", {.bitCount = 16}, 54, 1u << 16},
        {"8 bits, full table", {.bitCount = 8}, 54 + 1024, 256},
        {"4 bits, 3 colours used", {.bitCount = 4, .coloursUsed = 3}, 54 + 12, 3},
        {"1 bit, top-down", {.height = -5, .bitCount = 1}, 54 + 8, 2},
        {"32 bits, bit-field masks", {.bitCount = 32, .compression = 3}, 54 + 12, 0},
        {"24 bits with colours used", {.bitCount = 24, .coloursUsed = 2}, 54 + 8, 2},
        {"8 bits, run-length", {.bitCount = 8, .compression = 1, .pixelBytes = 6}, 54 + 1024, 256},
    };
    for (const Case& c : cases) {
        BitmapLayout layout;
        const Result checked = CheckBitmapFile(MakeBitmap(c.spec), &layout);
        ASSERT_TRUE(checked) << c.name << ": " << checked.message;
        EXPECT_EQ(layout.bitsOffset, c.bitsOffset) << c.name;
        // The 32-bit case is the one with masks instead of a palette, so its colour count is not
        // checked.
        if (c.spec.bitCount < 32) {
            EXPECT_EQ(layout.colourCount, c.colourCount) << c.name;
        }
    }
}

TEST(BitmapFile, RefusesHeadersThatPointOutside)
{
    const std::string good = MakeBitmap({});
    // Both patch helpers copy the good 24-bit bitmap and overwrite one little-endian field at a
    // standard header offset. Those offsets are 10 pixel offset, 14 info header size, 18 width, 22
    // height, 26 planes, 28 bit count, 30 compression, 34 image size and 46 colours used.
    auto patched32 = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        Put32(bytes, at, value);
        return bytes;
    };
    auto patched16 = [&](std::size_t at, std::uint16_t value) {
        std::string bytes = good;
        Put16(bytes, at, value);
        return bytes;
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"headers cut short", good.substr(0, 53)},
        {"no signature", "XM" + good.substr(2)},
        {"pixels cut short", good.substr(0, good.size() - 1)},
        {"info header size beyond the file", patched32(14, 0x7FFFFFFF)},
        {"info header too small", patched32(14, 12)},
        {"zero width", patched32(18, 0)},
        {"negative width", patched32(18, 0xFFFFFFFF)},
        {"huge height", patched32(22, 0x7FFFFFFF)},
        {"most negative height", patched32(22, 0x80000000)},
        {"zero planes", patched16(26, 0)},
        {"odd bit count", patched16(28, 7)},
        {"JPEG compression", patched32(30, 4)},
        {"run-length at 24 bits", patched32(30, 1)},
        {"colour table past the end", patched32(46, 0xFFFFFFFF)},
        {"pixel offset past the end", patched32(10, 0xFFFFFF00)},
        {"pixel offset inside the headers, pixels cut short",
         patched32(10, 20).substr(0, good.size() - 1)},
        {"8-bit table cut short", MakeBitmap({.bitCount = 8, .tableEntries = 10})},
        {"run-length data past the end",
         [] {
             // This sets the image size field to 1000 bytes, far more than the six bytes of
             // run-length data present.
             std::string bytes = MakeBitmap({.bitCount = 8, .compression = 1, .pixelBytes = 6});
             Put32(bytes, 34, 1000);
             return bytes;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        const Result checked = CheckBitmapFile(bytes);
        EXPECT_FALSE(checked) << name;
        // Every refusal, whatever its cause, must carry the same "not a bitmap file" wording.
        EXPECT_NE(checked.message.find("not a bitmap file"), std::string::npos) << name;
    }
}

TEST(BitmapFile, PixelOffsetInsideTheHeadersIsIgnored)
{
    // The loader finds the pixels after the colour table, whatever the file header's
    // offset says; one that points into the headers is set right for the decoder.
    TempFolder folder;
    WriteBytes(folder / "uina.se", Pack(MakeBitmap({})));
    // Offsets 0, 20 and 53 all fall inside the 54 bytes of headers.
    for (const std::uint32_t offset : {0u, 20u, 53u}) {
        SCOPED_TRACE(offset);
        // This is an 8-bit bitmap with five used colours: a 5 × 4 = 20 byte table, so the pixels
        // truly start at 54 + 20 = 74.
        const std::string good = MakeBitmap({.width = 3, .height = 2, .bitCount = 8, .coloursUsed = 5});
        std::string bytes = good;
        Put32(bytes, 10, offset);
        BitmapLayout layout;
        ASSERT_TRUE(CheckBitmapFile(bytes, &layout));
        EXPECT_EQ(layout.bitsOffset, 54u + 20u);
        // Every length check stays: the table and the pixels must be there.
        EXPECT_FALSE(CheckBitmapFile(std::string_view(bytes).substr(0, bytes.size() - 1)));
        EXPECT_FALSE(CheckBitmapFile(std::string_view(bytes).substr(0, 54 + 19)));

        std::string unpacked;
        ASSERT_TRUE(UnpackShipPicture(Pack(bytes), unpacked));
        // Unpacking returns the bytes exactly as packed, wrong offset included. Only the loader
        // corrects it.
        EXPECT_EQ(unpacked, bytes);  // the archive's bitmap as it is
        // The same archive name is overwritten on each pass, so each load sees that pass's offset.
        WriteBytes(folder / "Odd-n.se", Pack(bytes));
        std::string shown;
        ASSERT_TRUE(LoadShipImages(folder.Path(), "Odd", &shown, nullptr));
        // `good` differs from `bytes` only in the offset field, so equality shows the loader
        // rewrote the offset to 74.
        EXPECT_EQ(shown, good);
    }
}

TEST(ShipImages, PackAndUnpackRoundTrip)
{
    // A 37 × 20 8-bit bitmap must shrink when packed, or the archive size check fails.
    const std::string bitmap = MakeBitmap({.width = 37, .height = 20, .bitCount = 8});
    const std::string archive = Pack(bitmap);
    EXPECT_LT(archive.size(), bitmap.size());
    std::string unpacked;
    ASSERT_TRUE(UnpackShipPicture(archive, unpacked));
    EXPECT_EQ(unpacked, bitmap);

    // A text that is not a bitmap is refused, and the output string keeps its old content.
    std::string untouched = "x";
    EXPECT_FALSE(PackShipPicture("plain text", untouched));
    EXPECT_EQ(untouched, "x");
    // Dropping the last four bytes of a good archive makes unpacking fail.
    std::string trailerless = archive.substr(0, archive.size() - 4);
    EXPECT_FALSE(UnpackShipPicture(trailerless, unpacked));
    // A valid compressed block is refused when what it holds is not a bitmap.
    CCompressedBlock notABitmap;
    notABitmap.Compress("text, not a picture", 3);
    EXPECT_FALSE(UnpackShipPicture(notABitmap.Serialized(), unpacked));
}

TEST(ShipImages, BundledArchivesHoldBitmapsTheLoaderAccepts)
{
    int archives = 0;
    // Only files with the ".se" extension in the bundled folder are checked. The count proves the
    // loop saw at least one.
    for (const auto& entry : std::filesystem::directory_iterator(test::SourcePath("dat"))) {
        if (entry.path().extension() != ".se")
            continue;
        std::string bitmap;
        const Result unpacked = UnpackShipPicture(test::ReadBytes(entry.path()), bitmap);
        EXPECT_TRUE(unpacked) << entry.path() << ": " << unpacked.message;
        ++archives;
    }
    EXPECT_GT(archives, 0);
    std::string normal;
    std::string alternate;
    // A name with no archives of its own still loads, and both pictures come out identical.
    EXPECT_TRUE(LoadShipImages(test::SourcePath("dat"), "NoSuchShip", &normal, &alternate));
    EXPECT_FALSE(normal.empty());
    EXPECT_EQ(normal, alternate);
}

TEST(ShipImages, FindsPicturesTheFallbackAndAnyLetterCase)
{
    TempFolder folder;
    const std::string normal = MakeBitmap({.fill = 'n'});
    const std::string alternate = MakeBitmap({.fill = 'a'});
    const std::string fallback = MakeBitmap({.fill = 'f'});
    // The alternate archive differs in letter case in name, suffix and extension, so finding it
    // shows that all three are matched ignoring case.
    WriteBytes(folder / "FedCA-n.se", Pack(normal));
    WriteBytes(folder / "fedca-A.SE", Pack(alternate));
    WriteBytes(folder / "KlinD7-n.se", "not an archive");
    WriteBytes(folder / "uina.se", Pack(fallback));

    struct Case {
        const char* name;
        std::string normal;
        std::string alternate;
    };
    // "Gorn" has no archives and gets the fallback twice. "../FedCA" is not resolved to the FedCA
    // files but gets the fallback. Every case starts from "stale", so each output is overwritten.
    const std::vector<Case> cases = {
        {"FedCA", normal, alternate},
        {"FEDCA", normal, alternate},
        {"Gorn", fallback, fallback},
        {"KlinD7", "", fallback},  // opens but does not unpack: no picture, no message
        {"../FedCA", fallback, fallback},
    };
    for (const Case& c : cases) {
        std::string gotNormal = "stale";
        std::string gotAlternate = "stale";
        ASSERT_TRUE(LoadShipImages(folder.Path(), c.name, &gotNormal, &gotAlternate)) << c.name;
        EXPECT_EQ(gotNormal, c.normal) << c.name;
        EXPECT_EQ(gotAlternate, c.alternate) << c.name;
    }
    std::string onlyAlternate;
    // A null pointer for the normal picture skips it. Only the alternate is filled.
    ASSERT_TRUE(LoadShipImages(folder.Path(), "FedCA", nullptr, &onlyAlternate));
    EXPECT_EQ(onlyAlternate, alternate);
}

TEST(ShipImages, MissingFallbackIsReported)
{
    TempFolder folder;
    // Only the normal archive exists, and there is no uina.se fallback.
    WriteBytes(folder / "FedCA-n.se", Pack(MakeBitmap({})));
    std::string gotNormal;
    std::string gotAlternate = "untouched";
    // The normal picture loads; the alternate one and the fallback are missing.
    const Result loaded = LoadShipImages(folder.Path(), "FedCA", &gotNormal, &gotAlternate);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.message, "Required File Missing: UINA.se");
    EXPECT_FALSE(gotNormal.empty());

    // A missing normal picture stops before the alternate one is tried.
    const Result missing = LoadShipImages(folder.Path(), "Gorn", &gotNormal, &gotAlternate);
    EXPECT_EQ(missing.message, "Required File Missing: UINA.se");
    EXPECT_EQ(gotAlternate, "");  // cleared by the failed attempt above
    // The output is reset before a second failing load of "Gorn". Because it stays "untouched"
    // afterwards, the earlier clearing came from the alternate attempt in the first call.
    gotAlternate = "untouched";
    EXPECT_FALSE(LoadShipImages(folder.Path(), "Gorn", &gotNormal, &gotAlternate));
    EXPECT_EQ(gotAlternate, "untouched");
}

} // namespace
} // namespace keelmark
