// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <vector>

class QLineEdit;
class QListWidget;

namespace keelmark::gui {

/// The column chooser: every column of the file kind by its label, the shown ones
/// ticked, and a name under which the choice is kept as a set of the user's own.
class FleetColumnDialog : public QDialog {
    Q_OBJECT
public:
    FleetColumnDialog(const std::vector<int>& choosable, const QStringList& labels, const std::vector<int>& shown,
                      QWidget* parent = nullptr);

    /// The ticked columns: the ones shown before in their order, then new ones in file order.
    std::vector<int> Columns() const;
    /// The name to keep the choice under; empty to keep it under no name.
    QString SetName() const;

    QListWidget* List() const { return m_list; }

private:
    std::vector<int> m_choosable;
    std::vector<int> m_shown;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
};

} // namespace keelmark::gui
