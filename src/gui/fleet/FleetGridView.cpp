// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetGridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace keelmark::gui {

FleetGridView::FleetGridView(QWidget* parent)
    : QTableView(parent)
{
    // Cells are selected one by one; extended mode lets Shift and Ctrl build ranges.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No DoubleClicked trigger, so a double-click reaches mouseDoubleClickEvent; a click on an
    // already selected cell still edits it.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                    | QAbstractItemView::SelectedClicked);
    // Tab leaves the grid for the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    // Rows of one height are laid out without asking each row: 60,000 of them stay quick.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One row height from the font plus 6 pixels of room.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(true);
    // Fitting a column to its contents measures at most 200 rows, so resizing stays quick on a
    // large table.
    horizontalHeader()->setResizeContentsPrecision(200);
    // A header click makes the view call the model's sort, which reorders only the model's row
    // list.
    setSortingEnabled(true);
}

void FleetGridView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter while a cell is being edited goes on to the editor to commit it; it opens the form
    // only outside editing and with a current cell.
    if (enter && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        emit ShowInForm(currentIndex());
        event->accept();
        return;
    }
    // Copy and paste are matched before the base class sees the keys, so they go through the same
    // signals as the Edit menu.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FleetGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A double-click on empty space or with another button keeps the view's default behaviour.
    if (index.isValid() && event->button() == Qt::LeftButton) {
        emit ShowInForm(index);
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

} // namespace keelmark::gui
