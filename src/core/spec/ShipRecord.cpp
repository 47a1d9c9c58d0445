// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/ShipRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace keelmark {

// Copies the bookkeeping fields and duplicates the whole heap block byte for byte. An empty source
// leaves `m_block` unallocated.
ShipRecord::ShipRecord(const ShipRecord& other)
    : m_size(other.m_size),
      m_endsKind(other.m_endsKind),
      m_verbatimVersion(other.m_verbatimVersion),
      m_asRead(other.m_asRead),
      m_crBeforeLf(other.m_crBeforeLf),
      m_tabBeforeLf(other.m_tabBeforeLf)
{
    if (!other.IsEmpty()) {
        const std::size_t size = other.HeapBytes();
        m_block = std::make_unique_for_overwrite<char[]>(size);
        std::memcpy(m_block.get(), other.m_block.get(), size);
    }
}

// Builds a complete copy first and then moves it in, so a failed allocation leaves `*this`
// unchanged. The self-check skips a pointless copy.
ShipRecord& ShipRecord::operator=(const ShipRecord& other)
{
    if (this != &other) {
        ShipRecord copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The view points into `m_block`, so it becomes invalid once SetColumn(), Clear(), Assign() or an
// assignment replaces the block.
std::string_view ShipRecord::OtherColumn(int index) const
{
    const std::uint32_t begin = Begin(index);
    return std::string_view(Text() + begin, End(index) - begin);
}

// The block holds the separator bytes, then the ends table, then the text. Packed stores kRuns
// 16-bit run starts, then one byte per column giving its end relative to its run's start; for
// example, start 300 plus byte 12 gives end 312. Narrow stores a 16-bit end per column and Wide a
// 32-bit one. The remainder column's end is never stored; it is `m_size`.
void ShipRecord::AllEnds(ColumnEnds& ends) const
{
    if (IsEmpty()) {
        ends.fill(0);
        return;
    }
    const auto* stored = reinterpret_cast<const unsigned char*>(m_block.get() + kSeparatorBytes);
    switch (m_endsKind) {
    case EndsKind::Packed:
        for (int run = 0; run < kRuns; ++run) {
            const std::uint32_t start = Load<std::uint16_t>(stored + 2 * run);
            for (int i = run * kRun; i < std::min((run + 1) * kRun, kRemainderColumn); ++i)
                ends[i] = start + stored[kRuns * 2 + i];
        }
        break;
    case EndsKind::Narrow:
        for (int i = 0; i < kRemainderColumn; ++i)
            ends[i] = Load<std::uint16_t>(stored + 2 * i);
        break;
    case EndsKind::Wide:
        for (int i = 0; i < kRemainderColumn; ++i)
            ends[i] = Load<std::uint32_t>(stored + 4 * i);
        break;
    }
    ends[kRemainderColumn] = m_size;
}

// Byte i of the stored separators becomes bits 8·(i%8) to 8·(i%8)+7 of word i/8; for example, byte
// 9 lands in bits 8 to 15 of word 1. An empty record yields all zeros.
ShipRecord::Separators ShipRecord::AllSeparators() const
{
    Separators separators{};
    for (std::size_t i = 0; !IsEmpty() && i < kSeparatorBytes; ++i)
        separators[i / 8] |= std::uint64_t{static_cast<unsigned char>(m_block[i])} << (8 * (i % 8));
    return separators;
}

// Picks the smallest ends layout. Packed needs the whole text to fit in 16 bits and each run's
// span from its first to its last column end to be at most 255. One wider run drops the layout to
// Narrow; for example, ends 1000 to 1300 in one run span 300. A size over 65535 uses Wide.
template <class Offset, class Fill>
void ShipRecord::Build(std::uint32_t size, const Offset* ends, const Separators& separators, Fill fill)
{
    if (size == 0) {
        Clear();
        return;
    }
    EndsKind kind = size <= UINT16_MAX ? EndsKind::Packed : EndsKind::Wide;
    for (int run = 0; kind == EndsKind::Packed && run < kRuns; ++run) {
        const int last = std::min((run + 1) * kRun, kRemainderColumn) - 1;
        if (ends[last] - ends[run * kRun] > UINT8_MAX)
            kind = EndsKind::Narrow;
    }
    auto block = std::make_unique_for_overwrite<char[]>(BlockSize(kind, size));
    // Both branches store byte i of the separators in the same order that AllSeparators() reads,
    // so the block layout does not depend on host endianness.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(block.get(), separators.data(), kSeparatorBytes);
    } else {
        for (std::size_t i = 0; i < kSeparatorBytes; ++i)
            block[i] = static_cast<char>(separators[i / 8] >> (8 * (i % 8)));
    }
    auto* out = reinterpret_cast<unsigned char*>(block.get() + kSeparatorBytes);
    switch (kind) {
    case EndsKind::Packed:
        for (int run = 0; run < kRuns; ++run) {
            const auto start = static_cast<std::uint16_t>(ends[run * kRun]);
            std::memcpy(out + 2 * run, &start, 2);
        }
        for (int run = 0; run < kRuns; ++run) {
            const Offset start = ends[run * kRun];
            for (int i = run * kRun; i < std::min((run + 1) * kRun, kRemainderColumn); ++i)
                out[kRuns * 2 + i] = static_cast<unsigned char>(ends[i] - start);
        }
        break;
    case EndsKind::Narrow:
        for (int i = 0; i < kRemainderColumn; ++i) {
            const auto end = static_cast<std::uint16_t>(ends[i]);
            std::memcpy(out + 2 * i, &end, 2);
        }
        break;
    case EndsKind::Wide:
        for (int i = 0; i < kRemainderColumn; ++i) {
            const auto end = static_cast<std::uint32_t>(ends[i]);
            std::memcpy(out + 4 * i, &end, 4);
        }
        break;
    }
    // `fill` writes the text after the separators and ends. The new block replaces `m_block` only
    // afterwards, so `fill` may still read the old text, which SetColumn() relies on.
    fill(block.get() + kSeparatorBytes + EndsBytes(kind));
    m_block = std::move(block);
    m_size = size;
    m_endsKind = kind;
}

template <class Offset>
void ShipRecord::Assign(std::string_view text, const Offset* ends, const Separators& separators)
{
    Build(static_cast<std::uint32_t>(text.size()), ends, separators,
          [text](char* out) { std::memcpy(out, text.data(), text.size()); });
}

// The template is defined in this file, so only these two explicit instantiations, for 16- and
// 32-bit ends, are available to callers.
template void ShipRecord::Assign<std::uint16_t>(std::string_view, const std::uint16_t*, const Separators&);
template void ShipRecord::Assign<std::uint32_t>(std::string_view, const std::uint32_t*, const Separators&);

// An index outside the column range is ignored. The ends are decoded, and every end from `index`
// on moves by the change in length. For example, a column spanning 10 to 15 that is given 8 bytes
// has delta +3, so ends[index] and all later ends grow by 3.
void ShipRecord::SetColumn(int index, std::string_view text)
{
    if (index < 0 || index >= kColumnCount)
        return;
    ColumnEnds ends;
    AllEnds(ends);
    const std::uint32_t begin = IsEmpty() ? 0 : Begin(index);
    const std::uint32_t oldEnd = ends[index];
    // The length is checked against 32 bits before any end is shifted, so an oversized text throws
    // with the record unchanged.
    if (m_size - (oldEnd - begin) + text.size() > UINT32_MAX)
        throw std::length_error("record text too long");
    const auto delta = static_cast<std::int64_t>(text.size()) - (oldEnd - begin);
    for (int i = index; i < kColumnCount; ++i)
        ends[i] = static_cast<std::uint32_t>(ends[i] + delta);
    // The new text is written beside the old, which stays readable until the block is
    // replaced (`text` may be a view into this very record).
    const char* old = IsEmpty() ? nullptr : Text();
    const std::uint32_t oldSize = m_size;
    Build(ends[kRemainderColumn], ends.data(), AllSeparators(), [&](char* out) {
        // The lambda copies three parts: the text before the column, the new text, and the old
        // text after the old end.
        if (begin > 0)
            out = std::copy_n(old, begin, out);
        out = std::copy_n(text.data(), text.size(), out);
        if (oldSize > oldEnd)
            std::copy_n(old + oldEnd, oldSize - oldEnd, out);
    });
    // The record no longer matches the text it was read from, so the markers for writing it back
    // unchanged are reset.
    m_verbatimVersion = 0;
    m_asRead = false;
}

ShipRecord ShipRecord::FromColumns(const std::array<std::string_view, kColumnCount>& columns)
{
    ShipRecord record;
    std::size_t total = 0;
    for (const std::string_view column : columns)
        total += column.size();
    // Columns that are all empty give an empty record with no block.
    if (total == 0)
        return record;
    // The sum is kept in std::size_t and checked here, before it is narrowed to the 32-bit ends.
    if (total > UINT32_MAX)
        throw std::length_error("record text too long");
    ColumnEnds ends;
    std::uint32_t end = 0;
    for (int i = 0; i < kColumnCount; ++i) {
        end += static_cast<std::uint32_t>(columns[static_cast<std::size_t>(i)].size());
        ends[i] = end;
    }
    // A record built from columns starts with all separator bits zero.
    record.Build(end, ends.data(), Separators{}, [&columns](char* out) {
        for (const std::string_view column : columns)
            out = std::copy_n(column.data(), column.size(), out);
    });
    return record;
}

void ShipRecord::Clear()
{
    m_block.reset();
    m_size = 0;
    m_endsKind = EndsKind::Packed;
    m_verbatimVersion = 0;
    m_asRead = false;
}

// Compares only the texts of each column; the ends layout, separators and line-end and read-state
// flags are ignored.
bool ShipRecord::operator==(const ShipRecord& other) const
{
    for (int i = 0; i < kColumnCount; ++i) {
        if (Column(i) != other.Column(i))
            return false;
    }
    return true;
}

} // namespace keelmark
