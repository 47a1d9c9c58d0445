// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/ColumnSets.h"

#include <algorithm>
#include <charconv>

#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

std::vector<int> ShipSlots()
{
    std::vector<int> columns;
    // Each slot contributes its number, type and arc columns, slot by slot.
    for (int slot = 1; slot <= col::kSlotCount; ++slot) {
        columns.push_back(col::SlotNumColumn(slot));
        columns.push_back(col::SlotTypeColumn(slot));
        columns.push_back(col::SlotArcColumn(slot));
    }
    return columns;
}

std::vector<int> FighterSlots()
{
    std::vector<int> columns;
    for (int slot = 1; slot <= fcol::kSlotCount; ++slot) {
        // A fighter slot's four columns are consecutive, starting at its number column.
        for (int part = 0; part < 4; ++part)
            columns.push_back(fcol::SlotNumColumn(slot) + part);
    }
    return columns;
}

// first is taken by value, so the vector the caller passed is not altered.
std::vector<int> Join(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

std::vector<int> ChoosableColumns(bool fighterFile)
{
    std::vector<int> columns;
    const int last = fighterFile ? fcol::kComment : col::kLastStored;
    // The list is ascending from 0, which the binary search in ParseColumnList relies on.
    for (int column = 0; column <= last; ++column)
        columns.push_back(column);
    return columns;
}

std::vector<ColumnSet> BuiltInColumnSets(bool fighterFile)
{
    if (fighterFile) {
        // The race and class keys are copied to the front of each set by Join.
        const std::vector<int> keys = {fcol::kRace, fcol::kClass};
        return {
            {"Weapons", Join(keys, Join(FighterSlots(), {fcol::kBpv}))},
            {"Bookkeeping", Join(keys, {fcol::kBpv, fcol::kCarrierSize, fcol::kYearFirst, fcol::kYearLast,
                                        fcol::kSize, fcol::kInterface, fcol::kFullName, fcol::kComment})},
        };
    }
    const std::vector<int> keys = {col::kRace, col::kClass};
    return {
        {"Shields", Join(keys, {col::kShield1, col::kShield2And6, col::kShield3And5, col::kShield4,
                                col::kShieldTotal, col::kBpv})},
        {"Weapons", Join(keys, Join(ShipSlots(), {col::kDroneControl, col::kAdd6, col::kAdd12, col::kBpv}))},
        {"Crew", Join(keys, {col::kCrewRegular, col::kCrewDeck, col::kBoardingBase, col::kBoardingMax,
                             col::kTotalCrew, col::kCrewMinimum, col::kBarracks, col::kSecurity, col::kBpv})},
        {"Bookkeeping", Join(keys, {col::kHull, col::kClassType, col::kBpv, col::kYearFirst, col::kYearLast,
                                    col::kShipCost, col::kRefitBaseClass, col::kRefits, col::kBalance,
                                    col::kInterface, col::kFullName})},
    };
}

std::vector<int> DefaultColumns(bool fighterFile)
{
    if (fighterFile)
        return {fcol::kRace, fcol::kClass, fcol::kSpeed, fcol::kDamage, fcol::kBpv, fcol::kYearFirst,
                fcol::kYearLast, fcol::kFullName};
    return {col::kRace, col::kClass, col::kHull, col::kBpv, col::kYearFirst, col::kYearLast,
            col::kShield1, col::kShieldTotal, col::kTotalCrew, col::kFullName};
}

std::string ColumnListText(const std::vector<int>& columns)
{
    std::string text;
    for (const int column : columns) {
        if (!text.empty())
            text += ',';
        text += FormatInt(column);
    }
    return text;
}

std::optional<std::vector<int>> ParseColumnList(std::string_view text, bool fighterFile)
{
    const std::vector<int> choosable = ChoosableColumns(fighterFile);
    std::vector<int> columns;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so the item after a last comma, or the whole
    // of an empty text, is read as an empty item and dropped.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        const std::string_view item = text.substr(start, comma - start);
        int column = -1;
        // from_chars takes no leading spaces or plus sign, so " 2" and "+2" are dropped; a minus
        // sign parses, but no negative column is choosable.
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), column);
        // An item counts only if it is wholly a number, a choosable column and not seen before:
        // "0,2,2,x,20" gives 0, 2 and 20.
        if (error == std::errc() && end == item.data() + item.size()
            && std::binary_search(choosable.begin(), choosable.end(), column)
            && std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
        start = comma + 1;
    }
    // A list with no usable column gives nothing rather than an empty list.
    if (columns.empty())
        return std::nullopt;
    return columns;
}

} // namespace keelmark
