// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <memory>

class QSettings;

namespace keelmark::gui {

/// The most-recently-used file list: at most four paths, newest first, kept in the
/// settings under "Recent File List" as "File1" to "File4". The list keeps its own
/// settings object, so a change is written to disk from the event loop rather than
/// while the file that caused it is being opened.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    RecentFileList();
    ~RecentFileList();

    /// Reads the list from the settings.
    void Load();
    /// Moves or adds `path` to the front and writes the list back.
    void Add(const QString& path);
    /// Drops `path` (a file that could not be opened) and writes the list back.
    void Remove(const QString& path);
    const QStringList& Paths() const { return m_paths; }

private:
    void Save() const;

    QStringList m_paths;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace keelmark::gui
