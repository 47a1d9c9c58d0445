// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace keelmark::gui {

/// The undo of a text field's own typing, as opposed to the undo of the table: a line
/// edit, the edit part of a drop-down or a plain text box keeps the typing done in it
/// until it is left (and committed).

/// Whether `widget` is a text field (or a drop-down with an edit part).
bool IsTextField(const QWidget* widget);
/// Whether the field has typing of its own to undo (`redo`: to redo).
bool FieldCanUndo(QWidget* widget, bool redo = false);
/// Undoes (redoes) the field's own typing, as a typed change (a line edit tells
/// textEdited); false when it has none.
bool UndoInField(QWidget* widget, bool redo = false);
/// Forgets the field's own typing, keeping its text: once the field is committed, its
/// changes are undone with the table's.
void ForgetFieldTyping(QWidget* widget);

} // namespace keelmark::gui
