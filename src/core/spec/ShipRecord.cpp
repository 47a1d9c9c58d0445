// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "spec/ShipRecord.h"

#include <algorithm>
#include <stdexcept>

namespace keelmark {

ShipRecord::ShipRecord(const ShipRecord& other)
    : m_text(other.m_text),
      m_separators(other.m_separators),
      m_verbatimVersion(other.m_verbatimVersion),
      m_asRead(other.m_asRead),
      m_crBeforeLf(other.m_crBeforeLf),
      m_tabBeforeLf(other.m_tabBeforeLf)
{
    if (!other.IsEmpty()) {
        ColumnEnds ends;
        other.AllEnds(ends);
        SetEnds(ends.data());
    }
}

ShipRecord& ShipRecord::operator=(const ShipRecord& other)
{
    if (this != &other) {
        ShipRecord copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void ShipRecord::AllEnds(ColumnEnds& ends) const
{
    for (int i = 0; i < kColumnCount; ++i)
        ends[i] = IsEmpty() ? 0 : End(i);
}

template <class Offset>
void ShipRecord::SetEnds(const Offset* ends)
{
    if (m_text.empty()) {
        Clear();
        return;
    }
    if (m_text.size() <= UINT16_MAX) {
        m_wide.reset();
        if (!m_narrow)
            m_narrow = std::make_unique_for_overwrite<std::uint16_t[]>(kColumnCount);
        std::copy(ends, ends + kColumnCount, m_narrow.get());
    } else {
        m_narrow.reset();
        if (!m_wide)
            m_wide = std::make_unique_for_overwrite<std::uint32_t[]>(kColumnCount);
        std::copy(ends, ends + kColumnCount, m_wide.get());
    }
}

template void ShipRecord::SetEnds<std::uint16_t>(const std::uint16_t*);
template void ShipRecord::SetEnds<std::uint32_t>(const std::uint32_t*);

void ShipRecord::SetColumn(int index, std::string_view text)
{
    if (index < 0 || index >= kColumnCount)
        return;
    ColumnEnds ends;
    AllEnds(ends);
    const std::uint32_t begin = IsEmpty() ? 0 : Begin(index);
    const std::uint32_t oldLength = ends[index] - begin;
    if (m_text.size() - oldLength + text.size() > UINT32_MAX)
        throw std::length_error("record text too long");
    m_text.replace(begin, oldLength, text);
    const auto delta = static_cast<std::int64_t>(text.size()) - oldLength;
    for (int i = index; i < kColumnCount; ++i)
        ends[i] = static_cast<std::uint32_t>(ends[i] + delta);
    m_verbatimVersion = 0;
    m_asRead = false;
    SetEnds(ends.data());
}

ShipRecord ShipRecord::FromColumns(const std::array<std::string_view, kColumnCount>& columns)
{
    ShipRecord record;
    std::size_t total = 0;
    for (const std::string_view column : columns)
        total += column.size();
    if (total == 0)
        return record;
    if (total > UINT32_MAX)
        throw std::length_error("record text too long");
    record.m_text.reserve(total);
    ColumnEnds ends;
    for (int i = 0; i < kColumnCount; ++i) {
        record.m_text += columns[static_cast<std::size_t>(i)];
        ends[i] = static_cast<std::uint32_t>(record.m_text.size());
    }
    record.SetEnds(ends.data());
    return record;
}

void ShipRecord::Clear()
{
    m_text.clear();
    m_text.shrink_to_fit();
    m_narrow.reset();
    m_wide.reset();
    m_separators = {};
    m_verbatimVersion = 0;
    m_asRead = false;
}

bool ShipRecord::operator==(const ShipRecord& other) const
{
    for (int i = 0; i < kColumnCount; ++i) {
        if (Column(i) != other.Column(i))
            return false;
    }
    return true;
}

} // namespace keelmark
