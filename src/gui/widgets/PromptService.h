// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <memory>

namespace keelmark::gui {

/// Everything the editor asks or tells the user goes through this service: message
/// boxes with fixed texts, questions, the exclamation beep and the file dialogs. The
/// program installs the message-box implementation; tests install a scripted one.
class PromptService {
public:
    /// Answer to the question whether to save the changes of a document.
    enum class SaveAnswer { Save, Discard, Cancel };
    /// Answer to the question what to do with a file another program changed.
    enum class ChangedFileAnswer { Reload, Overwrite, Cancel };
    /// Answer to an OK/Cancel question: one of the buttons, or neither (Escape or the
    /// close box), which Cancel must not be taken for where Cancel throws something away.
    enum class OkCancelAnswer { Ok, Cancel, Dismissed };

    virtual ~PromptService() = default;

    /// A message box with `text` and an OK button.
    virtual void inform(const QString& text) = 0;
    /// A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    /// An OK/Cancel question.
    virtual OkCancelAnswer askOkCancel(const QString& text) = 0;
    /// Whether to save the changes of the document named `documentName`.
    virtual SaveAnswer askSaveChanges(const QString& documentName) = 0;
    /// The file `path` was changed by another program since it was opened or saved:
    /// reload it (losing the unsaved changes), overwrite it, or cancel the save.
    virtual ChangedFileAnswer askChangedFile(const QString& path) = 0;
    virtual void beep() = 0;
    /// The open file dialog; an empty text when the user cancels.
    virtual QString chooseOpenFile(const QString& caption, const QString& folder,
                                   const QString& filter) = 0;
    /// The save file dialog, proposing `suggestedPath`; empty when the user cancels.
    virtual QString chooseSaveFile(const QString& caption, const QString& suggestedPath,
                                   const QString& filter) = 0;

    /// The installed service (the message-box one until another is installed).
    static PromptService& Instance();
    /// Replaces the installed service and returns the previous one.
    static std::unique_ptr<PromptService> Install(std::unique_ptr<PromptService> service);
};

/// The text of the changed-file question for `path`.
QString ChangedFileQuestion(const QString& path);

/// Shorthand for PromptService::Instance().
inline PromptService& Prompts() { return PromptService::Instance(); }

} // namespace keelmark::gui
