// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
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
/// and a table costs little more than its file: the offsets take two bytes each while
/// the row is under 64 KiB, and a record whose columns are all empty holds no buffer.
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
        const std::uint32_t begin = Begin(index);
        return std::string_view(m_text).substr(begin, End(index) - begin);
    }

    /// A record holding `columns`, built in one pass (SetColumn column by column costs
    /// a pass over the record per column).
    static ShipRecord FromColumns(const std::array<std::string_view, kColumnCount>& columns);

    /// Replaces the text of column `index` (0..162); other indexes are ignored.
    void SetColumn(int index, std::string_view text);

    /// Empties every column. How the row ends its line (see ShipSpecTable::RowEndsWithCr)
    /// is not a column and stays.
    void Clear();

    /// Bytes of the record's buffer: all column texts and the separators kept between.
    std::size_t TextSize() const { return m_text.size(); }

    /// The row this record was read from, byte for byte without its LF, while no column
    /// has been set since; nothing for a record that was built or changed.
    std::optional<std::string_view> RowAsRead() const
    {
        if (!m_asRead)
            return std::nullopt;
        return std::string_view(m_text);
    }

    bool operator==(const ShipRecord& other) const;

private:
    // The reader splits a row straight into the record's buffers, and the writer copies
    // an unedited row in one piece.
    friend class ShipSpecTable;

    bool IsEmpty() const { return !m_narrow && !m_wide; }
    std::uint32_t End(int index) const { return m_narrow ? m_narrow[index] : m_wide[index]; }
    bool SeparatorAfter(int index) const { return (m_separators[index / 64] >> (index % 64)) & 1u; }
    std::uint32_t Begin(int index) const
    {
        return index == 0 ? 0 : End(index - 1) + (SeparatorAfter(index - 1) ? 1 : 0);
    }
    void AllEnds(ColumnEnds& ends) const;
    /// Takes over `ends` (one per column) for the text now in m_text.
    template <class Offset>
    void SetEnds(const Offset* ends);

    std::string m_text;
    std::unique_ptr<std::uint16_t[]> m_narrow;  // ends while the text is under 64 KiB
    std::unique_ptr<std::uint32_t[]> m_wide;    // ends of a longer text
    std::array<std::uint64_t, 3> m_separators{};
    // The format version whose writer produces exactly m_text for this record; 0 when
    // the record must be written column by column.
    std::uint8_t m_verbatimVersion = 0;
    // m_text is still the row as read.
    bool m_asRead = false;
    // How the row ends beyond its columns, kept through edits of them: a CR before the
    // LF that no column holds (the CR that ended a fighter row's last column), and a tab
    // after the last stored column that no remainder follows.
    bool m_crBeforeLf = false;
    bool m_tabBeforeLf = false;
};

} // namespace keelmark
