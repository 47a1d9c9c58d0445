// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/BitmapFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "archive/CCompressedBlock.h"

namespace keelmark {

namespace {

// The sizes of the BMP file header and of the 40-byte info header. Every field read below lies in
// these first 54 bytes.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
/// Larger than any interface picture; keeps the pixel arithmetic far from overflow.
constexpr std::int64_t kMaxDimension = 32768;

// Little-endian 16-bit read.
std::uint16_t Load16(const char* in)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[0])
                                      | (static_cast<unsigned char>(in[1]) << 8));
}

Result NotABitmap(const std::string& why)
{
    return Result::Failure("not a bitmap file: " + why);
}

} // namespace

// Checks a BMP byte buffer against its headers and size. `layout` is written only on success, and
// only when it is not null.
Result CheckBitmapFile(std::string_view bytes, BitmapLayout* layout)
{
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize)
        return NotABitmap("too short for its headers");
    const char* file = bytes.data();
    if (Load16(file) != 0x4D42)
        return NotABitmap("no \"BM\" signature");
    const std::uint32_t fileBitsOffset = LoadLittleEndian32(file + 10);

    const char* info = file + kFileHeaderSize;
    const std::uint32_t infoSize = LoadLittleEndian32(info);
    BitmapLayout found;
    found.width = static_cast<std::int32_t>(LoadLittleEndian32(info + 4));
    found.height = static_cast<std::int32_t>(LoadLittleEndian32(info + 8));
    const std::uint16_t planes = Load16(info + 12);
    found.bitCount = Load16(info + 14);
    found.compression = LoadLittleEndian32(info + 16);
    const std::uint32_t imageSize = LoadLittleEndian32(info + 20);
    const std::uint32_t coloursUsed = LoadLittleEndian32(info + 32);

    // The other info-header fields were read before this check, which is fine because the first
    // length check covered all 54 bytes.
    if (infoSize < kInfoHeaderSize || infoSize > bytes.size() - kFileHeaderSize)
        return NotABitmap("info header size " + std::to_string(infoSize));
    // A negative height marks top-down rows. Taking the absolute value in 64 bits keeps INT32_MIN
    // from overflowing.
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(found.height));
    if (found.width <= 0 || found.width > kMaxDimension || height == 0 || height > kMaxDimension)
        return NotABitmap("dimensions out of range");
    if (planes != 1)
        return NotABitmap("planes must be 1");
    switch (found.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return NotABitmap("bit count " + std::to_string(found.bitCount));
    }
    // RLE8 is accepted only at 8 bits and RLE4 only at 4. Bit-field masks are accepted only at 16
    // or 32 bits.
    const bool rle = (found.compression == 1 && found.bitCount == 8)
        || (found.compression == 2 && found.bitCount == 4);
    const bool masks = found.compression == 3 && (found.bitCount == 16 || found.bitCount == 32);
    if (found.compression != 0 && !rle && !masks)
        return NotABitmap("compression " + std::to_string(found.compression));

    // The colour table follows the 40-byte header: a full table up to 8 bits per pixel,
    // otherwise only the colours used, plus three masks for bit-field bitmaps.
    const std::uint64_t colourCount = coloursUsed != 0 ? coloursUsed : 1ull << found.bitCount;
    // Example: 8 bits with coloursUsed 0 gives 256 entries and pixels at 54 + 1024 = 1078. 24 bits
    // with coloursUsed 0 gives no entries and 54. 16-bit bit-fields add 3 entries, giving 66.
    std::uint64_t entries = found.bitCount <= 8 ? colourCount : coloursUsed;
    if (found.compression == 3)
        entries += 3;
    // 64-bit arithmetic keeps even 4 × UINT32_MAX entries from wrapping.
    const std::uint64_t bitsOffset = kFileHeaderSize + kInfoHeaderSize + 4 * entries;
    if (bitsOffset > bytes.size())
        return NotABitmap("colour table runs past the end");
    if (fileBitsOffset > bytes.size())
        return NotABitmap("pixel offset outside the file");
    // An offset that points into the headers is ignored, as the picture loader ignores
    // it: the pixels follow the colour table.
    const std::uint64_t pixelsAt = fileBitsOffset < kFileHeaderSize + kInfoHeaderSize
        ? bitsOffset
        : std::max<std::uint64_t>(bitsOffset, fileBitsOffset);

    // Both candidates for pixelsAt were checked against the size, so this cannot underflow.
    const std::uint64_t available = bytes.size() - pixelsAt;
    if (rle) {
        // Compressed pixels are checked only for a nonzero remainder and an imageSize that fits
        // after the colour table.
        if (available == 0 || imageSize > bytes.size() - bitsOffset)
            return NotABitmap("compressed pixels run past the end");
    } else {
        // Rows pad to 4 bytes. A width of 3 at 24 bits gives (72 + 31) / 32 × 4 = 12 bytes.
        const std::uint64_t stride = (static_cast<std::uint64_t>(found.width) * found.bitCount + 31)
            / 32 * 4;
        if (stride * static_cast<std::uint64_t>(height) > available)
            return NotABitmap("pixels run past the end");
    }

    // 1 << 32 for 32-bit pixels does not fit the field, so it is clamped to UINT32_MAX.
    found.colourCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(colourCount, UINT32_MAX));
    found.tableEntries = static_cast<std::uint32_t>(entries);
    found.bitsOffset = static_cast<std::uint32_t>(bitsOffset);
    if (layout)
        *layout = found;
    return Result::Success();
}

// When the file passes CheckBitmapFile and its pixel offset points into the headers, the offset is
// rewritten to the end of the colour table. That is where CheckBitmapFile already places the
// pixels. Otherwise the bytes stay unchanged.
void PointPixelOffsetPastHeaders(std::string& bytes)
{
    BitmapLayout layout;
    if (!CheckBitmapFile(bytes, &layout))
        return;
    if (LoadLittleEndian32(bytes.data() + 10) < kFileHeaderSize + kInfoHeaderSize)
        StoreLittleEndian32(bytes.data() + 10, layout.bitsOffset);
}

} // namespace keelmark
