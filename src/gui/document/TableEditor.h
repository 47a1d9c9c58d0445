// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "archive/ShipImport.h"
#include "spec/ShipSpecTable.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace keelmark::gui {

/// What one change of the table touched, for everything that shows the table.
struct TableChange {
    /// Rows changed in place, by their index after the change (ascending, once each).
    std::vector<int> rows;
    /// Rows were added or removed: indexes from the first such row on have moved.
    bool rowsMoved = false;
    /// The rows added and removed, in the order it happened (an index at that moment).
    struct RowMove {
        int index;
        bool inserted;
    };
    std::vector<RowMove> moves;
    /// A race or class changed somewhere (class lists, duplicates).
    bool keysChanged = false;
    /// The table got or lost its record array, or its format version changed.
    bool kindChanged = false;
    /// Everything may have changed: the table was read, emptied or replaced.
    bool reset = false;
    /// An undo or redo: the ship it changed should be shown.
    bool undoOrRedo = false;
    /// After an undo or redo, the row to show, or -1 when the ship is gone ...
    int shownRow = -1;
    /// ... and then the race it was of.
    std::string shownRace;
};

/// The one place where the table changes. Every column write, row insertion and removal
/// goes through it and becomes part of a step on its undo stack; a group of changes
/// opened with BeginEdit is one step. Undo and redo replay a step's row changes in
/// reverse and forward order, so row indexes stay valid as long as nothing else changes
/// the rows. A row's state before a step is kept whole, so undoing every step gives back
/// the very bytes the table was read with.
///
/// It also knows which rows differ from the state last read or saved (by the rows'
/// written text), for the marks of changed ships and the count a save reports.
class TableEditor : public QObject {
    Q_OBJECT
public:
    explicit TableEditor(ShipSpecTable& table, QObject* parent = nullptr);
    ~TableEditor() override;

    QUndoStack& Stack() { return m_stack; }
    const QUndoStack& Stack() const { return m_stack; }

    /// Opens a group of changes that undo as one step. Groups nest; the outermost one's
    /// `name` names the step ("Delete F-CA"); without a name the step is named after
    /// the field it changed. A step that changed nothing is not kept.
    void BeginEdit(const QString& name = {});
    /// What the outermost close does with a step that changed only values the program
    /// computes (point value, shield total, total crew).
    enum class DerivedOnly {
        Keep,  ///< a step like any other
        Drop,  ///< undone at once, no step: the commit before an undo or a jump
    };
    /// Closes the group BeginEdit opened; the outermost close pushes the step.
    void EndEdit(DerivedOnly derivedOnly = DerivedOnly::Keep);
    bool IsEditOpen() const { return m_depth > 0; }

    /// Writes `text` (made safe for the column) into `column` of `record` when the
    /// column's text really changes; true when it changed. A record outside the table
    /// (a browser's stand-in for a table without rows) is written without a step.
    bool SetColumnIfChanged(ShipRecord& record, int column, std::string_view text);
    /// Row `index` for a change made by other code (a point value, a copy); its state
    /// before is kept for the step. Call it inside a group.
    ShipRecord& EditRow(int index);
    /// Inserts a row for race and class (ShipSpecTable::AddShipRecord); -1 when present.
    int AddShipRecord(std::string_view race, std::string_view className);
    /// Removes row `index`; false when there is none.
    bool RemoveRecord(int index);
    /// The table side of an import (keelmark::ImportShip), recorded as a step.
    ImportOutcome ImportShip(const ExchangeContent& content);

    /// The table was read, emptied or replaced outside the editor: no step is kept, and
    /// the table as it stands is the saved state.
    void Reset();
    /// The table as it stands was written to its file.
    void MarkSaved();
    /// Leaves the saved state for good (the document is modified until saved).
    void MarkModified();
    /// Takes `saved` as the state last read or saved (a file on disk that the table did
    /// not come from, such as the file a restored recovery replaces): rows are matched by
    /// race and class (comment rows by their content), rows without a match count as new,
    /// and rows of `saved` without one as removed. Call it right after Reset.
    void CompareWith(const ShipSpecTable& saved);

    /// Whether row `index` is written differently from the state last read or saved
    /// (a new row always is).
    bool IsRowChanged(int index) const;
    /// Whether column `column` of row `index` differs from the state last read or saved
    /// (every column of a new row does).
    bool IsCellChanged(int index, int column) const;
    /// The rows that differ from the state last read or saved.
    struct ChangeCount {
        int changed = 0;  ///< rows written differently, new rows included
        int added = 0;    ///< of them, rows that are new
        int removed = 0;  ///< rows read or saved that are gone
    };
    ChangeCount CountChanges() const;

    /// Names a column for a step's name ("Shield 1"); the column's label when unset.
    void SetColumnNamer(std::function<QString(int column)> namer) { m_columnNamer = std::move(namer); }
    /// Steps made with the same nonzero key, on the same row and field, one after the
    /// other become one (the keystrokes of one typed field edit). Asked when a step opens.
    void SetMergeKeySource(std::function<std::uint64_t()> source) { m_mergeKeySource = std::move(source); }

    /// The row a browser shows, or -1. It stays with its ship while rows are inserted
    /// and removed before it, by edits, undo and redo; it becomes -1 when that row is
    /// removed or the table is reset. A rename or a move to another race keeps it.
    int ShownRow() const { return m_shownRow; }
    void SetShownRow(int row) { m_shownRow = row; }

    /// Bytes the undo stack holds in row texts and bookkeeping (an estimate).
    std::size_t UndoMemoryBytes() const;

signals:
    /// The table changed: a step was made or merged, undone or redone, or the table reset.
    void TableChanged(const keelmark::gui::TableChange& change);

private:
    friend class TableEditStep;

    /// One change of the table that a step undoes and redoes.
    struct RowOp {
        enum class Kind {
            Swap,    ///< `record` holds the row's other state
            Insert,  ///< the row `record` is inserted at `index` (while done, `record` is empty)
            Remove,  ///< row `index` is removed into `record`
            TableKind,  ///< the record array's presence, the format version and the header swap with these
        };
        Kind kind = Kind::Swap;
        int index = 0;
        std::uint64_t id = 0;
        ShipRecord record;
        bool hasRecords = false;
        int formatVersion = 0;
        std::string header;
    };
    /// The step being built by an open group.
    struct OpenStep {
        QString name;
        std::vector<RowOp> ops;
        std::vector<int> namedColumns;
        std::vector<int> derivedColumns;
        std::uint64_t mergeKey = 0;
        TableChange change;
    };

    int IndexOf(const ShipRecord& record) const;
    void EnsureIds();
    /// Keeps row `index`'s state before the open step changes it (once per row and
    /// stretch without insertions or removals).
    void KeepRowBefore(int index);
    /// Keeps the row's state of the last read or save before it first changes.
    void KeepBaseline(int index);
    void NoteColumn(int column);
    /// Notes a row inserted at `index`; the table's record array, format version and
    /// header before the insertion come back with its undo.
    void NoteInserted(int index, bool hadRecords, int formatVersion, const std::string& header);
    /// Notes a row added or removed at `index` in `change`, moving the rows it lists.
    static void NoteMove(TableChange& change, int index, bool inserted);
    /// Drops row states kept for rows the step left as they were (putting back the
    /// row's very bytes) and says whether anything remains.
    bool PruneUnchanged(OpenStep& step);
    QString StepName(const OpenStep& step) const;
    QString ColumnName(int column) const;
    /// Replays `ops` forward (redo) or backward (undo); returns what it touched.
    TableChange Apply(std::vector<RowOp>& ops, bool forward);
    void ApplyOp(RowOp& op, bool insert, TableChange& change);
    void SwapKind(RowOp& op, TableChange& change);
    /// Keeps the shown row on its ship when a row is inserted or removed at `index`.
    void FollowShownRow(int index, bool inserted);
    void OnIndexChanged();

    ShipSpecTable& m_table;
    QUndoStack m_stack;
    int m_depth = 0;
    std::optional<OpenStep> m_open;
    /// Rows whose state before the open step is kept, since the last insertion or removal.
    std::vector<int> m_keptRows;

    /// A number per row that stays with the row while other rows come and go.
    std::vector<std::uint64_t> m_ids;
    std::uint64_t m_nextId = 1;
    /// The state of the last read or save of each row changed since (nothing for a row
    /// that did not exist then).
    std::unordered_map<std::uint64_t, std::optional<ShipRecord>> m_baseline;

    int m_shownRow = -1;

    /// What the undo or redo under way changed, told once the stack is done.
    std::optional<TableChange> m_replayed;

    std::function<QString(int)> m_columnNamer;
    std::function<std::uint64_t()> m_mergeKeySource;
};

} // namespace keelmark::gui

namespace keelmark::gui {

/// A group of table changes for the lifetime of the object: one step of the undo stack.
class EditGroup {
public:
    explicit EditGroup(TableEditor& editor, const QString& name = {})
        : m_editor(editor)
    {
        m_editor.BeginEdit(name);
    }
    ~EditGroup() { m_editor.EndEdit(); }
    EditGroup(const EditGroup&) = delete;
    EditGroup& operator=(const EditGroup&) = delete;

private:
    TableEditor& m_editor;
};

} // namespace keelmark::gui
