// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/PromptService.h"

#include "widgets/MessageBoxPromptService.h"

#include <QCoreApplication>
#include <QDir>

namespace keelmark::gui {

namespace {

std::unique_ptr<PromptService>& Installed()
{
    // The function-local static is made on first use, so Instance works before anything is
    // installed.
    static std::unique_ptr<PromptService> service = std::make_unique<MessageBoxPromptService>();
    return service;
}

} // namespace

QString ChangedFileQuestion(const QString& path)
{
    // Native separators show the path the way the platform writes it, for example with backslashes
    // on Windows.
    return QCoreApplication::translate("PromptService", "The file %1 was changed by another program since it was opened or saved.\n\n"
                          "Reload it and lose your unsaved changes, overwrite it with your version, "
                          "or cancel the save?")
        .arg(QDir::toNativeSeparators(path));
}

PromptService& PromptService::Instance()
{
    // Never null: the first use makes the message-box service, and Install replaces a null
    // argument.
    return *Installed();
}

std::unique_ptr<PromptService> PromptService::Install(std::unique_ptr<PromptService> service)
{
    // A null service resets to the message-box one, so Instance never dereferences null.
    if (!service)
        service = std::make_unique<MessageBoxPromptService>();
    // After the swap `service` holds the previous service, which the caller can keep and install
    // again later.
    Installed().swap(service);
    return service;
}

} // namespace keelmark::gui
