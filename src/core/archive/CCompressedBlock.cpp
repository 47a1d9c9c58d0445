// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/CCompressedBlock.h"

#include <algorithm>
#include <new>

#include <zlib.h>

namespace keelmark {

namespace {

// Indexed by the Code values; CodeText sends any code outside the table to Unknown Error.
constexpr std::string_view kBlockCodeTexts[] = {
    "No Error",
    "Unknown Error",
    "DLL version is different",
    "Memory Allocation Error",
    "Data corrupt",
    "Buffer overflow",
};

constexpr const char* kInterfaceVersion = "1.1.3";

// Maps zlib results onto the block's codes; every result not listed becomes kUnknownError.
int CodeFromZlib(int result)
{
    switch (result) {
    case Z_OK: return CCompressedBlock::kNoError;
    case Z_MEM_ERROR: return CCompressedBlock::kMemoryError;
    case Z_DATA_ERROR: return CCompressedBlock::kDataCorrupt;
    case Z_BUF_ERROR: return CCompressedBlock::kBufferOverflow;
    default: return CCompressedBlock::kUnknownError;
    }
}

// Selector 2 jumps to zlib's strongest level 9; the exchange files' selector 3 falls to the
// default case.
int ZlibLevel(int levelSelector)
{
    switch (levelSelector) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 9;
    default: return Z_DEFAULT_COMPRESSION;
    }
}

/// Whether a stream of `streamLength` bytes could expand to `declared` bytes.
bool CanExpandTo(std::size_t streamLength, std::uint32_t declared)
{
    // The product is taken in 64 bits so it cannot wrap: a 10-byte stream may declare up to 10320
    // bytes, and no declaration may pass kMaxPayload whatever the stream length.
    return declared <= CCompressedBlock::kMaxPayload
        && static_cast<std::uint64_t>(declared)
        <= static_cast<std::uint64_t>(streamLength) * CCompressedBlock::kMaxExpansion;
}

} // namespace

void StoreLittleEndian32(char* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

std::uint32_t LoadLittleEndian32(const char* in)
{
    // Each byte is shifted in below the higher ones, so bytes 01 02 00 00 give 0x0201, that is
    // 513; the unsigned char cast keeps a byte such as 0xFF from sign-extending.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

std::string_view CCompressedBlock::CodeText(int code)
{
    if (code < 0 || code >= static_cast<int>(std::size(kBlockCodeTexts)))
        return kBlockCodeTexts[kUnknownError];
    return kBlockCodeTexts[code];
}

bool CCompressedBlock::VersionMatches(const char* loadedVersion)
{
    // Only the first character is compared, so any version string starting with '1' passes.
    return loadedVersion != nullptr && loadedVersion[0] == kInterfaceVersion[0];
}

void CCompressedBlock::Reset()
{
    m_buffer.clear();
    // shrink_to_fit asks the string to give back its capacity, so a large earlier payload is not
    // kept between calls.
    m_buffer.shrink_to_fit();
    m_size = 0;
}

std::uint32_t CCompressedBlock::DeclaredLength() const
{
    return m_buffer.size() < 4 ? 0 : LoadLittleEndian32(m_buffer.data());
}

std::string_view CCompressedBlock::Serialized() const
{
    const std::size_t used = std::min<std::size_t>(m_buffer.size(), std::size_t{4} + m_size);
    return std::string_view(m_buffer).substr(0, used);
}

std::string_view CCompressedBlock::Payload() const
{
    if (m_buffer.size() < 4)
        return {};
    return std::string_view(m_buffer).substr(4, m_size);
}

int CCompressedBlock::Compress(std::string_view source, int levelSelector)
{
    Reset();
    if (!VersionMatches(zlibVersion()))
        return kVersionError;
    if (source.size() > kMaxPayload)
        return kBufferOverflow;
    const uLong length = static_cast<uLong>(source.size());
    // Room for the stream as the original bound gives it, and never less than what zlib
    // itself needs for the level-0 worst case.
    const uLong bound = std::max<uLong>(length + length / 10 + 12, compressBound(length));
    try {
        m_buffer.assign(4 + bound, '\0');
    } catch (const std::bad_alloc&) {
        Reset();
        return kMemoryError;
    }
    StoreLittleEndian32(m_buffer.data(), static_cast<std::uint32_t>(length));
    uLongf streamLength = bound;
    const int result = compress2(reinterpret_cast<Bytef*>(m_buffer.data() + 4), &streamLength,
                                 reinterpret_cast<const Bytef*>(source.data()), length,
                                 ZlibLevel(levelSelector));
    // m_size is set even when compress2 fails; Serialized clamps it to the buffer, so it never
    // reaches past what was allocated.
    m_size = static_cast<std::uint32_t>(streamLength);
    return CodeFromZlib(result);
}

int CCompressedBlock::Decompress(std::string_view serialized, bool compressed)
{
    if (!VersionMatches(zlibVersion()))
        return kVersionError;
    Reset();
    if (serialized.size() < 4)
        return kDataCorrupt;
    const std::uint32_t declared = LoadLittleEndian32(serialized.data());
    const std::string_view rest = serialized.substr(4);
    // Both forms are judged before anything is allocated: an uncompressed block must hold its
    // declared bytes, a compressed one must stay within the expansion ratio.
    const bool plausible = compressed ? CanExpandTo(rest.size(), declared)
                                      : declared <= kMaxPayload && declared <= rest.size();
    if (!plausible)
        return kDataCorrupt;

    try {
        // Four bytes of length, the declared payload, then one zero byte that stays after the
        // payload even when zlib produces fewer bytes.
        m_buffer.assign(std::size_t{declared} + 5, '\0');
    } catch (const std::bad_alloc&) {
        Reset();
        return kMemoryError;
    }
    StoreLittleEndian32(m_buffer.data(), declared);
    if (!compressed) {
        // The plausibility check guaranteed that rest holds at least declared bytes, so this copy
        // stays inside the input.
        std::copy_n(rest.data(), declared, m_buffer.data() + 4);
        m_size = declared;
        return kNoError;
    }
    // The source length is what follows the length field, so zlib never reads past the
    // input, whatever the stream says.
    uLongf produced = declared;
    const int result = uncompress(reinterpret_cast<Bytef*>(m_buffer.data() + 4), &produced,
                                  reinterpret_cast<const Bytef*>(rest.data()),
                                  static_cast<uLong>(rest.size()));
    // produced cannot exceed the room passed in; on a short or broken stream it is what zlib wrote
    // before stopping, which Payload then exposes.
    m_size = static_cast<std::uint32_t>(std::min<uLongf>(produced, declared));
    return CodeFromZlib(result);
}

} // namespace keelmark
