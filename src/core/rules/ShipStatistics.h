// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "spec/ShipRecord.h"

namespace keelmark {

/// The read-only summary of a ship shown on the Comment page and written at the head of
/// an exchange file: designation, point value, crew, shields, power, systems and one
/// line per weapon type carried. Lines end with CR LF.
std::string ComposeStatisticsText(const ShipRecord& record);

/// The read-only summary of a fighter shown on the fighter sheet's Comment page:
/// designation, full name, speed, damage, size, point value and years, then one line per
/// weapon slot in use, "count" "x " weapon, arc and shots ("2x Drone I, FA, 2 shots").
/// A weapon is named by its type's description when the fighter type table knows the
/// code (letter case ignored) and by the code otherwise. Values are the columns' texts as
/// stored; lines end with CR LF.
std::string ComposeFighterStatisticsText(const ShipRecord& record);

} // namespace keelmark
