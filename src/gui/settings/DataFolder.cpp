// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "settings/DataFolder.h"

#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace keelmark::gui {

// Backslashes become '/' and one '/' is added when missing, so ".\dat\" gives "./dat/" and "dat"
// gives "dat/"; an empty path stays empty rather than becoming "/".
QString DataFolder::Normalize(const QString& path)
{
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!normalized.isEmpty() && !normalized.endsWith(QLatin1Char('/')))
        normalized += QLatin1Char('/');
    return normalized;
}

// The order is the search order of Resolve, which takes the first existing folder; the two build
// folders are only listed when their macros are defined at compile time.
QStringList DataFolder::Candidates()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders{
        programDir + QStringLiteral("/dat"),
        programDir + QStringLiteral("/../share/keelmark/dat"),
    };
#ifdef KEELMARK_INSTALL_DATA_DIR
    folders.append(QStringLiteral(KEELMARK_INSTALL_DATA_DIR));
#endif
#ifdef KEELMARK_SOURCE_DATA_DIR
    folders.append(QStringLiteral(KEELMARK_SOURCE_DATA_DIR));
#endif
    folders.append(QStringLiteral("./dat"));
    return folders;
}

QString DataFolder::Resolve()
{
    // A stored path wins and is used as is, without checking that the folder exists.
    if (settings::kDataPath.IsStored())
        return Normalize(settings::kDataPath.Read());
    for (const QString& folder : Candidates()) {
        // cleanPath folds the "/../" of the share candidate, so "<program>/../share/keelmark/dat"
        // comes back as a plain path.
        if (QFileInfo(folder).isDir())
            return Normalize(QDir::cleanPath(folder));
    }
    // With no folder found, the default ".\dat\" becomes "./dat/", relative to the working folder.
    return Normalize(settings::kDataPath.Default());
}

} // namespace keelmark::gui
