// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/RaceButtons.h"

#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/DialogUnits.h"
#include "widgets/SpecText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace keelmark::gui {

namespace {

/// A race button of the form: the caption names its pictures, the position is in
/// dialog units.
struct RaceButtonInfo {
    // Control id. LoadPictures hands it to AutoLoad through ControlIdOf for the race buttons, and
    // directly for the two group buttons.
    int id;
    const char* caption;
    // Index into the race table and m_buttons. The group buttons reuse one, 12 for Pirates and 1
    // for Races, which Clicked sends and their tips name.
    int race;
    const char* toolTip;
    // Positions are in dialog units, converted by the font. Buttons of the two groups share spots,
    // as Federation and OrionOrion do at (45, 6).
    int x;
    int y;
};

// In race index order 1 to 19.
constexpr std::array<RaceButtonInfo, 19> kRaceButtons{{
    {1031, "RaceFed", 1, QT_TRANSLATE_NOOP("Race", "Federation"), 45, 6},
    {1033, "RaceKling", 2, QT_TRANSLATE_NOOP("Race", "Klingon"), 83, 6},
    {1035, "RaceRom", 3, QT_TRANSLATE_NOOP("Race", "Romulan"), 7, 6},
    {1039, "RaceGorn", 4, QT_TRANSLATE_NOOP("Race", "Gorn"), 7, 80},
    {1041, "RaceHyd", 5, QT_TRANSLATE_NOOP("Race", "Hydran"), 83, 80},
    {1043, "RaceLyran", 6, QT_TRANSLATE_NOOP("Race", "Lyran"), 45, 80},
    {1045, "RaceOrion", 7, QT_TRANSLATE_NOOP("Race", "Orion"), 45, 43},
    {1049, "RaceNeut", 8, QT_TRANSLATE_NOOP("Race", "Neutral"), 83, 117},
    {1047, "RaceMons", 9, QT_TRANSLATE_NOOP("Race", "Monsters"), 7, 117},
    {1055, "RaceMirak", 10, "", 83, 43},
    {1051, "RaceISC", 11, QT_TRANSLATE_NOOP("Race", "ISC"), 7, 43},
    {1527, "RaceOrionOrion", 12, QT_TRANSLATE_NOOP("Race", "OrionOrion"), 45, 6},
    {1528, "RaceBeast", 13, QT_TRANSLATE_NOOP("Race", "Beast Raiders"), 83, 43},
    {1529, "RaceCamb", 14, QT_TRANSLATE_NOOP("Race", "Camboro"), 7, 6},
    {1530, "RaceKorg", 15, QT_TRANSLATE_NOOP("Race", "Korgath"), 45, 80},
    {1532, "RacePrime", 16, QT_TRANSLATE_NOOP("Race", "Prime"), 83, 6},
    {1531, "RaceSynd", 17, QT_TRANSLATE_NOOP("Race", "Syndicate"), 7, 80},
    {1534, "RaceTiger", 18, QT_TRANSLATE_NOOP("Race", "Tiger Heart"), 7, 43},
    {1533, "RaceWylde", 19, QT_TRANSLATE_NOOP("Race", "Wylde Fire"), 83, 80},
}};
// Pirates and Races share the spot (45, 117); ShowGroup shows only one of them.
constexpr RaceButtonInfo kPiratesInfo{1526, "RacePirate", 12, QT_TRANSLATE_NOOP("Race", "Pirates"), 45, 117};
constexpr RaceButtonInfo kRacesInfo{1525, "RaceRace", 1, QT_TRANSLATE_NOOP("Race", "Races"), 45, 117};

// Width and height in pixels, fixed whatever the dialog font, while the positions scale with it.
constexpr int kRaceButtonPixels = 50;

} // namespace

RaceButtons::RaceButtons(QWidget& form)
    : QObject(&form)
    , m_form(form)
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    auto makeButton = [&](const RaceButtonInfo& info) {
        // The caption names the button's pictures; they are loaded when the form is
        // first updated.
        auto* button = new CMyBitmapButton(&m_form);
        button->setText(QString::fromLatin1(info.caption));
        SetControlId(button, info.id);
        button->setGeometry(QRect(units.Point(info.x, info.y),
                                  QSize(kRaceButtonPixels, kRaceButtonPixels)));
        button->setToolTip(QCoreApplication::translate("Race", info.toolTip));
        // A button without a tool tip is named by its race.
        button->setAccessibleName(*info.toolTip ? QCoreApplication::translate("Race", info.toolTip)
                                                : ToQString(kRaceNames[info.race]));
        // Tab reaches one button of the group; the arrow keys the others.
        button->setFocusPolicy(Qt::NoFocus);
        const int race = info.race;
        // race is copied by value, so each button emits its own index, and a group button emits
        // the one in its info.
        connect(button, &QAbstractButton::clicked, this, [this, race] { emit Clicked(race); });
        // The filter sends each button's arrow keys to eventFilter below.
        button->installEventFilter(this);
        return button;
    };
    // Each button is stored at its race index, so slot 0 stays null and Button(race) needs no
    // offset.
    for (const RaceButtonInfo& info : kRaceButtons)
        m_buttons[static_cast<std::size_t>(info.race)] = makeButton(info);
    m_piratesButton = makeButton(kPiratesInfo);
    m_racesButton = makeButton(kRacesInfo);
    // The tips start as if Change were not pressed. No button is a Tab stop until UpdateTabStop
    // runs, since all were given NoFocus.
    UpdateGroupTips(false);
}

void RaceButtons::LoadPictures()
{
    for (int race = 1; race < kRaceCount; ++race)
        Button(race)->AutoLoad(ControlIdOf(Button(race)), &m_form);
    m_racesButton->AutoLoad(kRacesInfo.id, &m_form);
    m_piratesButton->AutoLoad(kPiratesInfo.id, &m_form);
}

std::vector<CMyBitmapButton*> RaceButtons::All() const
{
    std::vector<CMyBitmapButton*> all(m_buttons.begin() + 1, m_buttons.end());
    all.push_back(m_piratesButton);
    all.push_back(m_racesButton);
    return all;
}

void RaceButtons::Select(int race)
{
    // Race 0, or any number outside the buttons, leaves every race button unselected; the two
    // group buttons are never marked.
    for (int button = 1; button < kRaceCount; ++button)
        Button(button)->SetSelected(button == race);
}

void RaceButtons::ShowGroup(bool cartels)
{
    // The buttons of the group shown come first: a race button with the focus hands it to
    // the group's stop before it is hidden, so no field gains and loses it on the way.
    for (int race = 1; race < kRaceCount; ++race) {
        // A race from kFirstCartel on belongs to the cartels, and any lower one to the empires.
        if ((race >= kFirstCartel) == cartels)
            Button(race)->show();
    }
    (cartels ? m_racesButton : m_piratesButton)->show();
    std::vector<CMyBitmapButton*> hidden;
    for (int race = 1; race < kRaceCount; ++race) {
        if ((race >= kFirstCartel) != cartels)
            hidden.push_back(Button(race));
    }
    hidden.push_back(cartels ? m_piratesButton : m_racesButton);
    const auto isHidden = [&hidden](const QWidget* widget) {
        return std::find(hidden.begin(), hidden.end(), widget) != hidden.end();
    };
    // ShownButtons still lists the buttons about to hide, since they are hidden only below; they
    // are dropped here.
    std::vector<CMyBitmapButton*> shown = ShownButtons();
    std::erase_if(shown, isHidden);
    CMyBitmapButton* stop = nullptr;
    // The stop is the first shown button in reading order, replaced by any later one that is
    // selected and enabled.
    for (CMyBitmapButton* button : shown) {
        if (!stop || (button->IsSelected() && button->isEnabled()))
            stop = button;
    }
    // The focus moves only when it sits on a button about to hide; anywhere else on the form it
    // stays.
    if (QWidget* focus = QApplication::focusWidget(); stop && Contains(focus) && isHidden(focus)) {
        UpdateTabStop(stop);
        stop->setFocus(Qt::TabFocusReason);
    }
    for (CMyBitmapButton* button : hidden)
        button->hide();
    // With the group settled, the stop is chosen anew among the buttons now shown.
    UpdateTabStop();
}

std::vector<CMyBitmapButton*> RaceButtons::ShownButtons() const
{
    std::vector<CMyBitmapButton*> shown;
    for (int race = 1; race < kRaceCount; ++race) {
        if (!Button(race)->isHidden())
            shown.push_back(Button(race));
    }
    for (CMyBitmapButton* group : {m_piratesButton, m_racesButton}) {
        if (!group->isHidden())
            shown.push_back(group);
    }
    // Rows come first: (45, 6) sorts before (7, 43) since 6 < 43, and within a row the order is x
    // 7, 45, 83.
    std::sort(shown.begin(), shown.end(), [](const CMyBitmapButton* a, const CMyBitmapButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return shown;
}

bool RaceButtons::Contains(const QObject* widget) const
{
    if (!widget)
        return false;
    if (widget == m_piratesButton || widget == m_racesButton)
        return true;
    return std::find(m_buttons.begin(), m_buttons.end(), widget) != m_buttons.end();
}

void RaceButtons::UpdateTabStop(CMyBitmapButton* stop)
{
    const std::vector<CMyBitmapButton*> shown = ShownButtons();
    // With no stop given, the stop is the last selected and enabled shown button, else the first
    // enabled one below, else none.
    if (!stop) {
        for (CMyBitmapButton* button : shown) {
            if (button->IsSelected() && button->isEnabled())
                stop = button;
        }
    }
    if (!stop) {
        for (CMyBitmapButton* button : shown) {
            if (button->isEnabled()) {
                stop = button;
                break;
            }
        }
    }
    // The new stop takes the focus policy before the old one loses it.
    if (stop)
        stop->setFocusPolicy(Qt::TabFocus);
    // All other buttons, hidden ones too, leave the Tab chain, so Tab reaches at most one of them.
    for (int race = 1; race < kRaceCount; ++race) {
        if (Button(race) != stop)
            Button(race)->setFocusPolicy(Qt::NoFocus);
    }
    for (CMyBitmapButton* group : {m_piratesButton, m_racesButton}) {
        if (group != stop)
            group->setFocusPolicy(Qt::NoFocus);
    }
}

void RaceButtons::MoveFocus(CMyBitmapButton* from, int step)
{
    std::vector<CMyBitmapButton*> shown = ShownButtons();
    // Disabled buttons drop out, but `from` stays even when disabled so that its position can
    // still be found.
    std::erase_if(shown, [from](const CMyBitmapButton* button) { return button != from && !button->isEnabled(); });
    const auto at = std::find(shown.begin(), shown.end(), from);
    // There is nothing to move when `from` is not shown or when no other enabled button is.
    if (at == shown.end() || shown.size() < 2)
        return;
    const auto count = static_cast<std::ptrdiff_t>(shown.size());
    // The index wraps at both ends, and adding count keeps the sum positive for step -1. For
    // example, from position 0 of 5, (0 - 1 + 5) % 5 = 4, the last button.
    CMyBitmapButton* next = shown[static_cast<std::size_t>(((at - shown.begin()) + step + count) % count)];
    // The Tab stop follows the focus, so tabbing away and back returns to this button.
    UpdateTabStop(next);
    next->setFocus(Qt::TabFocusReason);
}

void RaceButtons::UpdateGroupTips(bool moves)
{
    struct Tip {
        CMyBitmapButton* button;
        const RaceButtonInfo& info;
        QString groupShown;
    };
    const Tip tips[] = {
        {m_piratesButton, kPiratesInfo, tr("the Orion cartels")},
        {m_racesButton, kRacesInfo, tr("the empires")},
    };
    for (const Tip& tip : tips) {
        const QString name = QCoreApplication::translate("Race", tip.info.toolTip);
        const QString race = ToQString(kRaceNames[tip.info.race]);
        // moves comes from Change's toggled signal. With it set, Pirates reads "Pirates: moves the
        // shown ship to " followed by the name of race 12.
        tip.button->setToolTip(moves ? tr("%1: moves the shown ship to %2").arg(name, race) : name);
        tip.button->setStatusTip(moves ? tr("Move the shown ship to %1 and show %2").arg(race, tip.groupShown)
                                       : tr("Show %1 and their first ship list, %2").arg(tip.groupShown, race));
        tip.button->setAccessibleDescription(tip.button->statusTip());
    }
}

bool RaceButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys on these buttons with no modifier but the keypad flag are handled;
        // Shift+Right, for example, is passed on.
        if (!Contains(watched) || (key->modifiers() & ~Qt::KeypadModifier))
            return QObject::eventFilter(watched, event);
        // Right and Down step forward in reading order, Left and Up step back, and other keys give
        // 0.
        const int step = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down ? 1
                         : key->key() == Qt::Key_Left || key->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
        if (step == 0)
            return QObject::eventFilter(watched, event);
        MoveFocus(static_cast<CMyBitmapButton*>(watched), step);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace keelmark::gui
