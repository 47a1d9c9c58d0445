#include "rules/TableCheck.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "rules/DerivedValues.h"
#include "rules/FieldLimits.h"
#include "rules/PointValue.h"
#include "rules/WeaponCatalog.h"
#include "spec/Columns.h"
#include "spec/RaceTable.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// Collects the problems of one row.
class RowReport {
public:
    RowReport(std::vector<RowProblem>& problems, int line, int recordIndex)
        : m_problems(problems), m_line(line), m_recordIndex(recordIndex)
    {
    }
    void Add(std::string problem) { m_problems.push_back({m_line, m_recordIndex, std::move(problem)}); }

private:
    std::vector<RowProblem>& m_problems;
    int m_line;
    int m_recordIndex;
};

template <std::size_t N>
void CheckLimits(const ShipRecord& record, const std::array<FieldLimit, N>& limits,
                 RowReport& report)
{
    for (const FieldLimit& limit : limits) {
        const std::string_view text = record.Column(limit.column);
        if (!CorrectedFieldText(text, limit))
            continue;
        const int value = ReadInt(text);
        const bool above = value > limit.maximum;
        report.Add(std::string(limit.label) + " (column " + FormatInt(limit.column) + ") is "
                   + FormatInt(value) + ", " + (above ? "above the maximum " : "below the minimum ")
                   + FormatInt(above ? limit.maximum : limit.minimum));
    }
}

/// Reports a slot that has some but not all of its required values. `otherSet` tells
/// that a value outside the required ones (a fighter's shots) is filled in.
void CheckSlotComplete(int slot, std::span<const std::pair<const char*, std::string_view>> values,
                       RowReport& report, bool otherSet = false)
{
    std::string missing;
    bool anySet = otherSet;
    for (const auto& [name, text] : values) {
        if (!text.empty()) {
            anySet = true;
        } else {
            missing += missing.empty() ? "" : " and no ";
            missing += name;
        }
    }
    if (anySet && !missing.empty())
        report.Add("weapon slot " + FormatInt(slot) + " has no " + missing);
}

void CheckShipSlot(const ShipRecord& record, int slot, RowReport& report)
{
    const std::string_view num = record.Column(col::SlotNumColumn(slot));
    const std::string_view type = record.Column(col::SlotTypeColumn(slot));
    const std::string_view arc = record.Column(col::SlotArcColumn(slot));
    const std::pair<const char*, std::string_view> values[] = {
        {"number", num}, {"type", type}, {"arc", arc}};
    CheckSlotComplete(slot, values, report);

    const std::string where = "weapon slot " + FormatInt(slot);
    const bool knownType = !type.empty() && WeaponCost(type);
    if (!type.empty() && !knownType)
        report.Add(where + " has the unknown weapon type " + Quoted(type));
    if (!arc.empty() && !ArcFactor(arc)) {
        report.Add(where + " has the unknown arc " + Quoted(arc));
        return;
    }
    if (!knownType || arc.empty())
        return;
    // The weapon dialog clears an arc that does not suit the type, so flag it here.
    if (IsSeekingWeapon(type) && !IsReloadCode(arc))
        report.Add(where + ": " + Quoted(type) + " takes a reload of 1, 2 or 3, not the arc "
                   + Quoted(arc));
    else if (!IsSeekingWeapon(type) && IsReloadCode(arc))
        report.Add(where + ": " + Quoted(type) + " takes a firing arc, not the reload "
                   + Quoted(arc));
}

void CheckDerived(const ShipRecord& record, RowReport& report)
{
    const int stored = ReadInt(record.Column(col::kBpv));
    const int computed = ComputePointValue(record);
    if (stored != computed)
        report.Add("point value (column " + FormatInt(col::kBpv) + ") is " + FormatInt(stored)
                   + ", computed " + FormatInt(computed));

    const std::string shields =
        ShieldTotalText(record.Column(col::kShield1), record.Column(col::kShield2And6),
                        record.Column(col::kShield3And5), record.Column(col::kShield4));
    const std::string_view storedShields = record.Column(col::kShieldTotal);
    if (!shields.empty() && shields != storedShields)
        report.Add("shield total (column " + FormatInt(col::kShieldTotal) + ") is "
                   + Quoted(storedShields) + ", computed " + shields);

    const CrewTexts crew{record.Column(col::kCrewRegular), record.Column(col::kBoardingBase),
                         record.Column(col::kCrewDeck)};
    const std::string_view storedCrew = record.Column(col::kTotalCrew);
    const std::string totalCrew = ExpectedTotalCrew(crew, storedCrew);
    if (totalCrew != storedCrew)
        report.Add("total crew (column " + FormatInt(col::kTotalCrew) + ") is "
                   + Quoted(storedCrew) + ", computed " + Quoted(totalCrew));
}

void CheckFighterSlot(const ShipRecord& record, int slot, RowReport& report)
{
    const std::string_view num = record.Column(fcol::SlotNumColumn(slot));
    const std::string_view type = record.Column(fcol::SlotTypeColumn(slot));
    const std::string_view arc = record.Column(fcol::SlotArcColumn(slot));
    const std::string_view shots = record.Column(fcol::SlotShotsColumn(slot));
    const std::pair<const char*, std::string_view> values[] = {
        {"number", num}, {"type", type}, {"arc", arc}};
    // The weapon dialog leaves a fighter slot only when all four values are empty, so
    // shots alone make it incomplete too.
    CheckSlotComplete(slot, values, report, !shots.empty());

    const std::string where = "weapon slot " + FormatInt(slot);
    if (!type.empty() && FindFighterWeaponType(type) == 0)
        report.Add(where + " has the unknown fighter weapon type " + Quoted(type));
    if (!arc.empty() && FindFighterArc(arc) < 0)
        report.Add(where + " has the unknown fighter arc " + Quoted(arc));
    if (shots.empty() && FighterTypeHasShots(type))
        report.Add(where + " has no shots, which " + Quoted(type) + " needs");
}

void CheckRace(std::string_view race, RowReport& report)
{
    if (RaceIndexOf(race) < 0)
        report.Add("race " + Quoted(race) + " is not in the race table");
}

} // namespace

std::vector<RowProblem> CheckTable(const ShipSpecTable& table)
{
    std::vector<RowProblem> problems;
    const std::string& header = table.Header();
    const int titleLine = 1 + static_cast<int>(std::count(header.begin(), header.end(), '\n'));
    const bool fighters = table.IsFighterFile();
    const int classColumn = table.ClassColumn();
    std::map<std::pair<std::string_view, std::string_view>, int> firstLine;

    for (int index = 0; index < table.RecordCount(); ++index) {
        const ShipRecord& record = table.Records()[index];
        const std::string_view race = record.Column(col::kRace);
        if (race.empty())
            continue;
        const int line = titleLine + 1 + index;
        RowReport report(problems, line, index);
        CheckRace(race, report);
        const auto [first, isNew] = firstLine.try_emplace({race, record.Column(classColumn)}, line);
        if (!isNew)
            report.Add("duplicate race and class: the row on line " + FormatInt(first->second)
                       + " has them too and is the one the editor shows");
        if (fighters) {
            CheckLimits(record, kFighterFieldLimits, report);
            for (int slot = 1; slot <= fcol::kSlotCount; ++slot)
                CheckFighterSlot(record, slot, report);
        } else {
            CheckLimits(record, kShipFieldLimits, report);
            for (int slot = 1; slot <= col::kSlotCount; ++slot)
                CheckShipSlot(record, slot, report);
            CheckDerived(record, report);
        }
    }
    return problems;
}

} // namespace keelmark
