// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "document/DocumentRecovery.h"

#include "document/CKeelmarkDoc.h"
#include "util/FileIO.h"
#include "util/RecoveryFile.h"
#include "widgets/PromptService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>
#include <new>
#include <ostream>
#include <string>

namespace keelmark::gui {

namespace {

// Going through UTF-16 hands std::filesystem every character of the path, with no trip through a
// narrow local encoding.
std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// A new document without a path gets an empty key. Any other gets its absolute path, so one file
// reached through different relative paths maps to one recovery file name. The key is also stored
// in the file as the original path.
std::string PathKey(const QString& documentPath)
{
    return documentPath.isEmpty() ? std::string() : QFileInfo(documentPath).absoluteFilePath().toStdString();
}

} // namespace

DocumentRecovery::DocumentRecovery(CKeelmarkDoc& document, QObject* parent)
    : QObject(parent),
      m_document(document)
{
    // Nothing is written on a schedule until Start runs the timer.
    connect(&m_timer, &QTimer::timeout, this, [this] { WriteNow(); });
    // What is saved needs no recovery.
    connect(&m_document, &CKeelmarkDoc::Saved, this, [this] { Discard(); });
    // Before a command that may lose changes, the recovery file is brought up to the state the
    // command starts from.
    connect(&m_document, &CKeelmarkDoc::RiskyCommandAhead, this, [this] { WriteNow(); });
}

QString DocumentRecovery::Folder()
{
    QSettings settings;
#ifdef Q_OS_WIN
    // The native format on Windows is the registry, so the settings "file name" is no folder to
    // write beside; the app data folder is used instead.
    if (settings.format() == QSettings::NativeFormat)
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Recovery");
#endif
    return QFileInfo(settings.fileName()).absolutePath() + QStringLiteral("/Keelmark Recovery");
}

QString DocumentRecovery::FileFor(const QString& documentPath)
{
    return Folder() + QLatin1Char('/') + QString::fromStdString(RecoveryFileName(PathKey(documentPath)));
}

void DocumentRecovery::Start(int intervalMs)
{
    m_timer.start(intervalMs);
}

// True only when a recovery file was written. False when nothing is modified, there is no record
// array, memory runs out, or the folder or file cannot be written.
bool DocumentRecovery::WriteNow()
{
    // The form's typed text is put into the table first, so the recovery holds it too.
    m_document.RequestFinishEdits();
    // Edits of the view's scratch record never reach a file: nothing to keep.
    if (!m_document.IsModified() || !m_document.CanSave())
        return false;
    const QString file = FileFor(m_document.PathName());
    // The lines before the spec text, then the table written straight after them: the
    // file is never composed whole in memory.
    std::string head;
    try {
        // The head carries the path key and the disk fingerprint; its spec text stays empty
        // because the table follows it on the stream.
        head = ComposeRecoveryFile({PathKey(m_document.PathName()), {}, m_document.DiskFingerprint()});
    } catch (const std::bad_alloc&) {
        return false;
    }
    const auto write = [&](std::ostream& out) {
        try {
            out.write(head.data(), static_cast<std::streamsize>(head.size()));
            return m_document.Table().WriteSpecText(out);
        } catch (const std::bad_alloc&) {
            return Result::Failure("not enough memory");
        }
    };
    // The atomic write replaces the previous recovery file only when every byte is written, so a
    // failed write keeps the last good one.
    if (!QDir().mkpath(Folder()) || !WriteFileAtomically(NativePath(file), write))
        return false;
    // The document got another path (Save As failed half-way, say): its old file goes.
    if (!m_currentFile.isEmpty() && m_currentFile != file)
        QFile::remove(m_currentFile);
    // Remembered so that Discard, or a later write under another path, removes this file.
    m_currentFile = file;
    return true;
}

void DocumentRecovery::Discard()
{
    if (!m_currentFile.isEmpty())
        QFile::remove(m_currentFile);
    m_currentFile.clear();
}

bool DocumentRecovery::OfferRestore(const QString& documentPath)
{
    QString file = FileFor(documentPath);
    // QDir::Time sorts newest first, so the first entry is the most recently written recovery.
    if (documentPath.isEmpty() && !QFileInfo::exists(file)) {
        // Started without a file: the newest recovery left, whichever document it keeps.
        const QFileInfoList left = QDir(Folder()).entryInfoList({QStringLiteral("recovery-*.kmr")}, QDir::Files,
                                                                QDir::Time);
        if (left.isEmpty())
            return false;
        file = left.first().absoluteFilePath();
    }
    QFile recovery(file);
    if (!recovery.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = recovery.readAll();
    recovery.close();
    RecoveryContent content;
    if (!ReadRecoveryFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), content))
        return false;

    const QString original = QString::fromStdString(content.originalPath);
    const QString name = original.isEmpty() ? CKeelmarkDoc::kNewDocumentName : QDir::toNativeSeparators(original);
    const QString when = QFileInfo(file).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The changes were made to the file as it was then; another program may have
    // changed it since.
    const FileFingerprint onDisk =
        original.isEmpty() ? FileFingerprint() : CKeelmarkDoc::FingerprintOfFile(original);
    // Only a known base and a known current fingerprint that differ count as changed; a file that
    // is gone or unreadable gets the plain question.
    const bool changedSince = content.base.Known() && onDisk.Known() && onDisk != content.base;
    const QString question = changedSince
        ? tr("Keelmark was not closed properly while %1 had unsaved changes.\n"
             "They were kept on %2, and the file has been changed on disk since: "
             "after restoring them, Save asks before it overwrites the file.\n"
             "Restore them?")
        : tr("Keelmark was not closed properly while %1 had unsaved changes.\n"
             "They were kept on %2. Restore them?");
    if (!Prompts().askYesNo(question.arg(name, when))) {
        // A declined recovery is deleted and not offered again; one that cannot be opened or read
        // is left in place.
        QFile::remove(file);
        return false;
    }
    // When the text is no table, the file stays and is not taken as current.
    if (!m_document.RestoreRecovered(original, content.specText, content.base))
        return false;
    // From now on the next write replaces this file, or removes it if the document's path gives
    // another name.
    m_currentFile = file;
    return true;
}

} // namespace keelmark::gui
