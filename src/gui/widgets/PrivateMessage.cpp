// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/PrivateMessage.h"

#include <QCoreApplication>

namespace keelmark::gui {

void PostPrivateMessage(QObject* target, int message, qintptr first, qintptr second)
{
    // postEvent takes ownership of the event and deletes it after delivery; without a target
    // nothing is allocated.
    if (target)
        QCoreApplication::postEvent(target, new PrivateMessage(message, first, second));
}

bool IsPrivateMessage(const QEvent* event)
{
    const int type = static_cast<int>(event->type());
    // The range relies on the ids being consecutive from WM_APP; an id added after the last one
    // must move this bound.
    return type >= WM_APP && type <= WM_WEAPON_SHOTS_CHANGED;
}

} // namespace keelmark::gui
