// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace keelmark {

/// Number of text columns of a record; the last one is the remainder of the row.
inline constexpr int kColumnCount = 163;
inline constexpr int kRemainderColumn = 162;

/// End offsets of the columns of a record's text, one per column.
using ColumnEnds = std::array<std::uint32_t, kColumnCount>;

/// One row of a spec file: 163 text columns, 0 to 162.
///
/// A record read from a file keeps the row's bytes as they were, separators included,
/// with an end offset per column and a bit per column that says whether one separator
/// byte follows it. So reading a row is one copy, writing an unedited row is one copy,
/// and a table costs little more than its file. All of it lives in one heap block:
/// the separator bits, the ends, then the text. The ends take one byte a column while
/// each run of 16 columns spans at most 255 bytes (a two-byte start per run), else two
/// bytes while the text is under 64 KiB, else four; the remainder ends with the text,
/// and a record whose columns are all empty holds no block.
class ShipRecord {
public:
    ShipRecord() = default;
    ShipRecord(const ShipRecord& other);
    ShipRecord& operator=(const ShipRecord& other);
    ShipRecord(ShipRecord&&) noexcept = default;
    ShipRecord& operator=(ShipRecord&&) noexcept = default;

    /// The text of column `index` (0..162; empty for any other index). The view stays
    /// valid until the record changes.
    std::string_view Column(int index) const
    {
        if (index < 0 || index >= kColumnCount || IsEmpty())
            return {};
        if (m_endsKind == EndsKind::Packed) [[likely]] {
            // The common case, with the block's layout known at compile time.
            const char* block = m_block.get();
            const auto* ends = reinterpret_cast<const unsigned char*>(block + kSeparatorBytes);
            const std::uint32_t end = index == kRemainderColumn ? m_size : PackedEnd(ends, index);
            const std::uint32_t begin =
                index == 0 ? 0 : PackedEnd(ends, index - 1) + (SeparatorAfter(index - 1) ? 1 : 0);
            return std::string_view(block + kSeparatorBytes + EndsBytes(EndsKind::Packed) + begin, end - begin);
        }
        return OtherColumn(index);
    }

    /// A record holding `columns`, built in one pass (SetColumn column by column costs
    /// a pass over the record per column).
    static ShipRecord FromColumns(const std::array<std::string_view, kColumnCount>& columns);

    /// Replaces the text of column `index` (0..162); other indexes are ignored.
    void SetColumn(int index, std::string_view text);

    /// Empties every column. How the row ends its line (see ShipSpecTable::RowEndsWithCr)
    /// is not a column and stays.
    void Clear();

    /// Bytes of the record's text: all column texts and the separators kept between.
    std::size_t TextSize() const { return m_size; }

    /// Bytes the record holds on the heap: its text with the column ends and separator
    /// bits beside it.
    std::size_t HeapBytes() const { return IsEmpty() ? 0 : BlockSize(m_endsKind, m_size); }

    /// The row this record was read from, byte for byte without its LF, while no column
    /// has been set since; nothing for a record that was built or changed.
    std::optional<std::string_view> RowAsRead() const
    {
        if (!m_asRead)
            return std::nullopt;
        return IsEmpty() ? std::string_view() : std::string_view(Text(), m_size);
    }

    bool operator==(const ShipRecord& other) const;

private:
    // The reader splits a row straight into the record's block, and the writer copies
    // an unedited row in one piece.
    friend class ShipSpecTable;

    /// Separator bits, one per column, by byte: column i is bit i % 8 of byte i / 8.
    using Separators = std::array<std::uint64_t, 3>;
    static constexpr std::size_t kSeparatorBytes = 24;
    /// Columns per run of one-byte ends; each run keeps a two-byte start.
    static constexpr int kRun = 16;
    static constexpr int kRuns = (kRemainderColumn + kRun - 1) / kRun;
    /// How the ends of columns 0 to 161 are stored.
    enum class EndsKind : std::uint8_t {
        Packed,  ///< kRuns two-byte run starts, then one byte a column past its run's start
        Narrow,  ///< two bytes a column
        Wide,    ///< four bytes a column
    };
    static constexpr std::size_t EndsBytes(EndsKind kind)
    {
        return kind == EndsKind::Packed ? kRuns * 2 + kRemainderColumn
               : kind == EndsKind::Narrow ? kRemainderColumn * 2
                                          : kRemainderColumn * 4;
    }
    static constexpr std::size_t BlockSize(EndsKind kind, std::size_t textSize)
    {
        return kSeparatorBytes + EndsBytes(kind) + textSize;
    }

    bool IsEmpty() const { return !m_block; }
    const char* Text() const { return m_block.get() + kSeparatorBytes + EndsBytes(m_endsKind); }
    std::uint32_t End(int index) const
    {
        if (index == kRemainderColumn)
            return m_size;
        const auto* ends = reinterpret_cast<const unsigned char*>(m_block.get() + kSeparatorBytes);
        switch (m_endsKind) {
        case EndsKind::Packed:
            return PackedEnd(ends, index);
        case EndsKind::Narrow:
            return Load<std::uint16_t>(ends + 2 * index);
        case EndsKind::Wide:
            break;
        }
        return Load<std::uint32_t>(ends + 4 * index);
    }
    static std::uint32_t PackedEnd(const unsigned char* ends, int index)
    {
        return Load<std::uint16_t>(ends + 2 * (index / kRun)) + ends[kRuns * 2 + index];
    }
    bool SeparatorAfter(int index) const
    {
        return (static_cast<unsigned char>(m_block[index / 8]) >> (index % 8)) & 1u;
    }
    std::uint32_t Begin(int index) const
    {
        return index == 0 ? 0 : End(index - 1) + (SeparatorAfter(index - 1) ? 1 : 0);
    }
    template <class T>
    static T Load(const unsigned char* bytes)
    {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    /// Column() of a record whose ends are not packed.
    std::string_view OtherColumn(int index) const;
    void AllEnds(ColumnEnds& ends) const;
    Separators AllSeparators() const;
    /// Makes the record hold `size` bytes of text with these column ends (one per column,
    /// the last one `size`) and separator bits; `fill` writes the text into the space it
    /// is given. A record without text holds no block.
    template <class Offset, class Fill>
    void Build(std::uint32_t size, const Offset* ends, const Separators& separators, Fill fill);
    /// Build with `text` as the text.
    template <class Offset>
    void Assign(std::string_view text, const Offset* ends, const Separators& separators);

    std::unique_ptr<char[]> m_block;
    std::uint32_t m_size = 0;
    EndsKind m_endsKind = EndsKind::Packed;
    // The format version whose writer produces exactly the text for this record; 0 when
    // the record must be written column by column.
    std::uint8_t m_verbatimVersion = 0;
    // The text is still the row as read.
    bool m_asRead = false;
    // How the row ends beyond its columns, kept through edits of them: a CR before the
    // LF that no column holds (the CR that ended a fighter row's last column), and a tab
    // after the last stored column that no remainder follows.
    bool m_crBeforeLf = false;
    bool m_tabBeforeLf = false;
};

} // namespace keelmark
