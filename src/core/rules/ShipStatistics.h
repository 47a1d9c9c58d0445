#pragma once

#include <string>

#include "spec/ShipRecord.h"

namespace keelmark {

/// The read-only summary of a ship shown on the Comment page and written at the head of
/// an exchange file: designation, point value, crew, shields, power, systems and one
/// line per weapon type carried. Lines end with CR LF.
std::string ComposeStatisticsText(const ShipRecord& record);

} // namespace keelmark
