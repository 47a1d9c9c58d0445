// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "WalkPrompts.h"

namespace keelmark::gui::test::walk {

// Arming resets the question count, so bit 0 answers the first question of the new action however
// many questions the previous action asked.
void WalkPrompts::Arm(int answers, SaveAnswer save, const QString& openPath, const QString& savePath)
{
    m_answers = answers;
    m_asked = 0;
    m_save = save;
    m_openPath = openPath;
    m_savePath = savePath;
}

bool WalkPrompts::NextBit()
{
    // Bit n answers the n-th question, wrapping after 16: with answers 0b101 the first question
    // gets Yes, the second No, the third Yes, and the seventeenth reuses bit 0.
    const bool yes = ((m_answers >> (m_asked % 16)) & 1) != 0;
    ++m_asked;
    return yes;
}

bool WalkPrompts::askYesNo(const QString& text)
{
    // The base call records the prompt; the answer itself comes from the armed bits.
    ScriptedPromptService::askYesNo(text);
    return NextBit();
}

PromptService::OkCancelAnswer WalkPrompts::askOkCancel(const QString& text)
{
    ScriptedPromptService::askOkCancel(text);
    return NextBit() ? OkCancelAnswer::Ok : OkCancelAnswer::Cancel;
}

PromptService::SaveAnswer WalkPrompts::askSaveChanges(const QString& documentName)
{
    // The save-changes question takes no bit, so it does not shift the answers of the questions
    // after it.
    ScriptedPromptService::askSaveChanges(documentName);
    return m_save;
}

PromptService::ChangedFileAnswer WalkPrompts::askChangedFile(const QString& path)
{
    ScriptedPromptService::askChangedFile(path);
    return NextBit() ? ChangedFileAnswer::Overwrite : ChangedFileAnswer::Cancel;
}

QString WalkPrompts::chooseOpenFile(const QString& caption, const QString& folder, const QString& filter)
{
    ScriptedPromptService::chooseOpenFile(caption, folder, filter);
    return m_openPath;
}

QString WalkPrompts::chooseSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter)
{
    ScriptedPromptService::chooseSaveFile(caption, suggestedPath, filter);
    return m_savePath;
}

} // namespace keelmark::gui::test::walk
