// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/PromptService.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace keelmark::gui::test {

/// A prompt service for tests: records every text the user would have seen, answers
/// questions and file dialogs from queues, and counts the prompts it had no answer for
/// (they get No, Cancel or an empty file name).
class ScriptedPromptService : public PromptService {
public:
    enum class Kind { Inform, YesNo, OkCancel, SaveChanges, Beep, OpenFile, SaveFile, ChangedFile };

    /// One prompt as the user would have met it.
    struct Prompt {
        Kind kind;
        QString text;
        /// The folder a file dialog started in (empty: the dialog's own choice).
        QString folder = {};
    };

    void QueueYesNo(bool yes) { m_yesNo.enqueue(yes); }
    void QueueOkCancel(bool ok) { m_okCancel.enqueue(ok ? OkCancelAnswer::Ok : OkCancelAnswer::Cancel); }
    void QueueOkCancelAnswer(OkCancelAnswer answer) { m_okCancel.enqueue(answer); }
    void QueueSaveAnswer(SaveAnswer answer) { m_saveAnswers.enqueue(answer); }
    void QueueChangedFileAnswer(ChangedFileAnswer answer) { m_changedFileAnswers.enqueue(answer); }
    void QueueOpenFile(const QString& path) { m_openFiles.enqueue(path); }
    void QueueSaveFile(const QString& path) { m_saveFiles.enqueue(path); }

    const QList<Prompt>& History() const { return m_history; }
    /// The folders the open file dialogs started in, in order.
    const QStringList& OpenFolders() const { return m_openFolders; }
    /// Texts of the prompts of one kind, in order.
    QStringList Texts(Kind kind) const;
    /// Start folders of the file dialogs of one kind, in order.
    QStringList Folders(Kind kind) const;
    /// How many prompts of one kind were met.
    int Count(Kind kind) const;
    int Unanswered() const { return m_unanswered; }
    /// Whether every queued answer was used.
    bool AllAnswersUsed() const;
    void ClearHistory();

    void inform(const QString& text) override;
    bool askYesNo(const QString& text) override;
    OkCancelAnswer askOkCancel(const QString& text) override;
    SaveAnswer askSaveChanges(const QString& documentName) override;
    ChangedFileAnswer askChangedFile(const QString& path) override;
    void beep() override;
    QString chooseOpenFile(const QString& caption, const QString& folder,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& suggestedPath,
                           const QString& filter) override;

private:
    template <typename T>
    T Take(QQueue<T>& queue, T fallback);

    QList<Prompt> m_history;
    QStringList m_openFolders;
    QQueue<bool> m_yesNo;
    QQueue<OkCancelAnswer> m_okCancel;
    QQueue<SaveAnswer> m_saveAnswers;
    QQueue<ChangedFileAnswer> m_changedFileAnswers;
    QQueue<QString> m_openFiles;
    QQueue<QString> m_saveFiles;
    int m_unanswered = 0;
};

} // namespace keelmark::gui::test
