// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/ShipImages.h"

#include "archive/BitmapFile.h"
#include "archive/CCompressedBlock.h"
#include "data/DataFiles.h"
#include "util/FileIO.h"

namespace keelmark {

namespace {

/// Any selector above 2 asks zlib for its default level.
constexpr int kDefaultLevelSelector = 3;

/// Reads the archive of one picture, or the fallback when that cannot be read.
bool ReadPictureArchive(const std::filesystem::path& folder, std::string_view name,
                        std::string_view suffix, std::string& archive)
{
    // An interface name comes from the spec file: one with a path separator would reach
    // outside the data folder, so it counts as missing.
    const bool plainName = name.find_first_of("/\\") == std::string_view::npos;
    if (plainName && ReadWholeFile(FindDataFile(folder, std::string(name) + std::string(suffix)),
                                   archive))
        return true;
    return static_cast<bool>(ReadWholeFile(FindDataFile(folder, kFallbackPictureName), archive));
}

Result LoadOnePicture(const std::filesystem::path& folder, std::string_view name,
                      std::string_view suffix, std::string& target)
{
    target.clear();
    std::string archive;
    if (!ReadPictureArchive(folder, name, suffix, archive))
        return Result::Failure(std::string(kRequiredFileMissingText));
    std::string bitmap;
    if (UnpackShipPicture(archive, bitmap))
        target = std::move(bitmap);
    return Result::Success();
}

} // namespace

Result LoadShipImages(const std::filesystem::path& folder, std::string_view name,
                      std::string* normal, std::string* alternate)
{
    if (normal) {
        if (Result loaded = LoadOnePicture(folder, name, "-n.se", *normal); !loaded)
            return loaded;
    }
    if (alternate) {
        if (Result loaded = LoadOnePicture(folder, name, "-a.se", *alternate); !loaded)
            return loaded;
    }
    return Result::Success();
}

Result UnpackShipPicture(std::string_view archive, std::string& bitmap)
{
    CCompressedBlock block;
    const int code = block.Decompress(archive, true);
    if (code != CCompressedBlock::kNoError)
        return Result::Failure(std::string(CCompressedBlock::CodeText(code)));
    if (Result checked = CheckBitmapFile(block.Payload()); !checked)
        return checked;
    bitmap.assign(block.Payload());
    return Result::Success();
}

Result PackShipPicture(std::string_view bitmap, std::string& archive)
{
    if (Result checked = CheckBitmapFile(bitmap); !checked)
        return checked;
    CCompressedBlock block;
    const int code = block.Compress(bitmap, kDefaultLevelSelector);
    if (code != CCompressedBlock::kNoError)
        return Result::Failure(std::string(CCompressedBlock::CodeText(code)));
    archive.assign(block.Serialized());
    return Result::Success();
}

} // namespace keelmark
