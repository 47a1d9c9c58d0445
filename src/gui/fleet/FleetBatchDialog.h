// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace keelmark::gui {

/// Asks for the column and the value of "Set Column..." or the change (+N, ×F) of
/// "Change Column...".
class FleetBatchDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Set, Change };

    /// `columns` are the record columns offered, `labels` their labels; `current` the
    /// one chosen first.
    FleetBatchDialog(Mode mode, const std::vector<int>& columns, const QStringList& labels, int current,
                     QWidget* parent = nullptr);

    int Column() const;
    QString Text() const;

private:
    void UpdateOk();

    Mode m_mode;
    std::vector<int> m_columns;
    QComboBox* m_columnBox = nullptr;
    QLineEdit* m_value = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace keelmark::gui
