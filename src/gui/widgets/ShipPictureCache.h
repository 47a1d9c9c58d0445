// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QCache>
#include <QImage>
#include <QSet>
#include <QString>

namespace keelmark::gui {

/// The ship interface pictures of the data folder, decoded once. Walking ships asks for
/// the same few pictures again and again; each archive is unpacked and decoded the first
/// time only. A data folder that lacks the fallback picture is reported once while the
/// program runs ("Required File Missing: UINA.se"), not at every ship shown.
class ShipPictureCache {
public:
    /// The normal ("-n") or the alternate ("-a", with hard points) picture.
    enum class Kind { Normal, Alternate };

    static ShipPictureCache& Instance();

    /// The picture of interface `name` in data folder `folder`: its own archive, else the
    /// fallback picture, else a null image (the user is told once per folder).
    QImage Picture(const QString& folder, const QString& name, Kind kind);

    /// Forgets every decoded picture and every report made.
    void Clear();

private:
    QCache<QString, QImage> m_pictures{256};
    QSet<QString> m_reportedFolders;
};

} // namespace keelmark::gui
