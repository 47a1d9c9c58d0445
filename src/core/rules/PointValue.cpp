// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/PointValue.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "spec/Columns.h"
#include "util/AsciiCase.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

struct CodeValue {
    std::string_view code;
    double value;
};

// The point value tables, searched without regard to case.
constexpr std::array<CodeValue, 42> kWeaponCosts = {{
    {"ADD12", 0},      {"ADD6", 0},       {"Dis1", 3.427},   {"Dis2", 3.781},
    {"Dis3", 4.084},   {"Dis4", 4.335},   {"DisDev", 1.0},   {"DisH", 6.5},
    {"DroA", 2.707},   {"DroB", 3.669},   {"DroC", 5.41},    {"DroD", 6.75},
    {"DroF", 1.353},   {"DroG", 2.707},   {"DroM", 6.0},     {"DroS", 1.0},
    {"ESG", 5.07},     {"ESGL", 10.0},    {"Fus", 2.3},      {"HB", 10.445},
    {"LRG", 1.0},      {"MLR", 12.0},     {"Ph1", 3.392},    {"Ph2", 2.137},
    {"Ph3", 1.0},      {"Ph4", 13.063},   {"PhA", 5.0},      {"PhB", 5.0},
    {"PhG", 4.0},      {"PhG2", 6.0},     {"PhX", 4.5},      {"PhoH", 9.0},
    {"Phot", 4.627},   {"PLaD", 2.707},   {"PLaE", 13.0},    {"PLaF", 4.675},
    {"PLaG", 7.838},   {"PLaI", 4.0},     {"PLaR", 22.017},  {"PLaS", 12.607},
    {"PLaX", 15.0},    {"PPD", 14.5},
}};

constexpr std::array<CodeValue, 35> kArcFactors = {{
    {"LLR", 1.0},   {"L", 1.0},     {"FAL", 1.219}, {"FLLX", 1.15}, {"FLL", 1.0},
    {"RAL", 1.219}, {"LW", 1.375},  {"LWX", 1.305}, {"LS", 1.219},  {"FHL", 1.305},
    {"LP", 1.219},  {"ALL", 1.5},   {"FA", 1.0},    {"FH", 1.219},  {"FX", 1.375},
    {"RA", 1.0},    {"RH", 1.219},  {"RX", 1.375},  {"RAR", 1.219}, {"RW", 1.375},
    {"RWX", 1.305}, {"RS", 1.219},  {"FHR", 1.305}, {"RP", 1.219},  {"RRR", 1.0},
    {"R", 1.0},     {"FAR", 1.219}, {"FRRX", 1.15}, {"FRR", 1.0},   {"KFX", 1.375},
    {"FARA", 1.375}, {"MLR", 1.0},  {"1", 1.5},     {"2", 1.8375},  {"3", 2.121},
}};

/// A code of up to seven characters packed, lower-cased, into one integer with its
/// length in the top byte, so that a table search compares integers; 0 for an empty or
/// longer (and so unlisted) code.
constexpr std::uint64_t PackedCode(std::string_view code)
{
    if (code.empty() || code.size() > 7)
        return 0;
    std::uint64_t packed = 0;
    for (const char c : code)
        packed = (packed << 8) | static_cast<unsigned char>(ToLowerAscii(c));
    return packed | static_cast<std::uint64_t>(code.size()) << 56;
}

/// A table's codes packed and sorted, with their values, for a binary search.
template <std::size_t N>
struct PackedTable {
    std::array<std::uint64_t, N> codes{};
    std::array<double, N> values{};
};

template <std::size_t N>
constexpr PackedTable<N> Pack(const std::array<CodeValue, N>& table)
{
    PackedTable<N> packed;
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t at = i;
        const std::uint64_t code = PackedCode(table[i].code);
        for (; at > 0 && packed.codes[at - 1] > code; --at) {
            packed.codes[at] = packed.codes[at - 1];
            packed.values[at] = packed.values[at - 1];
        }
        packed.codes[at] = code;
        packed.values[at] = table[i].value;
    }
    return packed;
}

/// Whether every code packs (seven characters at most) and no two codes collide, i.e.
/// no two differ only in letter case: then the sorted search finds what a first-to-last
/// search without regard to case would.
template <std::size_t N>
constexpr bool PacksUniquely(const PackedTable<N>& table)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table.codes[i] == 0 || (i > 0 && table.codes[i - 1] == table.codes[i]))
            return false;
    }
    return true;
}

constexpr PackedTable<kWeaponCosts.size()> kPackedCosts = Pack(kWeaponCosts);
constexpr PackedTable<kArcFactors.size()> kPackedArcs = Pack(kArcFactors);
static_assert(PacksUniquely(kPackedCosts) && PacksUniquely(kPackedArcs));

template <std::size_t N>
std::optional<double> Lookup(const PackedTable<N>& table, std::string_view code)
{
    const std::uint64_t packed = PackedCode(code);
    const auto found = std::lower_bound(table.codes.begin(), table.codes.end(), packed);
    if (packed == 0 || found == table.codes.end() || *found != packed)
        return std::nullopt;
    return table.values[static_cast<std::size_t>(found - table.codes.begin())];
}

struct Weight {
    int column;
    double weight;
};

constexpr double kFighterBayWeight = 4.7059;

// Hull and systems inputs in the order they are summed. Shields 2/6 and 3/5 and the two
// side warp engines are listed twice: each side counts once.
constexpr std::array<Weight, 30> kHullWeights = {{
    {col::kShield1, 0.25},      {col::kShield2And6, 0.25},   {col::kShield2And6, 0.25},
    {col::kShield3And5, 0.25},  {col::kShield3And5, 0.25},   {col::kShield4, 0.25},
    {col::kArmor, 1.5},         {col::kForwardHull, 0.5},    {col::kCenterHull, 0.5},
    {col::kAftHull, 0.5},       {col::kCargo, 1.0},          {col::kBarracks, 1.0},
    {col::kLab, 2.0},           {col::kTransporters, 1.0},   {col::kDamageControl, 0.0},
    {col::kRepair, 1.0},        {col::kTractors, 1.5},       {col::kBridge, 2.0},
    {col::kBattery, 1.0},       {col::kApr, 2.0},            {col::kImpulse, 3.0},
    {col::kRightLeftWarp, 4.0}, {col::kRightLeftWarp, 4.0},  {col::kCenterWarp, 4.0},
    {col::kProbes, 2.0},        {col::kShuttleBaySize, 1.0},
    {col::FighterBayColumn(1), kFighterBayWeight}, {col::FighterBayColumn(2), kFighterBayWeight},
    {col::FighterBayColumn(3), kFighterBayWeight}, {col::FighterBayColumn(4), kFighterBayWeight},
}};

constexpr double kHullFactor = 0.425;
constexpr double kWeaponFactor = 0.81;
constexpr double kSpecialRoleFactor = 0.875;
constexpr double kCloakFactor = 0.12;
constexpr double kStealthFactor = 0.03;
constexpr double kRoundingOffset = 0.5;

/// The integer value of a column, as ReadInt reads it. Most columns hold a few plain
/// digits, which are read here without the call; anything else goes to ReadInt.
double Number(const ShipRecord& record, int column)
{
    const std::string_view text = record.Column(column);
    if (text.empty() || text.size() > 9)
        return static_cast<double>(ReadInt(text));
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return static_cast<double>(ReadInt(text));
        value = value * 10 + (c - '0');
    }
    return static_cast<double>(value);
}

double WeaponsValue(const ShipRecord& record)
{
    double total = 0.0;
    for (int slot = 1; slot <= col::kSlotCount; ++slot) {
        const int numColumn = col::SlotNumColumn(slot);
        // Most slots are unused: their empty number ends the test early.
        if (record.Column(numColumn).empty())
            continue;
        const std::string_view type = record.Column(col::SlotTypeColumn(slot));
        const std::string_view arc = record.Column(col::SlotArcColumn(slot));
        if (type.empty() || arc.empty())
            continue;
        const std::optional<double> cost = WeaponCost(type);
        const std::optional<double> factor = ArcFactor(arc);
        if (cost && factor)
            total += Number(record, numColumn) * (*factor * *cost);
    }
    return total;
}

double HullValue(const ShipRecord& record)
{
    // The three hulls come before cargo in the table, so their sum is known when the
    // cargo limit is applied; a column listed twice in a row is read once.
    double hulls = 0.0;
    double total = 0.0;
    int lastColumn = -1;
    double value = 0.0;
    for (const Weight& input : kHullWeights) {
        if (input.column != lastColumn) {
            value = Number(record, input.column);
            lastColumn = input.column;
        }
        if (input.column >= col::kForwardHull && input.column <= col::kAftHull)
            hulls += value;
        const double counted = input.column == col::kCargo && value > 2 * hulls ? 2 * hulls : value;
        total += counted * input.weight;
    }
    return total;
}

} // namespace

std::optional<double> WeaponCost(std::string_view typeCode) { return Lookup(kPackedCosts, typeCode); }

std::optional<double> ArcFactor(std::string_view arcCode) { return Lookup(kPackedArcs, arcCode); }

int ComputePointValue(const ShipRecord& record)
{
    double total = kHullFactor * HullValue(record) + kWeaponFactor * WeaponsValue(record);
    if (!record.Column(col::kBalance).empty())
        total = Number(record, col::kBalance) + total;

    const double role = record.Column(col::kSpecialRole) == "S" ? kSpecialRoleFactor : 1.0;
    const double cloak =
        !record.Column(col::kCloakCost).empty() && ReadInt(record.Column(col::kCloakCost)) != 0 ? kCloakFactor : 0.0;
    // A negative stealth rating has no square root; it counts as no stealth rather than
    // turning the whole value into garbage.
    double stealth = 0.0;
    if (!record.Column(col::kStealth).empty())
        stealth = kStealthFactor * std::sqrt(std::max(0.0, Number(record, col::kStealth)));

    const double scaled = role * total;
    const double value = (stealth * scaled + cloak * scaled) + scaled + kRoundingOffset;
    // Huge counts can exceed an int; the value saturates instead of wrapping.
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

bool StorePointValue(ShipRecord& record)
{
    const int computed = ComputePointValue(record);
    if (ReadInt(record.Column(col::kBpv)) == computed)
        return false;
    record.SetColumn(col::kBpv, FormatInt(computed));
    return true;
}

} // namespace keelmark
