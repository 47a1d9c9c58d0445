// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

namespace keelmark::gui {

class CKeelmarkView;

/// The ends of an edit of the form's race field and class box: a class typed over the
/// shown ship's renames it, a race typed over it moves the ship to that race. Each is one
/// step of the undo stack, and the form shows the ship under its new name.
class NameFieldEdits {
public:
    explicit NameFieldEdits(CKeelmarkView& view);

    /// The class box lost the focus: renames the shown ship's class to the typed text.
    void OnClassBoxLeft();
    /// The race field lost the focus: moves the shown ship to the typed race.
    void OnRaceFieldLeft();

private:
    CKeelmarkView& m_view;
};

} // namespace keelmark::gui
