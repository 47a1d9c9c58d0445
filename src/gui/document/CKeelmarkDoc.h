// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "document/TableEditor.h"
#include "spec/ShipSpecTable.h"
#include "util/RecoveryFile.h"

#include <QObject>
#include <QString>

#include <string_view>

namespace keelmark::gui {

/// The single document: owns the ShipSpecTable of the open spec file, its path and
/// the editor every change of the table goes through (with the undo stack), and reads
/// and writes the file for the file commands. It is modified exactly while the undo
/// stack is away from the state last read or saved. It knows no view: what it needs of
/// the form it asks with a signal the form listens to.
class CKeelmarkDoc : public QObject {
    Q_OBJECT
public:
    /// Name of a document that has not been saved yet.
    static inline const QString kNewDocumentName = QStringLiteral("Keelmk");
    /// The file type the open and save dialogs offer.
    static QString FileFilter() { return tr("Spec Files (*.txt)"); }
    static inline const QString kDefaultExtension = QStringLiteral(".txt");

    explicit CKeelmarkDoc(QObject* parent = nullptr);

    ShipSpecTable& Table() { return m_table; }
    const ShipSpecTable& Table() const { return m_table; }

    /// The one place the table changes, with its undo stack.
    TableEditor& Editor() { return m_editor; }
    const TableEditor& Editor() const { return m_editor; }

    bool IsModified() const { return !m_editor.Stack().isClean(); }
    /// true: modified until saved, whatever is undone; false: the table as it stands
    /// counts as saved.
    void SetModifiedFlag(bool modified = true);

    const QString& PathName() const { return m_pathName; }
    const QString& Title() const { return m_title; }

    /// Save and Save As are possible exactly while the table has a record array.
    bool CanSave() const { return m_table.HasRecords(); }

    /// Writes `text` into `column` of `record`, only when the column's text really
    /// changes, as a step of the undo stack (or part of the group BeginEdit opened).
    void SetColumnIfChanged(ShipRecord& record, int column, std::string_view text);
    /// Opens a group of changes that undo as one step named `name` (by default after
    /// the field it changed); groups nest. Every BeginEdit needs its EndEdit.
    void BeginEdit(const QString& name = {}) { m_editor.BeginEdit(name); }
    void EndEdit() { m_editor.EndEdit(); }

    /// Empties the table (header and format version stay for the view's version check).
    void DeleteContents();
    /// A new, empty and unmodified document named "Keelmk".
    bool OnNewDocument();
    /// Reads `path` into the table. On failure the user has been told and, when the
    /// file could not even be opened, the document keeps its contents.
    bool OnOpenDocument(const QString& path);
    /// Commits the shown ship and writes the table to `path` through a temporary file
    /// that replaces the target only when every byte is written. On failure the user
    /// has been told, the target is unchanged and the document stays modified.
    bool OnSaveDocument(const QString& path);

    /// Save: to the path name, or as Save As when there is none.
    bool DoFileSave();
    /// Save As: asks for a file name, saves there and takes it as the path name.
    bool DoSaveAs();
    /// When modified, asks whether to save the changes; false when the user cancels or
    /// the save fails, so that the caller stops.
    bool SaveModified();

    /// Takes `path` as the path name and its file name as the title.
    void SetPathName(const QString& path);

    /// Whether another program changed the file at the path name since this document
    /// read or wrote it (its size or its contents differ; a file that is gone, or is no
    /// plain file any more, is not counted: there is nothing to reload).
    bool ChangedOnDisk() const;
    /// Reads the file at the path name again, dropping unsaved changes.
    bool ReloadFromDisk();

    /// Asks the form to put what the user typed into the table (before a write).
    void RequestFinishEdits() { emit FinishEditsRequested(); }
    /// Announces a command that may lose changes (Open or New over this document, an
    /// import, a delete): the recovery file is brought up to date first.
    void NoteRiskyCommand() { emit RiskyCommandAhead(); }
    /// Takes the spec text kept by a recovery file as a modified document with the path
    /// it was opened from (none for a new document). False when the text is no table.
    /// What a save reports as changed is counted against the file on disk; when `base`
    /// (the file as the recovered document last read or wrote it) is known, a save asks
    /// before it overwrites what another program changed in the file since.
    bool RestoreRecovered(const QString& path, std::string_view specText, const FileFingerprint& base = {});

    /// The fingerprint of the file at the path name as this document last read or wrote
    /// it; unknown when it did neither.
    FileFingerprint DiskFingerprint() const;
    /// The fingerprint of the file at `path` as it is now; unknown when it is no plain
    /// file that can be read.
    static FileFingerprint FingerprintOfFile(const QString& path);

signals:
    void ModifiedChanged(bool modified);
    /// The table changed: after every edit, undo and redo, and when it was read anew.
    void Edited();
    void TitleChanged(const QString& title);
    /// The table got or lost its record array.
    void ContentsChanged();
    /// Save As wrote the file `path` and took it as the path name.
    void SavedAs(const QString& path);
    /// The table was written to `path` (Save or Save As); `count` says how it differed
    /// from the state last read or saved.
    void Saved(const QString& path, const keelmark::gui::TableEditor::ChangeCount& count);
    /// A command that may lose changes is about to run.
    void RiskyCommandAhead();
    /// A file with contents was read (or recovered); the form prepares for files from
    /// now on.
    void FileRead();
    /// Whoever shows the table puts the form's edits into it now (a direct connection:
    /// the write that follows must find them).
    void FinishEditsRequested();
    /// The document holds another table as a whole (a reload, a recovered table): the
    /// form starts anew as after Open.
    void FormResetRequested();

private:
    void SetTitle(const QString& title);
    void ReportFileError(const QString& path, const QString& what, const QString& reason);
    /// Remembers what the file at `path` holds now that this document read or wrote it:
    /// `size` bytes with the SHA-256 hash `hash`.
    void RememberDiskState(const QString& path, qint64 size, const QByteArray& hash);

    /// The file as this document last read or wrote it.
    struct DiskState {
        QString path; ///< absolute; empty when nothing was read or written
        qint64 size = -1;
        QByteArray hash;
    };

    ShipSpecTable m_table;
    TableEditor m_editor{m_table};
    QString m_pathName;
    QString m_title = kNewDocumentName;
    DiskState m_diskState;
};

} // namespace keelmark::gui
