// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

class QAbstractButton;
class QWidget;

namespace keelmark::gui {

/// Connects `button` to the control of template id `id` inside `owner`, the way an
/// owner-drawn control takes over its dialog's control. When that control is `button`
/// itself (the owner built it as such) nothing changes. When it is another button (a
/// plain placeholder), `button` takes its place: its parent, geometry, stacking place,
/// caption, tool tip, visibility, enabled state and id; the placeholder is hidden
/// inside `button` and its clicks keep reaching whoever listens to it. False when
/// `owner` holds no control with that id, or one that is not a button.
bool TakeOverControl(QAbstractButton& button, QWidget* owner, int id);

} // namespace keelmark::gui
