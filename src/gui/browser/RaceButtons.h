// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "spec/RaceTable.h"

#include <QObject>

#include <array>
#include <vector>

class QWidget;

namespace keelmark::gui {

class CMyBitmapButton;

/// The form's race buttons: one picture button per race of the race table, shown in two
/// groups (the empires, the Orion cartels) with a "Pirates" or "Races" button that
/// switches between them. One button of the shown group is Tab's stop; the arrow keys
/// move the focus between the others, Space clicks the focused one.
class RaceButtons : public QObject {
    Q_OBJECT
public:
    /// Control ids of the group buttons.
    static constexpr int kPiratesButtonId = 1526;
    static constexpr int kRacesButtonId = 1525;

    /// Makes the buttons as children of `form`, placed in its dialog units.
    explicit RaceButtons(QWidget& form);

    /// The button of race `race` (1..19).
    CMyBitmapButton* Button(int race) const { return m_buttons[static_cast<std::size_t>(race)]; }
    /// The 19 race buttons and the two group buttons.
    std::vector<CMyBitmapButton*> All() const;
    /// Whether `widget` is one of the 19 race buttons or a group button.
    bool Contains(const QObject* widget) const;

    /// Loads the buttons' pictures, named by their captions.
    void LoadPictures();
    /// Marks race `race`'s button pressed and every other one not (0: none).
    void Select(int race);
    /// Shows the group of the Orion cartels (`cartels`) or of the empires.
    void ShowGroup(bool cartels);
    /// One race button is Tab's stop in the group, the pressed one when it is shown;
    /// the arrow keys move between the others.
    void UpdateTabStop(CMyBitmapButton* stop = nullptr);
    /// With "Change" pressed (`moves`), "Pirates" and "Races" move the shown ship: their
    /// tips say so.
    void UpdateGroupTips(bool moves);

signals:
    /// Race `race`'s button, or a group button (for its group's first race), was clicked.
    void Clicked(int race);

protected:
    /// An arrow key on a race button: the focus goes to the next or previous one shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The race buttons shown, in reading order (by rows, then left to right).
    std::vector<CMyBitmapButton*> ShownButtons() const;
    void MoveFocus(CMyBitmapButton* from, int step);

    QWidget& m_form;
    std::array<CMyBitmapButton*, kRaceCount> m_buttons{};
    CMyBitmapButton* m_piratesButton = nullptr;
    CMyBitmapButton* m_racesButton = nullptr;
};

} // namespace keelmark::gui
