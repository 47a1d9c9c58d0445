// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class QString;

namespace keelmark::gui {

class CKeelmarkView;

/// The class box's entries: the classes of the race the form shows, sorted, each row of a
/// race and class an entry of its own, and a mark on the entries whose ships differ from
/// the file last read or saved.
class ClassList {
public:
    explicit ClassList(CKeelmarkView& view);

    /// Fills the class box with the classes of the race field and loads the selection.
    void FillClassList();
    /// Selects the class box entry equal to `text` (exactly, else without regard to letter
    /// case), else the first entry, and shows it in the edit part. Of entries spelled
    /// exactly alike, the one for the `occurrence`-th row (from 0) of the race and class.
    void SelectClassEntry(const QString& text, int occurrence = 0);
    /// The `occurrence`-th entry (from 0) spelled exactly `text`, or -1.
    int ClassEntryOf(const QString& text, int occurrence) const;
    /// Which of the class box's entries spelled exactly like its current one that is
    /// (from 0): the rows of a race and class are listed in table order.
    int CurrentClassOccurrence() const;
    /// Marks the class box's entries whose ships differ from the file last read or saved.
    void RefreshClassMarks();

private:
    CKeelmarkView& m_view;
    /// The race whose classes the class box lists.
    std::string m_listedRace;
};

} // namespace keelmark::gui
