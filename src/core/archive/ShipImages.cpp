// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/ShipImages.h"

#include "archive/BitmapFile.h"
#include "archive/CCompressedBlock.h"
#include "data/DataFiles.h"
#include "util/FileIO.h"

#include <string>
#include <system_error>

namespace keelmark {

namespace {

/// Any selector above 2 asks zlib for its default level.
constexpr int kDefaultLevelSelector = 3;

/// An interface name comes from the spec file: one with a path separator would reach
/// outside the data folder, so it counts as missing.
bool IsPlainName(std::string_view name)
{
    // A name holding '/' or '\\' returns false, so a name like "ships/X" is never looked up and
    // the caller goes straight to the fallback picture.
    return name.find_first_of("/\\") == std::string_view::npos;
}

/// Reads the archive of one picture, or the fallback when that cannot be read.
bool ReadPictureArchive(const std::filesystem::path& folder, std::string_view name,
                        std::string_view suffix, std::string& archive)
{
    // The own archive is tried only for a plain name, and any failed read of it leads to the
    // fallback, whether the file is absent or cannot be read.
    if (IsPlainName(name) && ReadWholeFile(FindDataFile(folder, std::string(name) + std::string(suffix)),
                                           archive))
        return true;
    // This returns false only when the fallback cannot be read either, which is the one case
    // LoadOnePicture reports as the required file missing.
    return static_cast<bool>(ReadWholeFile(FindDataFile(folder, kFallbackPictureName), archive));
}

/// The size and modification time of a plain file; empty when it is none.
std::string FileStamp(const std::filesystem::path& path)
{
    // The error_code overloads keep filesystem errors from throwing, so a missing or unreadable
    // path yields an empty stamp.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return {};
    // Size and write time are joined by a newline: a 2048-byte file gives "2048", a newline, then
    // the raw tick count of its write time.
    return std::to_string(size) + '\n' + std::to_string(modified.time_since_epoch().count());
}

Result LoadOnePicture(const std::filesystem::path& folder, std::string_view name,
                      std::string_view suffix, std::string& target)
{
    // The target is cleared first so that a picture which opens but fails to unpack leaves it
    // empty rather than still holding an earlier picture.
    target.clear();
    std::string archive;
    if (!ReadPictureArchive(folder, name, suffix, archive))
        return Result::Failure(std::string(kRequiredFileMissingText));
    std::string bitmap;
    // An unpack failure is not returned: its Result is dropped and the load still succeeds with an
    // empty target, so only a missing archive fails.
    if (UnpackShipPicture(archive, bitmap)) {
        // Only a bitmap that CheckBitmapFile accepted inside UnpackShipPicture gets its pixel
        // offset adjusted and reaches the target.
        PointPixelOffsetPastHeaders(bitmap);
        target = std::move(bitmap);
    }
    return Result::Success();
}

} // namespace

Result LoadShipImages(const std::filesystem::path& folder, std::string_view name,
                      std::string* normal, std::string* alternate)
{
    if (normal) {
        // The normal picture is loaded first, and its failure returns at once, so the alternate
        // target is then not touched.
        if (Result loaded = LoadOnePicture(folder, name, "-n.se", *normal); !loaded)
            return loaded;
    }
    if (alternate) {
        if (Result loaded = LoadOnePicture(folder, name, "-a.se", *alternate); !loaded)
            return loaded;
    }
    return Result::Success();
}

std::string ShipPictureStamp(const std::filesystem::path& folder, std::string_view name, bool alternate)
{
    // The choice follows ReadPictureArchive. The "own" or "fallback" prefix keeps the two files
    // apart even when their sizes and times agree.
    if (IsPlainName(name)) {
        const std::string own =
            FileStamp(FindDataFile(folder, std::string(name) + (alternate ? "-a.se" : "-n.se")));
        if (!own.empty())
            return "own\n" + own;
    }
    const std::string fallback = FileStamp(FindDataFile(folder, kFallbackPictureName));
    // An empty fallback stamp is returned as is, so an empty result means neither file is a plain
    // file.
    return fallback.empty() ? fallback : "fallback\n" + fallback;
}

Result UnpackShipPicture(std::string_view archive, std::string& bitmap)
{
    CCompressedBlock block;
    const int code = block.Decompress(archive, true);
    if (code != CCompressedBlock::kNoError)
        return Result::Failure(std::string(CCompressedBlock::CodeText(code)));
    // The payload is checked before it is copied out, so `bitmap` is written only on success.
    if (Result checked = CheckBitmapFile(block.Payload()); !checked)
        return checked;
    bitmap.assign(block.Payload());
    return Result::Success();
}

Result PackShipPicture(std::string_view bitmap, std::string& archive)
{
    // The bitmap is checked before compressing, and `archive` is assigned only after compression
    // reports kNoError, so it is unchanged on any failure.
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
