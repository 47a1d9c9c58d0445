// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/NameFieldEdits.h"

#include "archive/ShipImport.h"
#include "browser/CKeelmarkView.h"
#include "browser/ClassList.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "rules/ListExchange.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QLineEdit>

namespace keelmark::gui {

NameFieldEdits::NameFieldEdits(CKeelmarkView& view)
    : m_view(view)
{
}

void NameFieldEdits::OnClassBoxLeft()
{
    const QString oldClass = m_view.m_class;
    if (!m_view.m_sheetsBuilt)
        return;
    m_view.UpdateData(true);
    // Pasted tabs and line breaks never reach a column: the class is searched, listed
    // and named in the undo step as it is stored.
    if (const QString stored = ToQString(ColumnSafeText(ToSpecBytes(m_view.m_class), m_view.ClassColumn())); stored != m_view.m_class) {
        m_view.m_class = stored;
        m_view.m_classBox->setEditText(stored);
    }
    if (!m_view.m_document.Table().HasRecords()) {
        m_view.m_scratch.SetColumn(m_view.ClassColumn(), ToSpecBytes(m_view.m_class));
        m_view.CommitCurrentShip();
        m_view.m_classBox->clear();
        m_view.m_classBox->addItem(m_view.m_class);
        m_view.m_classList->SelectClassEntry(m_view.m_class);
        m_view.LoadCurrentShip();
        return;
    }
    if (m_view.m_class.isEmpty()) {
        // A class needs a name: the box shows the shown ship's name again.
        m_view.m_class = oldClass;
        m_view.UpdateData(false);
        return;
    }
    if (m_view.m_class == oldClass || m_view.GetRecordCount() < 1 || !m_view.IsEditableVersion())
        return;
    const QString newClass = m_view.m_class;
    // The pages hold edits of the ship under its old name: they go into its record first,
    // so that the reload after the rename shows them again.
    m_view.m_class = oldClass;
    m_view.CommitCurrentShip();
    // The commit read the box's new text into the class field.
    m_view.m_class = oldClass;
    const int index = m_view.FindShownShip();
    if (index >= 0 && m_view.FindRow(m_view.m_race, newClass, 0) >= 0) {
        // Two ships of one race and class could not be told apart in the class box: the
        // rename is refused as Add Ship refuses the name, and the old name comes back.
        Prompts().inform(QString::fromLatin1(kShipAlreadyPresentText.data(),
                                             static_cast<qsizetype>(kShipAlreadyPresentText.size())));
        m_view.UpdateData(false);
        return;
    }
    m_view.m_class = newClass;
    if (index < 0)
        return;
    // A renamed class is an edit of the file like any other: losing it must be asked about.
    {
        const EditGroup rename(m_view.m_document.Editor(), CKeelmarkView::tr("Rename %1 to %2").arg(oldClass, newClass));
        m_view.m_document.SetColumnIfChanged(m_view.GetRecords()[index], m_view.ClassColumn(), ToSpecBytes(newClass));
    }
    if (m_view.m_currentRace > 0)
        m_view.m_lastClass[m_view.m_currentRace] = newClass;
    m_view.FillClassList();
    m_view.m_classList->SelectClassEntry(newClass);
    m_view.LoadCurrentShip();
}

void NameFieldEdits::OnRaceFieldLeft()
{
    if (!m_view.m_sheetsBuilt)
        return;
    const QString shownRace = m_view.m_race;
    const QString buttonRace = m_view.m_currentRace > 0 ? ToQString(kRaceNames[m_view.m_currentRace]) : QString();
    m_view.UpdateData(true);
    // As the class: searched and shown as it is stored.
    if (const QString stored = ToQString(ColumnSafeText(ToSpecBytes(m_view.m_race), col::kRace)); stored != m_view.m_race) {
        m_view.m_race = stored;
        m_view.m_raceEdit->setText(stored);
    }
    const QString newRace = m_view.m_race;
    // The ship moves from the race its row holds, which need not be a race of the table
    // (a name typed before, or one the file came with).
    const int shownRow = m_view.m_document.Table().HasRecords() ? m_view.FindShownShip() : -1;
    const QString oldRace =
        shownRow >= 0 ? ToQString(m_view.GetRecords()[shownRow].Column(col::kRace)) : buttonRace;
    if (newRace.isEmpty()) {
        // Starting over at the first race; the shown ship keeps what was typed into it.
        m_view.m_race = shownRace;
        m_view.CommitCurrentShip();
        if (m_view.m_fileLoaded) {
            m_view.PrepareForFile();
        } else {
            m_view.m_race = oldRace;
            m_view.UpdateData(false);
        }
        return;
    }
    if (newRace == oldRace || oldRace.isEmpty() || m_view.GetRecordCount() < 1)
        return;
    // The ship is committed under its old race before it moves.
    m_view.m_race = oldRace;
    m_view.CommitCurrentShip();
    int index = 0;
    if (m_view.m_document.Table().HasRecords()) {
        // Only the shown ship moves: its own row, else the row of the old race with the
        // shown class, never a ship of another race that has the same class.
        index = shownRow >= 0 ? shownRow
                : m_view.IsEditableVersion()
                    ? m_view.m_document.Table().FindRecord(ToSpecBytes(oldRace), ToSpecBytes(m_view.m_class))
                    : -1;
    }
    if (index < 0) {
        // No row to move: the field shows the race again, so that what is typed next
        // still finds the shown ship.
        m_view.UpdateData(false);
        return;
    }
    m_view.m_race = newRace;
    {
        const EditGroup move(m_view.m_document.Editor(), CKeelmarkView::tr("Move %1 to %2").arg(m_view.m_class, newRace));
        m_view.m_document.SetColumnIfChanged(m_view.GetRecords()[index], col::kRace, ToSpecBytes(newRace));
    }
    if (const int race = RaceIndexOf(ToSpecBytes(newRace)); race > 0)
        m_view.m_lastClass[race] = m_view.m_class;
    m_view.SelectRaceByName();
    m_view.m_classList->SelectClassEntry(m_view.m_class);
    m_view.LoadCurrentShip();
}

} // namespace keelmark::gui
