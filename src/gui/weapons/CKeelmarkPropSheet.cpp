// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CKeelmarkPropSheet.h"

#include "weapons/CWeaponPickPage.h"

#include <QTabBar>

namespace keelmark::gui {

CKeelmarkPropSheet::CKeelmarkPropSheet(QWidget* parent)
    : QTabWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    // Tabs keep the width of their text instead of stretching across the bar, and no scroll arrows
    // are shown.
    tabBar()->setExpanding(false);
    setUsesScrollButtons(false);
}

void CKeelmarkPropSheet::AddPage(CWeaponPickPage* page)
{
    // addTab reparents `page`, so the sheet owns it from then on.
    addTab(page, page->TabText());
}

} // namespace keelmark::gui
