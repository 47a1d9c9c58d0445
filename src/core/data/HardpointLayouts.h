// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace keelmark {

inline constexpr int kHardpointSlotCount = 25;
/// The longest interface name a layout carries.
inline constexpr std::size_t kMaxLayoutNameLength = 10;

/// What a weapon slot of an interface offers.
enum class SlotKind : std::uint8_t {
    None = 0,
    Weapon = 1,
    Special = 2,
};

/// The hard-point layout of one ship interface: which of the 25 weapon slots exist and
/// of what sort.
struct HardpointLayout {
    std::string name;  ///< at most kMaxLayoutNameLength characters
    std::array<SlotKind, kHardpointSlotCount> slotCodes{};
};

/// The sort of hard point a slot is, by which the pages colour it: a weapon slot among
/// the heavy slots 1 to 10 or among slots 11 to 25, or a special slot anywhere.
enum class HardpointMark { None, Heavy, Weapon, Special };

/// The heavy weapon slots are 1 to this; the weapon slots follow.
inline constexpr int kLastHeavySlot = 10;

/// The mark of slot `slot` (1 to 25) whose layout code is `kind`.
HardpointMark MarkOfSlot(int slot, SlotKind kind);

/// The hard points an interface offers, as the General page counts them.
struct HardpointCounts {
    int heavy = 0;    ///< weapon slots among slots 1 to 10
    int weapon = 0;   ///< weapon slots among slots 11 to 25
    int special = 0;  ///< special slots, two to a hard point (an odd one left over is not counted)
};

/// Counts the hard points of `layout`.
HardpointCounts CountHardpoints(const HardpointLayout& layout);

/// The hard-point layouts of "HardpointOPb2.txt", in file order. Entry 0 is the default
/// layout of every interface name that no later entry carries.
class HardpointLayouts {
public:
    /// The layouts of a "HardpointOPb2.txt" whose bytes are `fileText`. The text ends at
    /// its first zero byte. Every line that starts with an ASCII letter is one layout:
    /// the name up to a comma, then 25 slot codes, each after optional blanks or tabs
    /// and followed by one separator. Lines may end in CR LF, CR or LF.
    ///
    /// A name ends at its comma or after 10 characters; the character after a
    /// 10-character name is taken as its comma, whatever it is.
    ///
    /// Lines outside that form are read without leaving the line: a name longer than
    /// 10 characters keeps its first 10, the eleventh character is taken as the comma
    /// and the codes are read from the rest; slots a line ends before are 0, and text
    /// after the 25th code is ignored.
    static HardpointLayouts Parse(std::string_view fileText);

    /// Reads "HardpointOPb2.txt" (in any letter case) from `folder`; no layouts when the
    /// file cannot be read.
    static HardpointLayouts Load(const std::filesystem::path& folder);

    /// The layout of an interface name: the first entry after entry 0 whose name equals
    /// it without regard to ASCII letter case, else entry 0; the only entry when there
    /// is one; nullptr when there are none.
    const HardpointLayout* FindLayout(std::string_view interfaceName) const;

    const std::vector<HardpointLayout>& Entries() const { return m_entries; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    std::vector<HardpointLayout> m_entries;
};

} // namespace keelmark
