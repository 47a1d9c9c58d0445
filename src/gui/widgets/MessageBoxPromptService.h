// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/PromptService.h"

namespace keelmark::gui {

/// The prompt service of the running program: QMessageBox, QFileDialog and the
/// application's beep. Boxes are parented to the active window and titled "Keelmark".
class MessageBoxPromptService : public PromptService {
public:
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
};

} // namespace keelmark::gui
