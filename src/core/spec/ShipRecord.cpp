#include "spec/ShipRecord.h"

#include <stdexcept>

namespace keelmark {

ShipRecord::ShipRecord(const ShipRecord& other)
    : m_text(other.m_text),
      m_ends(other.m_ends ? std::make_unique<ColumnEnds>(*other.m_ends) : nullptr)
{
}

ShipRecord& ShipRecord::operator=(const ShipRecord& other)
{
    if (this != &other) {
        ShipRecord copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void ShipRecord::SetColumn(int index, std::string_view text)
{
    if (index < 0 || index >= kColumnCount)
        return;
    if (!m_ends) {
        if (text.empty())
            return;
        m_ends = std::make_unique<ColumnEnds>();
        m_ends->fill(0);
    }
    ColumnEnds& ends = *m_ends;
    const std::uint32_t begin = index == 0 ? 0 : ends[index - 1];
    const std::uint32_t oldLength = ends[index] - begin;
    if (m_text.size() - oldLength + text.size() > UINT32_MAX)
        throw std::length_error("record text too long");
    m_text.replace(begin, oldLength, text);
    const auto delta = static_cast<std::int64_t>(text.size()) - oldLength;
    for (int i = index; i < kColumnCount; ++i)
        ends[i] = static_cast<std::uint32_t>(ends[i] + delta);
}

void ShipRecord::Clear()
{
    m_text.clear();
    m_ends.reset();
}

bool ShipRecord::operator==(const ShipRecord& other) const
{
    for (int i = 0; i < kColumnCount; ++i) {
        if (Column(i) != other.Column(i))
            return false;
    }
    return true;
}

void ShipRecord::Assign(std::string_view joined, const ColumnEnds& ends)
{
    if (joined.empty()) {
        Clear();
        return;
    }
    m_text.assign(joined);
    if (!m_ends)
        m_ends = std::make_unique<ColumnEnds>();
    *m_ends = ends;
}

} // namespace keelmark
