#pragma once

#include "spec/ShipSpecTable.h"

#include <QObject>
#include <QString>

#include <string_view>

namespace keelmark::gui {

class CKeelmarkView;

/// The single document: owns the ShipSpecTable of the open spec file, its path and
/// the modified flag, and reads and writes the file for the file commands.
class CKeelmarkDoc : public QObject {
    Q_OBJECT
public:
    /// Name of a document that has not been saved yet.
    static inline const QString kNewDocumentName = QStringLiteral("Keelmk");
    static inline const QString kFileFilter = QStringLiteral("Spec Files (*.txt)");
    static inline const QString kDefaultExtension = QStringLiteral(".txt");

    explicit CKeelmarkDoc(QObject* parent = nullptr);

    ShipSpecTable& Table() { return m_table; }
    const ShipSpecTable& Table() const { return m_table; }

    /// The view that is told about reads and asked to commit before writes.
    void SetView(CKeelmarkView* view) { m_view = view; }
    CKeelmarkView* View() const { return m_view; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    const QString& PathName() const { return m_pathName; }
    const QString& Title() const { return m_title; }

    /// Save and Save As are possible exactly while the table has a record array.
    bool CanSave() const { return m_table.HasRecords(); }

    /// Writes `text` into `column` of `record` and marks the document modified, but
    /// only when the column's text really changes.
    void SetColumnIfChanged(ShipRecord& record, int column, std::string_view text);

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

signals:
    void ModifiedChanged(bool modified);
    /// The document was marked modified, whether it was before or not: after every edit
    /// of the table.
    void Edited();
    void TitleChanged(const QString& title);
    /// The table got or lost its record array.
    void ContentsChanged();
    /// Save As wrote the file `path` and took it as the path name.
    void SavedAs(const QString& path);

private:
    void SetTitle(const QString& title);
    void ReportFileError(const QString& path, const QString& what, const QString& reason);

    ShipSpecTable m_table;
    CKeelmarkView* m_view = nullptr;
    QString m_pathName;
    QString m_title = kNewDocumentName;
    bool m_modified = false;
};

} // namespace keelmark::gui
