#include "app/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace keelmark::gui {

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index)
{
    return kSection + QStringLiteral("/File%1").arg(index + 1);
}

bool SamePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

void RecentFileList::Load()
{
    m_paths.clear();
    QSettings settings;
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        if (!path.isEmpty())
            m_paths.append(path);
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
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
    QSettings settings;
    for (int i = 0; i < kSize; ++i) {
        if (i < m_paths.size())
            settings.setValue(EntryKey(i), m_paths[i]);
        else
            settings.remove(EntryKey(i));
    }
}

} // namespace keelmark::gui
