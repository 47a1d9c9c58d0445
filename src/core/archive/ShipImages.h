// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "util/Result.h"

namespace keelmark {

inline constexpr std::string_view kFallbackPictureName = "UINA.se";
inline constexpr std::string_view kRequiredFileMissingText = "Required File Missing: UINA.se";

/// Finds the interface pictures of `name` in the data folder ("<name>-n.se" for the
/// normal picture, "<name>-a.se" for the alternate one, "UINA.se" for either when its
/// own file cannot be read; names match whatever their letter case) and hands back the
/// bitmap file bytes of each target given (a file header's pixel offset that points
/// into the headers made to point at the pixels: PointPixelOffsetPastHeaders). A target
/// stays empty when its archive opens but does not unpack to a bitmap CheckBitmapFile
/// accepts.
///
/// Fails with kRequiredFileMissingText when a requested picture and the fallback are
/// both missing; the alternate picture is then not tried.
Result LoadShipImages(const std::filesystem::path& folder, std::string_view name,
                      std::string* normal, std::string* alternate);

/// What tells one state of the archive LoadShipImages reads for the normal (or, with
/// `alternate`, the alternate) picture of `name` from another: whether it is the own
/// archive or the fallback, and that file's size and modification time.
/// Empty when neither is there. A picture kept under this stamp is still the picture on
/// disk as long as the stamp stays the same.
std::string ShipPictureStamp(const std::filesystem::path& folder, std::string_view name, bool alternate);

/// Unpacks a ship interface picture archive (a compressed block holding a bitmap
/// file) into the bitmap file's bytes. Fails unless the block decompresses cleanly and
/// holds a bitmap CheckBitmapFile accepts.
Result UnpackShipPicture(std::string_view archive, std::string& bitmap);

/// Packs bitmap file bytes, which must pass CheckBitmapFile, into an archive.
Result PackShipPicture(std::string_view bitmap, std::string& archive);

} // namespace keelmark
