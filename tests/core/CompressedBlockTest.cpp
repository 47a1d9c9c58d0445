// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "archive/CChunkPacket.h"
#include "archive/CCompressedBlock.h"

namespace keelmark {
namespace {

// Builds the four-byte length field that blocks and flat packets carry, through
// StoreLittleEndian32, so tests can compare a prefix byte for byte or forge a false one.
std::string LittleEndian(std::uint32_t value)
{
    std::string bytes(4, '\0');
    StoreLittleEndian32(bytes.data(), value);
    return bytes;
}

// A fixed seed gives the same bytes on every run. Each char keeps only the low byte of a 32-bit
// draw, and such data barely compresses.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// A failed Compress is recorded as a test failure, but the function still returns whatever
// Serialized holds. The default selector 3 is the one the level test maps to zlib's default level.
std::string Serialize(std::string_view source, int levelSelector = 3)
{
    CCompressedBlock block;
    EXPECT_EQ(block.Compress(source, levelSelector), CCompressedBlock::kNoError);
    return std::string(block.Serialized());
}

TEST(CompressedBlock, CodesOutsideTheTableReadAsUnknownError)
{
    // The texts of real outcomes are checked where the outcomes are made; the two that no
    // test can bring about (another zlib, no memory) by their names.
    EXPECT_EQ(CCompressedBlock::CodeText(CCompressedBlock::kVersionError), "DLL version is different");
    EXPECT_EQ(CCompressedBlock::CodeText(CCompressedBlock::kMemoryError), "Memory Allocation Error");
    EXPECT_EQ(CChunkPacket::CodeText(CChunkPacket::kMemoryError), "Memory Allocation Error");
    // Codes below zero and past the table, for both classes, all map to the same fallback text.
    for (int code : {-1, 6, 1000})
        EXPECT_EQ(CCompressedBlock::CodeText(code), "Unknown Error") << code;
    for (int code : {-1, 3})
        EXPECT_EQ(CChunkPacket::CodeText(code), "Unknown Error") << code;
}

// "1.1.3" and "1.2.13" both match and "2.0.0" does not, so only the leading character decides. An
// empty string and a null pointer are refused rather than read.
TEST(CompressedBlock, VersionTestComparesTheFirstCharacter)
{
    EXPECT_TRUE(CCompressedBlock::VersionMatches("1.1.3"));
    EXPECT_TRUE(CCompressedBlock::VersionMatches("1.2.13"));
    EXPECT_FALSE(CCompressedBlock::VersionMatches("2.0.0"));
    EXPECT_FALSE(CCompressedBlock::VersionMatches(""));
    EXPECT_FALSE(CCompressedBlock::VersionMatches(nullptr));
}

TEST(CompressedBlock, RoundTripsAtEveryLevel)
{
    const std::vector<std::string> sources = {
        std::string(), "a", std::string(100000, 'x'), RandomBytes(5000, 1),
        std::string("zero\0inside", 11)};
    // Selectors 0 through 4, each run over an empty source, one byte, highly repetitive data,
    // random data and data with an embedded zero.
    for (int level = 0; level < 5; ++level) {
        for (const std::string& source : sources) {
            const std::string serialized = Serialize(source, level);
            // The serialized form opens with the source length, not the compressed length; for the
            // 100000-byte source that field holds 100000.
            EXPECT_EQ(serialized.substr(0, 4), LittleEndian(static_cast<std::uint32_t>(source.size())));
            CCompressedBlock block;
            // The true argument marks the input as a zlib stream. Comparing texts rather than
            // codes makes a failure print a readable outcome.
            EXPECT_EQ(CCompressedBlock::CodeText(block.Decompress(serialized, true)), "No Error");
            EXPECT_EQ(block.Payload(), source) << "level " << level;
            EXPECT_EQ(block.Size(), source.size());
            // Length, payload, and a zero byte so that a text payload is terminated.
            ASSERT_EQ(block.Buffer().size(), source.size() + 5);
            EXPECT_EQ(block.Buffer().back(), '\0');
        }
    }
}

TEST(CompressedBlock, LevelSelectorPicksTheZlibLevel)
{
    // The second byte of a zlib header records the level class: 0x01 fastest, 0x5E
    // fast, 0x9C default, 0xDA best.
    const std::vector<std::pair<int, unsigned char>> cases = {
        {0, 0x01}, {1, 0x01}, {2, 0xDA}, {3, 0x9C}, {-4, 0x9C}, {99, 0x9C}};
    const std::string source(2000, 'k');
    for (const auto& [selector, flags] : cases) {
        // Bytes 0 to 3 are the length field and byte 4 is the first zlib header byte, so byte 5 is
        // the second one. Selectors -4 and 99 fall back to the default level.
        const std::string serialized = Serialize(source, selector);
        EXPECT_EQ(static_cast<unsigned char>(serialized[5]), flags) << selector;
    }
    // Level 0 stores: the stream is longer than the source.
    EXPECT_GT(Serialize(source, 0).size(), source.size());
    // 2000 repeated characters shrink to under 100 bytes at the default level.
    EXPECT_LT(Serialize(source, 3).size(), 100u);
}

TEST(CompressedBlock, EmptySourceGivesLengthZeroAndMinimalStream)
{
    CCompressedBlock block;
    ASSERT_EQ(block.Compress({}, 3), CCompressedBlock::kNoError);
    EXPECT_EQ(block.DeclaredLength(), 0u);
    // After Compress, Size counts the bare stream of 8 bytes. Serialized adds the 4-byte length
    // field, which gives 12.
    EXPECT_EQ(block.Size(), 8u);  // two header bytes, an empty final block, Adler-32
    EXPECT_EQ(block.Serialized().size(), 12u);
}

TEST(CompressedBlock, StreamWithoutTrailerYieldsTheWholePayload)
{
    const std::string source = RandomBytes(3000, 7) + std::string(3000, 'q');
    std::string serialized = Serialize(source);
    // Drops the 4-byte Adler-32 trailer. The payload still comes out whole, but the code is
    // kBufferOverflow, so a caller cannot read a non-zero code as lost data.
    serialized.resize(serialized.size() - 4);
    CCompressedBlock block;
    EXPECT_EQ(block.Decompress(serialized, true), CCompressedBlock::kBufferOverflow);
    EXPECT_EQ(block.Payload(), source);
}

TEST(CompressedBlock, DamagedStreamsAreReportedWithinTheirBuffer)
{
    const std::string source = "The quick brown fox jumps over the lazy dog, twice: " + std::string(500, 'd');
    const std::string good = Serialize(source);

    std::string corrupt = good;
    // Byte 4 starts the zlib stream. Even when decoding fails at once, the buffer is sized from
    // the declared length, source.size() + 5.
    corrupt[4] = 0x12;  // not a zlib header
    CCompressedBlock block;
    EXPECT_EQ(CCompressedBlock::CodeText(block.Decompress(corrupt, true)), "Data corrupt");
    EXPECT_EQ(block.Buffer().size(), source.size() + 5);

    // A declared length shorter than the data keeps what fits.
    std::string shortClaim = good;
    // The field now claims 10 bytes while the stream holds 552. The first 10 come out and the
    // overflow code reports the excess.
    StoreLittleEndian32(shortClaim.data(), 10);
    EXPECT_EQ(CCompressedBlock::CodeText(block.Decompress(shortClaim, true)), "Buffer overflow");
    EXPECT_EQ(block.Payload(), source.substr(0, 10));

    // A stream cut in the middle produces a prefix; the rest of the buffer stays zero.
    std::string cut = good.substr(0, good.size() / 2);
    // Half the stream decodes to a prefix of the source. Size tells how much came out, and the
    // payload matches the source up to that point.
    EXPECT_NE(block.Decompress(cut, true), CCompressedBlock::kNoError);
    EXPECT_LT(block.Size(), source.size());
    EXPECT_EQ(block.Payload(), source.substr(0, block.Size()));
}

TEST(CompressedBlock, ClaimsTheDataCannotBackAreRefused)
{
    // The stream without its length field, so each case can put any claimed length in front of it.
    const std::string stream = Serialize(std::string(50, 'z')).substr(4);
    struct Case {
        const char* name;
        std::string serialized;
        bool compressed;
    };
    // Each input is refused before any output buffer is made: too short for a length field, empty,
    // over 64 MiB, a full 32-bit claim, past 1032 times the stream size, or a stored payload
    // longer than the bytes that follow.
    const std::vector<Case> cases = {
        {"no length field", "ab", true},
        {"empty input", "", false},
        {"beyond 64 MiB", LittleEndian(64u * 1024 * 1024 + 1) + std::string(200000, 'x'), true},
        {"4 GiB claim", LittleEndian(0xFFFFFFFFu) + stream, true},
        {"beyond 1032:1", LittleEndian(static_cast<std::uint32_t>(stream.size() * 1032 + 1)) + stream,
         true},
        {"stored payload past the input", LittleEndian(6) + "abcde", false},
    };
    for (const Case& c : cases) {
        CCompressedBlock block;
        EXPECT_EQ(block.Decompress(c.serialized, c.compressed), CCompressedBlock::kDataCorrupt)
            << c.name;
        EXPECT_TRUE(block.Buffer().empty()) << c.name;
        EXPECT_TRUE(block.Payload().empty()) << c.name;
    }
    // The largest claim the ratio allows is still tried; the stream ends early.
    CCompressedBlock block;
    // A claim of exactly 1032 times the stream size passes the check. The stream ends normally, so
    // the code is kNoError, yet the buffer is still sized to claim + 5.
    const std::uint32_t claim = static_cast<std::uint32_t>(stream.size() * 1032);
    EXPECT_EQ(block.Decompress(LittleEndian(claim) + stream, true), CCompressedBlock::kNoError);
    EXPECT_EQ(block.Payload(), std::string(50, 'z'));
    EXPECT_EQ(block.Buffer().size(), claim + 5u);
}

TEST(CompressedBlock, StoredPayloadIsCopiedWithoutDecompression)
{
    CCompressedBlock block;
    // A stored payload copies only the 5 declared bytes and ignores the ", and more" that follows.
    EXPECT_EQ(block.Decompress(LittleEndian(5) + "hello, and more", false),
              CCompressedBlock::kNoError);
    EXPECT_EQ(block.Payload(), "hello");
    // Buffer keeps the length field in front and the terminating zero behind, 4 + 5 + 1 bytes.
    EXPECT_EQ(block.Buffer(), LittleEndian(5) + std::string("hello\0", 6));
}

TEST(ChunkPacket, FlatFormIsLengthPrefixedChunksAndFiveZeroBytes)
{
    CChunkPacket packet;
    EXPECT_EQ(packet.Append("Federation"), CChunkPacket::kNoError);
    EXPECT_EQ(packet.Append(""), CChunkPacket::kNoError);
    EXPECT_EQ(packet.Append(std::string("a\0b", 3)), CChunkPacket::kNoError);
    // Total counts each chunk's 4-byte length plus its bytes: (4+10) + (4+0) + (4+3) = 25.
    EXPECT_EQ(packet.Total(), 14u + 4u + 7u);
    std::string flat = "old contents are discarded";
    // Flatten replaces the whole string, then appends the chunks and five zero bytes.
    packet.Flatten(flat);
    EXPECT_EQ(flat, LittleEndian(10) + "Federation" + LittleEndian(0) + LittleEndian(3)
                        + std::string("a\0b", 3) + std::string(5, '\0'));
}

TEST(ChunkPacket, NextChunkPastTheEndIsEmptyAndStays)
{
    CChunkPacket packet;
    packet.Append("one");
    packet.Append("two");
    EXPECT_EQ(packet.NextChunk(), "one");
    EXPECT_EQ(packet.NextChunk(), "two");
    // Reads past the end return empty and leave the position at the chunk count, 2, however often
    // they repeat.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(packet.NextChunk().empty());
        EXPECT_EQ(packet.ReadPosition(), 2);
    }
}

TEST(ChunkPacket, ParseFlatReadsADecompressedBlock)
{
    CChunkPacket source;
    const std::vector<std::string> chunks = {"x", "", std::string(300, 'y'), "\t\r\n"};
    for (const std::string& chunk : chunks)
        source.Append(chunk);
    std::string flat;
    source.Flatten(flat);
    CCompressedBlock block;
    // Only the first Total bytes are compressed, leaving out the five zeros, as an exchange block
    // would hold them.
    ASSERT_EQ(block.Decompress(Serialize(std::string_view(flat).substr(0, source.Total())), true),
              CCompressedBlock::kNoError);

    CChunkPacket packet;
    // Leaves a stale chunk and an advanced read position. ParseFlat must replace both: the chunks
    // come only from the block, and the position is back at 0.
    packet.Append("left over");
    packet.NextChunk();
    EXPECT_EQ(packet.ParseFlat(block), CChunkPacket::kNoError);
    EXPECT_EQ(packet.ReadPosition(), 0);
    ASSERT_EQ(packet.ChunkCount(), chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i)
        EXPECT_EQ(packet.Chunk(i), chunks[i]) << i;
    EXPECT_EQ(packet.Total(), source.Total());
}

TEST(ChunkPacket, AStreamThatDeclaresMoreThanItHoldsEndsInEmptyChunks)
{
    // A hostile exchange block: a stream of two chunks whose length field claims 4 MiB,
    // as much as a stream of its size may. The zero bytes after the stream read as a
    // million empty chunks, kept compactly (a string per chunk took seconds and hundreds
    // of megabytes at the largest payload).
    const std::string noise = RandomBytes(5002, 7);
    CChunkPacket source;
    source.Append("Federation");
    source.Append(noise);
    std::string flat;
    source.Flatten(flat);
    // 4+10 + 4+5002 = 5020, a multiple of 4, so the zero-filled rest of the buffer reads as whole
    // zero-length fields.
    ASSERT_EQ(source.Total() % 4, 0u); // the zero bytes after it split into whole chunks
    std::string serialized = Serialize(std::string_view(flat).substr(0, source.Total()));
    constexpr std::uint32_t declared = 4u << 20;
    // Claims 4 MiB, 4194304 bytes. Decoding still succeeds and the buffer past the real stream
    // stays zero.
    StoreLittleEndian32(serialized.data(), declared);
    CCompressedBlock block;
    EXPECT_EQ(block.Decompress(serialized, true), CCompressedBlock::kNoError);
    ASSERT_EQ(block.Buffer().size(), declared + 5u);

    CChunkPacket packet;
    EXPECT_EQ(packet.ParseFlat(block), CChunkPacket::kNoError);
    EXPECT_EQ(packet.Total(), declared);
    // (4194304 - 5020) / 4 = 1047321 empty chunks, plus the two real ones, 1047323 in all.
    EXPECT_EQ(packet.ChunkCount(), 2u + (declared - source.Total()) / 4);
    EXPECT_EQ(packet.NextChunk(), "Federation");
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing 5002 bytes of noise.
    EXPECT_TRUE(packet.NextChunk() == noise);
    EXPECT_EQ(packet.NextChunk(), "");
    EXPECT_EQ(packet.Chunk(packet.ChunkCount() - 1), "");
    std::string again;
    packet.Flatten(again);
    // Flattening the parsed packet gives back the decompressed bytes that follow the block's
    // length field, up to Total.
    EXPECT_TRUE(std::string_view(again).substr(0, packet.Total())
                == std::string_view(block.Buffer()).substr(4, declared));
}

TEST(ChunkPacket, MalformedFlatFormsStopAtTheBadChunk)
{
    struct Case {
        const char* name;
        std::string flat;
        int code;
        std::size_t chunksKept;
    };
    // A length running past the end keeps the chunks before it ("ok"). Two stray bytes are too few
    // for a length field. Eight zero bytes are two empty chunks.
    const std::vector<Case> cases = {
        {"empty", "", CChunkPacket::kNoError, 0},
        {"length past the end", LittleEndian(2) + "ok" + LittleEndian(100) + "short",
         CChunkPacket::kUnknownError, 1},
        {"huge length", LittleEndian(0xFFFFFFF0u) + "abc", CChunkPacket::kUnknownError, 0},
        {"stray bytes after the last chunk", LittleEndian(1) + "a" + "xy",
         CChunkPacket::kUnknownError, 1},
        {"zero fill reads as empty chunks", std::string(8, '\0'), CChunkPacket::kNoError, 2},
    };
    for (const Case& c : cases) {
        CChunkPacket packet;
        const int code = packet.ParseFlatBytes(c.flat);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(CChunkPacket::CodeText(code), code == CChunkPacket::kNoError ? "No Error" : "Unknown Error")
            << c.name;
        EXPECT_EQ(packet.ChunkCount(), c.chunksKept) << c.name;
    }
    CChunkPacket packet;
    // A default-constructed block holds no buffer, so parsing it fails and leaves no chunks.
    EXPECT_EQ(packet.ParseFlat(CCompressedBlock()), CChunkPacket::kUnknownError);
    EXPECT_EQ(packet.ChunkCount(), 0u);
}

} // namespace
} // namespace keelmark
