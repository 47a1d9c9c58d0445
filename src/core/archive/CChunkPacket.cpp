// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/CChunkPacket.h"

#include <algorithm>
#include <limits>
#include <new>

#include "archive/CCompressedBlock.h"

namespace keelmark {

namespace {

constexpr std::string_view kPacketCodeTexts[] = {
    "No Error",
    "Unknown Error",
    "Memory Allocation Error",
};

} // namespace

std::string_view CChunkPacket::CodeText(int code)
{
    if (code < 0 || code >= static_cast<int>(std::size(kPacketCodeTexts)))
        return kPacketCodeTexts[kUnknownError];
    return kPacketCodeTexts[code];
}

int CChunkPacket::Append(std::string_view bytes)
{
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    if (std::uint64_t{m_total} + bytes.size() + 4 > limit)
        return kMemoryError;
    try {
        m_chunks.emplace_back(bytes);
    } catch (const std::bad_alloc&) {
        return kMemoryError;
    }
    m_total += static_cast<std::uint32_t>(bytes.size() + 4);
    return kNoError;
}

const char* CChunkPacket::Flatten(std::string& target) const
{
    target.assign(std::size_t{m_total} + 5, '\0');
    char* out = target.data();
    for (const std::string& chunk : m_chunks) {
        StoreLittleEndian32(out, static_cast<std::uint32_t>(chunk.size()));
        out += 4;
        out = std::copy(chunk.begin(), chunk.end(), out);
    }
    return target.data();
}

int CChunkPacket::ParseFlat(const CCompressedBlock& block)
{
    const std::string& buffer = block.Buffer();
    if (buffer.size() < 4) {
        ParseFlatBytes({});
        return kUnknownError;
    }
    // The block's buffer always holds its declared length; the check keeps a buffer
    // from another source honest too.
    const std::size_t declared = LoadLittleEndian32(buffer.data());
    const std::size_t available = buffer.size() - 4;
    const int code = ParseFlatBytes(std::string_view(buffer).substr(4, declared));
    return declared > available ? kUnknownError : code;
}

int CChunkPacket::ParseFlatBytes(std::string_view flat)
{
    m_chunks.clear();
    m_total = 0;
    m_readPosition = 0;
    std::size_t at = 0;
    while (at < flat.size()) {
        if (flat.size() - at < 4)
            return kUnknownError;
        const std::uint32_t length = LoadLittleEndian32(flat.data() + at);
        at += 4;
        if (length > flat.size() - at)
            return kUnknownError;
        if (const int code = Append(flat.substr(at, length)); code != kNoError)
            return code;
        at += length;
    }
    return kNoError;
}

std::string_view CChunkPacket::NextChunk()
{
    if (m_readPosition < 0 || static_cast<std::size_t>(m_readPosition) >= m_chunks.size())
        return {};
    return m_chunks[static_cast<std::size_t>(m_readPosition++)];
}

} // namespace keelmark
