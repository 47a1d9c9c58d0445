// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace keelmark::gui {

class CShipPage;

class CKeelmarkView;

/// The form's ways to a ship: a ship named by race and class or a row of the table shown
/// as a click on its race button and class would show it, a field of a ship brought to
/// the front with the focus, and the control that shows a column.
class ShipNavigation {
public:
    explicit ShipNavigation(CKeelmarkView& view);

    /// Shows ship `className` of `race` after the table changed, as a click on the race's
    /// button would: the race's button down, its classes in the class box, the ship
    /// selected and loaded (with an empty class: the race's last class, else its first).
    /// A race outside the race table gets no button and only its own classes. Nothing of
    /// the form is committed: it may still show a ship that is gone.
    void ShowShipAfterTableChange(const QString& race, const QString& className);
    /// Shows the scratch record after an import into it.
    void ShowScratchShip(const QString& race, const QString& className);
    /// Shows row `row` after the edits of the form were finished; false when the form
    /// cannot show rows, the row holds no ship or the user stays on the shown one.
    bool ShowRow(int row);
    /// Shows row `row` after the table changed, a second row of a race and class as well
    /// as the first.
    void ShowRowAfterTableChange(int row);
    /// After another window changed the shown row: shows it again, under its new race and
    /// class when the change renamed or moved it, so that the form stays on its ship.
    void FollowShownRow();
    /// Shows row `row` with the control of `column` in front, focused when it takes focus.
    bool ShowShipField(int row, int column);
    /// The control that edits `column` in the shown file kind and the page it is on
    /// (nullptr for the form's own fields), or nullptr when no control shows it.
    QWidget* ControlOfColumn(int column, CShipPage** page = nullptr) const;

private:
    CKeelmarkView& m_view;
};

} // namespace keelmark::gui
