// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "data/HardpointLayouts.h"

#include <algorithm>

#include "data/DataFiles.h"
#include "util/AsciiCase.h"
#include "util/FileIO.h"

namespace keelmark {
namespace {

// Only ASCII letters start a layout line; digits, blanks and other signs do not.
bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only the characters 1 and 2 name a slot kind; any other code, such as 0 or a letter, leaves the
// slot None.
SlotKind SlotKindOf(char code)
{
    switch (code) {
    case '1':
        return SlotKind::Weapon;
    case '2':
        return SlotKind::Special;
    default:
        return SlotKind::None;
    }
}

/// One layout line, without its line end.
HardpointLayout ParseLayoutLine(std::string_view line)
{
    HardpointLayout layout;
    // With no comma, find gives npos and the name is cut at 10 characters; the second min keeps a
    // shorter line without a comma from reaching past its end.
    std::size_t position = std::min(line.find(','), kMaxLayoutNameLength);
    position = std::min(position, line.size());
    layout.name = std::string(line.substr(0, position));
    // The character after the name is its comma: after a full-length name that is
    // whatever character follows it.
    ++position;

    // Each code takes two characters, itself and its separator: for "Fed,1 2 0" the name is "Fed",
    // reading starts at 4 and gives Weapon, Special and None at 4, 6 and 8, and the slots after
    // the line's end keep their zero value None.
    for (SlotKind& slot : layout.slotCodes) {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t'))
            ++position;
        if (position >= line.size())
            break;
        slot = SlotKindOf(line[position]);
        position += 2;
    }
    return layout;
}

} // namespace

HardpointLayouts HardpointLayouts::Parse(std::string_view fileText)
{
    HardpointLayouts layouts;
    // Only the bytes before the first zero byte count.
    const std::string_view text = fileText.substr(0, fileText.find('\0'));
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", position), text.size());
        const std::string_view line = text.substr(position, lineEnd - position);
        // Blank lines and lines opening with a digit, blank or other sign are passed over.
        if (!line.empty() && IsAsciiLetter(line.front()))
            layouts.m_entries.push_back(ParseLayoutLine(line));
        position = lineEnd;
        // A CR, an LF or a CR LF ends a line; an LF CR pair is taken as two line ends, the second
        // giving an empty line that is skipped.
        if (position < text.size() && text[position] == '\r')
            ++position;
        if (position < text.size() && text[position] == '\n')
            ++position;
    }
    return layouts;
}

HardpointLayouts HardpointLayouts::Load(const std::filesystem::path& folder)
{
    std::string bytes;
    if (!ReadWholeFile(FindDataFile(folder, "HardpointOPb2.txt"), bytes))
        return {};
    return Parse(bytes);
}

const HardpointLayout* HardpointLayouts::FindLayout(std::string_view interfaceName) const
{
    if (m_entries.empty())
        return nullptr;
    // The search starts at entry 1, so entry 0 never matches by name and serves only as the
    // fallback; with a single entry the range is empty and that entry is returned.
    const auto match = std::find_if(m_entries.begin() + 1, m_entries.end(),
                                    [&](const HardpointLayout& layout) {
                                        return EqualsIgnoringAsciiCase(layout.name, interfaceName);
                                    });
    return match != m_entries.end() ? &*match : &m_entries.front();
}

HardpointMark MarkOfSlot(int slot, SlotKind kind)
{
    switch (kind) {
    case SlotKind::Weapon:
        return slot <= kLastHeavySlot ? HardpointMark::Heavy : HardpointMark::Weapon;
    case SlotKind::Special:
        return HardpointMark::Special;
    case SlotKind::None:
        break;
    }
    return HardpointMark::None;
}

HardpointCounts CountHardpoints(const HardpointLayout& layout)
{
    HardpointCounts counts;
    int specialSlots = 0;
    // Slot numbers run from 1 for MarkOfSlot, while slotCodes is indexed from 0.
    for (int slot = 1; slot <= kHardpointSlotCount; ++slot) {
        switch (MarkOfSlot(slot, layout.slotCodes[static_cast<std::size_t>(slot - 1)])) {
        case HardpointMark::Heavy:
            ++counts.heavy;
            break;
        case HardpointMark::Weapon:
            ++counts.weapon;
            break;
        case HardpointMark::Special:
            ++specialSlots;
            break;
        case HardpointMark::None:
            break;
        }
    }
    // Two special slots make one hard point: five special slots count as 2.
    counts.special = specialSlots / 2;
    return counts;
}

} // namespace keelmark
