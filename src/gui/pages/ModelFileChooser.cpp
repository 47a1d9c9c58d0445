// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/ModelFileChooser.h"

#include "rules/ModelPath.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <string>

namespace keelmark::gui {

namespace {

/// The models folder of the document's game folder as it is spelled on disk: the folder
/// names of the path rule are matched without regard to letter case, which a file system
/// may not do. Empty when the document lies in no assets folder.
QString ModelDialogFolder(const QString& documentPath)
{
    const std::string folder = ModelFolderForDocument(ToSpecBytes(documentPath));
    if (folder.empty())
        return {};
    QString models = QDir::fromNativeSeparators(ToQString(folder));
    if (QDir(models).exists())
        return models;
    // The "models" folder the rule names may be spelled otherwise on disk; the name
    // filter ignores letter case.
    QDir assets(QDir::cleanPath(models + QStringLiteral("/..")));
    const QStringList found = assets.entryList({QStringLiteral("models")}, QDir::Dirs | QDir::NoDotAndDotDot);
    return found.isEmpty() ? assets.absolutePath() : assets.absoluteFilePath(found.first());
}

} // namespace

std::optional<QString> ChooseModelGeometry(const QString& documentPath)
{
    const QString chosen = Prompts().chooseOpenFile(QCoreApplication::translate("ModelFileChooser", "Open"), ModelDialogFolder(documentPath), QString());
    if (chosen.isEmpty())
        return std::nullopt;
    const std::optional<std::string> geometry = GeometryFromModelPath(ToSpecBytes(chosen));
    if (!geometry) {
        Prompts().inform(ToQString(kModelFolderRequiredText));
        return std::nullopt;
    }
    return ToQString(*geometry);
}

} // namespace keelmark::gui
