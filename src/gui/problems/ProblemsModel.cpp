// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "problems/ProblemsModel.h"

#include "document/TableEditor.h"
#include "spec/Columns.h"
#include "widgets/SpecText.h"

#include <QFont>
#include <QLocale>

#include <algorithm>

namespace keelmark::gui {

namespace {

/// The internal id of a finding's index: its kind plus one (0 is a kind row).
constexpr quintptr kKindRowId = 0;

} // namespace

// The model keeps a reference to the table, so the table must outlive it. It holds no findings
// until Rebuild or Follow fills them.
ProblemsModel::ProblemsModel(const ShipSpecTable& table, std::function<QString(int)> fieldName,
                             QObject* parent)
    : QAbstractItemModel(parent)
    , m_table(table)
    , m_fieldName(std::move(fieldName))
{
}

void ProblemsModel::Rebuild()
{
    // Within one reset, every kind is emptied and refilled by a full check: each row in turn
    // through CheckRow, then the duplicate check over the whole table. Row-check findings
    // therefore reach each kind in the order the rows were checked.
    beginResetModel();
    for (Findings& findings : m_kinds)
        findings.clear();
    m_titleLine = RowLine(m_table, 0);
    std::vector<RowProblem> problems;
    for (int row = 0; row < m_table.RecordCount(); ++row)
        CheckRow(m_table, row, problems);
    Distribute(problems, m_kinds);
    Distribute(CheckDuplicates(m_table), m_kinds);
    endResetModel();
    // This is emitted after endResetModel, so views have already taken the new rows when count
    // listeners run.
    emit CountsChanged();
}

void ProblemsModel::Follow(const TableChange& change)
{
    // A reset, a change of kind, or rows moved without a list of the moves cannot be followed row
    // by row, so the whole table is checked again.
    if (change.reset || change.kindChanged || (change.rowsMoved && change.moves.empty())) {
        Rebuild();
        return;
    }
    // Counts are taken before any update so the end can tell whether to emit CountsChanged. The
    // per-kind comparison catches shifts that leave the total alone: two kinds going from 2 and 3
    // findings to 3 and 2 still total 5.
    const int before = Total();
    std::array<int, kProblemKindCount> counts{};
    for (int kind = 0; kind < kProblemKindCount; ++kind)
        counts[static_cast<std::size_t>(kind)] = Count(static_cast<ProblemKind>(kind));
    // Moves are applied in the order given, and each one shifts the rows of later findings before
    // the next is applied.
    for (const TableChange::RowMove& move : change.moves)
        MoveRows(move.index, move.inserted);
    if (!change.moves.empty()) {
        // Every finding after the first move may be on another line now.
        m_titleLine = RowLine(m_table, 0);
        // A shift changes the Line and Ship text of findings without inserting or removing model
        // rows, so every finding of every kind is repainted.
        for (int kind = 0; kind < kProblemKindCount; ++kind) {
            const QModelIndex parent = KindIndex(static_cast<ProblemKind>(kind));
            if (const int count = rowCount(parent); count > 0)
                emit dataChanged(index(0, 0, parent), index(count - 1, kColumnCount - 1, parent));
        }
    }
    // Changed rows are checked after the moves, so their numbers refer to the table as it is now.
    // UpdateRow skips any row outside it.
    for (const int row : change.rows)
        UpdateRow(row);
    if (change.keysChanged)
        UpdateDuplicates();
    bool changed = Total() != before;
    for (int kind = 0; kind < kProblemKindCount && !changed; ++kind)
        changed = counts[static_cast<std::size_t>(kind)] != Count(static_cast<ProblemKind>(kind));
    if (changed)
        emit CountsChanged();
}

void ProblemsModel::Distribute(const std::vector<RowProblem>& problems,
                               std::array<Findings, kProblemKindCount>& into) const
{
    // Each problem is appended to its kind's list in the order given, so a list keeps whatever row
    // order the problems arrive in.
    for (const RowProblem& problem : problems)
        into[static_cast<std::size_t>(problem.kind)].push_back({problem.recordIndex, problem.column, problem.problem});
}

void ProblemsModel::UpdateRow(int row)
{
    if (row < 0 || row >= m_table.RecordCount())
        return;
    std::vector<RowProblem> problems;
    CheckRow(m_table, row, problems);
    std::array<Findings, kProblemKindCount> fresh;
    Distribute(problems, fresh);
    // Duplicate findings are left to UpdateDuplicates. Checking only this row again must not touch
    // the row's duplicate findings.
    for (int kind = 0; kind < kProblemKindCount; ++kind) {
        if (static_cast<ProblemKind>(kind) == ProblemKind::DuplicateShip)
            continue;
        Replace(static_cast<ProblemKind>(kind), row, row, std::move(fresh[static_cast<std::size_t>(kind)]));
    }
}

void ProblemsModel::MoveRows(int at, bool inserted)
{
    for (int kind = 0; kind < kProblemKindCount; ++kind) {
        Findings& findings = m_kinds[static_cast<std::size_t>(kind)];
        // For a removal, Replace first drops the removed row's findings and signals their removal.
        // After that no finding has row `at`, so the shift below moves only later rows down.
        // Inserting at 3 turns row 3 into 4; removing at 3 turns row 5 into 4. Every shifted
        // finding moves by the same amount, so each list stays sorted. Follow repaints afterwards.
        if (!inserted)
            Replace(static_cast<ProblemKind>(kind), at, at, {});
        for (Finding& finding : findings) {
            if (finding.row >= at)
                finding.row += inserted ? 1 : -1;
        }
    }
}

void ProblemsModel::UpdateDuplicates()
{
    std::array<Findings, kProblemKindCount> fresh;
    Distribute(CheckDuplicates(m_table), fresh);
    // The range 0 to RecordCount covers every row, so all duplicate findings are replaced by the
    // fresh check.
    Replace(ProblemKind::DuplicateShip, 0, m_table.RecordCount(),
            std::move(fresh[static_cast<std::size_t>(ProblemKind::DuplicateShip)]));
}

bool ProblemsModel::Replace(ProblemKind kind, int first, int last, Findings fresh)
{
    Findings& findings = m_kinds[static_cast<std::size_t>(kind)];
    // This relies on each kind's list being sorted by row. lower_bound finds the first finding of
    // row `first` or later, and upper_bound finds the first finding after `last`. `fresh` is
    // inserted as given, so it must hold only rows first to last, in row order. Example: rows [1,
    // 3, 3, 7] and Replace(3, 3) with one finding give from 1, oldCount 2 and newCount 1.
    const auto begin = std::lower_bound(findings.begin(), findings.end(), first,
                                        [](const Finding& f, int row) { return f.row < row; });
    const auto end = std::upper_bound(begin, findings.end(), last,
                                      [](int row, const Finding& f) { return row < f.row; });
    const int from = static_cast<int>(begin - findings.begin());
    const int oldCount = static_cast<int>(end - begin);
    const int newCount = static_cast<int>(fresh.size());
    // Identical findings, including none before and none after, return without any signal, so
    // views keep their state.
    if (oldCount == newCount && std::equal(begin, end, fresh.begin()))
        return false;
    const QModelIndex parent = KindIndex(kind);
    // When the count is the same, findings are overwritten in place and reported as changed data,
    // so a selected finding stays selected.
    if (oldCount == newCount) {
        std::move(fresh.begin(), fresh.end(), begin);
        emit dataChanged(index(from, 0, parent), index(from + newCount - 1, kColumnCount - 1, parent));
        return true;
    }
    // Otherwise the old rows are removed and the new ones inserted, each inside a begin/end pair
    // covering only that span. The example above removes model rows 1 to 2 and inserts row 1.
    if (oldCount > 0) {
        beginRemoveRows(parent, from, from + oldCount - 1);
        findings.erase(findings.begin() + from, findings.begin() + from + oldCount);
        endRemoveRows();
    }
    if (newCount > 0) {
        beginInsertRows(parent, from, from + newCount - 1);
        findings.insert(findings.begin() + from, std::make_move_iterator(fresh.begin()),
                        std::make_move_iterator(fresh.end()));
        endInsertRows();
    }
    // The kind row's label shows its count, so it is repainted once the count has changed.
    emit dataChanged(parent, parent);
    return true;
}

int ProblemsModel::Count(ProblemKind kind) const
{
    return static_cast<int>(m_kinds[static_cast<std::size_t>(kind)].size());
}

int ProblemsModel::Total() const
{
    int total = 0;
    for (const Findings& findings : m_kinds)
        total += static_cast<int>(findings.size());
    return total;
}

QModelIndex ProblemsModel::KindIndex(ProblemKind kind) const
{
    // A kind row's model row is the kind's value, and its internal id is 0.
    return createIndex(KindRow(kind), 0, kKindRowId);
}

std::optional<ProblemKind> ProblemsModel::KindAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() != kKindRowId)
        return std::nullopt;
    return static_cast<ProblemKind>(index.row());
}

const ProblemsModel::Finding* ProblemsModel::FindingAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() == kKindRowId)
        return nullptr;
    // A finding's internal id is its kind plus one. The size check turns an index left from before
    // a removal into nullptr instead of reading past the list.
    const Findings& findings = m_kinds[static_cast<std::size_t>(index.internalId() - 1)];
    if (index.row() >= static_cast<int>(findings.size()))
        return nullptr;
    return &findings[static_cast<std::size_t>(index.row())];
}

QModelIndex ProblemsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= kColumnCount)
        return {};
    if (!parent.isValid())
        return row < kProblemKindCount ? createIndex(row, column, kKindRowId) : QModelIndex();
    // Findings hang only under kind rows. rowCount gives 0 for a kind row's other columns, so
    // children are refused there too.
    if (parent.internalId() != kKindRowId || row >= rowCount(parent))
        return {};
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex ProblemsModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kKindRowId)
        return {};
    // The parent is the kind row named by the internal id minus one, always in column 0.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kKindRowId);
}

int ProblemsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return kProblemKindCount;
    // Findings, and kind-row columns other than 0, have no children, so the tree is two levels
    // deep.
    if (parent.internalId() != kKindRowId || parent.column() != 0)
        return 0;
    return static_cast<int>(m_kinds[static_cast<std::size_t>(parent.row())].size());
}

int ProblemsModel::columnCount(const QModelIndex& /*parent*/) const
{
    return kColumnCount;
}

QString ProblemsModel::ShipName(int row) const
{
    if (row < 0 || row >= m_table.RecordCount())
        return {};
    const ShipRecord& record = m_table.Records()[static_cast<std::size_t>(row)];
    return QStringLiteral("%1 %2").arg(ToQString(record.Column(col::kRace)),
                                       ToQString(record.Column(m_table.ClassColumn())));
}

QVariant ProblemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (const std::optional<ProblemKind> kind = KindAt(index)) {
        // Kind rows carry text only in the ship column.
        if (index.column() != kShipColumn)
            return {};
        const std::string_view name = ProblemKindName(*kind);
        // The label is the kind's name with its count in the current locale's number format.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                                                 QLocale().toString(Count(*kind)));
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    const Finding* finding = FindingAt(index);
    // Findings answer only the display, tooltip and accessible-text roles.
    if (!finding || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole))
        return {};
    // The field name is empty without a callback or when the callback gives none. The full line
    // then says "no field".
    const QString field = m_fieldName ? m_fieldName(finding->column) : QString();
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        // The whole line, as a screen reader reads it.
        return tr("%1, line %2, %3: %4")
            .arg(ShipName(finding->row))
            .arg(m_titleLine + finding->row)
            .arg(field.isEmpty() ? tr("no field") : field, ToQString(finding->text));
    }
    switch (index.column()) {
    case kShipColumn:
        return ShipName(finding->row);
    case kLineColumn:
        return m_titleLine + finding->row;
    case kFieldColumn:
        return field;
    case kProblemColumn:
        return ToQString(finding->text);
    default:
        return {};
    }
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are supplied here; everything else goes to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case kShipColumn:
        return tr("Ship");
    case kLineColumn:
        return tr("Line");
    case kFieldColumn:
        return tr("Field");
    case kProblemColumn:
        return tr("Problem");
    default:
        return {};
    }
}

} // namespace keelmark::gui
