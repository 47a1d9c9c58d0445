// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace keelmark {
class ShipSpecTable;
}

namespace keelmark::gui::test {

class EditorHarness;

/// Clicks the race button of race `index` (1 to 19) as a user would, first switching to
/// the button group that shows it.
void ClickRaceNumber(EditorHarness& editor, int index);

/// Shows ship `className` of race `index`: clicks the race button, then chooses the class
/// in the class box. False when the race has no such class.
bool ShowShip(EditorHarness& editor, int index, const QString& className);

/// Brings `page` to the front of its sheet by its tab, as a click on it would.
void ShowPage(EditorHarness& editor, QWidget* page);

/// Visits every ship of every race in the class box's order and calls `visit` with the
/// race index once the ship is shown.
void ForEachShip(EditorHarness& editor, const std::function<void(int race)>& visit);

} // namespace keelmark::gui::test
