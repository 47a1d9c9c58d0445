// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "weapons/LayoutSource.h"

#include <QString>

#include <string_view>

namespace keelmark {
class ShipRecord;
}

namespace keelmark::gui {

/// What the editing pages ask of the view that shows them: help texts, the point value,
/// committing and reloading the shown ship, the hard-point layouts and the one writer of
/// record columns. Pages reach the browser only through this interface; the weapon
/// dialogs they open see it only as the LayoutSource it is.
class PageHost : public LayoutSource {
public:
    virtual ~PageHost() = default;

    /// Shows the help text of control `controlId` in the help box (empties it for a
    /// control without help; does nothing before help texts were loaded).
    virtual void ShowFieldHelp(int controlId) = 0;
    /// Commits all pages, recomputes the point value and reloads the pages when it
    /// changed. Does nothing in a fighter file.
    virtual void RecalcPointValue() = 0;
    /// Writes every page and the form into the shown ship's record.
    virtual void CommitCurrentShip() = 0;
    /// Shows the shown ship's record in the form and every page.
    virtual void LoadCurrentShip() = 0;
    /// Writes `text` into `column` of `record` and marks the document modified, only when
    /// the column's text really changes.
    virtual void SetColumnIfChanged(ShipRecord& record, int column, std::string_view text) = 0;
    /// Whether typed values are range-checked (the "RangeCheck" setting).
    virtual bool IsRangeCheckOn() const = 0;
    /// The full path of the open file, empty for a new document.
    virtual QString DocumentPath() const = 0;
    /// The browser's single-ship export and import commands.
    virtual void OnExportShip() = 0;
    virtual void OnImportShip() = 0;
};

} // namespace keelmark::gui
