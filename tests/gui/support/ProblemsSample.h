// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// The sample with one problem of each of four kinds, for the Problems panel.

#include "BrowserDriver.h"

#include "rules/PointValue.h"
#include "spec/Columns.h"

#include <QString>

#include <string_view>

namespace keelmark::gui::test {

/// Writes "problems.txt" among the editor's files: the sample with K-D7's cargo above its
/// limit, an unknown arc on F-CA's first weapon slot (its number in `arcSlot`), a shield
/// total of K-D6 that its shields do not give, and G-CA's point value; returns its path.
inline QString SampleWithProblems(const EditorHarness& editor, int& arcSlot)
{
    ShipSpecTable table = ReadTable(SampleWith(editor, QStringLiteral("source.txt")));
    auto row = [&](std::string_view race, std::string_view className) -> ShipRecord& {
        return table.Records()[static_cast<std::size_t>(table.FindRecord(race, className))];
    };
    row("Klingon", "K-D7").SetColumn(col::kCargo, "150");
    ShipRecord& fca = row("Federation", "F-CA");
    arcSlot = 1;
    while (fca.Column(col::SlotTypeColumn(arcSlot)).empty())
        ++arcSlot;
    fca.SetColumn(col::SlotArcColumn(arcSlot), "ZZ");
    // Their point values follow, so that each is one problem.
    StorePointValue(row("Klingon", "K-D7"));
    StorePointValue(fca);
    row("Klingon", "K-D6").SetColumn(col::kShieldTotal, "1");
    row("Gorn", "G-CA").SetColumn(col::kBpv, "1");
    const QString path = QString::fromStdString((editor.Files() / "problems.txt").string());
    WriteFile(path, QByteArray::fromStdString(table.ToSpecText()));
    return path;
}

} // namespace keelmark::gui::test
