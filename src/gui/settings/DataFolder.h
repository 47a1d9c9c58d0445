// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace keelmark::gui {

/// Finds the data folder (help texts, hard-point layouts, ship pictures).
class DataFolder {
public:
    /// The folder to read data files from, ending in '/': the "Img"/"Path" setting when
    /// it is stored (either separator accepted), otherwise the first existing folder of
    /// Candidates(), otherwise "./dat/" relative to the working folder.
    static QString Resolve();

    /// Where a data folder is looked for when none is set: beside the program, in the
    /// installed share folder, in the source tree of a build, and in the working folder.
    static QStringList Candidates();

    /// `path` with backslashes read as separators and a trailing '/'.
    static QString Normalize(const QString& path);
};

} // namespace keelmark::gui
