// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/ShipStatistics.h"

#include <initializer_list>

#include "rules/WeaponCatalog.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

// Sums are taken in 64 bits, so that clamped huge fields never wrap.
long long Value(const ShipRecord& record, int column) { return ReadInt(record.Column(column)); }

// One label and column pair. The column's stored text is appended as it is, without being parsed.
struct Line {
    const char* label;
    int column;
};

// Appends each label and then its column text, in list order. Labels carry their own leading CR
// LF, so the first label in a list decides whether a new line starts.
void AppendColumns(std::string& text, const ShipRecord& record, std::initializer_list<Line> lines)
{
    for (const Line& line : lines) {
        text += line.label;
        text += record.Column(line.column);
    }
}

// Weapon lines follow the order of kShipWeaponTypes, not slot order. Each type's counts are summed
// over all slots before its line is written.
void AppendWeaponLines(std::string& text, const ShipRecord& record)
{
    for (const WeaponType& type : kShipWeaponTypes) {
        long long count = 0;
        for (int slot = 1; slot <= col::kSlotCount; ++slot) {
            // The statistics match type codes exactly, letter case included.
            if (record.Column(col::SlotTypeColumn(slot)) == type.code)
                count += Value(record, col::SlotNumColumn(slot));
        }
        // A type that is not carried, or whose slot counts sum to zero, gets no line.
        if (count != 0) {
            text += FormatInt(count);
            text += "x ";
            text += type.displayName;
            text += "\r\n";
        }
    }
}

/// The name of a fighter weapon type: the first line of its description.
std::string_view FighterWeaponName(std::string_view code)
{
    // Row 0 means the type table does not know the code, so the raw code is shown instead.
    const int row = FindFighterWeaponType(code);
    if (row == 0)
        return code;
    const std::string_view description = FighterWeaponDescription(row);
    // For a one-line description, find returns npos and substr keeps the whole text.
    return description.substr(0, description.find('\n'));
}

void AppendFighterSlotLine(std::string& text, const ShipRecord& record, int slot)
{
    const std::string_view number = record.Column(fcol::SlotNumColumn(slot));
    const std::string_view type = record.Column(fcol::SlotTypeColumn(slot));
    const std::string_view arc = record.Column(fcol::SlotArcColumn(slot));
    const std::string_view shots = record.Column(fcol::SlotShotsColumn(slot));
    // A slot with all four columns empty adds no line at all, not even a blank one.
    if (number.empty() && type.empty() && arc.empty() && shots.empty())
        return;
    std::string line;
    if (!number.empty()) {
        line += number;
        line += "x ";
    }
    line += FighterWeaponName(type);
    // The lambda puts ", " only between parts. A slot with only a shot count of 3 therefore reads
    // "3 shots" rather than starting with a comma.
    auto append = [&line](std::string_view part, std::string_view unit) {
        if (part.empty())
            return;
        if (!line.empty())
            line += ", ";
        line += part;
        line += unit;
    };
    append(arc, "");
    // Only the exact text "1" is singular, so "01" still reads "shots".
    append(shots, shots == "1" ? " shot" : " shots");
    text += line;
    text += "\r\n";
}

} // namespace

std::string ComposeStatisticsText(const ShipRecord& record)
{
    std::string text;
    // The reserve is only a capacity hint; the text grows past it when many weapon types are
    // listed.
    text.reserve(512);
    AppendColumns(text, record,
                  {{"Designation: ", col::kClass},
                   {"\r\nBPV: ", col::kBpv},
                   {"\r\nCrew: ", col::kTotalCrew},
                   {"\r\nMarines: ", col::kBoardingBase},
                   {"\r\nShield 1: ", col::kShield1},
                   {"\r\nShield 2 & 6: ", col::kShield2And6},
                   {"\r\nShield 3 & 5: ", col::kShield3And5},
                   {"\r\nShield 4: ", col::kShield4},
                   {"\r\nTotal Shields: ", col::kShieldTotal}});
    text += "\r\n";
    AppendColumns(text, record, {{"\r\nMovement Cost: ", col::kMoveCost}, {"\r\nTurn Mode: ", col::kTurnMode}});

    // One column holds both side warp engines, so it counts twice. A centre of 10 and sides of 8
    // give 10 + 2 × 8 = 26.
    const long long warp = Value(record, col::kCenterWarp) + 2 * Value(record, col::kRightLeftWarp);
    text += "\r\nTotal Warp Power: ";
    text += FormatInt(warp);
    AppendColumns(text, record, {{"\r\nImpulse Power: ", col::kImpulse}, {"\r\nAux Power: ", col::kApr}});
    text += "\r\nTotal Engine Power: ";
    // The total reuses the warp sum and reads impulse and APR again as integers, while the lines
    // above show their stored text.
    text += FormatInt(warp + Value(record, col::kImpulse) + Value(record, col::kApr));
    AppendColumns(text, record,
                  {{"\r\nBattery: ", col::kBattery},
                   {"\r\n\r\nTransporters: ", col::kTransporters},
                   {"\r\nTractors: ", col::kTractors},
                   {"\r\nMech Tractors: ", col::kMechTractors},
                   {"\r\nShuttles: ", col::kShuttleBaySize}});

    text += "\r\nFighters: ";
    // The four bays are summed in 64 bits, so large bay values do not wrap.
    const long long fighters =
        Value(record, col::FighterBayColumn(1)) + Value(record, col::FighterBayColumn(2)) +
        Value(record, col::FighterBayColumn(3)) + Value(record, col::FighterBayColumn(4));
    // With no fighters, the label stays and its value is left empty. Weapon types, by contrast,
    // get no line at all.
    if (fighters != 0)
        text += FormatInt(fighters);
    text += "\r\n\r\n";
    AppendWeaponLines(text, record);
    return text;
}

// The years print as "first - last", and the dash appears even when both columns are empty.
std::string ComposeFighterStatisticsText(const ShipRecord& record)
{
    std::string text;
    text.reserve(256);
    AppendColumns(text, record,
                  {{"Designation: ", fcol::kClass},
                   {"\r\nName: ", fcol::kFullName},
                   {"\r\nSpeed: ", fcol::kSpeed},
                   {"\r\nDamage: ", fcol::kDamage},
                   {"\r\nSize: ", fcol::kSize},
                   {"\r\nBPV: ", fcol::kBpv},
                   {"\r\nYears: ", fcol::kYearFirst},
                   {" - ", fcol::kYearLast}});
    text += "\r\n\r\n";
    // Slots go in order from 1 to fcol::kSlotCount, and each adds at most one line.
    for (int slot = 1; slot <= fcol::kSlotCount; ++slot)
        AppendFighterSlotLine(text, record, slot);
    return text;
}

} // namespace keelmark
