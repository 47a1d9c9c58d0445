// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Bitmap check and picture archives: an accepted bitmap's layout lies inside its bytes,
// and packing it into an archive and unpacking gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "archive/BitmapFile.h"
#include "archive/ShipImages.h"

using namespace keelmark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The same bytes taken as an archive.
    std::string unpacked;
    if (UnpackShipPicture(input, unpacked))
        FUZZ_CHECK(CheckBitmapFile(unpacked).ok);

    BitmapLayout layout;
    if (!CheckBitmapFile(input, &layout))
        return 0;
    FUZZ_CHECK(layout.bitsOffset <= size);
    FUZZ_CHECK(layout.bitsOffset == 54 + 4 * std::uint64_t{layout.tableEntries});
    FUZZ_CHECK(layout.width > 0);
    FUZZ_CHECK(layout.height != 0);

    std::string archive;
    FUZZ_CHECK(PackShipPicture(input, archive).ok);
    std::string bitmap;
    FUZZ_CHECK(UnpackShipPicture(archive, bitmap).ok);
    FUZZ_CHECK(bitmap == input);
    return 0;
}
