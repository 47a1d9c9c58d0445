// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/ShipPictureCache.h"

#include "archive/ShipImages.h"
#include "widgets/PromptService.h"

#include <filesystem>
#include <string>

namespace keelmark::gui {

ShipPictureCache& ShipPictureCache::Instance()
{
    // One cache for the whole program, made on first use.
    static ShipPictureCache cache;
    return cache;
}

QImage ShipPictureCache::Picture(const QString& folder, const QString& name, Kind kind)
{
    // Archive names match whatever their letter case, so the name is folded in the key.
    const QString key = folder + QLatin1Char('\n') + name.toLower() +
                        (kind == Kind::Normal ? QStringLiteral("\n-n") : QStringLiteral("\n-a"));
    // The cache owns the image it returns, so a copy is handed out rather than the pointer, which
    // a later insert may evict.
    if (const QImage* cached = m_pictures.object(key))
        return *cached;
    std::string bytes;
    // Only the requested kind gets an output string; the other pointer is null. The name goes out
    // as single bytes, like the spec columns.
    const Result loaded =
        LoadShipImages(std::filesystem::path(folder.toStdU16String()), name.toLatin1().toStdString(),
                       kind == Kind::Normal ? &bytes : nullptr, kind == Kind::Alternate ? &bytes : nullptr);
    // Failures are not cached, so the next call tries the folder again; only the message is
    // limited to once per folder.
    if (!loaded.ok) {
        if (!m_reportedFolders.contains(folder)) {
            m_reportedFolders.insert(folder);
            Prompts().inform(QString::fromLatin1(loaded.message.data(),
                                                 static_cast<qsizetype>(loaded.message.size())));
        }
        return {};
    }
    // A decoding failure yields a null image, which is still cached like any other picture.
    auto* image = new QImage(QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                              static_cast<int>(bytes.size()), "BMP"));
    // The copy is taken before the insert, which hands the image to the cache; at cost 1 each, the
    // cache holds up to 256 pictures.
    const QImage result = *image;
    m_pictures.insert(key, image, 1);
    return result;
}

void ShipPictureCache::Clear()
{
    m_pictures.clear();
    // Reports are forgotten too, so a folder that still fails is reported again after a clear.
    m_reportedFolders.clear();
}

} // namespace keelmark::gui
