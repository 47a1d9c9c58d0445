// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "compare/ShipDifferences.h"
#include "compare/ShipTaker.h"

#include <QDockWidget>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace keelmark {
struct SpecFile;
}

namespace keelmark::gui {

class CKeelmarkDoc;
class ShipBrowser;
struct TableChange;

/// The compare dock: File > Compare With... reads a second spec file and lists the ships
/// that differ between the open table ("this file") and it ("the other file"): changed,
/// added (only in the other file) and removed (only in this file). Choosing a ship shows
/// it in the browser and its differing columns in a table; "Take Column" and "Take Whole
/// Ship" give this file the other file's values as edits of the document (a whole ship
/// added or deleted by the browser's own rules).
///
/// The comparison is of the table as it stands: it is made again after every edit of the
/// document (a moment later, so that typing is not held up; while the dock is hidden, when
/// it is shown), after a file is opened, and by "Refresh", which also reads the other
/// file again. After edits of columns only the rows edited are compared again.
class CCompareDock : public QDockWidget {
    Q_OBJECT
public:
    /// The width the dock asks for, floating or docked.
    static constexpr int kPreferredWidth = 420;
    /// How long after an edit the comparison is made again.
    static constexpr int kRefreshDelayMs = 250;

    CCompareDock(CKeelmarkDoc& document, ShipBrowser& browser, QWidget* parent = nullptr);
    ~CCompareDock() override;

    /// File > Compare With...: asks for the other file and compares with it.
    void OnCompareWith();
    /// Compares the open table with the spec file at `path` and shows the dock. A file
    /// that cannot be read or compared is refused with a message, and the comparison shown
    /// before stays. True when compared.
    bool CompareWith(const QString& path);
    /// Commits the form, reads the other file again and compares anew.
    void Refresh();
    /// Takes the other file's values of the chosen ship's selected columns.
    void TakeColumns();
    /// Makes the chosen ship what the other file holds: its changed columns taken, a ship
    /// only in the other file added, a ship only in this file deleted (after the browser's
    /// question).
    void TakeWholeShip();

    /// Whether a file is being compared with.
    bool IsComparing() const { return m_other != nullptr; }
    const QString& OtherPath() const { return m_otherPath; }
    const ShipDifferences& Differences() const { return m_differences; }
    /// The chosen ship, or nullptr.
    const ShipDifference* Chosen() const;
    /// Whether a comparison is due after an edit (the delay after an edit, or the one a
    /// shown dock makes at once) and has not been made yet.
    bool RecompareScheduled() const { return m_recompareTimer.isActive(); }

    QTreeWidget* ShipList() const { return m_ships; }
    QTableWidget* ColumnTable() const { return m_columns; }
    QPushButton* TakeColumnButton() const { return m_takeColumn; }
    QPushButton* TakeShipButton() const { return m_takeShip; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QLabel* Summary() const { return m_summary; }
    QLabel* ShipTitle() const { return m_shipTitle; }

    /// Places the floating dock beside `frame`, or at the screen's edge over it when there
    /// is no room beside it.
    void PlaceBeside(const QWidget& frame);

signals:
    /// A comparison was made with a newly chosen file.
    void Compared();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildContents();
    QWidget* BuildShipList(QWidget* parent);
    QWidget* BuildColumnTable(QWidget* parent);
    QLayout* BuildButtons(QWidget* contents);
    /// Compares the table with the other file and shows the result, keeping the chosen
    /// ship and columns. Commits nothing.
    void Recompare();
    void ShowDifferences(const std::optional<ShipDifference>& keep, const QList<int>& keepColumns);
    void AddGroup(const QString& title, ShipDifference::Kind kind, int count);
    /// After ships' columns were compared again: each changed ship's column count.
    void ShowColumnCounts();
    void ShowChosenColumns(const QList<int>& keepColumns);
    /// The column table shows `columns` as they are, in their order.
    bool ColumnTableShows(const std::vector<ShipDifference::Column>& columns) const;
    void UpdateButtons();
    /// The user chose another entry of the list.
    void OnChosen();
    /// Enter (or a double click) on an entry: shows the ship again and moves to its columns.
    void OnActivated();
    void ShowChosenInBrowser();
    QList<int> SelectedColumns() const;
    /// Commits the form and compares again; the chosen ship as it stands now, or nothing
    /// when it no longer differs.
    const ShipDifference* FreshChosen();
    void ScheduleRecompare();
    /// Notes what an edit changed: rows edited in place are compared again alone, any
    /// other change of the table makes the next comparison a whole one.
    void NoteTableChange(const TableChange& change);

    CKeelmarkDoc& m_document;
    ShipBrowser& m_browser;
    ShipTaker m_taker;
    std::unique_ptr<SpecFile> m_other;
    QString m_otherPath;
    ShipDifferences m_differences;
    QString m_failure;  // why the table cannot be compared now
    QTimer m_recompareTimer;
    /// What the next comparison covers: the whole table, or only these edited rows.
    bool m_compareAll = true;
    std::vector<int> m_editedRows;
    bool m_placed = false;

    QLabel* m_summary = nullptr;
    QTreeWidget* m_ships = nullptr;
    QLabel* m_shipTitle = nullptr;
    QTableWidget* m_columns = nullptr;
    QPushButton* m_takeColumn = nullptr;
    QPushButton* m_takeShip = nullptr;
    QPushButton* m_refresh = nullptr;
};

} // namespace keelmark::gui
