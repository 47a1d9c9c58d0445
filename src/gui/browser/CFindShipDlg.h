// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace keelmark::gui {

class CKeelmarkDoc;
class ShipBrowser;
class ShipFindModel;

/// Find Ship: finds ships by class or full name across all races as the user types
/// (letter case ignored, any part of the name), lists race, class and full name, and
/// shows the chosen ship in the browser as a click on its race and class would. It is
/// modeless and stays open while the user goes through the ships found.
///
/// Keys: typing searches; Up, Down, Page Up and Page Down in the search field move
/// through the list; Enter (or a click or double click in the list) shows the ship;
/// Escape closes.
class CFindShipDlg : public QDialog {
    Q_OBJECT
public:
    CFindShipDlg(CKeelmarkDoc& document, ShipBrowser& browser, QWidget* parent = nullptr);

    QLineEdit* SearchField() const { return m_search; }
    QTableView* ResultList() const { return m_results; }
    QLabel* CountLabel() const { return m_count; }
    ShipFindModel& Model() const { return *m_model; }

    /// Shows the ship of the selected result (the first when none is selected); false
    /// when there is none or the browser cannot show it.
    bool ShowChosenShip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnSearchEdited(const QString& text);
    bool ShowResult(const QModelIndex& index);
    void UpdateCount();

    ShipBrowser& m_browser;
    ShipFindModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_results = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_showButton = nullptr;
};

} // namespace keelmark::gui
