// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "document/CKeelmarkDoc.h"

#include "util/FileIO.h"
#include "widgets/PromptService.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>

namespace keelmark::gui {

namespace {

QByteArray HashOf(std::string_view bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256);
}

/// The SHA-256 hash (as HashOf gives it) and the size of what `file` holds, read a block
/// at a time rather than whole; false when reading fails.
bool HashFile(QFile& file, QByteArray& hash, qint64& size)
{
    QCryptographicHash hasher(QCryptographicHash::Sha256);
    QByteArray block(1 << 16, Qt::Uninitialized);
    size = 0;
    for (;;) {
        const qint64 read = file.read(block.data(), block.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        hasher.addData(QByteArrayView(block.constData(), static_cast<qsizetype>(read)));
        size += read;
    }
    hash = hasher.result();
    return file.error() == QFileDevice::NoError;
}

/// Passes what is written on to another stream and hashes it on the way, as HashOf
/// would hash it whole: a save learns its file's fingerprint without holding its bytes.
class HashingStreamBuffer : public std::streambuf {
public:
    explicit HashingStreamBuffer(std::ostream& out) : m_out(out), m_hash(QCryptographicHash::Sha256) {}

    QByteArray Hash() const { return m_hash.result(); }
    qint64 Size() const { return m_size; }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        m_hash.addData(QByteArrayView(bytes, static_cast<qsizetype>(count)));
        m_size += count;
        m_out.write(bytes, count);
        return m_out ? count : 0;
    }
    int_type overflow(int_type byte) override
    {
        if (traits_type::eq_int_type(byte, traits_type::eof()))
            return traits_type::not_eof(byte);
        const char one = traits_type::to_char_type(byte);
        return xsputn(&one, 1) == 1 ? byte : traits_type::eof();
    }
    int sync() override
    {
        m_out.flush();
        return m_out ? 0 : -1;
    }

private:
    std::ostream& m_out;
    QCryptographicHash m_hash;
    qint64 m_size = 0;
};

/// A cause from the core ("the disk is full") as a sentence of a message.
QString SentenceOf(const std::string& cause)
{
    QString sentence = QString::fromLocal8Bit(cause.data(), static_cast<qsizetype>(cause.size()));
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(QLatin1Char('.')))
        sentence += QLatin1Char('.');
    return sentence;
}

} // namespace

CKeelmarkDoc::CKeelmarkDoc(QObject* parent)
    : QObject(parent)
{
    connect(&m_editor.Stack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit ModifiedChanged(!clean); });
    connect(&m_editor, &TableEditor::TableChanged, this, [this] { emit Edited(); });
}

void CKeelmarkDoc::SetModifiedFlag(bool modified)
{
    if (modified)
        m_editor.MarkModified();
    else
        m_editor.MarkSaved();
}

void CKeelmarkDoc::SetColumnIfChanged(ShipRecord& record, int column, std::string_view text)
{
    m_editor.SetColumnIfChanged(record, column, text);
}

void CKeelmarkDoc::DeleteContents()
{
    m_table.ClearRecords();
    m_editor.Reset();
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
        ReportFileError(path, tr("open"), tr("It is not a plain file."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(path, tr("open"), file.errorString());
        return false;
    }
    // The whole file is read before the old contents go: a read that fails leaves the
    // previous document as it was, never an empty table under the old title and path.
    QByteArray bytes;
    QString failure;
    try {
        bytes = file.readAll();
        if (bytes.size() != file.size() || file.error() != QFileDevice::NoError
            || ReadFailureInjected(std::filesystem::path(path.toStdU16String())))
            failure = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                ? tr("The file could not be read whole.")
                : file.errorString();
    } catch (const std::bad_alloc&) {
        failure = tr("Not enough memory to read the file.");
    }
    if (!failure.isEmpty()) {
        ReportFileError(path, tr("read"), failure);
        return false;
    }
    DeleteContents();
    // An empty file is not read at all: the table keeps no record array and the view
    // is not told that a file was read.
    if (!bytes.isEmpty()) {
        emit FileRead();
        const auto outcome =
            m_table.ParseSpecText(std::string_view(bytes.constData(), bytes.size()));
        m_editor.Reset();
        if (outcome == ParseOutcome::OutOfMemory)
            Prompts().inform(QString::fromLatin1(kMemoryErrorText.data(), kMemoryErrorText.size()));
        else if (outcome == ParseOutcome::Parsed && m_table.ZeroByteOffset() != std::string::npos)
            Prompts().inform(tr("The file holds a zero byte at offset %1 (line %2). Reading stops there: "
                                "the ships from that line on are not shown. They are kept and written "
                                "back unchanged when the file is saved.")
                                 .arg(m_table.ZeroByteOffset())
                                 .arg(m_table.ZeroByteLine()));
        emit ContentsChanged();
    }
    RememberDiskState(path, bytes.size(),
                      HashOf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    SetModifiedFlag(false);
    return true;
}

bool CKeelmarkDoc::OnSaveDocument(const QString& path)
{
    RequestFinishEdits();
    // The core's safe write, the same as keelmark-cli's: flushed to the disk before it
    // replaces the file, through symbolic links, never over a read-only or special file.
    // The table is written straight into it, hashed on the way, rather than composed
    // whole in memory first.
    const std::filesystem::path target(path.toStdU16String());
    bool outOfMemory = false;
    QByteArray hash;
    qint64 size = 0;
    const Result written = WriteFileAtomically(target, [&](std::ostream& out) {
        try {
            HashingStreamBuffer hashing(out);
            std::ostream hashed(&hashing);
            Result result = m_table.WriteSpecText(hashed);
            hash = hashing.Hash();
            size = hashing.Size();
            return result;
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            return Result::Failure("not enough memory");
        }
    });
    if (outOfMemory) {
        ReportFileError(path, tr("save"), tr("Not enough memory."));
        return false;
    }
    if (!written) {
        ReportFileError(path, tr("save"), SentenceOf(FileFailureCause(written, target)));
        return false;
    }
    RememberDiskState(path, size, hash);
    const TableEditor::ChangeCount count = m_editor.CountChanges();
    m_editor.MarkSaved();
    emit Saved(path, count);
    return true;
}

bool CKeelmarkDoc::DoFileSave()
{
    if (!CanSave())
        return false;
    if (m_pathName.isEmpty())
        return DoSaveAs();
    // Another program's changes are never overwritten without asking. The form's edits
    // are committed first, so that a cancelled save leaves them counted as changes.
    RequestFinishEdits();
    if (ChangedOnDisk()) {
        switch (Prompts().askChangedFile(m_pathName)) {
        case PromptService::ChangedFileAnswer::Reload:
            ReloadFromDisk();
            return false;
        case PromptService::ChangedFileAnswer::Cancel:
            return false;
        case PromptService::ChangedFileAnswer::Overwrite:
            break;
        }
    }
    return OnSaveDocument(m_pathName);
}

bool CKeelmarkDoc::DoSaveAs()
{
    if (!CanSave())
        return false;
    QString suggested = m_pathName;
    if (suggested.isEmpty())
        suggested = m_title + kDefaultExtension;
    QString path = Prompts().chooseSaveFile(tr("Save As"), suggested, FileFilter());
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
    if (!IsModified() || !CanSave())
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

bool CKeelmarkDoc::RestoreRecovered(const QString& path, std::string_view specText, const FileFingerprint& base)
{
    ShipSpecTable restored;
    if (restored.ParseSpecText(specText) != ParseOutcome::Parsed)
        return false;
    // The file on disk is read first where there is one: a save is compared with it.
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (!absolute.isEmpty() && absolute != m_pathName && QFileInfo(absolute).isFile())
        OnOpenDocument(absolute);
    const bool diskRead = !absolute.isEmpty() && m_diskState.path == absolute && QFileInfo(absolute).isFile();
    // Without a file on disk every ship of the restored table is new to it.
    ShipSpecTable onDisk;
    if (diskRead)
        onDisk = m_table;
    m_table = std::move(restored);
    // The undo steps of the file read above refer to rows of the table just replaced.
    m_editor.Reset();
    m_editor.CompareWith(onDisk);
    // The recovered changes were made to the file as it was then: what another program
    // changed since makes a save ask, as for any file changed on disk.
    if (diskRead && base.Known()) {
        m_diskState.size = base.size;
        m_diskState.hash = QByteArray::fromHex(QByteArray::fromStdString(base.hash));
    }
    emit FileRead();
    emit ContentsChanged();
    if (absolute.isEmpty()) {
        m_pathName.clear();
        SetTitle(kNewDocumentName);
    } else {
        SetPathName(absolute);
    }
    SetModifiedFlag(true);
    emit FormResetRequested();
    return true;
}

FileFingerprint CKeelmarkDoc::DiskFingerprint() const
{
    if (m_pathName.isEmpty() || m_diskState.path != m_pathName)
        return {};
    return {m_diskState.size, m_diskState.hash.toHex().toStdString()};
}

FileFingerprint CKeelmarkDoc::FingerprintOfFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray hash;
    qint64 size = 0;
    if (!HashFile(file, hash, size))
        return {};
    return {size, hash.toHex().toStdString()};
}

void CKeelmarkDoc::RememberDiskState(const QString& path, qint64 size, const QByteArray& hash)
{
    m_diskState.path = QFileInfo(path).absoluteFilePath();
    m_diskState.size = size;
    m_diskState.hash = hash;
}

bool CKeelmarkDoc::ChangedOnDisk() const
{
    if (m_pathName.isEmpty() || m_diskState.path != m_pathName)
        return false;
    const QFileInfo info(m_pathName);
    // A file that is gone, or a folder in its place, holds nothing to reload: the save
    // itself then writes the file or says why it cannot.
    if (!info.isFile())
        return false;
    if (info.size() != m_diskState.size)
        return true;
    QFile file(m_pathName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray hash;
    qint64 size = 0;
    return !HashFile(file, hash, size) || hash != m_diskState.hash;
}

bool CKeelmarkDoc::ReloadFromDisk()
{
    const QString path = m_pathName;
    if (!OnOpenDocument(path))
        return false;
    SetPathName(path);
    emit FormResetRequested();
    return true;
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
    Prompts().inform(tr("Cannot %1 the file %2.\n%3")
                         .arg(what, QDir::toNativeSeparators(path), reason));
}

} // namespace keelmark::gui
