// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace keelmark {

/// The shield total of the four shield texts: Shield 1 + 2 × (Shield 2 And 6 + Shield 3
/// And 5) + Shield 4 as "%d", or the empty text when all four are empty.
std::string ShieldTotalText(std::string_view shield1, std::string_view shield2And6,
                            std::string_view shield3And5, std::string_view shield4);

/// The crew texts that make up the total crew.
struct CrewTexts {
    std::string_view regular;
    std::string_view boardingBase;
    std::string_view deck;

    bool AllEmpty() const { return regular.empty() && boardingBase.empty() && deck.empty(); }
};

/// Regular crew plus half of deck crew and boarding parties. An odd half gives "12.5",
/// unless `compared` already holds the rounded-up "13", which is then kept so that a
/// stored rounded total survives while the crew stays the same.
std::string HalfUnitTotalCrew(const CrewTexts& crew, std::string_view compared);

/// The total crew shown after a crew field changes: empty when all three crew texts are
/// empty, otherwise the half-unit total compared with the total shown so far.
std::string TotalCrewOnChange(const CrewTexts& crew, std::string_view shown);

/// The total crew field settled at commit, from the field as shown and the stored column:
/// a field equal to the column stays; an all-empty crew empties it unless it is "0";
/// otherwise it is recomputed against the stored column.
std::string TotalCrewAtCommit(const CrewTexts& crew, std::string_view field,
                              std::string_view stored);

/// The total crew that a row's crew texts call for, judged against its stored total the
/// way an edit of the crew would settle it.
std::string ExpectedTotalCrew(const CrewTexts& crew, std::string_view stored);

} // namespace keelmark
