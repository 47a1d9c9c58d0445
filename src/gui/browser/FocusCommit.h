// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

class QWidget;

namespace keelmark::gui {

class CKeelmarkView;

/// When the form's typed edits become steps of the undo stack: a field that is left is
/// committed as a step of its own once the focus change is done, and the keystrokes of
/// one stay of the focus in one text field merge into one step.
class FocusCommit {
public:
    explicit FocusCommit(CKeelmarkView& view);

    /// Steps of keystrokes in one text field of the form become one step.
    std::uint64_t MergeKey() const;
    /// A field of the form or a page was left: its edit is committed as a step of its
    /// own once the focus change is done.
    void OnFocusChanged(QWidget* old, QWidget* now);

private:
    void CommitLeftField();

    CKeelmarkView& m_view;
    /// Counts focus changes: keystrokes in one stay of the focus in a field merge.
    std::uint64_t m_focusSerial = 1;
    bool m_commitPending = false;
    bool m_noMerge = false;
};

} // namespace keelmark::gui
