// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keelmark {

class CCompressedBlock;

/// A list of byte strings strung together as length-prefixed chunks, and taken apart
/// again. The flat form is the chunks in order, each a 32-bit little-endian length and
/// that many bytes, with no count and no terminator; a chunk may be empty.
class CChunkPacket {
public:
    /// Result codes; CodeText names each.
    enum Code {
        kNoError = 0,
        kUnknownError = 1,
        kMemoryError = 2,
    };

    /// "No Error", "Unknown Error", "Memory Allocation Error"; "Unknown Error" for any
    /// other code.
    static std::string_view CodeText(int code);

    /// Appends a copy of `bytes` as the last chunk. kMemoryError when memory runs out or
    /// the flat form would outgrow 32 bits; the packet is then unchanged.
    int Append(std::string_view bytes);

    /// Replaces `target` with the flat form followed by five zero bytes and returns its
    /// bytes.
    const char* Flatten(std::string& target) const;

    /// Takes the buffer of a decompressed block apart: its 4-byte length L, then L bytes
    /// of flat form. The list is replaced and the read position starts again at 0.
    /// kUnknownError when a chunk's length runs past the flat form (the chunks before it
    /// are kept) or there is no buffer.
    int ParseFlat(const CCompressedBlock& block);

    /// ParseFlat on a bare flat form.
    int ParseFlatBytes(std::string_view flat);

    /// The chunk at the read position, advancing it; past the end an empty text, and
    /// the position stays.
    std::string_view NextChunk();

    /// Sum of (length + 4) over all chunks: the size of the flat form.
    std::uint32_t Total() const { return m_total; }
    int ReadPosition() const { return m_readPosition; }
    std::size_t ChunkCount() const { return m_chunks.size(); }
    const std::vector<std::string>& Chunks() const { return m_chunks; }

private:
    std::vector<std::string> m_chunks;
    std::uint32_t m_total = 0;
    int m_readPosition = 0;
};

} // namespace keelmark
