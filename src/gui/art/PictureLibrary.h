// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "art/ArtPainters.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace keelmark::art {

/// The editor's pictures by resource name. A button picture's name is its family's
/// base name plus a face suffix ("ARC_FA" + "U", "RaceFed" + "D", "NUMBER_3" + "X");
/// other pictures have a plain name ("EDGE_FORE_LEFT") or a number (932). Names are
/// matched without regard to letter case. Every picture is drawn from code at its
/// family's size in logical pixels, rendered for the device pixel ratio asked for, and
/// kept once drawn.
class PictureLibrary {
public:
    /// One picture family of the catalogue.
    struct Family {
        QString base;       ///< upper case, without face suffix
        QString group;      ///< what the family belongs to, for listings
        QList<Face> faces;  ///< empty for a picture without faces
        QSize size;         ///< logical size of each face ...
        QSize disabledSize; ///< ... except the "X" face when it differs

        /// The full name of the picture of `face`: the base name and the face's
        /// suffix, or the base name alone for a picture without faces.
        QString PictureName(Face face) const;
        /// The full names of all the family's pictures, in the order of its faces.
        QStringList PictureNames() const;
    };

    static PictureLibrary& Instance();

    /// The picture `name`, or a null pixmap when the library has no such picture.
    QPixmap Picture(QStringView name, qreal devicePixelRatio = 1.0);
    /// The numbered picture `resourceId` (the decorative pictures 932, 934 to 938).
    QPixmap Picture(int resourceId, qreal devicePixelRatio = 1.0);

    /// Logical size of the picture `name` as the catalogue gives it; empty when the
    /// catalogue has no such name.
    QSize PictureSize(QStringView name) const;

    /// Every family, in the order of the pages that use them.
    const QList<Family>& Families() const { return m_families; }
    /// The numbered pictures.
    static const QList<int>& DecorativeIds();

    /// The suffix of a face: 'U', 'D' or 'X'.
    static QChar Suffix(Face face);

private:
    PictureLibrary();

    struct Lookup {
        const Family* family = nullptr;
        Face face = Face::Up;
        int resourceId = 0;
    };
    Lookup Find(QStringView name) const;
    QPixmap Cached(const QString& key, qreal devicePixelRatio, const Lookup& lookup);
    static QPixmap Render(const Lookup& lookup, qreal devicePixelRatio);

    QList<Family> m_families;
    QHash<QString, qsizetype> m_byBase;
    QHash<QString, QPixmap> m_cache;
};

} // namespace keelmark::art
