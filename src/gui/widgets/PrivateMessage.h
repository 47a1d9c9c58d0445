// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QtGlobal>

class QObject;

namespace keelmark::gui {

/// The private messages that the weapon edit dialogs, their pages and the slot cells
/// post to the page that owns them. Each is a QEvent type of its own number.
enum PrivateMessageId : int {
    WM_APP = 0x8000,
    WM_WEAPON_PREV = WM_APP + 0,
    WM_WEAPON_NEXT = WM_APP + 1,
    WM_WEAPON_CLEAR = WM_APP + 2,
    WM_WEAPON_DONE = WM_APP + 3,
    WM_WEAPON_ARC_CHANGED = WM_APP + 4,
    WM_WEAPON_TYPE_CHANGED = WM_APP + 5,
    WM_WEAPON_NUMBER_CHANGED = WM_APP + 6,
    WM_CELL_FOCUS = WM_APP + 7,
    WM_WEAPON_SHOTS_CHANGED = WM_APP + 8,
};

/// A posted private message with its two parameters.
class PrivateMessage : public QEvent {
public:
    PrivateMessage(int message, qintptr first, qintptr second)
        : QEvent(static_cast<QEvent::Type>(message))
        , m_first(first)
        , m_second(second)
    {
    }

    int Message() const { return static_cast<int>(type()); }
    qintptr First() const { return m_first; }
    qintptr Second() const { return m_second; }

private:
    qintptr m_first;
    qintptr m_second;
};

/// Posts `message` to `target`; it is handled once the current event is done. Does
/// nothing without a target.
void PostPrivateMessage(QObject* target, int message, qintptr first = 0, qintptr second = 0);

/// Whether `event` is one of the private messages above.
bool IsPrivateMessage(const QEvent* event);

} // namespace keelmark::gui
