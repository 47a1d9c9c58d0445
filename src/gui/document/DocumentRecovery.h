// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace keelmark::gui {

class CKeelmarkDoc;

/// Keeps the unsaved changes of the document where a crash cannot take them: every
/// minute (and before risky commands) the whole table goes, through the safe write, to a
/// recovery file beside the settings, named after the document's path. A save or a clean
/// exit removes it; after a crash the next start offers to restore it.
class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 60 * 1000;

    explicit DocumentRecovery(CKeelmarkDoc& document, QObject* parent = nullptr);

    /// The folder of the recovery files: beside the settings file (the application's
    /// data folder where the settings live in the registry).
    static QString Folder();
    /// The recovery file of the document at `documentPath` (empty for a new document).
    static QString FileFor(const QString& documentPath);

    /// Starts writing every `intervalMs` milliseconds.
    void Start(int intervalMs = kDefaultIntervalMs);
    /// Commits the shown ship and, when the document has unsaved changes that a save
    /// could write, writes them to the recovery file. True when a file was written.
    bool WriteNow();
    /// Removes the recovery file this program wrote or restored, if any.
    void Discard();
    /// At start-up: when a recovery file is left for `documentPath` (or, without a
    /// path, the newest one left), asks whether to restore it; Yes loads its table as a
    /// modified document with its original path, No removes it. True when restored.
    bool OfferRestore(const QString& documentPath);

    /// The recovery file written or restored last; empty when there is none.
    const QString& CurrentFile() const { return m_currentFile; }

private:
    CKeelmarkDoc& m_document;
    QTimer m_timer;
    QString m_currentFile;
};

} // namespace keelmark::gui
