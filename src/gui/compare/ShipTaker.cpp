// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "compare/ShipTaker.h"

#include "archive/ShipImport.h"
#include "document/ShipBrowser.h"
#include "compare/RowMatcher.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "rules/DerivedValues.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/PromptService.h"

#include <QCoreApplication>

#include <algorithm>

namespace keelmark::gui {

ShipTaker::ShipTaker(CKeelmarkDoc& document, ShipBrowser& browser)
    : m_document(document)
    , m_browser(browser)
{
}

void ShipTaker::TakeColumns(const ShipDifference& ship, const ShipSpecTable& other, const QList<int>& columns)
{
    // The browser may have moved on since the ship was chosen: what is taken is shown,
    // the very row (a second row of its race and class too), so that its derived values
    // follow.
    m_browser.ShowRow(ship.thisRow);
    // The columns taken and the derived values that follow them undo as one step.
    const EditGroup step(m_document.Editor(),
                         columns.size() == 1 ? QString() : QCoreApplication::translate("ShipTaker", "Take Columns of %1").arg(ship.className));
    ShipRecord& target = m_document.Table().Records()[static_cast<std::size_t>(ship.thisRow)];
    const ShipRecord& source = other.Records()[static_cast<std::size_t>(ship.otherRow)];
    for (const ShipDifference::Column& column : ship.columns) {
        if (columns.contains(column.column))
            m_document.SetColumnIfChanged(target, column.column,
                                          TextForContent(target, column.column, ContentOf(source, column.column)));
    }
    // A shield taken is a shield edited: the stored total follows it, as it follows a
    // typed shield (the page keeps a total nobody edited).
    const bool shieldTaken = std::any_of(ship.columns.begin(), ship.columns.end(), [&](const ShipDifference::Column& c) {
        return columns.contains(c.column) && c.column >= col::kShield1 && c.column <= col::kShield4;
    });
    if (shieldTaken && !columns.contains(col::kShieldTotal)) {
        const std::string total = ShieldTotalText(target.Column(col::kShield1), target.Column(col::kShield2And6),
                                                  target.Column(col::kShield3And5), target.Column(col::kShield4));
        if (!total.empty())
            m_document.SetColumnIfChanged(target, col::kShieldTotal, total);
    }
    ReloadShownShip();
}

bool ShipTaker::AddShip(const ShipDifference& ship, const ShipSpecTable& other, std::span<const int> columns)
{
    ShipSpecTable& table = m_document.Table();
    const ShipRecord& source = other.Records()[static_cast<std::size_t>(ship.otherRow)];
    m_browser.FinishEdits();
    TableEditor& editor = m_document.Editor();
    // The new row, its columns and the derived values of its first commit undo as one step.
    const EditGroup step(editor, QCoreApplication::translate("ShipTaker", "Take Ship %1").arg(ship.className));
    const int index = editor.AddShipRecord(source.Column(col::kRace), source.Column(table.ClassColumn()));
    if (index < 0) {
        Prompts().inform(QString::fromLatin1(kShipAlreadyPresentText.data(),
                                             static_cast<qsizetype>(kShipAlreadyPresentText.size())));
        return false;
    }
    ShipRecord& row = table.Records()[static_cast<std::size_t>(index)];
    for (const int column : columns)
        m_document.SetColumnIfChanged(row, column, TextForContent(row, column, ContentOf(source, column)));
    m_browser.ShowShip(ship.race, ship.className);
    m_browser.FinishEdits();
    return true;
}

void ShipTaker::DeleteShip(const ShipDifference& ship)
{
    m_browser.ShowRow(ship.thisRow);
    // The browser deletes the ship it shows: only when that is this row.
    if (m_browser.ShownRecordIndex() != ship.thisRow)
        return;
    m_browser.DeleteShownShip();
}

void ShipTaker::ReloadShownShip()
{
    // Now, not at some later commit: the shield total and total crew follow what was
    // taken as they follow a typed value.
    m_browser.ReloadShownShip();
}

} // namespace keelmark::gui
