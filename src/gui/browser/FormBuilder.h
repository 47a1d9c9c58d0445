// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

namespace keelmark::gui {

class CKeelmarkView;

/// Makes the form's own controls: the race, class, full name and class type fields with
/// their labels, the ship buttons ("Change", "Add Ship", "Copy Ship", "Delete"), the help
/// box, and the ship and fighter sheets with their pages, placed in dialog units.
class FormBuilder {
public:
    explicit FormBuilder(CKeelmarkView& view);

    /// Makes the controls once, into the form's members; the race buttons exist already.
    void Build();

private:
    void BuildFields();
    void BuildShipButtons();
    void BuildSheets();

    CKeelmarkView& m_view;
};

} // namespace keelmark::gui
