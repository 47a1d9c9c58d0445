// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

#include "util/Result.h"

namespace keelmark {

/// What a bitmap file's headers say, after CheckBitmapFile found them consistent.
struct BitmapLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;        ///< negative for a top-down bitmap
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;  ///< 0 plain, 1 RLE8, 2 RLE4, 3 bit-field masks
    std::uint32_t colourCount = 0;  ///< biClrUsed, or 2 to the power bitCount
    std::uint32_t tableEntries = 0; ///< 4-byte entries after the 40-byte info header
    std::uint32_t bitsOffset = 0;   ///< file offset of the pixel bits: 54 + 4 per entry
};

/// Checks that `bytes` are a Windows bitmap file that can be turned into a picture
/// without reading outside them: the "BM" signature, a 40-byte (or longer) info header,
/// sensible dimensions, planes and bit count, a known compression, the colour table and
/// the pixel bits (where the file's own bit offset points too, unless it points into the
/// headers, where it is ignored) inside the bytes. Fills `layout` when given and the
/// check passes.
Result CheckBitmapFile(std::string_view bytes, BitmapLayout* layout = nullptr);

/// Gives a bitmap that CheckBitmapFile accepts, and whose file header's pixel offset
/// points into the headers, the offset where its pixels are (after the colour table), so
/// that a decoder which follows that offset shows the picture the loader describes. Any
/// other bytes are left as they are.
void PointPixelOffsetPastHeaders(std::string& bytes);

} // namespace keelmark
