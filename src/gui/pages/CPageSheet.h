// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QTabWidget>

#include <vector>

namespace keelmark::gui {

class CShipPage;
class PageHost;

/// A sheet of editing pages in one row of tabs. The tabs never take the keyboard focus,
/// and a page coming to the front first commits the shown ship and then reloads every
/// page from it, so derived values (shield total, total crew, slot colours) are current
/// on the page the user turns to.
class CPageSheet : public QTabWidget {
    Q_OBJECT
public:
    CPageSheet(PageHost& host, QWidget* parent = nullptr);

    /// Adds `page` as the next tab, captioned with its caption.
    void AddPage(CShipPage* page);

    const std::vector<CShipPage*>& Pages() const { return m_pages; }

private:
    void OnPageShown();

    PageHost& m_host;
    std::vector<CShipPage*> m_pages;
};

} // namespace keelmark::gui
