// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "ShipWalk.h"

#include "EditorHarness.h"

#include "browser/CKeelmarkView.h"
#include "pages/CPageSheet.h"
#include "spec/RaceTable.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QComboBox>
#include <QTabBar>

#include <array>

namespace keelmark::gui::test {

namespace {

// The race buttons by race index.
constexpr std::array<int, kRaceCount> kRaceButtonIds{0,    1031, 1033, 1035, 1039, 1041, 1043,
                                                     1045, 1049, 1047, 1055, 1051, 1527, 1528,
                                                     1529, 1530, 1532, 1531, 1534, 1533};

// Finds a button of the view by its control id and presses it through click(). A missing id stops
// the whole run with qFatal, so no test goes on in a view without that group switch.
void Click(CKeelmarkView& view, int id)
{
    auto* button = findControl<CMyBitmapButton>(&view, id);
    if (!button)
        qFatal("no button %d", id);
    button->click();
}

} // namespace

void ClickRaceNumber(EditorHarness& editor, int index)
{
    CKeelmarkView& view = editor.View();
    // `index` picks an entry of kRaceButtonIds, so it must lie within the table. A hidden button
    // means the other group is showing. Races at or above kFirstCartel sit behind the pirates
    // button, all others behind the races button.
    auto* button = findControl<CMyBitmapButton>(&view, kRaceButtonIds[static_cast<std::size_t>(index)]);
    if (button->isHidden())
        Click(view, index >= kFirstCartel ? CKeelmarkView::kPiratesButton : CKeelmarkView::kRacesButton);
    button->click();
}

bool ShowShip(EditorHarness& editor, int index, const QString& className)
{
    ClickRaceNumber(editor, index);
    auto* classBox = findControl<QComboBox>(&editor.View(), CKeelmarkView::kClassBox);
    // The match is exact and case-sensitive, so asking for "F-CA" does not pick "F-CA+", and a
    // class the race lacks gives -1 and false.
    const int entry = classBox->findText(className, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        return false;
    classBox->setCurrentIndex(entry);
    // setCurrentIndex alone does not emit activated, the signal of a user's choice. The view
    // reacts to that signal, so it is emitted by hand, as a pick in the list would emit it.
    emit classBox->activated(entry);
    return true;
}

void ShowPage(EditorHarness& editor, QWidget* page)
{
    CKeelmarkView& view = editor.View();
    // Looks on the ship sheet first and falls back to the fighter sheet. The run stops with qFatal
    // when neither holds the page.
    CPageSheet* sheet = view.ShipSheet()->indexOf(page) >= 0 ? view.ShipSheet() : view.FighterSheet();
    const int tab = sheet->indexOf(page);
    if (tab < 0)
        qFatal("the page is on neither sheet");
    // The tab bar is switched rather than the sheet's widget, so the change goes the same way a
    // click on the tab does.
    sheet->tabBar()->setCurrentIndex(tab);
}

void ForEachShip(EditorHarness& editor, const std::function<void(int race)>& visit)
{
    auto* classBox = findControl<QComboBox>(&editor.View(), CKeelmarkView::kClassBox);
    // Race 0 is skipped and races 1 to kRaceCount - 1 are visited. count() is read again on each
    // pass because each race click fills the class box anew.
    for (int race = 1; race < kRaceCount; ++race) {
        ClickRaceNumber(editor, race);
        for (int entry = 0; entry < classBox->count(); ++entry) {
            classBox->setCurrentIndex(entry);
            emit classBox->activated(entry);
            visit(race);
        }
    }
}

} // namespace keelmark::gui::test
