// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/FieldUndo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace keelmark::gui {

namespace {

// A combo box counts through its edit part, so a combo box that is not editable gives no line edit
// here and is not a text field.
QLineEdit* LineEditOf(QWidget* widget)
{
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

// A read-only text box yields no document, so it has no typing to undo, redo or forget.
QTextDocument* DocumentOf(QWidget* widget)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly() ? nullptr : plain->document();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->isReadOnly() ? nullptr : rich->document();
    return nullptr;
}

} // namespace

// The const_cast only serves the helpers' non-const parameters; the helpers just cast and read the
// widget.
bool IsTextField(const QWidget* widget)
{
    auto* mutableWidget = const_cast<QWidget*>(widget);
    return LineEditOf(mutableWidget) || DocumentOf(mutableWidget);
}

bool FieldCanUndo(QWidget* widget, bool redo)
{
    // A read-only line edit is refused here whatever its own history says.
    if (QLineEdit* edit = LineEditOf(widget))
        return !edit->isReadOnly() && (redo ? edit->isRedoAvailable() : edit->isUndoAvailable());
    if (QTextDocument* document = DocumentOf(widget))
        return redo ? document->isRedoAvailable() : document->isUndoAvailable();
    return false;
}

bool UndoInField(QWidget* widget, bool redo)
{
    // Past this check one of the two helpers found the field, so when no line edit is found below,
    // DocumentOf returns a document again.
    if (!FieldCanUndo(widget, redo))
        return false;
    if (QLineEdit* edit = LineEditOf(widget)) {
        redo ? edit->redo() : edit->undo();
        // The user changed the text: what follows a typed change follows this one.
        emit edit->textEdited(edit->text());
        return true;
    }
    QTextDocument* document = DocumentOf(widget);
    // The document's undo changes the text through the document itself, which tells its own
    // listeners; no extra signal is sent.
    redo ? document->redo() : document->undo();
    return true;
}

void ForgetFieldTyping(QWidget* widget)
{
    if (QLineEdit* edit = LineEditOf(widget)) {
        // Setting the same text clears the history and tells nobody: the text is unchanged.
        if (edit->isUndoAvailable() || edit->isRedoAvailable()) {
            const QSignalBlocker quiet(edit);
            edit->setText(edit->text());
        }
    } else if (QTextDocument* document = DocumentOf(widget)) {
        // A text box drops its history directly; its text stays as it is.
        document->clearUndoRedoStacks();
    }
}

} // namespace keelmark::gui
