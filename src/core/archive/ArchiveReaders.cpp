/*
 * Runs a serialized block through Decompress and then ParseFlat, parsing whatever the block holds
 * even when decompression failed, and hands back both codes and the chunks.
 */
#include "archive/ArchiveReaders.h"

#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"

namespace keelmark {

int UnpackChunkPayload(std::string_view serialized, bool compressed,
                       std::vector<std::string>& chunks, int* decompressCode)
{
    CCompressedBlock block;
    const int code = block.Decompress(serialized, compressed);
    if (decompressCode)
        *decompressCode = code;
    CChunkPacket packet;
    const int parsed = packet.ParseFlat(block);
    chunks = packet.Chunks();
    return parsed;
}

} // namespace keelmark
