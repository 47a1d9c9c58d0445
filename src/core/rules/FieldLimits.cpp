// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/FieldLimits.h"

#include <algorithm>

#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {

// Each entry gives a control id, its column, the minimum, the maximum and a label. Entries are
// looked up by control id (first match) or by column (first checked match).
constexpr std::array<FieldLimit, kShipFieldLimitCount> kShipFieldLimits = {{
    // Power / Systems
    {1227, col::kRightLeftWarp, 0, 127, "R/L Warp"},
    {1229, col::kCenterWarp, 0, 127, "Center Warp"},
    {1231, col::kImpulse, 0, 127, "Impulse"},
    {1233, col::kApr, 0, 127, "APR"},
    {1054, col::kBattery, 0, 127, "Battery"},
    {1235, col::kBridge, 0, 127, "Bridge"},
    {1239, col::kLab, 0, 127, "Lab"},
    {1237, col::kSecurity, 0, 127, "Security"},
    {1243, col::kTractors, 0, 127, "Tractors"},
    {1245, col::kMechTractors, 0, 127, "Mech Tractors"},
    {1192, col::kShield1, 0, 4999, "Shield 1"},
    {1195, col::kShield2And6, 0, 4999, "Shield 2 And 6"},
    {1198, col::kShield3And5, 0, 4999, "Shield 3 And 5"},
    {1200, col::kShield4, 0, 4999, "Shield 4"},
    {1210, col::kExplosion, 0, 75000000, "Explosion"},
    {1272, col::kAcceleration, 0, 1000, "Acceleration"},
    {1287, col::kCloakCost, 0, 600, "Cloak Cost"},
    {1224, col::kRepair, 0, 200, "Repair"},
    {1017, col::kHetNimble, 0, 28, "HET+2/Nimble"},
    {1241, col::kTransporters, 0, 25, "Transporters"},
    {1255, col::kDamageControl, 0, 20, "Damage Control"},
    {1249, col::kSensors, 0, 12, "Sensors"},
    {1247, col::kSpecialSensors, 0, 12, "Special Sensors"},
    {1252, col::kScanners, 0, 12, "Scanners"},
    {1264, col::kAdd6, 0, 12, "ADD_6"},
    {1267, col::kAdd12, 0, 12, "ADD_12"},
    // Hull / Shuttle / Crew
    {1206, col::kForwardHull, 0, 127, "Forward Hull"},
    {1209, col::kCenterHull, 0, 127, "Center Hull"},
    {1213, col::kAftHull, 0, 127, "Aft Hull"},
    {1218, col::kCargo, 0, 127, "Cargo"},
    {1221, col::kBarracks, 0, 127, "Barracks"},
    {1203, col::kArmor, 0, 127, "Armor"},
    {1023, col::kCrewRegular, 0, 127, "Regular Crew"},
    {1027, col::kCrewMinimum, 0, 127, "Minimum Crew"},
    {1029, col::kCrewDeck, 0, 127, "Deck Crew"},
    {1025, col::kBoardingBase, 0, 127, "Boarding Parties Base"},
    {1026, col::kBoardingMax, 0, 127, "Boarding Parties Max"},
    {1169, col::kShuttleBaySize, 0, 40, "Shuttle Bay Size"},
    {1173, col::kAdminShuttlesBase, 0, 32, "General Shuttle Base"},
    {1175, col::kAdminShuttlesMax, 0, 32, "General Shuttle Max"},
    {1171, col::kShuttleLaunchRate, 0, 8, "Shuttle Launch Rate"},
    {1259, col::kExcessDamage, 1, 18, "Excess Damage"},
    // Weapons
    {1202, col::kTBombsBase, 0, 127, "T Bombs Base"},
    {1205, col::kTBombsMax, 0, 127, "T Bombs Max"},
    {1421, col::kDroneControl, 0, 12, "Drone Control"},
    {1208, col::kNuclearMineBase, 0, 6, "Nuclear Mine Base"},
    {1212, col::kNuclearMineMax, 0, 6, "Nuclear Mine Max"},
    // General
    {1006, col::kYearFirst, -999, 999, "First Year"},
    {1008, col::kYearLast, -999, 999, "Last Year"},
    {1214, col::kBalance, -1000, 1000, "Balance"},
    {1274, col::kShipCost, 0, 0, "Ship Cost"},
}};

// Fighter entries, with the same layout as the ship table and fcol columns.
constexpr std::array<FieldLimit, kFighterFieldLimitCount> kFighterFieldLimits = {{
    {1053, fcol::kSpeed, 6, 18, "Speed"},
    {1387, fcol::kDamage, 1, 24, "Damage"},
    {1388, fcol::kAdd6, 0, 6, "ADD 6"},
    {1389, fcol::kGaBonus, 0, 2, "GA Bonus"},
    {1390, fcol::kEcm, 0, 6, "ECM"},
    {1391, fcol::kEccm, 0, 6, "ECCM"},
    {1393, fcol::kCarrierSize, 0, 5, "Carrier Size"},
    {1394, fcol::kYearFirst, 0, 0, "First Year"},
    {1395, fcol::kYearLast, 0, 0, "Last Year"},
    {1396, fcol::kSize, 1, 2, "Size"},
}};

// A short initializer list would leave zeroed entries at the end without a word.
static_assert(kShipFieldLimits.back().controlId != 0);
static_assert(kFighterFieldLimits.back().controlId != 0);

namespace {

// A linear search that returns the first entry with the control id, or nullptr when none has it.
template <std::size_t N>
const FieldLimit* FindLimit(const std::array<FieldLimit, N>& table, int controlId)
{
    const auto found = std::find_if(table.begin(), table.end(), [controlId](const FieldLimit& l) {
        return l.controlId == controlId;
    });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

const FieldLimit* FindShipFieldLimit(int controlId) { return FindLimit(kShipFieldLimits, controlId); }

const FieldLimit* FindFighterFieldLimit(int controlId)
{
    return FindLimit(kFighterFieldLimits, controlId);
}

// Only entries whose IsChecked() holds are considered. The generic lambda serves both arrays
// despite their different sizes.
const FieldLimit* FindColumnLimit(int column, bool fighterFile)
{
    const auto find = [column](const auto& limits) -> const FieldLimit* {
        const auto found = std::find_if(limits.begin(), limits.end(), [column](const FieldLimit& l) {
            return l.column == column && l.IsChecked();
        });
        return found == limits.end() ? nullptr : &*found;
    };
    return fighterFile ? find(kFighterFieldLimits) : find(kShipFieldLimits);
}

// A result of nullopt means the text stays. Otherwise the nearer bound comes back as text. For
// example, Shield 1 "5200" gives "4999" and Excess Damage "0" gives "1". An empty text is never
// corrected.
std::optional<std::string> CorrectedFieldText(std::string_view text, const FieldLimit& limit)
{
    if (!limit.IsChecked() || text.empty())
        return std::nullopt;
    const int value = ReadInt(text);
    if (value > limit.maximum)
        return FormatInt(limit.maximum);
    if (value < limit.minimum)
        return FormatInt(limit.minimum);
    return std::nullopt;
}

// Tells whether appending digits could still bring the text into [minimum, maximum]. The text may
// begin with whitespace (space or '\t' to '\r') and one sign, and must contain only digits after
// that.
bool CanTypeIntoRange(std::string_view text, int minimum, int maximum)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    long long sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++] == '-' ? -1 : 1;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // Digits typed after other text, or after a leading zero, no longer change the value.
    if (i != text.size())
        return false;
    const std::string_view digits = text.substr(digitsStart);
    // A leading zero means no added digit can change the value, so the text cannot grow into
    // range.
    if (!digits.empty() && digits.front() == '0')
        return false;
    // A bound past any int. Magnitudes above it need not be tried, and stopping there keeps the
    // products below from overflowing.
    constexpr long long kBeyondInt = 100'000'000'000LL;
    long long typed = 0;
    for (char c : digits) {
        typed = typed * 10 + (c - '0');
        if (typed > kBeyondInt)
            return false;
    }
    // k more digits give the magnitudes [typed * 10^k, typed * 10^k + 10^k - 1] (with no
    // digits yet: the k-digit numbers).
    for (long long power = 10; power <= kBeyondInt; power *= 10) {
        const long long low = digits.empty() ? power / 10 : typed * power;
        const long long high = digits.empty() ? power - 1 : typed * power + power - 1;
        const long long first = sign > 0 ? low : -high;
        const long long last = sign > 0 ? high : -low;
        if (last >= minimum && first <= maximum)
            return true;
        // Ends the search before the next magnitude could pass kBeyondInt.
        if (low > kBeyondInt / 10)
            break;
    }
    return false;
}

// The check for text still being typed. An out-of-range value is left alone while further digits
// could still bring it into range. For example, Speed 6 to 18: "1" stays as typed, "2" becomes
// "6", and a lone "-" becomes "6" at once.
std::optional<std::string> CorrectedTypedText(std::string_view text, const FieldLimit& limit)
{
    std::optional<std::string> corrected = CorrectedFieldText(text, limit);
    // Only a number already begun waits for its next digits: a sign or a blank alone
    // is taken for the value 0 it reads as.
    const bool begun = text.find_first_of("0123456789") != std::string_view::npos;
    if (corrected && begun && CanTypeIntoRange(text, limit.minimum, limit.maximum))
        return std::nullopt;
    return corrected;
}

} // namespace keelmark
