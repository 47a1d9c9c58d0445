// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace keelmark::gui {

/// What code outside the browser may ask of the form that shows one ship of the table:
/// finish what is being typed, show a ship or a field, say which row is shown and what a
/// column is called. The compare dock, the Problems panel and Find Ship reach the form
/// only through this interface.
class ShipBrowser {
public:
    virtual ~ShipBrowser() = default;

    /// Puts what the user typed into the table before a command acts on it: ends an
    /// edit of the race field or class box as leaving it would (a move or a rename),
    /// then commits the form as one undo step. Values the pages would only compute anew
    /// are left as stored, so looking at a ship changes no byte.
    virtual void FinishEdits() = 0;
    /// Shows ship `className` of `race` as a click on the race's button and a choice in
    /// the class box would, after finishing the edits. False, with the edits finished and
    /// the shown ship kept, when the user chose to complete an open weapon slot.
    virtual bool ShowShip(const QString& race, const QString& className) = 0;
    /// Shows row `row` of the table (a second row of a race and class as well as the
    /// first) after finishing the edits; false when the rows cannot change or the user
    /// chose to complete an open weapon slot.
    virtual bool ShowRow(int row) = 0;
    /// Shows row `row` with the page that edits `column` in front and its control
    /// focused (for a derived value, the field it is computed from).
    virtual bool ShowShipField(int row, int column) = 0;
    /// Shows the shown ship's row anew and writes back what the pages compute from it
    /// (after other code changed the row).
    virtual void ReloadShownShip() = 0;
    /// Deletes the shown ship as the browser's Delete does, with its question.
    virtual void DeleteShownShip() = 0;
    /// The index of the shown ship's row (0 for the scratch record of a table without
    /// rows), -1 when the form shows no ship.
    virtual int ShownRecordIndex() const = 0;
    /// Whether Add, Copy and Delete may change the table: it has a record array and is
    /// of a version the browser edits.
    virtual bool CanChangeRows() const = 0;
    /// The name of `column` as the form and pages show it ("Shield 1", "Slot 3 Type").
    virtual QString ColumnName(int column) const = 0;
};

} // namespace keelmark::gui
