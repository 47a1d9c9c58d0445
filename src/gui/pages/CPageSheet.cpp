// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/CPageSheet.h"

#include "pages/CShipPage.h"
#include "pages/PageHost.h"

#include <QTabBar>

namespace keelmark::gui {

CPageSheet::CPageSheet(PageHost& host, QWidget* parent)
    : QTabWidget(parent)
    , m_host(host)
{
    // The tab bar never takes the keyboard focus, and tabs keep the width of their text instead of
    // filling the bar.
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->setExpanding(false);
    setUsesScrollButtons(true);
    connect(this, &QTabWidget::currentChanged, this, [this] { OnPageShown(); });
}

void CPageSheet::AddPage(CShipPage* page)
{
    m_pages.push_back(page);
    addTab(page, page->Caption());
}

void CPageSheet::OnPageShown()
{
    // Commit comes first: loading first would overwrite what the user typed on the page just left
    // with the record's old values.
    m_host.CommitCurrentShip();
    m_host.LoadCurrentShip();
}

} // namespace keelmark::gui
