// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/DerivedValues.h"

#include "util/IntText.h"

namespace keelmark {

namespace {
long long Value(std::string_view text) { return ReadInt(text); }
} // namespace

std::string ShieldTotalText(std::string_view shield1, std::string_view shield2And6,
                            std::string_view shield3And5, std::string_view shield4)
{
    if (shield1.empty() && shield2And6.empty() && shield3And5.empty() && shield4.empty())
        return {};
    // Summed in 64 bits: four clamped fields cannot wrap.
    return FormatInt(Value(shield1) + 2 * (Value(shield2And6) + Value(shield3And5))
                     + Value(shield4));
}

std::string HalfUnitTotalCrew(const CrewTexts& crew, std::string_view compared)
{
    // Counted in half units, so that negative (out of range) crews still give
    // regular + half of the rest instead of a total off by one.
    const long long halves = 2 * Value(crew.regular) + Value(crew.deck) + Value(crew.boardingBase);
    if (halves % 2 == 0)
        return FormatInt(halves / 2);
    const long long magnitude = halves < 0 ? -halves : halves;
    const std::string upText = FormatInt(halves / 2 + (halves > 0 ? 1 : 0));
    if (compared == upText)
        return upText;
    return (halves < 0 ? "-" : "") + FormatInt(magnitude / 2) + ".5";
}

std::string TotalCrewOnChange(const CrewTexts& crew, std::string_view shown)
{
    if (crew.AllEmpty())
        return {};
    return HalfUnitTotalCrew(crew, shown);
}

std::string TotalCrewAtCommit(const CrewTexts& crew, std::string_view field,
                              std::string_view stored)
{
    // A total nobody changed since the ship was loaded stays, so that looking at a ship
    // never changes its row, even one whose crew is empty but whose total is not.
    if (field == stored)
        return std::string(field);
    if (crew.AllEmpty() && field != "0")
        return {};
    return HalfUnitTotalCrew(crew, stored);
}

std::string ExpectedTotalCrew(const CrewTexts& crew, std::string_view stored)
{
    if (crew.AllEmpty())
        return stored == "0" ? std::string("0") : std::string();
    return HalfUnitTotalCrew(crew, stored);
}

} // namespace keelmark
