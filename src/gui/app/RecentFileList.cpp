// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace keelmark::gui {

namespace {

// With EntryKey, index 0 becomes the key "Recent File List/File1" and index 3 becomes "Recent File
// List/File4".
const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index)
{
    return kSection + QStringLiteral("/File%1").arg(index + 1);
}

// Both paths are made absolute against the current directory before comparing, so a relative and
// an absolute spelling of one file count as the same entry.
bool SamePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

RecentFileList::RecentFileList() = default;
RecentFileList::~RecentFileList() = default;

void RecentFileList::Load()
{
    m_paths.clear();
    // Created here, once the settings key is known.
    m_settings = std::make_unique<QSettings>();
    QSettings& settings = *m_settings;
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        // Empty entries are skipped, so gaps close up: if only File1 and File3 are set, the list
        // has two paths.
        if (!path.isEmpty())
            m_paths.append(path);
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // An existing entry for the same file goes first, so adding it again moves it to the front
    // instead of duplicating it. A fifth distinct path then pushes out the oldest.
    m_paths.removeIf([&](const QString& entry) { return SamePath(entry, absolute); });
    m_paths.prepend(absolute);
    while (m_paths.size() > kSize)
        m_paths.removeLast();
    Save();
}

void RecentFileList::Remove(const QString& path)
{
    m_paths.removeIf([&](const QString& entry) { return SamePath(entry, path); });
    Save();
}

void RecentFileList::Save() const
{
    // Before Load has made the settings object, changes stay in memory only.
    if (!m_settings)
        return;
    QSettings& settings = *m_settings;
    // All four keys are rewritten, and slots past the list's end are removed, so a shorter list
    // leaves no stale File entries.
    for (int i = 0; i < kSize; ++i) {
        if (i < m_paths.size())
            settings.setValue(EntryKey(i), m_paths[i]);
        else
            settings.remove(EntryKey(i));
    }
}

} // namespace keelmark::gui
