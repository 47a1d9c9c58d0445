// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/CChunkPacket.h"

#include <algorithm>
#include <limits>
#include <new>

#include "archive/CCompressedBlock.h"

namespace keelmark {

namespace {

// Indexed by the Code values, so the order of these texts must follow the enum.
constexpr std::string_view kPacketCodeTexts[] = {
    "No Error",
    "Unknown Error",
    "Memory Allocation Error",
};

} // namespace

std::string_view CChunkPacket::CodeText(int code)
{
    // A negative or too-large code falls back to the Unknown Error text instead of indexing
    // outside the array.
    if (code < 0 || code >= static_cast<int>(std::size(kPacketCodeTexts)))
        return kPacketCodeTexts[kUnknownError];
    return kPacketCodeTexts[code];
}

int CChunkPacket::Append(std::string_view bytes)
{
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    // The sum is taken in 64 bits so it cannot wrap, and every start must still fit the 32-bit
    // offsets: with Total() at UINT32_MAX - 14, a 10-byte chunk reaches exactly the limit and is
    // accepted, while an 11-byte one is refused.
    if (std::uint64_t{Total()} + bytes.size() + 4 > limit)
        return kMemoryError;
    // Room is made first (doubling, as the containers grow by themselves), so that a
    // failed allocation leaves the packet unchanged.
    try {
        if (m_starts.size() == m_starts.capacity())
            m_starts.reserve(std::max<std::size_t>(16, 2 * m_starts.capacity()));
        const std::size_t needed = m_flat.size() + 4 + bytes.size();
        if (needed > m_flat.capacity())
            m_flat.reserve(std::max(needed, 2 * m_flat.capacity()));
    } catch (const std::bad_alloc&) {
        return kMemoryError;
    }
    // Both reservations succeeded, so these calls stay within capacity and cannot throw; the
    // recorded start is the offset of the length field, not of the payload.
    m_starts.push_back(static_cast<std::uint32_t>(m_flat.size()));
    char length[4];
    StoreLittleEndian32(length, static_cast<std::uint32_t>(bytes.size()));
    m_flat.append(length, 4);
    m_flat.append(bytes);
    return kNoError;
}

const char* CChunkPacket::Flatten(std::string& target) const
{
    // The five trailing zero bytes are not counted by Total(), so a caller wanting the bare flat
    // form cuts the result back to Total() bytes.
    target.reserve(m_flat.size() + 5);
    target.assign(m_flat);
    target.append(5, '\0');
    return target.data();
}

std::string_view CChunkPacket::Chunk(std::size_t index) const
{
    // The index must be below ChunkCount(); the length is read back from the stored field, which
    // Append and ParseFlatBytes keep inside m_flat.
    const std::uint32_t start = m_starts[index];
    return std::string_view(m_flat).substr(start + 4, LoadLittleEndian32(m_flat.data() + start));
}

int CChunkPacket::ParseFlat(const CCompressedBlock& block)
{
    const std::string& buffer = block.Buffer();
    // ParseFlatBytes on nothing still clears the list and the read position before the failure is
    // reported.
    if (buffer.size() < 4) {
        ParseFlatBytes({});
        return kUnknownError;
    }
    // The block's buffer always holds its declared length; the check keeps a buffer
    // from another source honest too.
    const std::size_t declared = LoadLittleEndian32(buffer.data());
    const std::size_t available = buffer.size() - 4;
    // substr clamps to the bytes present, so an overlong declared length still yields the whole
    // chunks the buffer holds, and the code is then forced to kUnknownError.
    const int code = ParseFlatBytes(std::string_view(buffer).substr(4, declared));
    return declared > available ? kUnknownError : code;
}

int CChunkPacket::ParseFlatBytes(std::string_view flat)
{
    m_flat.clear();
    m_starts.clear();
    m_readPosition = 0;
    // The chunks are found first; the flat form they use is then kept in one copy.
    std::size_t at = 0;
    int code = kNoError;
    try {
        while (at < flat.size()) {
            if (flat.size() - at < 4) {
                code = kUnknownError;
                break;
            }
            const std::uint32_t length = LoadLittleEndian32(flat.data() + at);
            if (length > flat.size() - at - 4) {
                code = kUnknownError;
                break;
            }
            if (std::uint64_t{at} + 4 + length > std::numeric_limits<std::uint32_t>::max()) {
                code = kMemoryError;
                break;
            }
            m_starts.push_back(static_cast<std::uint32_t>(at));
            at += 4 + std::size_t{length};
        }
        // Only the prefix ending on a whole chunk is kept, so m_flat and m_starts agree after a
        // break.
        m_flat.assign(flat.substr(0, at));
    } catch (const std::bad_alloc&) {
        m_flat.clear();
        m_starts.clear();
        return kMemoryError;
    }
    return code;
}

std::string_view CChunkPacket::NextChunk()
{
    if (m_readPosition < 0 || static_cast<std::size_t>(m_readPosition) >= m_starts.size())
        return {};
    return Chunk(static_cast<std::size_t>(m_readPosition++));
}

} // namespace keelmark
