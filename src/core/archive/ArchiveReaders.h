#pragma once

// Reader entry points that take a byte buffer straight from a file: the places where
// hostile bytes enter the archive code, gathered for fuzzing harnesses.

#include <string>
#include <string_view>
#include <vector>

#include "archive/BitmapFile.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImages.h"

namespace keelmark {

/// Decompress (compressed flag as given) followed by ParseFlat: the chunks of a
/// serialized block, whatever Decompress returned, as an exchange import reads them.
/// Returns the CChunkPacket code of the parse (CChunkPacket::kUnknownError as well when
/// the block was refused outright); `decompressCode` receives Decompress's code.
int UnpackChunkPayload(std::string_view serialized, bool compressed,
                       std::vector<std::string>& chunks, int* decompressCode = nullptr);

// Also entry points: ReadExchangeFile (ExchangeFile.h), CheckBitmapFile (BitmapFile.h),
// UnpackShipPicture (ShipImages.h).

} // namespace keelmark
