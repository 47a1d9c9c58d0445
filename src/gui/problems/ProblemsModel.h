// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/TableCheck.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keelmark::gui {

struct TableChange;

/// The findings of the table check, grouped by kind: one top-level row per kind (all
/// kinds, always, in their order; a view hides the empty ones), the kind's findings in
/// row order beneath it. After a change of a few rows only those rows are checked again
/// (and the duplicates when a race or class changed), and only their findings change in
/// the model, so a view keeps its selection, expansion and scroll position.
class ProblemsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { kShipColumn, kLineColumn, kFieldColumn, kProblemColumn, kColumnCount };

    /// A problem of a row.
    struct Finding {
        int row = 0;       ///< the table row
        int column = -1;   ///< the column to edit
        std::string text;  ///< the check's words

        bool operator==(const Finding&) const = default;
    };

    /// `fieldName` names a column as the form and pages show it.
    ProblemsModel(const ShipSpecTable& table, std::function<QString(int column)> fieldName,
                  QObject* parent = nullptr);

    /// Checks the whole table again.
    void Rebuild();
    /// Follows a change of the table: the changed rows checked again, or everything.
    void Follow(const TableChange& change);

    int Count(ProblemKind kind) const;
    int Total() const;
    /// The top-level row of `kind`.
    QModelIndex KindIndex(ProblemKind kind) const;
    /// The kind a top-level index stands for, or nothing for a finding.
    std::optional<ProblemKind> KindAt(const QModelIndex& index) const;
    /// The finding at `index`, or nullptr for a kind row.
    const Finding* FindingAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    /// The number of findings of some kind changed (or the whole list).
    void CountsChanged();

private:
    using Findings = std::vector<Finding>;
    static int KindRow(ProblemKind kind) { return static_cast<int>(kind); }
    void Distribute(const std::vector<RowProblem>& problems, std::array<Findings, kProblemKindCount>& into) const;
    /// Puts `fresh` (findings of one kind) in place of the findings of rows `first` to
    /// `last` of `kind`; true when anything changed.
    bool Replace(ProblemKind kind, int first, int last, Findings fresh);
    void UpdateRow(int row);
    /// A row was added (`inserted`) or removed at `at`: the findings of the rows after it
    /// move with them; a removed row's go.
    void MoveRows(int at, bool inserted);
    void UpdateDuplicates();
    QString ShipName(int row) const;

    const ShipSpecTable& m_table;
    std::function<QString(int)> m_fieldName;
    std::array<Findings, kProblemKindCount> m_kinds;
    int m_titleLine = 1;
};

} // namespace keelmark::gui
