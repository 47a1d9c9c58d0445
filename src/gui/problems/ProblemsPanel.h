// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/TableCheck.h"

#include <QWidget>

#include <array>

class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace keelmark::gui {

struct TableChange;
class CKeelmarkDoc;
class ShipBrowser;
class ProblemsModel;

/// The Problems panel: what the table check (as `keelmark-cli check`) finds in the open
/// file, grouped by kind with a count per kind, each line naming the ship, its line in
/// the file, the field and the problem. It follows every change of the table (row by
/// row). Enter or a double click on a line shows that ship on the page of the field,
/// with the field focused. A kind can be hidden from the "Kinds" menu or a kind line's
/// context menu; hidden kinds are remembered.
class ProblemsPanel : public QWidget {
    Q_OBJECT
public:
    ProblemsPanel(CKeelmarkDoc& document, ShipBrowser& browser, QWidget* parent = nullptr);

    QTreeView* Tree() const { return m_tree; }
    ProblemsModel& Model() const { return *m_model; }
    QPushButton* KindsButton() const { return m_kindsButton; }
    QLabel* Summary() const { return m_summary; }

    void SetKindHidden(ProblemKind kind, bool hidden);
    bool IsKindHidden(ProblemKind kind) const { return m_hidden[static_cast<std::size_t>(kind)]; }

    /// Shows the ship and field of the finding at `index`; false for a kind line.
    bool ShowFinding(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildKindsMenu();
    void OnTableChanged(const TableChange& change);
    void OnContextMenu(const QPoint& position);
    /// Widens the ship, line and field columns to the texts of the lines `first` to
    /// `last` of `kind` when that kind is open, so that none is cut short. They never
    /// narrow.
    void FitNameColumns(const QModelIndex& kind, int first, int last);
    /// The summary line, the menu's counts and which kind lines show.
    void UpdateCounts();
    void SaveHiddenKinds() const;
    void LoadHiddenKinds();

    ShipBrowser& m_browser;
    ProblemsModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_kindsButton = nullptr;
    QMenu* m_kindsMenu = nullptr;
    std::array<bool, kProblemKindCount> m_hidden{};
    std::array<int, kProblemKindCount> m_shownCounts{};
    /// The table changed while the panel was hidden: it is checked whole when shown.
    bool m_stale = true;
};

} // namespace keelmark::gui
