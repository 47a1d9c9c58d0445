// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Picture decoding as the editor does it: the input is a ship interface picture archive
// (the first byte chooses whether the rest is taken as the archive or as the bitmap file
// it would hold); whatever the core accepts is handed to QImage, which must decode it
// without reading outside the bytes, to the size the headers give.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QImage>

#include "FuzzCheck.h"
#include "archive/BitmapFile.h"
#include "archive/ShipImages.h"

using namespace keelmark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string bitmap;
    if ((data[0] & 1) != 0) {
        if (!UnpackShipPicture(input, bitmap))
            return 0;
    } else {
        bitmap.assign(input);
    }
    BitmapLayout layout;
    if (!CheckBitmapFile(bitmap, &layout))
        return 0;
    PointPixelOffsetPastHeaders(bitmap);

    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bitmap.data()),
                                          static_cast<int>(bitmap.size()), "BMP");
    // Qt may refuse what the core's check lets through (an RLE stream that runs short);
    // a picture it does decode has the dimensions of the headers.
    if (!image.isNull()) {
        FUZZ_CHECK(image.width() == layout.width);
        FUZZ_CHECK(image.height() == std::abs(static_cast<long long>(layout.height)));
    }
    return 0;
}
