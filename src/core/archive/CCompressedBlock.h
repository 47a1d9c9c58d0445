// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keelmark {

/// A byte string wrapped with its length and a zlib stream: the container of exchange
/// files and of ship interface picture archives.
///
/// The buffer starts with the 32-bit little-endian uncompressed length. After Compress
/// the zlib stream follows it (Size() bytes of it are used); after Decompress the
/// payload follows it (Size() bytes produced), then at least one zero byte. The
/// serialized form is the length followed by the complete zlib stream.
class CCompressedBlock {
public:
    /// Result codes; CodeText names each.
    enum Code {
        kNoError = 0,
        kUnknownError = 1,
        kVersionError = 2,
        kMemoryError = 3,
        kDataCorrupt = 4,
        kBufferOverflow = 5,
    };

    /// The largest payload a block accepts: no archive or exchange file comes near it.
    static constexpr std::uint32_t kMaxPayload = 64u * 1024u * 1024u;
    /// Deflate cannot expand a stream by more than about 1032:1, so a declared length
    /// beyond that ratio is a false claim, not data.
    static constexpr std::uint32_t kMaxExpansion = 1032;

    /// "No Error", "Unknown Error", "DLL version is different", "Memory Allocation
    /// Error", "Data corrupt", "Buffer overflow"; "Unknown Error" for any other code.
    static std::string_view CodeText(int code);

    /// Whether a zlib version string belongs to the interface this code was written
    /// against: same first character as "1.1.3".
    static bool VersionMatches(const char* loadedVersion);

    /// Compresses `source`. Level selector 0 gives zlib level 0, 1 level 1, 2 level 9,
    /// anything else zlib's default level.
    int Compress(std::string_view source, int levelSelector);

    /// Reads a serialized block. With `compressed` clear the payload follows the length
    /// uncompressed. Whatever the code, the buffer holds what zlib produced, so a stream
    /// that lacks only its Adler-32 trailer still gives its whole payload (code 5).
    ///
    /// A block that cannot hold what it claims (shorter than its length field, a
    /// declared length above kMaxPayload or beyond what its stream could expand to, an
    /// uncompressed payload running past the input) is refused with kDataCorrupt and
    /// leaves the buffer empty: nothing is allocated on the strength of the claim.
    int Decompress(std::string_view serialized, bool compressed);

    /// The whole buffer; empty before any call and after a refused Decompress.
    const std::string& Buffer() const { return m_buffer; }
    /// After Compress: the stream length; after Decompress: the payload bytes produced.
    std::uint32_t Size() const { return m_size; }
    /// The length stored at the start of the buffer (0 when there is no buffer).
    std::uint32_t DeclaredLength() const;

    /// After Compress: the bytes to store, the 4-byte length and the stream.
    std::string_view Serialized() const;
    /// After Decompress: the Size() payload bytes that follow the length.
    std::string_view Payload() const;

private:
    void Reset();

    std::string m_buffer;
    std::uint32_t m_size = 0;
};

/// Writes `value` as 4 little-endian bytes at `out`.
void StoreLittleEndian32(char* out, std::uint32_t value);
/// Reads 4 little-endian bytes at `in`.
std::uint32_t LoadLittleEndian32(const char* in);

} // namespace keelmark
