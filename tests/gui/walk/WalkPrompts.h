// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "ScriptedPromptService.h"

namespace keelmark::gui::test::walk {

/// The scripted prompts of a walk: every prompt is recorded as the scripted service does,
/// and answered from the choices of the action being done, so that an action gets the
/// same answers whatever came before it.
class WalkPrompts : public ScriptedPromptService {
public:
    /// The answers of the next action: bit n of `answers` answers its n-th question
    /// (1: Yes / OK / Overwrite), `save` the question whether to save changes, the file
    /// dialogs give `openPath` and `savePath` (empty: cancelled).
    void Arm(int answers, SaveAnswer save, const QString& openPath, const QString& savePath);

    bool askYesNo(const QString& text) override;
    OkCancelAnswer askOkCancel(const QString& text) override;
    SaveAnswer askSaveChanges(const QString& documentName) override;
    ChangedFileAnswer askChangedFile(const QString& path) override;
    QString chooseOpenFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter) override;

private:
    bool NextBit();

    int m_answers = 0;
    int m_asked = 0;
    SaveAnswer m_save = SaveAnswer::Cancel;
    QString m_openPath;
    QString m_savePath;
};

} // namespace keelmark::gui::test::walk
