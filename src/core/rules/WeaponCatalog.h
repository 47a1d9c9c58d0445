// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace keelmark {

/// Which button group of the type page a ship weapon type sits in.
enum class WeaponGroup { DirectFire, Seeking };

/// One row of the ship weapon type table: what the type page, the weapon dialog and the
/// statistics text know about a type code.
struct WeaponType {
    std::string_view code;         ///< text stored in a hard point's type column
    int controlId;                 ///< the type button
    std::string_view caption;      ///< button caption, also its picture family
    WeaponGroup group;
    std::string_view toolTip;
    std::string_view displayName;  ///< name in the statistics text
    /// Full description: lines separated by '\n', tabs as '\t'; a doubled ampersand
    /// stands for one (see ShownDescription).
    std::string_view description;
};

/// A sector of a firing arc's picture, in degrees from dead ahead, positive to port.
struct ArcSector {
    int from;
    int to;
};

/// One firing arc (or drone reload) button: its code, control and picture.
struct WeaponArc {
    std::string_view code;     ///< text stored in a hard point's arc column
    int controlId;
    std::string_view caption;  ///< "ARC_" + code, or "ARC_DRONE_n" for a reload
    std::span<const ArcSector> sectors;  ///< what the artwork shows; none for reloads
    std::string_view label;    ///< text of a reload picture; empty for arcs
};

/// One row of the fighter weapon type table.
struct FighterWeaponType {
    std::string_view code;
    int controlId;
    std::string_view caption;
    std::string_view toolTip;
    bool hasShots;                 ///< the slot's Shots column is used
    std::string_view description;  ///< as WeaponType::description
};

/// One fighter arc button.
struct FighterArc {
    std::string_view code;
    int controlId;
};

inline constexpr int kShipWeaponTypeCount = 38;
inline constexpr int kShipArcCount = 32;
inline constexpr int kReloadCount = 3;
inline constexpr int kFighterWeaponTypeCount = 12;
inline constexpr int kFighterArcCount = 29;

/// The 38 ship weapon types in table order; a type's row number is its index + 1.
extern const std::array<WeaponType, kShipWeaponTypeCount> kShipWeaponTypes;
/// The 32 firing arcs in table order.
extern const std::array<WeaponArc, kShipArcCount> kShipArcs;
/// The three drone reloads "1", "2", "3", stored in the arc column of seeking weapons.
extern const std::array<WeaponArc, kReloadCount> kReloads;
/// The 12 fighter weapon types in table order.
extern const std::array<FighterWeaponType, kFighterWeaponTypeCount> kFighterWeaponTypes;
/// The 29 fighter arcs: the first 29 ship arcs, with the fighter page's controls.
extern const std::array<FighterArc, kFighterArcCount> kFighterArcs;

/// Control ids of the type page's two groups, in the order the page walks them.
extern const std::array<int, 16> kSeekingGroupControls;
extern const std::array<int, 22> kDirectFireGroupControls;

/// A run of button captions or codes: one column or row of a page's button layout.
using LayoutLine = std::span<const std::string_view>;

/// Captions of the direct-fire and seeking type buttons, column by column, each column
/// top to bottom.
extern const std::array<LayoutLine, 5> kDirectFireLayout;
extern const std::array<LayoutLine, 4> kSeekingLayout;
/// Arc codes of the ship and fighter arc pages, row by row, each row left to right.
extern const std::array<LayoutLine, 5> kShipArcLayout;
extern const std::array<LayoutLine, 5> kFighterArcLayout;
/// Captions of the fighter type buttons, column by column.
extern const std::array<LayoutLine, 3> kFighterTypeLayout;

/// Whether a type code names a seeking weapon (drone rack or ADD), which takes a reload
/// count instead of a firing arc: its first three characters are "dro" or "add" in any
/// letter case. Plasma weapons are not seeking in this sense.
bool IsSeekingWeapon(std::string_view typeCode);

/// Row number (1 to 38) of the ship type whose code equals `code` in any letter case;
/// 0 when none does. This is the description index of the type page.
int FindShipWeaponType(std::string_view code);

/// The description shown for a description index: " " for 0 or any index outside 1..38.
std::string_view ShipWeaponDescription(int index);

/// A description as its text box shows it: a doubled ampersand becomes one.
std::string ShownDescription(std::string_view description);

/// Index into kShipArcs of the arc whose code equals `code` in any letter case, or -1.
int FindShipArc(std::string_view code);

/// Whether `code` is exactly "1", "2" or "3" (a drone reload).
bool IsReloadCode(std::string_view code);

/// Row number (1 to 12) of the fighter type whose code equals `code` in any letter case;
/// 0 when none does.
int FindFighterWeaponType(std::string_view code);

/// The fighter description for a description index: " " for 0 or out of range.
std::string_view FighterWeaponDescription(int index);

/// Whether a fighter slot's type uses the Shots column (rows 1 to 8 of the fighter table).
bool FighterTypeHasShots(std::string_view code);

/// Index into kFighterArcs of the arc whose code equals `code` in any letter case, or -1.
int FindFighterArc(std::string_view code);

} // namespace keelmark
