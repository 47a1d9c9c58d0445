// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/TableCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <utility>

#include "rules/DerivedValues.h"
#include "rules/FieldLimits.h"
#include "rules/HullTypes.h"
#include "rules/PointValue.h"
#include "rules/WeaponCatalog.h"
#include "spec/Columns.h"
#include "spec/RaceTable.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

// Wraps the text in double quotes for report messages; quote characters inside the text are not
// escaped.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// Collects the problems of one row.
class RowReport {
public:
    // Holds a reference to the caller's problem list, so that list must outlive the report; every
    // problem added through it is stamped with this row's file line and record index.
    RowReport(std::vector<RowProblem>& problems, int line, int recordIndex)
        : m_problems(problems), m_line(line), m_recordIndex(recordIndex)
    {
    }
    void Add(ProblemKind kind, int column, std::string problem)
    {
        // The braces follow RowProblem's member order: line, record index, text, kind, then
        // column.
        m_problems.push_back({m_line, m_recordIndex, std::move(problem), kind, column});
    }

private:
    std::vector<RowProblem>& m_problems;
    int m_line;
    int m_recordIndex;
};

// N is the size of the limit array, so the ship and fighter limit tables share this code. Only
// fields that CorrectedFieldText flags are reported. A flagged value counts as above the maximum
// when it exceeds limit.maximum and as below the minimum otherwise. For limits 0 to 10 and the
// text "12", the message ends "is 12, above the maximum 10".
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
        report.Add(ProblemKind::OutOfLimits, limit.column, std::string(limit.label) + " (column " + FormatInt(limit.column) + ") is "
                   + FormatInt(value) + ", " + (above ? "above the maximum " : "below the minimum ")
                   + FormatInt(above ? limit.maximum : limit.minimum));
    }
}

/// One required value of a weapon slot: its name in reports, its column and its text.
struct SlotValue {
    const char* name;
    int column;
    std::string_view text;
};

/// Reports a slot that has some but not all of its required values, in the column of
/// the first value missing. `otherSet` tells that a value outside the required ones (a
/// fighter's shots) is filled in.
void CheckSlotComplete(int slot, std::span<const SlotValue> values, RowReport& report,
                       bool otherSet = false)
{
    // Missing names are joined with " and no ". An empty type and arc give "type and no arc",
    // which follows the "has no " prefix below.
    std::string missing;
    // Holds the column of the first empty value in list order, so the report points at the first
    // gap.
    int firstMissing = -1;
    // Starts true when a value outside the list is filled in, so a fighter slot with only shots
    // still counts as begun.
    bool anySet = otherSet;
    for (const SlotValue& value : values) {
        if (!value.text.empty()) {
            anySet = true;
        } else {
            missing += missing.empty() ? "" : " and no ";
            missing += value.name;
            if (firstMissing < 0)
                firstMissing = value.column;
        }
    }
    // A slot with everything empty is unused and is not reported, and a slot with every value
    // filled has nothing missing. Example: for slot 3 with number "2" and an empty type and arc,
    // the report reads "weapon slot 3 has no type and no arc" and sits in the type column.
    if (anySet && !missing.empty())
        report.Add(ProblemKind::IncompleteSlot, firstMissing,
                   "weapon slot " + FormatInt(slot) + " has no " + missing);
}

void CheckShipSlot(const ShipRecord& record, int slot, RowReport& report)
{
    const std::string_view num = record.Column(col::SlotNumColumn(slot));
    const std::string_view type = record.Column(col::SlotTypeColumn(slot));
    const std::string_view arc = record.Column(col::SlotArcColumn(slot));
    const int typeColumn = col::SlotTypeColumn(slot);
    const int arcColumn = col::SlotArcColumn(slot);
    const SlotValue values[] = {
        {"number", col::SlotNumColumn(slot), num}, {"type", typeColumn, type}, {"arc", arcColumn, arc}};
    CheckSlotComplete(slot, values, report);

    const std::string where = "weapon slot " + FormatInt(slot);
    // A type counts as known only when WeaponCost tests true for it. The empty check keeps an
    // unfilled type from being called unknown.
    const bool knownType = !type.empty() && WeaponCost(type);
    if (!type.empty() && !knownType)
        report.Add(ProblemKind::UnknownWeaponType, typeColumn,
                   where + " has the unknown weapon type " + Quoted(type));
    // An unknown arc ends the slot check here, so a slot never gets both an unknown-arc report and
    // an arc-fit report.
    if (!arc.empty() && !ArcFactor(arc)) {
        report.Add(ProblemKind::UnknownArc, arcColumn, where + " has the unknown arc " + Quoted(arc));
        return;
    }
    // The fit check needs both a known type and an arc. An unknown type was already reported
    // above.
    if (!knownType || arc.empty())
        return;
    // The weapon dialog clears an arc that does not suit the type, so flag it here.
    if (IsSeekingWeapon(type) && !IsReloadCode(arc))
        report.Add(ProblemKind::ArcDoesNotFitType, arcColumn,
                   where + ": " + Quoted(type) + " takes a reload of 1, 2 or 3, not the arc "
                       + Quoted(arc));
    else if (!IsSeekingWeapon(type) && IsReloadCode(arc))
        report.Add(ProblemKind::ArcDoesNotFitType, arcColumn,
                   where + ": " + Quoted(type) + " takes a firing arc, not the reload "
                       + Quoted(arc));
}

void CheckDerived(const ShipRecord& record, RowReport& report)
{
    // The stored and computed values are compared as integers, and any difference gives one report
    // in the point-value column.
    const int stored = ReadInt(record.Column(col::kBpv));
    const int computed = ComputePointValue(record);
    if (stored != computed)
        report.Add(ProblemKind::PointValue, col::kBpv, "point value (column " + FormatInt(col::kBpv) + ") is " + FormatInt(stored)
                   + ", computed " + FormatInt(computed));

    const std::string shields =
        ShieldTotalText(record.Column(col::kShield1), record.Column(col::kShield2And6),
                        record.Column(col::kShield3And5), record.Column(col::kShield4));
    const std::string_view storedShields = record.Column(col::kShieldTotal);
    // When ShieldTotalText gives an empty string, the stored total is not compared at all.
    if (!shields.empty() && shields != storedShields)
        report.Add(ProblemKind::ShieldTotal, col::kShieldTotal, "shield total (column " + FormatInt(col::kShieldTotal) + ") is "
                   + Quoted(storedShields) + ", computed " + shields);

    const CrewTexts crew{record.Column(col::kCrewRegular), record.Column(col::kBoardingBase),
                         record.Column(col::kCrewDeck)};
    const std::string_view storedCrew = record.Column(col::kTotalCrew);
    // ExpectedTotalCrew also receives the stored text. The result is compared with the stored text
    // as a string, so the stored total must match it character for character.
    const std::string totalCrew = ExpectedTotalCrew(crew, storedCrew);
    if (totalCrew != storedCrew)
        report.Add(ProblemKind::TotalCrew, col::kTotalCrew, "total crew (column " + FormatInt(col::kTotalCrew) + ") is "
                   + Quoted(storedCrew) + ", computed " + Quoted(totalCrew));
}

void CheckFighterSlot(const ShipRecord& record, int slot, RowReport& report)
{
    // Fighter slots use the fcol column helpers and have a fourth column for shots.
    const std::string_view num = record.Column(fcol::SlotNumColumn(slot));
    const std::string_view type = record.Column(fcol::SlotTypeColumn(slot));
    const std::string_view arc = record.Column(fcol::SlotArcColumn(slot));
    const std::string_view shots = record.Column(fcol::SlotShotsColumn(slot));
    const SlotValue values[] = {{"number", fcol::SlotNumColumn(slot), num},
                                {"type", fcol::SlotTypeColumn(slot), type},
                                {"arc", fcol::SlotArcColumn(slot), arc}};
    // The weapon dialog leaves a fighter slot only when all four values are empty, so
    // shots alone make it incomplete too.
    CheckSlotComplete(slot, values, report, !shots.empty());

    const std::string where = "weapon slot " + FormatInt(slot);
    // FindFighterWeaponType is 1-based and returns 0 for no match, while FindFighterArc is 0-based
    // and returns -1, hence the two different tests.
    if (!type.empty() && FindFighterWeaponType(type) == 0)
        report.Add(ProblemKind::UnknownWeaponType, fcol::SlotTypeColumn(slot),
                   where + " has the unknown fighter weapon type " + Quoted(type));
    if (!arc.empty() && FindFighterArc(arc) < 0)
        report.Add(ProblemKind::UnknownArc, fcol::SlotArcColumn(slot),
                   where + " has the unknown fighter arc " + Quoted(arc));
    // FighterTypeHasShots is false for an empty or unknown type, so only a known type that fires
    // shots is flagged. An unknown type was already reported above.
    if (shots.empty() && FighterTypeHasShots(type))
        report.Add(ProblemKind::MissingShots, fcol::SlotShotsColumn(slot),
                   where + " has no shots, which " + Quoted(type) + " needs");
}

void CheckHull(const ShipRecord& record, RowReport& report)
{
    const std::string_view hull = record.Column(col::kHull);
    // An empty hull is skipped; only a filled-in code outside the hull list is reported.
    if (!hull.empty() && !IsKnownHullType(hull))
        report.Add(ProblemKind::UnknownHull, col::kHull,
                   "hull type " + Quoted(hull) + " (column " + FormatInt(col::kHull) + ") is not in the hull list");
}

void CheckRace(std::string_view race, RowReport& report)
{
    if (RaceIndexOf(race) < 0)
        report.Add(ProblemKind::UnknownRace, col::kRace, "race " + Quoted(race) + " is not in the race table");
}

void CheckDuplicate(int classColumn, int firstLine, RowReport& report)
{
    // firstLine is the file line of the earlier row with the same race and class. The problem is
    // reported on the later row, in the class column.
    report.Add(ProblemKind::DuplicateShip, classColumn,
               "duplicate race and class: the row on line " + FormatInt(firstLine)
                   + " has them too and is the one the editor shows");
}

/// What a row is checked for after its race and duplicate checks.
void CheckRowValues(const ShipRecord& record, bool fighters, RowReport& report)
{
    // This call order sets the order of a row's problems. Fighters get limits, then slots. Ships
    // get hull, limits, slots 1 to col::kSlotCount, and then the derived values.
    if (fighters) {
        CheckLimits(record, kFighterFieldLimits, report);
        for (int slot = 1; slot <= fcol::kSlotCount; ++slot)
            CheckFighterSlot(record, slot, report);
    } else {
        CheckHull(record, report);
        CheckLimits(record, kShipFieldLimits, report);
        for (int slot = 1; slot <= col::kSlotCount; ++slot)
            CheckShipSlot(record, slot, report);
        CheckDerived(record, report);
    }
}

int TitleLine(const ShipSpecTable& table)
{
    const std::string& header = table.Header();
    return 1 + static_cast<int>(std::count(header.begin(), header.end(), '\n'));
}

using FirstLines = std::map<std::pair<std::string_view, std::string_view>, int>;

// The array is indexed by ProblemKind's value, so its order must follow the enum. Its size is
// kProblemKindCount, so an extra name fails to compile.
constexpr std::array<std::string_view, kProblemKindCount> kKindNames{
    "Race not in the race table",
    "Duplicate race and class",
    "Value outside its limits",
    "Hull type not in the hull list",
    "Incomplete weapon slot",
    "Unknown weapon type",
    "Unknown arc",
    "Arc does not fit the weapon",
    "Weapon without shots",
    "Point value differs",
    "Shield total differs",
    "Total crew differs",
};

} // namespace

std::string_view ProblemKindName(ProblemKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A kind outside the array yields an empty view instead of reading past the end.
    return index < kKindNames.size() ? kKindNames[index] : std::string_view();
}

int RowLine(const ShipSpecTable& table, int index)
{
    return TitleLine(table) + 1 + index;
}

void CheckRow(const ShipSpecTable& table, int index, std::vector<RowProblem>& problems)
{
    if (index < 0 || index >= table.RecordCount())
        return;
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(index)];
    const std::string_view race = record.Column(col::kRace);
    // An empty race marks a row that every check skips. Such rows still count toward the record
    // index and so toward the line number.
    if (race.empty())
        return;
    RowReport report(problems, RowLine(table, index), index);
    // Race comes first, then the values. This is CheckTable's per-row order without its duplicate
    // check in between.
    CheckRace(race, report);
    CheckRowValues(record, table.IsFighterFile(), report);
}

std::vector<RowProblem> CheckDuplicates(const ShipSpecTable& table)
{
    std::vector<RowProblem> problems;
    const int titleLine = TitleLine(table);
    const int classColumn = table.ClassColumn();
    // Maps each race and class pair to the file line of its first row. The keys are views taken
    // from the records, so the table must not change during the scan. Matching is exact and
    // case-sensitive.
    FirstLines firstLine;
    for (int index = 0; index < table.RecordCount(); ++index) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(index)];
        const std::string_view race = record.Column(col::kRace);
        if (race.empty())
            continue;
        // Uses the same arithmetic as RowLine, with the title line worked out once for the whole
        // scan.
        const int line = titleLine + 1 + index;
        // try_emplace keeps the first row's line. A third row with the same pair therefore also
        // points back at the first row, not the second.
        const auto [first, isNew] = firstLine.try_emplace({race, record.Column(classColumn)}, line);
        if (!isNew) {
            RowReport report(problems, line, index);
            CheckDuplicate(classColumn, first->second, report);
        }
    }
    return problems;
}

std::vector<RowProblem> CheckTable(const ShipSpecTable& table)
{
    std::vector<RowProblem> problems;
    const int titleLine = TitleLine(table);
    const bool fighters = table.IsFighterFile();
    const int classColumn = table.ClassColumn();
    // This is the same first-line map as in CheckDuplicates, filled in the same pass as the other
    // checks.
    FirstLines firstLine;

    for (int index = 0; index < table.RecordCount(); ++index) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(index)];
        const std::string_view race = record.Column(col::kRace);
        if (race.empty())
            continue;
        const int line = titleLine + 1 + index;
        RowReport report(problems, line, index);
        // Each row reports its race first, then a duplicate, then its values, so CheckRow's order
        // matches this one apart from the duplicate.
        CheckRace(race, report);
        const auto [first, isNew] = firstLine.try_emplace({race, record.Column(classColumn)}, line);
        if (!isNew)
            CheckDuplicate(classColumn, first->second, report);
        CheckRowValues(record, fighters, report);
    }
    return problems;
}

} // namespace keelmark
