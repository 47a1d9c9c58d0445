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
    std::uint32_t Total() const { return static_cast<std::uint32_t>(m_flat.size()); }
    int ReadPosition() const { return m_readPosition; }
    std::size_t ChunkCount() const { return m_starts.size(); }
    /// The bytes of chunk `index` (0 .. ChunkCount() - 1).
    std::string_view Chunk(std::size_t index) const;

private:
    // The packet keeps its flat form and where each chunk's length field starts: a payload
    // of a million empty chunks (the zero bytes of a stream that declares more than it
    // holds) costs four bytes per chunk, not a string each.
    std::string m_flat;
    std::vector<std::uint32_t> m_starts;
    int m_readPosition = 0;
};

} // namespace keelmark
