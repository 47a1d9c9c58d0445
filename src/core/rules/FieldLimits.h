// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace keelmark {

/// The limits of one range-checked field: the control that edits it, the record column
/// it holds and the allowed values. Equal minimum and maximum mean the field is not
/// checked.
struct FieldLimit {
    int controlId;
    int column;
    int minimum;
    int maximum;
    std::string_view label;  ///< the field's label, for reports

    bool IsChecked() const { return minimum != maximum; }
};

inline constexpr int kShipFieldLimitCount = 51;
inline constexpr int kFighterFieldLimitCount = 10;

/// Range-checked fields of the ship pages, one entry per field.
extern const std::array<FieldLimit, kShipFieldLimitCount> kShipFieldLimits;
/// Range-checked fields of the fighter page.
extern const std::array<FieldLimit, kFighterFieldLimitCount> kFighterFieldLimits;

/// The ship field limit of a control, or nullptr when the control is not range-checked.
const FieldLimit* FindShipFieldLimit(int controlId);
/// The fighter field limit of a control, or nullptr.
const FieldLimit* FindFighterFieldLimit(int controlId);
/// The checked limit of the field that edits record column `column` of a ship or fighter
/// file, or nullptr when that column is not range-checked.
const FieldLimit* FindColumnLimit(int column, bool fighterFile);

/// The range check of a typed text: when the text is not empty and its integer value
/// lies outside the limits, the limit that was crossed as "%d" text; nothing otherwise
/// (also for an unchecked field).
std::optional<std::string> CorrectedFieldText(std::string_view text, const FieldLimit& limit);

/// The range check while a field is being typed: like CorrectedFieldText, but a text
/// that more typed digits can still bring within the limits is left alone (for a field
/// of 6 to 18 the "1" of "12" waits), so every value within the limits can be typed. A
/// text that no further digit can save (a leading zero, text after the digits, a number
/// past the limits that only grows) is corrected at once, and so is a text without any
/// digit yet (a sign or a blank reads as 0). What is left when the field
/// is left gets CorrectedFieldText.
std::optional<std::string> CorrectedTypedText(std::string_view text, const FieldLimit& limit);

/// Whether appending decimal digits to `text` can give an integer value within
/// [minimum, maximum].
bool CanTypeIntoRange(std::string_view text, int minimum, int maximum);

} // namespace keelmark
