#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
/// The texts of all columns live in one buffer with an end offset per column, so a
/// table of thousands of rows costs little more than the file itself; a record whose
/// columns are all empty holds no buffer at all.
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
        if (!m_ends || index < 0 || index >= kColumnCount)
            return {};
        const ColumnEnds& ends = *m_ends;
        const std::uint32_t begin = index == 0 ? 0 : ends[index - 1];
        return std::string_view(m_text).substr(begin, ends[index] - begin);
    }

    /// Replaces the text of column `index` (0..162); other indexes are ignored.
    void SetColumn(int index, std::string_view text);

    /// Empties every column.
    void Clear();

    /// Bytes of all column texts together.
    std::size_t TextSize() const { return m_text.size(); }

    bool operator==(const ShipRecord& other) const;

    /// Fills the record from column texts laid out back to back and each column's end.
    void Assign(std::string_view joined, const ColumnEnds& ends);

private:
    std::string m_text;
    std::unique_ptr<ColumnEnds> m_ends;
};

} // namespace keelmark
