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

/// The range check of a typed text: when the text is not empty and its integer value
/// lies outside the limits, the limit that was crossed as "%d" text; nothing otherwise
/// (also for an unchecked field).
std::optional<std::string> CorrectedFieldText(std::string_view text, const FieldLimit& limit);

} // namespace keelmark
