// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "archive/CCompressedBlock.h"

namespace keelmark::test {

/// What MakeBitmap writes; the defaults give a small 24-bit picture.
struct BitmapSpec {
    // Builds the bytes of a BMP file from BitmapSpec, whose defaults give a small 24-bit picture.
    // Its tableEntries and pixelBytes fields can override what the header implies, so tests can
    // hand readers both consistent and inconsistent bitmaps. MakeBitmap lays out the 14-byte file
    // header, the 40-byte info header, a colour table and the pixels, and Put16 and Put32 write
    // the little-endian fields.
    std::int32_t width = 4;
    std::int32_t height = 3;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    int tableEntries = -1;  ///< -1: what the header implies
    std::size_t pixelBytes = SIZE_MAX;  ///< SIZE_MAX: what the header implies
    char fill = '\x5a';
};

inline void Put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

inline void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    StoreLittleEndian32(bytes.data() + at, value);
}

/// A bitmap file as a paint program writes it.
inline std::string MakeBitmap(const BitmapSpec& spec)
{
    int entries = spec.tableEntries;
    if (entries < 0) {
        // 8 bits or fewer use coloursUsed entries, or 2^bitCount when it is zero (256 at 8 bits);
        // above 8 bits only coloursUsed counts, and compression 3 adds three more 4-byte slots.
        entries = spec.bitCount <= 8 ? (spec.coloursUsed ? static_cast<int>(spec.coloursUsed)
                                                         : 1 << spec.bitCount)
                                     : static_cast<int>(spec.coloursUsed);
        if (spec.compression == 3)
            entries += 3;
    }
    // Rows pad to a multiple of 4 bytes: width 4 at 24 bits gives (96 + 31) / 32 * 4 = 12, so the
    // default picture has 36 pixel bytes.
    const std::size_t stride = (static_cast<std::size_t>(spec.width) * spec.bitCount + 31) / 32 * 4;
    const std::size_t pixels = spec.pixelBytes != SIZE_MAX
        ? spec.pixelBytes
        : stride * static_cast<std::size_t>(std::abs(spec.height));
    // Pixels start after both headers and the table: at 54 for the default, and at 1078 for 8 bits
    // with a full table.
    const std::size_t offset = 54 + 4 * static_cast<std::size_t>(entries);
    std::string bytes(offset, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(offset + pixels));
    Put32(bytes, 10, static_cast<std::uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(spec.width));
    Put32(bytes, 22, static_cast<std::uint32_t>(spec.height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, spec.bitCount);
    Put32(bytes, 30, spec.compression);
    Put32(bytes, 34, static_cast<std::uint32_t>(pixels));
    Put32(bytes, 46, spec.coloursUsed);
    for (int i = 0; i < entries; ++i)
        bytes[54 + 4 * i] = static_cast<char>(i);
    bytes.append(pixels, spec.fill);
    return bytes;
}

} // namespace keelmark::test
