// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "document/TableEditor.h"

#include "compare/RowMatcher.h"
#include "spec/Columns.h"

#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace keelmark::gui {

/// One step of the undo stack: the row changes of one group, undone backward and
/// redone forward. It is made after its changes were done, so its first redo (which the
/// stack runs when it is pushed) does nothing.
class TableEditStep : public QUndoCommand {
public:
    TableEditStep(TableEditor& editor, std::vector<TableEditor::RowOp> ops, const QString& name,
                  std::uint64_t mergeKey, int mergeRow, std::vector<int> mergeColumns)
        : QUndoCommand(name)
        , m_editor(editor)
        , m_ops(std::move(ops))
        , m_mergeKey(mergeKey)
        , m_mergeRow(mergeRow)
        , m_mergeColumns(std::move(mergeColumns))
    {
    }

    // Undo runs the ops last to first, so every index an op holds is the one it had when that op
    // was first done.
    void undo() override { Replay(false); }
    void redo() override
    {
        // The step is pushed after its changes are already in the table, and QUndoStack::push
        // calls redo at once. Replaying then would swap every row back to its state before the
        // step.
        if (m_fresh) {
            m_fresh = false;
            return;
        }
        Replay(true);
    }

    // QUndoStack offers a step to mergeWith only when both ids are equal and not -1. All mergeable
    // steps share id 1, and mergeWith then checks the key, row and fields itself. Steps without a
    // merge key or without a single row never merge.
    int id() const override { return m_mergeKey != 0 && m_mergeRow >= 0 ? 1 : -1; }

    // The stack calls this on the top step with the step just pushed; returning true deletes
    // `other`. This step's front op keeps the row's state before the first keystroke. For example,
    // typing "A" then "AB" into an empty field makes the row "AB", and one undo goes back to "".
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const TableEditStep*>(other);
        if (next->m_mergeKey != m_mergeKey || next->m_mergeRow != m_mergeRow
            || next->m_mergeColumns != m_mergeColumns)
            return false;
        // This step keeps the row's state before the typing began; the next one's state
        // before is this one's after, which the row now moves past.
        auto& records = m_editor.m_table.Records();
        // The row now equals the state before the typing. It takes that stored object back, and
        // the obsolete step is removed from the stack, which leaves it as it was before the first
        // keystroke.
        if (m_mergeRow < static_cast<int>(records.size())
            && records[static_cast<std::size_t>(m_mergeRow)] == m_ops.front().record) {
            // Typed back to what it was: the row gets its very bytes back, and the step goes.
            std::swap(records[static_cast<std::size_t>(m_mergeRow)], m_ops.front().record);
            setObsolete(true);
        }
        return true;
    }

    // Read by UndoMemoryBytes to estimate what the stack holds.
    const std::vector<TableEditor::RowOp>& Ops() const { return m_ops; }

private:
    // Apply swaps each Swap op's record with the row, so the op then holds the other state for the
    // opposite replay. The result is kept in m_replayed rather than emitted here.
    void Replay(bool forward)
    {
        // Told once the stack is done with the step (TableEditor::OnIndexChanged): what
        // follows may make steps of its own.
        m_editor.m_replayed = m_editor.Apply(m_ops, forward);
        // Tells listeners to show the ship the step changed.
        m_editor.m_replayed->undoOrRedo = true;
    }

    // The editor's destructor clears the stack first, so no step outlives this reference.
    TableEditor& m_editor;
    std::vector<TableEditor::RowOp> m_ops;
    std::uint64_t m_mergeKey;
    int m_mergeRow;
    std::vector<int> m_mergeColumns;
    bool m_fresh = true;
};

namespace {

// Columns the program computes. Outside fighter files, PruneUnchanged files their changes under
// derivedColumns, which EndEdit's Drop and the step name treat apart from typed fields.
bool IsDerivedShipColumn(int column)
{
    return column == col::kBpv || column == col::kShieldTotal || column == col::kTotalCrew;
}

// The class column depends on the table (ClassColumn), so callers pass it in.
bool KeysDiffer(const ShipRecord& a, const ShipRecord& b, int classColumn)
{
    return a.Column(col::kRace) != b.Column(col::kRace) || a.Column(classColumn) != b.Column(classColumn);
}

void SortUnique(std::vector<int>& values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

std::size_t RecordBytes(const ShipRecord& record)
{
    return record.HeapBytes();
}

} // namespace

// Gives every row already in the table an id before any step refers to one.
TableEditor::TableEditor(ShipSpecTable& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
{
    EnsureIds();
    connect(&m_stack, &QUndoStack::indexChanged, this, &TableEditor::OnIndexChanged);
}

// indexChanged also fires on a push, when m_replayed is empty because the first redo did nothing.
// It is moved out and reset before the emit, so a slot that undoes again starts from an empty
// state.
void TableEditor::OnIndexChanged()
{
    if (!m_replayed)
        return;
    const TableChange change = std::move(*m_replayed);
    m_replayed.reset();
    emit TableChanged(change);
}

TableEditor::~TableEditor()
{
    // The steps refer to this editor: they go first.
    m_stack.clear();
}

// Only the outermost call opens a step; nested calls just count depth. The merge key is asked only
// for unnamed steps. m_keptRows restarts so every row changed in this step keeps its state again.
void TableEditor::BeginEdit(const QString& name)
{
    if (m_depth++ > 0)
        return;
    EnsureIds();
    m_open.emplace();
    m_open->name = name;
    // A named step is a command of its own, never keystrokes of a field.
    m_open->mergeKey = name.isEmpty() && m_mergeKeySource ? m_mergeKeySource() : 0;
    m_keptRows.clear();
}

// An EndEdit without an open group is ignored, as is every close but the outermost.
void TableEditor::EndEdit(DerivedOnly derivedOnly)
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    OpenStep step = std::move(*m_open);
    m_open.reset();
    m_keptRows.clear();
    bool changed = PruneUnchanged(step);
    // Drop applies only to a step of in-place row changes whose only differing columns are derived
    // ones. Those rows get their stored objects back and no step is pushed.
    if (changed && derivedOnly == DerivedOnly::Drop && step.namedColumns.empty()
        && std::all_of(step.ops.begin(), step.ops.end(), [](const RowOp& op) { return op.kind == RowOp::Kind::Swap; })) {
        // Nothing the user typed: the rows get their bytes back.
        for (RowOp& op : step.ops)
            std::swap(m_table.Records()[static_cast<std::size_t>(op.index)], op.record);
        changed = false;
    }
    TableChange& change = step.change;
    SortUnique(change.rows);
    if (changed) {
        // Only a step whose ops all swap the same row can merge. mergeRow -1 makes id() return -1.
        const bool oneRow = std::all_of(step.ops.begin(), step.ops.end(), [&](const RowOp& op) {
            return op.kind == RowOp::Kind::Swap && op.index == step.ops.front().index;
        });
        const QString name = StepName(step);
        const int mergeRow = oneRow ? step.ops.front().index : -1;
        // The fields go into the merge test, so typing into another field of the same row starts a
        // new step.
        std::vector<int> fields = step.namedColumns.empty() ? step.derivedColumns : step.namedColumns;
        m_stack.push(new TableEditStep(*this, std::move(step.ops), name, step.mergeKey, mergeRow,
                                       std::move(fields)));
    }
    // Rows that were written and then restored (pruned or dropped) are still reported so views
    // redraw them.
    if (changed || !change.rows.empty())
        emit TableChanged(change);
}

// The first compare skips the conversion when the raw text already matches. The second catches
// text that differs only in characters ColumnSafeText removes.
bool TableEditor::SetColumnIfChanged(ShipRecord& record, int column, std::string_view text)
{
    if (record.Column(column) == text)
        return false;
    // A tab or line break typed or pasted into a field would shift or split the row; a
    // column that is not changed keeps whatever the file holds.
    const std::string safe = ColumnSafeText(text, column);
    if (record.Column(column) == safe)
        return false;
    const int index = IndexOf(record);
    if (index < 0) {
        record.SetColumn(column, safe);
        return true;
    }
    // Its own group nests into one already open, so the write joins the caller's step.
    BeginEdit();
    KeepRowBefore(index);
    record.SetColumn(column, safe);
    EndEdit();
    return true;
}

// Outside a group no state before is kept, so the change can neither be undone nor reach any step.
ShipRecord& TableEditor::EditRow(int index)
{
    if (m_depth == 0)
        qWarning("TableEditor::EditRow outside a group: the change is not undoable");
    else
        KeepRowBefore(index);
    return m_table.Records()[static_cast<std::size_t>(index)];
}

// The table's kind is captured before the insert so NoteInserted can tell whether AddShipRecord
// created the record array or changed the version or header.
int TableEditor::AddShipRecord(std::string_view race, std::string_view className)
{
    BeginEdit();
    const bool hadRecords = m_table.HasRecords();
    const int version = m_table.FormatVersion();
    const std::string header = m_table.Header();
    const int index = m_table.AddShipRecord(race, className);
    if (index >= 0)
        NoteInserted(index, hadRecords, version, header);
    EndEdit();
    return index;
}

// The removal is done at once and its op is appended after any earlier swaps. Undo, running in
// reverse, reinserts the row before those swaps restore rows by index.
bool TableEditor::RemoveRecord(int index)
{
    if (index < 0 || index >= m_table.RecordCount())
        return false;
    BeginEdit();
    RowOp op;
    op.kind = RowOp::Kind::Remove;
    op.index = index;
    op.id = m_ids[static_cast<std::size_t>(index)];
    ApplyOp(op, true, m_open->change);
    m_open->ops.push_back(std::move(op));
    // Indexes past the removed row have shifted, so a row kept earlier may now sit at another
    // index and must be kept again.
    m_keptRows.clear();
    EndEdit();
    return true;
}

// An existing row with the same race and class is kept first, since the import may overwrite it in
// place.
ImportOutcome TableEditor::ImportShip(const ExchangeContent& content)
{
    BeginEdit();
    const bool hadRecords = m_table.HasRecords();
    const int version = m_table.FormatVersion();
    const std::string header = m_table.Header();
    if (hadRecords) {
        if (const int existing = m_table.FindRecord(content.Race(), content.ClassName()); existing >= 0)
            KeepRowBefore(existing);
    }
    const ImportOutcome outcome = keelmark::ImportShip(m_table, content);
    if (outcome.status == ImportStatus::Added)
        NoteInserted(outcome.index, hadRecords, version, header);
    EndEdit();
    return outcome;
}

// Dropping the open group and depth makes a pending EndEdit return early. For an empty table
// EnsureIds returns at once without clearing, so the baseline is cleared here too.
void TableEditor::Reset()
{
    m_stack.clear();
    m_open.reset();
    m_depth = 0;
    m_keptRows.clear();
    m_ids.clear();
    EnsureIds();
    m_baseline.clear();
    m_shownRow = -1;
    TableChange change;
    change.reset = true;
    change.rowsMoved = true;
    change.keysChanged = true;
    change.kindChanged = true;
    emit TableChanged(change);
}

void TableEditor::MarkSaved()
{
    m_stack.setClean();
    // With an empty baseline, every row counts as unchanged until its next change.
    m_baseline.clear();
}

void TableEditor::MarkModified()
{
    // QUndoStack::resetClean leaves the stack with no clean index, so undoing back does not unmark
    // the document.
    m_stack.resetClean();
}

// The baseline is rebuilt from `saved` under the current row ids. A row with no match maps to
// nothing, which marks it as new.
void TableEditor::CompareWith(const ShipSpecTable& saved)
{
    EnsureIds();
    m_baseline.clear();
    const std::vector<int> columns = ComparedColumns(m_table, saved);
    const RowMatcher current(m_table, columns);
    const RowMatcher before(saved, columns);
    std::vector<bool> matched(static_cast<std::size_t>(saved.RecordCount()), false);
    for (int row = 0; row < m_table.RecordCount(); ++row) {
        const int match = before.Match(current, row);
        const std::uint64_t id = m_ids[static_cast<std::size_t>(row)];
        if (match < 0) {
            m_baseline.emplace(id, std::nullopt);
            continue;
        }
        matched[static_cast<std::size_t>(match)] = true;
        m_baseline.emplace(id, saved.Records()[static_cast<std::size_t>(match)]);
    }
    // Rows of the file that the table no longer has: kept under ids no row carries.
    for (int row = 0; row < saved.RecordCount(); ++row) {
        // Each unmatched saved row gets a fresh id that no row carries. CountChanges then counts
        // it as removed.
        if (!matched[static_cast<std::size_t>(row)])
            m_baseline.emplace(m_nextId++, saved.Records()[static_cast<std::size_t>(row)]);
    }
}

// When the ids are out of step with the rows, no row is reported. A row absent from the baseline
// has not changed since the last read or save.
bool TableEditor::IsRowChanged(int index) const
{
    if (index < 0 || index >= m_table.RecordCount() || m_ids.size() != m_table.Records().size())
        return false;
    const auto found = m_baseline.find(m_ids[static_cast<std::size_t>(index)]);
    if (found == m_baseline.end())
        return false;
    if (!found->second)
        return true;
    const ShipRecord& row = m_table.Records()[static_cast<std::size_t>(index)];
    if (!(row == *found->second))
        return true;
    // Equal columns may still be written differently (a row no longer written as read).
    return m_table.RowText(row) != m_table.RowText(*found->second);
}

// Compares only the column's text, unlike IsRowChanged, which also compares how the whole row is
// written.
bool TableEditor::IsCellChanged(int index, int column) const
{
    if (index < 0 || index >= m_table.RecordCount() || m_ids.size() != m_table.Records().size())
        return false;
    const auto found = m_baseline.find(m_ids[static_cast<std::size_t>(index)]);
    if (found == m_baseline.end())
        return false;
    return !found->second
        || m_table.Records()[static_cast<std::size_t>(index)].Column(column) != found->second->Column(column);
}

// removed is the number of baseline entries holding a record, minus those whose row still exists.
// For example, 5 kept records with 3 rows present gives 2 removed.
TableEditor::ChangeCount TableEditor::CountChanges() const
{
    ChangeCount count;
    int keptAlive = 0;
    if (m_ids.size() == m_table.Records().size()) {
        for (int index = 0; index < m_table.RecordCount(); ++index) {
            const auto found = m_baseline.find(m_ids[static_cast<std::size_t>(index)]);
            if (found == m_baseline.end())
                continue;
            if (!found->second) {
                ++count.changed;
                ++count.added;
                continue;
            }
            ++keptAlive;
            if (IsRowChanged(index))
                ++count.changed;
        }
    }
    const auto kept = std::count_if(m_baseline.begin(), m_baseline.end(),
                                    [](const auto& entry) { return entry.second.has_value(); });
    count.removed = static_cast<int>(kept) - keptAlive;
    return count;
}

// Treats every command on the stack as a TableEditStep. Each adds its own size, its name's
// characters and, per op, the RowOp plus the record's heap bytes.
std::size_t TableEditor::UndoMemoryBytes() const
{
    std::size_t bytes = 0;
    for (int i = 0; i < m_stack.count(); ++i) {
        const auto* step = static_cast<const TableEditStep*>(m_stack.command(i));
        bytes += sizeof(TableEditStep) + static_cast<std::size_t>(step->text().size()) * sizeof(QChar);
        for (const RowOp& op : step->Ops())
            bytes += sizeof(RowOp) + RecordBytes(op.record);
    }
    return bytes;
}

// Finds the row by address within the record array. A record anywhere else, or a table without an
// array, gives -1.
int TableEditor::IndexOf(const ShipRecord& record) const
{
    const auto& records = m_table.Records();
    if (!m_table.HasRecords() || records.empty())
        return -1;
    const ShipRecord* first = records.data();
    if (&record < first || &record >= first + records.size())
        return -1;
    return static_cast<int>(&record - first);
}

// On a size mismatch every row gets a new id and the baseline is cleared, so the change marks are
// lost.
void TableEditor::EnsureIds()
{
    // Rows that came or went behind the editor's back cannot be told apart any more.
    if (m_ids.size() == m_table.Records().size())
        return;
    m_ids.resize(m_table.Records().size());
    for (std::uint64_t& id : m_ids)
        id = m_nextId++;
    m_baseline.clear();
}

// Each row is kept at most once per stretch of the step. The baseline is taken before the op's
// copy, and the row is listed for the change signal.
void TableEditor::KeepRowBefore(int index)
{
    if (!m_open || index < 0 || index >= m_table.RecordCount())
        return;
    if (std::find(m_keptRows.begin(), m_keptRows.end(), index) != m_keptRows.end())
        return;
    m_keptRows.push_back(index);
    KeepBaseline(index);
    RowOp op;
    op.kind = RowOp::Kind::Swap;
    op.index = index;
    op.id = m_ids[static_cast<std::size_t>(index)];
    op.record = m_table.Records()[static_cast<std::size_t>(index)];
    m_open->ops.push_back(std::move(op));
    m_open->change.rows.push_back(index);
}

// Only the first state after a read or save is kept; later changes never overwrite it.
void TableEditor::KeepBaseline(int index)
{
    const std::uint64_t id = m_ids[static_cast<std::size_t>(index)];
    if (!m_baseline.contains(id))
        m_baseline.emplace(id, m_table.Records()[static_cast<std::size_t>(index)]);
}

void TableEditor::NoteInserted(int index, bool hadRecords, int formatVersion, const std::string& header)
{
    // A TableKind op is pushed before the Insert op. Undo, running in reverse, removes the row
    // first and then restores the array, version and header.
    if (!hadRecords || formatVersion != m_table.FormatVersion() || header != m_table.Header()) {
        RowOp kind;
        kind.kind = RowOp::Kind::TableKind;
        kind.hasRecords = hadRecords;
        kind.formatVersion = formatVersion;
        kind.header = header;
        m_open->ops.push_back(std::move(kind));
        m_open->change.kindChanged = true;
    }
    // The Insert op's record stays empty while the row is in the table; undoing moves the row into
    // it.
    RowOp op;
    op.kind = RowOp::Kind::Insert;
    op.index = index;
    op.id = m_nextId++;
    m_ids.insert(m_ids.begin() + index, op.id);
    // A baseline of nothing marks the row as new for IsRowChanged and CountChanges.
    m_baseline.emplace(op.id, std::nullopt);
    m_open->ops.push_back(std::move(op));
    FollowShownRow(index, true);
    NoteMove(m_open->change, index, true);
    m_keptRows.clear();
}

// Rows after the shown one do not move it. With shown row 4: an insert at 2 gives 5, a removal at
// 2 gives 3, and a removal at 4 gives -1.
void TableEditor::FollowShownRow(int index, bool inserted)
{
    if (m_shownRow < index)
        return;
    if (inserted)
        ++m_shownRow;
    else
        m_shownRow = m_shownRow == index ? -1 : m_shownRow - 1;
}

// Reindexes the rows listed so far. For {1,3,5}, a removal at 3 gives {1,4}, and an insert at 3
// gives {1,4,6,3}, which SortUnique orders later.
void TableEditor::NoteMove(TableChange& change, int index, bool inserted)
{
    std::vector<int> rows;
    for (const int row : change.rows) {
        if (row < index)
            rows.push_back(row);
        else if (inserted)
            rows.push_back(row + 1);
        else if (row > index)
            rows.push_back(row - 1);
    }
    if (inserted)
        rows.push_back(index);
    change.rows = std::move(rows);
    change.moves.push_back({index, inserted});
    change.rowsMoved = true;
    change.keysChanged = true;
}

// A step that inserts, removes or changes the table kind is kept whole, with no column
// bookkeeping.
bool TableEditor::PruneUnchanged(OpenStep& step)
{
    const bool structural = std::any_of(step.ops.begin(), step.ops.end(),
                                        [](const RowOp& op) { return op.kind != RowOp::Kind::Swap; });
    if (structural)
        return true;
    auto& records = m_table.Records();
    const int classColumn = m_table.ClassColumn();
    const bool fighters = m_table.IsFighterFile();
    std::vector<RowOp> kept;
    for (RowOp& op : step.ops) {
        ShipRecord& row = records[static_cast<std::size_t>(op.index)];
        if (row == op.record) {
            // Written and written back: the row gets its very bytes again.
            std::swap(row, op.record);
            continue;
        }
        for (int column = 0; column < kColumnCount; ++column) {
            if (row.Column(column) == op.record.Column(column))
                continue;
            // In fighter files every column counts as typed, so Drop never undoes them.
            auto& columns = !fighters && IsDerivedShipColumn(column) ? step.derivedColumns : step.namedColumns;
            if (std::find(columns.begin(), columns.end(), column) == columns.end())
                columns.push_back(column);
        }
        step.change.keysChanged = step.change.keysChanged || KeysDiffer(row, op.record, classColumn);
        kept.push_back(std::move(op));
    }
    step.ops = std::move(kept);
    return !step.ops.empty();
}

// Called only for a changed step, so the ops are not empty. One field names the step after its
// column; several name it "Edit" and the first row's class.
QString TableEditor::StepName(const OpenStep& step) const
{
    if (!step.name.isEmpty())
        return step.name;
    const std::vector<int>& columns = step.namedColumns.empty() ? step.derivedColumns : step.namedColumns;
    if (columns.size() == 1)
        return ColumnName(columns.front());
    const int row = step.ops.front().index;
    const std::string_view className =
        m_table.Records()[static_cast<std::size_t>(row)].Column(m_table.ClassColumn());
    return tr("Edit %1").arg(QString::fromUtf8(className.data(), static_cast<qsizetype>(className.size())));
}

QString TableEditor::ColumnName(int column) const
{
    if (m_columnNamer) {
        const QString name = m_columnNamer(column);
        if (!name.isEmpty())
            return name;
    }
    // Keeps what follows the last " / " of the label: "A / B" gives "B".
    const std::string_view label = ColumnLabel(column, m_table.IsFighterFile());
    const auto slash = label.rfind(" / ");
    const std::string_view tail = slash == std::string_view::npos ? label : label.substr(slash + 3);
    return QString::fromUtf8(tail.data(), static_cast<qsizetype>(tail.size()));
}

// Ids are checked first, since the ops refer to rows by index and id.
TableChange TableEditor::Apply(std::vector<RowOp>& ops, bool forward)
{
    EnsureIds();
    TableChange change;
    if (forward) {
        for (RowOp& op : ops)
            ApplyOp(op, true, change);
    } else {
        for (auto op = ops.rbegin(); op != ops.rend(); ++op)
            ApplyOp(*op, false, change);
    }
    SortUnique(change.rows);
    // The ship to show: the one of the step's first row change.
    const auto first = std::find_if(ops.begin(), ops.end(),
                                    [](const RowOp& op) { return op.kind != RowOp::Kind::TableKind; });
    if (first != ops.end()) {
        // A swapped row is always still there. An inserted row exists after redo and a removed row
        // after undo.
        const bool present = first->kind == RowOp::Kind::Swap || (first->kind == RowOp::Kind::Insert) == forward;
        if (present && first->index < m_table.RecordCount()) {
            change.shownRow = first->index;
        } else if (!present) {
            const std::string_view race = first->record.Column(col::kRace);
            change.shownRace.assign(race.data(), race.size());
        }
    }
    return change;
}

// A Swap is its own inverse, so both directions run the same code.
void TableEditor::ApplyOp(RowOp& op, bool forward, TableChange& change)
{
    auto& records = m_table.Records();
    switch (op.kind) {
    case RowOp::Kind::Swap: {
        KeepBaseline(op.index);
        ShipRecord& row = records[static_cast<std::size_t>(op.index)];
        change.keysChanged = change.keysChanged || KeysDiffer(row, op.record, m_table.ClassColumn());
        std::swap(row, op.record);
        change.rows.push_back(op.index);
        return;
    }
    case RowOp::Kind::Insert:
    case RowOp::Kind::Remove: {
        // Redoing an Insert or undoing a Remove puts the row back; the other two cases take it
        // out.
        const bool insert = (op.kind == RowOp::Kind::Insert) == forward;
        const auto at = static_cast<std::ptrdiff_t>(op.index);
        if (insert) {
            records.insert(records.begin() + at, std::move(op.record));
            op.record = ShipRecord();
            m_ids.insert(m_ids.begin() + at, op.id);
            // try_emplace keeps a baseline that is still there, so undoing a removal brings back
            // the row's change marks.
            m_baseline.try_emplace(op.id, std::nullopt);
        } else {
            // The baseline is kept before the row goes, so CountChanges reports it as removed.
            KeepBaseline(op.index);
            op.record = std::move(records[static_cast<std::size_t>(op.index)]);
            records.erase(records.begin() + at);
            m_ids.erase(m_ids.begin() + at);
        }
        FollowShownRow(op.index, insert);
        NoteMove(change, op.index, insert);
        return;
    }
    case RowOp::Kind::TableKind:
        SwapKind(op, change);
        return;
    }
}

// Exchanges the table's kind with the op's. Afterwards the op holds the state to return to, and
// the same op serves undo and redo.
void TableEditor::SwapKind(RowOp& op, TableChange& change)
{
    const bool hasRecords = m_table.HasRecords();
    const int version = m_table.FormatVersion();
    // Undone, the rows inserted after it are gone by now; redone, they come after it.
    if (op.hasRecords && !hasRecords)
        m_table.SetRecords({});
    else if (!op.hasRecords && hasRecords)
        m_table.ClearRecords();
    m_table.SetFormatVersion(op.formatVersion);
    std::string header = m_table.Header();
    m_table.SetHeader(std::move(op.header));
    op.header = std::move(header);
    op.hasRecords = hasRecords;
    op.formatVersion = version;
    change.kindChanged = true;
    change.rowsMoved = true;
}

} // namespace keelmark::gui
