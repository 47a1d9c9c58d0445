// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <functional>

namespace keelmark::gui {

/// What the Fleet Table needs of the form that shows one ship, handed in by whoever
/// owns both. Every member may be empty; the table then does without it.
struct FleetFormLink {
    /// Ends the form's edits: what the user typed is in the table before the grid changes it.
    std::function<void()> finishEdits;
    /// Shows the form's ship anew from the table, after the grid changed it.
    std::function<void()> reloadShown;
    /// Shows row `row` in the form on the page of `column`, that field focused; false when
    /// the form cannot show it.
    std::function<bool(int row, int column)> showField;
    /// The items the form's drop-down list offers for `column`; empty for a plain field.
    std::function<QStringList(int column)> listItems;
    /// Whether typed values get the range check (the user's setting).
    std::function<bool()> rangeCheckOn;
};

} // namespace keelmark::gui
