#include "rules/FieldLimits.h"

#include <algorithm>

#include "util/IntText.h"

namespace keelmark {

constexpr std::array<FieldLimit, kShipFieldLimitCount> kShipFieldLimits = {{
    // Power / Systems
    {1227, 136, 0, 127, "R/L Warp"},
    {1229, 137, 0, 127, "Center Warp"},
    {1231, 138, 0, 127, "Impulse"},
    {1233, 139, 0, 127, "APR"},
    {1054, 140, 0, 127, "Battery"},
    {1235, 141, 0, 127, "Bridge"},
    {1239, 143, 0, 127, "Lab"},
    {1237, 142, 0, 127, "Security"},
    {1243, 145, 0, 127, "Tractors"},
    {1245, 146, 0, 127, "Mech Tractors"},
    {1192, 20, 0, 4999, "Shield 1"},
    {1195, 21, 0, 4999, "Shield 2 And 6"},
    {1198, 22, 0, 4999, "Shield 3 And 5"},
    {1200, 23, 0, 4999, "Shield 4"},
    {1210, 150, 0, 75000000, "Explosion"},
    {1272, 151, 0, 1000, "Acceleration"},
    {1287, 25, 0, 600, "Cloak Cost"},
    {1224, 135, 0, 200, "Repair"},
    {1017, 11, 0, 28, "HET+2/Nimble"},
    {1241, 144, 0, 25, "Transporters"},
    {1255, 152, 0, 20, "Damage Control"},
    {1249, 148, 0, 12, "Sensors"},
    {1247, 147, 0, 12, "Special Sensors"},
    {1252, 149, 0, 12, "Scanners"},
    {1264, 108, 0, 12, "ADD_6"},
    {1267, 109, 0, 12, "ADD_12"},
    // Hull / Shuttle / Crew
    {1206, 130, 0, 127, "Forward Hull"},
    {1209, 131, 0, 127, "Center Hull"},
    {1213, 132, 0, 127, "Aft Hull"},
    {1218, 133, 0, 127, "Cargo"},
    {1221, 134, 0, 127, "Barracks"},
    {1203, 129, 0, 127, "Armor"},
    {1023, 14, 0, 127, "Regular Crew"},
    {1027, 19, 0, 127, "Minimum Crew"},
    {1029, 17, 0, 127, "Deck Crew"},
    {1025, 15, 0, 127, "Boarding Parties Base"},
    {1026, 16, 0, 127, "Boarding Parties Max"},
    {1169, 110, 0, 40, "Shuttle Bay Size"},
    {1173, 112, 0, 32, "General Shuttle Base"},
    {1175, 113, 0, 32, "General Shuttle Max"},
    {1171, 111, 0, 8, "Shuttle Launch Rate"},
    {1259, 153, 1, 18, "Excess Damage"},
    // Weapons
    {1202, 102, 0, 127, "T Bombs Base"},
    {1205, 103, 0, 127, "T Bombs Max"},
    {1421, 107, 0, 12, "Drone Control"},
    {1208, 104, 0, 6, "Nuclear Mine Base"},
    {1212, 105, 0, 6, "Nuclear Mine Max"},
    // General
    {1006, 6, -999, 999, "First Year"},
    {1008, 7, -999, 999, "Last Year"},
    {1214, 161, -1000, 1000, "Balance"},
    {1274, 154, 0, 0, "Ship Cost"},
}};

constexpr std::array<FieldLimit, kFighterFieldLimitCount> kFighterFieldLimits = {{
    {1053, 2, 6, 18, "Speed"},
    {1387, 23, 1, 24, "Damage"},
    {1388, 24, 0, 6, "ADD 6"},
    {1389, 25, 0, 2, "GA Bonus"},
    {1390, 26, 0, 6, "ECM"},
    {1391, 27, 0, 6, "ECCM"},
    {1393, 29, 0, 5, "Carrier Size"},
    {1394, 30, 0, 0, "First Year"},
    {1395, 31, 0, 0, "Last Year"},
    {1396, 32, 1, 2, "Size"},
}};

// A short initializer list would leave zeroed entries at the end without a word.
static_assert(kShipFieldLimits.back().controlId != 0);
static_assert(kFighterFieldLimits.back().controlId != 0);

namespace {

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

} // namespace keelmark
