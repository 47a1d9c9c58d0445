// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/ClassList.h"

#include "browser/CKeelmarkView.h"
#include "browser/FillSorted.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ChangedMarkDelegate.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>

#include <string>

namespace keelmark::gui {

ClassList::ClassList(CKeelmarkView& view)
    : m_view(view)
{
}

void ClassList::FillClassList()
{
    // Reads the controls into the form's fields, so `m_race` holds the race as typed.
    m_view.UpdateData(true);
    // Without a record array there are no classes to list; the scratch record only takes the race.
    if (!m_view.m_document.Table().HasRecords()) {
        m_view.m_scratch.SetColumn(col::kRace, ToSpecBytes(m_view.m_race));
        return;
    }
    m_view.m_classBox->clear();
    m_view.ClearPages();
    // The ship left behind is no longer shown: its full name and class type go too.
    m_view.m_document.Editor().SetShownRow(-1);
    // Set, not cleared as typing would: the field's own undo must not bring back the
    // full name of the ship left behind.
    m_view.m_fullNameEdit->setText(QString());
    m_view.m_classTypeBox->setCurrentIndex(-1);
    m_view.m_classTypeBox->setEditText(QString());
    if (!m_view.IsEditableVersion()) {
        // Reads the emptied controls back into the fields, so that no later commit writes the full
        // name or class type of the ship left behind.
        m_view.UpdateData(true);
        return;
    }
    const std::string race = ToSpecBytes(m_view.m_race);
    const int classColumn = m_view.ClassColumn();
    const ShipRecord* records = m_view.GetRecords();
    QStringList classes;
    // Each row of the race adds its own entry, so two rows of one class give two entries.
    // FillSorted's stable sort keeps them in table order, which CurrentClassOccurrence and
    // ClassEntryOf rely on.
    for (int i = 0; i < m_view.GetRecordCount(); ++i) {
        if (records[i].Column(col::kRace) == race)
            classes.append(ToQString(records[i].Column(classColumn)));
    }
    FillSorted(m_view.m_classBox, classes);
    // Must be set before RefreshClassMarks, which compares each row's race with it.
    m_listedRace = race;
    RefreshClassMarks();
    // Reselects the class last shown for this race, falling back as SelectClassEntry does, then
    // loads that row.
    SelectClassEntry(m_view.m_lastClass[m_view.m_currentRace]);
    m_view.LoadCurrentShip();
}

void ClassList::SelectClassEntry(const QString& text, int occurrence)
{
    // Example: with entries "Dart", "Dart", "Hawk", text "Dart" and occurrence 1 gives entry 1.
    // Occurrence 2 finds nothing here, so the exact search picks entry 0. "DART" fails both exact
    // searches and is found by the case-insensitive one.
    int entry = ClassEntryOf(text, occurrence);
    if (entry < 0)
        entry = m_view.m_classBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        entry = m_view.m_classBox->findText(text, Qt::MatchFixedString);
    // With an empty box, `entry` stays -1, which clears the selection.
    if (entry < 0 && m_view.m_classBox->count() > 0)
        entry = 0;
    m_view.m_classBox->setCurrentIndex(entry);
    m_view.m_classBox->setEditText(entry >= 0 ? m_view.m_classBox->itemText(entry) : QString());
}

int ClassList::ClassEntryOf(const QString& text, int occurrence) const
{
    // `seen` is compared before it is incremented, so occurrence 0 is the first exact match.
    for (int i = 0, seen = 0; i < m_view.m_classBox->count(); ++i) {
        if (m_view.m_classBox->itemText(i) == text && seen++ == occurrence)
            return i;
    }
    return -1;
}

int ClassList::CurrentClassOccurrence() const
{
    const int current = m_view.m_classBox->currentIndex();
    // When the edit part holds typed text that differs from the selected entry, the entry does not
    // count and 0 is returned.
    if (current < 0 || m_view.m_classBox->itemText(current) != m_view.m_classBox->currentText())
        return 0;
    // Example: with entries "Dart", "Dart", "Hawk", "Dart" and entry 3 current, this counts 2.
    int occurrence = 0;
    for (int i = 0; i < current; ++i) {
        if (m_view.m_classBox->itemText(i) == m_view.m_classBox->itemText(current))
            ++occurrence;
    }
    return occurrence;
}

void ClassList::RefreshClassMarks()
{
    const ShipSpecTable& table = m_view.m_document.Table();
    if (!table.HasRecords() || !m_view.IsEditableVersion() || m_view.m_classBox->count() == 0)
        return;
    const TableEditor& editor = m_view.m_document.Editor();
    const int classColumn = m_view.ClassColumn();
    QSet<QString> changed;
    // A class is marked when any changed row of the listed race has it, so every entry with that
    // spelling gets the mark.
    for (int row = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        if (record.Column(col::kRace) == m_listedRace && editor.IsRowChanged(row))
            changed.insert(ToQString(record.Column(classColumn)));
    }
    for (int entry = 0; entry < m_view.m_classBox->count(); ++entry) {
        const QString text = m_view.m_classBox->itemText(entry);
        const bool mark = changed.contains(text);
        // Entries whose mark already matches are left untouched.
        if (m_view.m_classBox->itemData(entry, ChangedMarkDelegate::kChangedMarkRole).toBool() == mark)
            continue;
        m_view.m_classBox->setItemData(entry, mark, ChangedMarkDelegate::kChangedMarkRole);
        // Screen readers say what the bullet shows; the entry's text stays the class.
        m_view.m_classBox->setItemData(entry, mark ? CKeelmarkView::tr("%1, changed").arg(text) : QVariant(),
                                Qt::AccessibleTextRole);
        m_view.m_classBox->setItemData(entry, mark ? CKeelmarkView::tr("Changed since the file was opened or saved") : QVariant(),
                                Qt::ToolTipRole);
    }
}

} // namespace keelmark::gui
