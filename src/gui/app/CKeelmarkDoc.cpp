#include "app/CKeelmarkDoc.h"

#include "browser/CKeelmarkView.h"
#include "widgets/PromptService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <new>
#include <string>

namespace keelmark::gui {

CKeelmarkDoc::CKeelmarkDoc(QObject* parent)
    : QObject(parent)
{
}

void CKeelmarkDoc::SetModifiedFlag(bool modified)
{
    const bool changed = m_modified != modified;
    m_modified = modified;
    if (changed)
        emit ModifiedChanged(modified);
    if (modified)
        emit Edited();
}

void CKeelmarkDoc::SetColumnIfChanged(ShipRecord& record, int column, std::string_view text)
{
    if (record.Column(column) == text)
        return;
    // A tab or line break typed or pasted into a field would shift or split the row; a
    // column that is not changed keeps whatever the file holds.
    const std::string safe = ColumnSafeText(text, column);
    if (record.Column(column) == safe)
        return;
    record.SetColumn(column, safe);
    SetModifiedFlag(true);
}

void CKeelmarkDoc::DeleteContents()
{
    m_table.ClearRecords();
    emit ContentsChanged();
}

bool CKeelmarkDoc::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(false);
    m_pathName.clear();
    SetTitle(kNewDocumentName);
    return true;
}

bool CKeelmarkDoc::OnOpenDocument(const QString& path)
{
    // Only plain files: a pipe or a device would block the program or never end.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        ReportFileError(path, QStringLiteral("open"), QStringLiteral("It is not a plain file."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(path, QStringLiteral("open"), file.errorString());
        return false;
    }
    // The whole file is read before the old contents go: a read that fails leaves the
    // previous document as it was, never an empty table under the old title and path.
    QByteArray bytes;
    QString failure;
    try {
        bytes = file.readAll();
        if (bytes.size() != file.size() || file.error() != QFileDevice::NoError)
            failure = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                ? QStringLiteral("The file could not be read whole.")
                : file.errorString();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("Not enough memory to read the file.");
    }
    if (!failure.isEmpty()) {
        ReportFileError(path, QStringLiteral("read"), failure);
        return false;
    }
    DeleteContents();
    // An empty file is not read at all: the table keeps no record array and the view
    // is not told that a file was read.
    if (!bytes.isEmpty()) {
        if (m_view)
            m_view->SetFileLoaded(true);
        const auto outcome =
            m_table.ParseSpecText(std::string_view(bytes.constData(), bytes.size()));
        if (outcome == ParseOutcome::OutOfMemory)
            Prompts().inform(QString::fromLatin1(kMemoryErrorText.data(), kMemoryErrorText.size()));
        emit ContentsChanged();
    }
    SetModifiedFlag(false);
    return true;
}

bool CKeelmarkDoc::OnSaveDocument(const QString& path)
{
    if (m_view)
        m_view->CommitCurrentShip();
    std::string text;
    try {
        text = m_table.ToSpecText();
    } catch (const std::bad_alloc&) {
        ReportFileError(path, QStringLiteral("write"), QStringLiteral("Not enough memory."));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportFileError(path, QStringLiteral("write"), file.errorString());
        return false;
    }
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    if (written != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        ReportFileError(path, QStringLiteral("write"), file.errorString());
        return false;
    }
    if (!file.commit()) {
        ReportFileError(path, QStringLiteral("write"), file.errorString());
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CKeelmarkDoc::DoFileSave()
{
    if (!CanSave())
        return false;
    if (m_pathName.isEmpty())
        return DoSaveAs();
    return OnSaveDocument(m_pathName);
}

bool CKeelmarkDoc::DoSaveAs()
{
    if (!CanSave())
        return false;
    QString suggested = m_pathName;
    if (suggested.isEmpty())
        suggested = m_title + kDefaultExtension;
    QString path = Prompts().chooseSaveFile(QStringLiteral("Save As"), suggested, kFileFilter);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += kDefaultExtension;
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    emit SavedAs(m_pathName);
    return true;
}

bool CKeelmarkDoc::SaveModified()
{
    // Without a record array there is nothing a save could write (edits of the view's
    // scratch record never reach a file), so there is nothing to ask about either.
    if (!m_modified || !CanSave())
        return true;
    switch (Prompts().askSaveChanges(m_title)) {
    case PromptService::SaveAnswer::Save:
        return DoFileSave();
    case PromptService::SaveAnswer::Discard:
        return true;
    case PromptService::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void CKeelmarkDoc::SetPathName(const QString& path)
{
    m_pathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
}

void CKeelmarkDoc::SetTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit TitleChanged(title);
}

void CKeelmarkDoc::ReportFileError(const QString& path, const QString& what,
                                   const QString& reason)
{
    Prompts().inform(QStringLiteral("Cannot %1 the file %2.\n%3")
                         .arg(what, QDir::toNativeSeparators(path), reason));
}

} // namespace keelmark::gui
