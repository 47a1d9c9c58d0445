// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <utility>
#include <vector>

namespace keelmark {
class ShipSpecTable;
}

class QFontMetrics;

namespace keelmark::gui {

struct TableChange;

/// The ships of a table whose class or full name contains a text, letter case ignored,
/// in table order: race, class and full name per row. The texts are read from the
/// table once and kept, case-folded, until the table changes, so a search is one pass
/// of substring tests.
class ShipFindModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kRaceColumn, kClassColumn, kFullNameColumn, kColumnCount };

    explicit ShipFindModel(const ShipSpecTable& table, QObject* parent = nullptr);

    /// Lists the ships whose class or full name contains `text`; an empty text lists none.
    void Search(const QString& text);
    const QString& SearchText() const { return m_search; }
    /// The table row of result `result`, or -1.
    int TableRow(int result) const;
    int MatchCount() const { return static_cast<int>(m_matches.size()); }

    /// The widths in `metrics` of the widest race and the widest class of all ships.
    std::pair<int, int> WidestRaceAndClass(const QFontMetrics& metrics);

    /// The table changed: the kept texts follow, and the results when it matters.
    void Follow(const TableChange& change);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Entry {
        int row = 0;
        QString race;
        QString className;
        QString fullName;
        QString foldedClass;
        QString foldedFullName;
    };
    void BuildIndex();
    Entry MakeEntry(int row) const;

    const ShipSpecTable& m_table;
    std::vector<Entry> m_entries;
    bool m_indexed = false;
    QString m_search;
    std::vector<int> m_matches;  ///< indexes into m_entries
};

} // namespace keelmark::gui
