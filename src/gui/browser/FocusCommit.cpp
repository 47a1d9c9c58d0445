// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/FocusCommit.h"

#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "widgets/FieldUndo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace keelmark::gui {

FocusCommit::FocusCommit(CKeelmarkView& view)
    : m_view(view)
{
}

std::uint64_t FocusCommit::MergeKey() const
{
    if (m_noMerge)
        return 0;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !m_view.isAncestorOf(focus))
        return 0;
    if (!IsTextField(focus) && !IsTextField(focus->parentWidget()))
        return 0;
    return m_focusSerial;
}

void FocusCommit::OnFocusChanged(QWidget* old, QWidget* /*now*/)
{
    ++m_focusSerial;
    if (old) {
        QWidget* field = qobject_cast<QComboBox*>(old->parentWidget()) ? old->parentWidget() : old;
        // The race field and the class box end their edits themselves (move, rename).
        if (!m_view.isAncestorOf(field) || !IsTextField(field) || field == m_view.m_raceEdit
            || field == m_view.m_classBox)
            return;
        ForgetFieldTyping(field);
    }
    if (m_commitPending)
        return;
    m_commitPending = true;
    // Once the focus change is done: it may come in the middle of showing another ship.
    QTimer::singleShot(0, &m_view, [this] { CommitLeftField(); });
}

void FocusCommit::CommitLeftField()
{
    m_commitPending = false;
    if (!m_view.m_sheetsBuilt || m_view.m_inFieldExit)
        return;
    // What was typed is a step of its own; values the pages would only compute anew
    // are not written (looking at a ship leaves its row as it is).
    m_noMerge = true;
    TableEditor& editor = m_view.m_document.Editor();
    editor.BeginEdit();
    m_view.CommitCurrentShip();
    editor.EndEdit(TableEditor::DerivedOnly::Drop);
    m_noMerge = false;
}

} // namespace keelmark::gui
