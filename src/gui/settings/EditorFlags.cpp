// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "settings/EditorFlags.h"

#include "settings/AppSettings.h"

namespace keelmark::gui {

void EditorFlags::Load()
{
    // A stored 0 turns a switch off; any other number, or a missing or unreadable one (default 1),
    // leaves it on.
    m_rangeCheck = settings::kRangeCheck.Read() != 0;
    m_toolTips = settings::kToolTip.Read() != 0;
}

void EditorFlags::ToggleRangeCheck()
{
    m_rangeCheck = !m_rangeCheck;
    // Stored as 1 or 0 so that Load reads it back with its != 0 test.
    settings::kRangeCheck.Write(m_rangeCheck ? 1 : 0);
    emit Changed();
}

void EditorFlags::ToggleToolTips()
{
    m_toolTips = !m_toolTips;
    settings::kToolTip.Write(m_toolTips ? 1 : 0);
    emit Changed();
}

} // namespace keelmark::gui
