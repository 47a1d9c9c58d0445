// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/ShipNavigation.h"

#include "browser/CKeelmarkView.h"
#include "browser/ClassList.h"
#include "browser/RaceButtons.h"
#include "pages/CFightDialog.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "pages/CPageSheet.h"
#include "pages/CShipPage.h"
#include "spec/Columns.h"
#include "spec/RaceTable.h"
#include "spec/ShipSpecTable.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

namespace keelmark::gui {

ShipNavigation::ShipNavigation(CKeelmarkView& view)
    : m_view(view)
{
}

void ShipNavigation::ShowShipAfterTableChange(const QString& race, const QString& className)
{
    // A move waiting for a race button would take whatever ship is shown next.
    m_view.m_changeButton->setChecked(false);
    // Nothing is committed from here on: the pages may show a ship that was deleted, and
    // their values must not go into another ship of that race and class.
    m_view.m_class.clear();
    // With no shown row, a commit set off while the form is rebuilt finds no row to write into.
    m_view.m_document.Editor().SetShownRow(-1);
    m_view.m_shownOccurrence = 0;
    m_view.m_race = race;
    m_view.m_currentRace = 0;
    // A race with a button (an index above 0) goes through SelectRace, which the stored last class
    // steers to className; any other index takes the path below.
    const int index = RaceIndexOf(ToSpecBytes(race));
    if (index > 0) {
        // An empty class keeps the race's remembered class, so SelectRace falls back to it.
        if (!className.isEmpty())
            m_view.m_lastClass[index] = className;
        m_view.SelectRace(index);
        return;
    }
    // No button for this race: the box lists its own classes only.
    m_view.m_raceButtons->Select(0);
    m_view.m_raceButtons->UpdateTabStop();
    m_view.UpdateData(false);
    m_view.FillClassList();
    if (!className.isEmpty()) {
        m_view.m_classList->SelectClassEntry(className);
        m_view.LoadCurrentShip();
    }
}

void ShipNavigation::ShowScratchShip(const QString& race, const QString& className)
{
    m_view.m_changeButton->setChecked(false);
    m_view.m_race = race;
    m_view.m_class = className;
    // Unlike a table ship, the scratch ship's class is set directly and the class box holds that
    // one class only.
    m_view.m_classBox->clear();
    m_view.m_classBox->addItem(className);
    const int index = RaceIndexOf(ToSpecBytes(race));
    // Only a race with a button switches the button group, chosen by whether its index reaches
    // kFirstCartel; Select then runs for any index.
    if (index > 0)
        m_view.m_raceButtons->ShowGroup(index >= kFirstCartel);
    m_view.m_raceButtons->Select(index);
    m_view.m_raceButtons->UpdateTabStop();
    m_view.UpdateData(false);
    m_view.LoadCurrentShip();
}

bool ShipNavigation::ShowRow(int row)
{
    if (!m_view.CanChangeRows() || row < 0 || row >= m_view.GetRecordCount())
        return false;
    // Showing the row already shown skips the leave check; a refused check keeps the form on its
    // ship.
    if (row != m_view.ShownRecordIndex() && !m_view.CheckWeaponSlotBeforeLeaving())
        return false;
    m_view.FinishEdits();
    // Finishing the edits can change the table, so the row is bounds-checked again before it is
    // read.
    if (row >= m_view.GetRecordCount())
        return false;
    const ShipRecord& record = m_view.GetRecords()[row];
    // A row with an empty race is not a ship and is not shown.
    if (record.Column(col::kRace).empty())
        return false;
    ShowRowAfterTableChange(row);
    return true;
}

void ShipNavigation::FollowShownRow()
{
    const int row = m_view.m_document.Editor().ShownRow();
    if (!m_view.m_document.Table().HasRecords() || row < 0 || row >= m_view.GetRecordCount())
        return;
    const ShipRecord& record = m_view.GetRecords()[row];
    // A changed race or class leaves the buttons and class box showing stale names, so the ship is
    // reached afresh; otherwise only its values are reloaded.
    if (ToQString(record.Column(col::kRace)) != m_view.m_race
        || ToQString(record.Column(m_view.ClassColumn())) != m_view.m_class) {
        ShowRowAfterTableChange(row);
        return;
    }
    m_view.LoadCurrentShip();
}

void ShipNavigation::ShowRowAfterTableChange(int row)
{
    const ShipRecord& record = m_view.GetRecords()[row];
    const QString race = ToQString(record.Column(col::kRace));
    const QString className = ToQString(record.Column(m_view.ClassColumn()));
    ShowShipAfterTableChange(race, className);
    // If the ship just selected is already this row, it is shown and nothing more is needed.
    if (m_view.m_document.Editor().ShownRow() == row)
        return;
    // A second row of the race and class: its own entry of the class box.
    int occurrence = 0;
    // Counts earlier rows of the same race and class: with matches at rows 2 and 5, row 9 gets
    // occurrence 2, the third entry of that class.
    for (int before = 0; before < row; ++before) {
        const ShipRecord& other = m_view.GetRecords()[before];
        if (other.Column(col::kRace) == record.Column(col::kRace)
            && other.Column(m_view.ClassColumn()) == record.Column(m_view.ClassColumn()))
            ++occurrence;
    }
    m_view.m_classList->SelectClassEntry(className, occurrence);
    m_view.LoadCurrentShip();
}

bool ShipNavigation::ShowShipField(int row, int column)
{
    if (!ShowRow(row))
        return false;
    CShipPage* page = nullptr;
    QWidget* control = ControlOfColumn(column, &page);
    // A derived value takes no focus: the field it is computed from does.
    if (control && !(control->focusPolicy() & Qt::TabFocus) && !m_view.IsFighterFile()) {
        if (column == col::kShieldTotal)
            control = ControlOfColumn(col::kShield1, &page);
        else if (column == col::kTotalCrew)
            control = ControlOfColumn(col::kCrewRegular, &page);
    }
    if (page) {
        // The page's commit finds the ship just loaded: nothing typed, nothing to write.
        TableEditor& editor = m_view.m_document.Editor();
        // The page switch is bracketed as one edit ended with DerivedOnly::Drop, so the commit it
        // may set off writes nothing for the freshly loaded ship.
        editor.BeginEdit();
        (m_view.IsFighterFile() ? m_view.m_fighterSheet : m_view.m_shipSheet)->setCurrentWidget(page);
        editor.EndEdit(TableEditor::DerivedOnly::Drop);
    }
    // Focus is set only on controls that take Tab focus; the form's window is made active first so
    // the focus is visible there.
    if (control && (control->focusPolicy() & Qt::TabFocus)) {
        m_view.window()->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

QWidget* ShipNavigation::ControlOfColumn(int column, CShipPage** page) const
{
    // The page out-parameter is cleared first, so it stays null for the form's own fields and for
    // a column that no control shows.
    if (page)
        *page = nullptr;
    if (column == col::kRace)
        return m_view.m_raceEdit;
    if (column == m_view.ClassColumn())
        return m_view.m_classBox;
    if (column == (m_view.IsFighterFile() ? fcol::kFullName : col::kFullName))
        return m_view.m_fullNameEdit;
    if (!m_view.IsFighterFile() && column == col::kClassType)
        return m_view.m_classTypeBox;
    // Pages are searched in order and the first whose control covers the column wins and is
    // reported through page.
    const std::initializer_list<CShipPage*> fighterPages{m_view.m_fighterPage, m_view.m_fighterCommentPage};
    const std::array<CShipPage*, 5> shipPages = m_view.ShipPagesInCommitOrder();
    const auto find = [&](CShipPage* candidate) -> QWidget* {
        QWidget* control = candidate->ControlOfColumn(column);
        if (control && page)
            *page = candidate;
        return control;
    };
    if (m_view.IsFighterFile()) {
        for (CShipPage* candidate : fighterPages) {
            if (QWidget* control = find(candidate))
                return control;
        }
        return nullptr;
    }
    for (CShipPage* candidate : shipPages) {
        if (QWidget* control = find(candidate))
            return control;
    }
    return nullptr;
}

} // namespace keelmark::gui
