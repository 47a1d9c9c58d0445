// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "ScriptedPromptService.h"

namespace keelmark::gui::test {

// Hands out the queued answers in the order they were queued. When a queue has run dry, the prompt
// is counted in m_unanswered and gets the fallback instead (No, Cancel or an empty file name), so
// a test can see, through Unanswered(), a question it did not expect.
template <typename T>
T ScriptedPromptService::Take(QQueue<T>& queue, T fallback)
{
    if (queue.isEmpty()) {
        ++m_unanswered;
        return fallback;
    }
    return queue.dequeue();
}

// Keeps the order in which the prompts came. A file dialog's text is the caption, filter and (for
// save dialogs) proposed path joined by '|', so a test must compare against that joined form.
QStringList ScriptedPromptService::Texts(Kind kind) const
{
    QStringList texts;
    for (const Prompt& prompt : m_history) {
        if (prompt.kind == kind)
            texts.append(prompt.text);
    }
    return texts;
}

QStringList ScriptedPromptService::Folders(Kind kind) const
{
    QStringList folders;
    for (const Prompt& prompt : m_history) {
        if (prompt.kind == kind)
            folders.append(prompt.folder);
    }
    return folders;
}

// Counts through Texts, so every recorded prompt of the kind counts, including beeps, whose text
// is empty.
int ScriptedPromptService::Count(Kind kind) const
{
    return static_cast<int>(Texts(kind).size());
}

// Looks only at the answer queues. The history and the unanswered count play no part here.
bool ScriptedPromptService::AllAnswersUsed() const
{
    return m_yesNo.isEmpty() && m_okCancel.isEmpty() && m_saveAnswers.isEmpty()
        && m_changedFileAnswers.isEmpty()
        && m_openFiles.isEmpty() && m_saveFiles.isEmpty();
}

// Answers still queued survive this call. Only the record of what was met is reset: the history,
// the open-dialog folders and the unanswered count.
void ScriptedPromptService::ClearHistory()
{
    m_history.clear();
    m_openFolders.clear();
    m_unanswered = 0;
}

void ScriptedPromptService::inform(const QString& text)
{
    m_history.append({Kind::Inform, text});
}

bool ScriptedPromptService::askYesNo(const QString& text)
{
    m_history.append({Kind::YesNo, text});
    return Take(m_yesNo, false);
}

PromptService::OkCancelAnswer ScriptedPromptService::askOkCancel(const QString& text)
{
    m_history.append({Kind::OkCancel, text});
    return Take(m_okCancel, OkCancelAnswer::Cancel);
}

PromptService::SaveAnswer ScriptedPromptService::askSaveChanges(const QString& documentName)
{
    m_history.append({Kind::SaveChanges, documentName});
    return Take(m_saveAnswers, SaveAnswer::Cancel);
}

PromptService::ChangedFileAnswer ScriptedPromptService::askChangedFile(const QString& path)
{
    m_history.append({Kind::ChangedFile, path});
    return Take(m_changedFileAnswers, ChangedFileAnswer::Cancel);
}

void ScriptedPromptService::beep()
{
    m_history.append({Kind::Beep, QString()});
}

QString ScriptedPromptService::chooseOpenFile(const QString& caption, const QString& folder,
                                              const QString& filter)
{
    // For caption "Open" and filter "*.txt" the history text is "Open|*.txt". Only open dialogs
    // also add their start folder to m_openFolders.
    m_history.append({Kind::OpenFile, caption + QLatin1Char('|') + filter, folder});
    m_openFolders.append(folder);
    return Take(m_openFiles, QString());
}

QString ScriptedPromptService::chooseSaveFile(const QString& caption, const QString& suggestedPath,
                                              const QString& filter)
{
    // The dialog starts in the folder of the proposed path, when it names one.
    const qsizetype slash = suggestedPath.lastIndexOf(QLatin1Char('/'));
    // For "/a/b/ship.txt" the last slash is at 4, so the folder is "/a/b/", trailing slash kept. A
    // bare "ship.txt" gives -1 and an empty folder, meaning the dialog's own choice. Save dialogs
    // add nothing to m_openFolders.
    const QString folder = slash < 0 ? QString() : suggestedPath.left(slash + 1);
    m_history.append({Kind::SaveFile, caption + QLatin1Char('|') + suggestedPath + QLatin1Char('|') + filter,
                      folder});
    return Take(m_saveFiles, QString());
}

} // namespace keelmark::gui::test
