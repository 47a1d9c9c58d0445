#include "rules/ShipStatistics.h"

#include <initializer_list>

#include "rules/WeaponCatalog.h"
#include "util/IntText.h"

namespace keelmark {

namespace {

// Sums are taken in 64 bits, so that clamped huge fields never wrap.
long long Value(const ShipRecord& record, int column) { return ReadInt(record.Column(column)); }

struct Line {
    const char* label;
    int column;
};

void AppendColumns(std::string& text, const ShipRecord& record, std::initializer_list<Line> lines)
{
    for (const Line& line : lines) {
        text += line.label;
        text += record.Column(line.column);
    }
}

void AppendWeaponLines(std::string& text, const ShipRecord& record)
{
    for (const WeaponType& type : kShipWeaponTypes) {
        long long count = 0;
        for (int slot = 0; slot < 25; ++slot) {
            // The statistics match type codes exactly, letter case included.
            if (record.Column(27 + 3 * slot) == type.code)
                count += Value(record, 26 + 3 * slot);
        }
        if (count != 0) {
            text += FormatInt(count);
            text += "x ";
            text += type.displayName;
            text += "\r\n";
        }
    }
}

} // namespace

std::string ComposeStatisticsText(const ShipRecord& record)
{
    std::string text;
    text.reserve(512);
    AppendColumns(text, record,
                  {{"Designation: ", 2},
                   {"\r\nBPV: ", 4},
                   {"\r\nCrew: ", 18},
                   {"\r\nMarines: ", 15},
                   {"\r\nShield 1: ", 20},
                   {"\r\nShield 2 & 6: ", 21},
                   {"\r\nShield 3 & 5: ", 22},
                   {"\r\nShield 4: ", 23},
                   {"\r\nTotal Shields: ", 24}});
    text += "\r\n";
    AppendColumns(text, record, {{"\r\nMovement Cost: ", 10}, {"\r\nTurn Mode: ", 9}});

    const long long warp = Value(record, 137) + 2 * Value(record, 136);
    text += "\r\nTotal Warp Power: ";
    text += FormatInt(warp);
    AppendColumns(text, record, {{"\r\nImpulse Power: ", 138}, {"\r\nAux Power: ", 139}});
    text += "\r\nTotal Engine Power: ";
    text += FormatInt(warp + Value(record, 138) + Value(record, 139));
    AppendColumns(text, record,
                  {{"\r\nBattery: ", 140},
                   {"\r\n\r\nTransporters: ", 144},
                   {"\r\nTractors: ", 145},
                   {"\r\nMech Tractors: ", 146},
                   {"\r\nShuttles: ", 110}});

    text += "\r\nFighters: ";
    const long long fighters =
        Value(record, 121) + Value(record, 123) + Value(record, 125) + Value(record, 127);
    if (fighters != 0)
        text += FormatInt(fighters);
    text += "\r\n\r\n";
    AppendWeaponLines(text, record);
    return text;
}

} // namespace keelmark
