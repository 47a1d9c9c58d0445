// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// A ship file as the game ships it and modders keep it: values outside the editor's
// limits, a stored shield total that its shields do not give, and texts longer than a
// line edit holds by default. Looking at such a ship must leave every byte as it is.

#include "EditorHarness.h"

#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "TestFiles.h"

#include <QString>

#include <string>

namespace keelmark::gui::test {

/// The ship of the sample that carries the odd values.
inline constexpr const char* kOddRace = "Federation";
inline constexpr const char* kOddClass = "F-CA+";
/// Its stored shield total; its shields give 143.
inline constexpr const char* kOddShieldTotal = "150";
inline constexpr int kLongTextLength = 40000;

/// A text of kLongTextLength characters that tells where it was cut: counted entries
/// after `tag`.
inline std::string LongText(const std::string& tag)
{
    std::string text = tag;
    for (int i = 0; text.size() < static_cast<std::size_t>(kLongTextLength); ++i)
        text += ' ' + std::to_string(i);
    text.resize(static_cast<std::size_t>(kLongTextLength));
    return text;
}

/// A copy of the sample under `name` whose F-CA+ has Regular Crew 199 (limit 127),
/// Excess Damage 20 (limit 18), Tractors 20, the shield total 150 and 40,000-character
/// Base Class, Refits and Geometry.
inline QString OddValuesSample(const EditorHarness& editor, const QString& name)
{
    ShipSpecTable table;
    table.ParseSpecText(keelmark::test::ReadBytes(keelmark::test::SourcePath("samples/shiplist.txt")));
    ShipRecord& ship = table.Records()[static_cast<std::size_t>(table.FindRecord(kOddRace, kOddClass))];
    ship.SetColumn(col::kCrewRegular, "199");
    ship.SetColumn(col::kExcessDamage, "20");
    ship.SetColumn(col::kTractors, "20");
    ship.SetColumn(col::kShieldTotal, kOddShieldTotal);
    ship.SetColumn(col::kRefitBaseClass, LongText("Base"));
    ship.SetColumn(col::kRefits, LongText("Refits"));
    ship.SetColumn(col::kGeometry, LongText("Geometry"));
    const auto path = editor.Files() / name.toStdString();
    keelmark::test::WriteBytes(path, table.ToSpecText());
    return QString::fromStdString(path.string());
}

} // namespace keelmark::gui::test
