// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Decompress followed by ParseFlat. The first input byte chooses a compressed or a
// plain block; the rest is the serialized block.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"

using namespace keelmark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool compressed = (data[0] & 1) != 0;
    const std::string_view serialized(reinterpret_cast<const char*>(data) + 1, size - 1);

    CCompressedBlock block;
    const int code = block.Decompress(serialized, compressed);
    if (!block.Buffer().empty()) {
        FUZZ_CHECK(block.Buffer().size() >= 4 + std::size_t{block.Size()});
        FUZZ_CHECK(block.Payload().size() == block.Size());
    }

    CChunkPacket packet;
    const int parsed = packet.ParseFlat(block);
    if (parsed == CChunkPacket::kNoError) {
        // The chunks lie inside the buffer, and flattening them gives back their bytes.
        FUZZ_CHECK(std::size_t{packet.Total()} + 4 <= block.Buffer().size());
        std::string flat;
        packet.Flatten(flat);
        FUZZ_CHECK(flat.size() >= packet.Total());
        FUZZ_CHECK(std::string_view(flat).substr(0, packet.Total()) ==
                   std::string_view(block.Buffer()).substr(4, packet.Total()));
    }

    // A clean block compresses again and decompresses to the same payload.
    if (code == CCompressedBlock::kNoError && block.Size() <= 1u << 16) {
        CCompressedBlock packed;
        FUZZ_CHECK(packed.Compress(block.Payload(), 3) == CCompressedBlock::kNoError);
        CCompressedBlock unpacked;
        FUZZ_CHECK(unpacked.Decompress(packed.Serialized(), true) == CCompressedBlock::kNoError);
        FUZZ_CHECK(unpacked.Payload() == block.Payload());
    }
    return 0;
}
