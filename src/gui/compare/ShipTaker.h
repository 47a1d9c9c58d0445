// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "compare/ShipDifferences.h"

#include <QList>

#include <span>

namespace keelmark {
class ShipSpecTable;
}

namespace keelmark::gui {

class CKeelmarkDoc;
class ShipBrowser;

/// Gives ships of the open table what the compared file holds, as edits of the document:
/// columns through its one writer, a ship added and deleted by the browser's own rules;
/// the browser shows the ship afterwards.
class ShipTaker {
public:
    ShipTaker(CKeelmarkDoc& document, ShipBrowser& browser);

    /// Writes the other file's content of `columns` (those of them that differ) into the
    /// changed ship's row.
    void TakeColumns(const ShipDifference& ship, const ShipSpecTable& other, const QList<int>& columns);
    /// Adds a ship found only in `other` after the first block of its race, filled with
    /// its `columns`. False when this table holds the race and class already (the user
    /// was told).
    bool AddShip(const ShipDifference& ship, const ShipSpecTable& other, std::span<const int> columns);
    /// Deletes a ship found only in this table through the browser's Delete, with its
    /// question; nothing when the browser cannot show that very row.
    void DeleteShip(const ShipDifference& ship);

private:
    /// The pages show what was taken, and their commit keeps the derived columns.
    void ReloadShownShip();

    CKeelmarkDoc& m_document;
    ShipBrowser& m_browser;
};

} // namespace keelmark::gui
