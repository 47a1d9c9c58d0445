// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/PictureLibrary.h"

#include "art/ArcArt.h"
#include "art/RaceArtCatalog.h"
#include "art/TypeArtCatalog.h"
#include "art/WeaponPageArt.h"

#include <QPainter>

#include <cmath>
#include <string>

namespace keelmark::art {

namespace {

// Logical sizes of each family's pictures; Render multiplies them by the device pixel ratio.
const QSize kArcSize(40, 40);
const QSize kDroneReloadSize(120, 45);
const QSize kDroneReloadDisabledSize(70, 76);
const QSize kTypeSize(60, 42);
const QSize kNumberSize(75, 70);
const QSize kSwitchSize(50, 50);
const QSize kRaceSize(50, 50);
const QSize kVerticalLabelSize(16, 46);
const QSize kHorizontalLabelSize(46, 16);
const QSize kDecorativeSize(334, 292);

// Face lists for the families. Edge labels are added with an empty list, which marks a plain-named
// picture without a suffix.
const QList<Face> kUpDownDisabled{Face::Up, Face::Down, Face::Disabled};
const QList<Face> kUpDown{Face::Up, Face::Down};
const QList<Face> kUpOnly{Face::Up};

const QString kArcs = QStringLiteral("Arcs");
const QString kDroneReloads = QStringLiteral("Drone reloads");
const QString kTypes = QStringLiteral("Weapon types");
const QString kNumbers = QStringLiteral("Numbers");
const QString kSwitches = QStringLiteral("Hard-point switches");
const QString kRaces = QStringLiteral("Races");
const QString kEdgeLabels = QStringLiteral("Arc page edge labels");

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// True only for a non-empty string made entirely of ASCII digits; signs and spaces fail.
bool IsDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The X face uses disabledSize when it is valid. Only the drone reload families set one, so
// ARC_DRONE_1X is 70 by 76 while its U and D faces are 120 by 45.
QSize FaceSize(const PictureLibrary::Family& family, Face face)
{
    return face == Face::Disabled && family.disabledSize.isValid() ? family.disabledSize
                                                                   : family.size;
}

// Chooses the painter by group and recovers its argument from the upper-case base. Arcs drop the
// "ARC_" prefix. Drone reloads and numbers take the last digit ('3' - '0' gives 3). Switches
// compare with the enable name. Returns the painter's result, or false for an unknown group.
bool PaintFamily(QPainter& painter, const QRectF& rect, const PictureLibrary::Family& family,
                 Face face)
{
    // base owns the characters that name views, so it must outlive every painter call below.
    const std::string base = family.base.toStdString();
    const std::string_view name(base);
    if (family.group == kArcs)
        return PaintArcPicture(painter, rect, name.substr(4), face);
    if (family.group == kDroneReloads)
        return PaintDroneReloadPicture(painter, rect, name.back() - '0', face);
    if (family.group == kNumbers)
        return PaintNumberPicture(painter, rect, name.back() - '0', face);
    if (family.group == kSwitches) {
        PaintHardpointSwitchPicture(painter, rect, name == "WEAPON_UI_ENABLE", face);
        return true;
    }
    if (family.group == kEdgeLabels)
        return PaintEdgeLabelPicture(painter, rect, name);
    if (family.group == kTypes)
        return PaintTypePicture(painter, rect, name, face);
    if (family.group == kRaces)
        return PaintRacePicture(painter, rect, name, face);
    return false;
}

} // namespace

// Built on the first call and shared by every caller afterwards.
PictureLibrary& PictureLibrary::Instance()
{
    static PictureLibrary library;
    return library;
}

PictureLibrary::PictureLibrary()
{
    auto add = [this](const QString& base, const QString& group, const QList<Face>& faces,
                      QSize size, QSize disabledSize = {}) {
        // The index is recorded before the append, so it equals the new family's position. A
        // repeated base would replace the hash entry, leaving the earlier family reachable only
        // through Families().
        m_byBase.insert(base, m_families.size());
        m_families.append(Family{base, group, faces, size, disabledSize});
    };
    for (std::string_view code : ArcCodes())
        add(QStringLiteral("ARC_") + Latin1(code), kArcs,
            kUpDownDisabled, kArcSize);
    for (int reload = 1; reload <= 3; ++reload)
        add(QStringLiteral("ARC_DRONE_%1").arg(reload), kDroneReloads, kUpDownDisabled,
            kDroneReloadSize, kDroneReloadDisabledSize);
    for (std::string_view label : kEdgeLabelNames) {
        // FORE and REAR run down the side edges.
        const QString name = Latin1(label);
        const bool vertical = name.startsWith(QLatin1String("EDGE_FORE"))
                              || name.startsWith(QLatin1String("EDGE_REAR"));
        add(name, kEdgeLabels, {}, vertical ? kVerticalLabelSize : kHorizontalLabelSize);
    }
    // A type gets the X face only where TypePictureHasDisabled says so.
    for (std::string_view type : TypePictureNames())
        add(Latin1(type), kTypes, TypePictureHasDisabled(type) ? kUpDownDisabled : kUpDown, kTypeSize);
    for (int number = 1; number <= 4; ++number)
        add(QStringLiteral("NUMBER_%1").arg(number), kNumbers, kUpDownDisabled, kNumberSize);
    add(QStringLiteral("WEAPON_UI_ENABLE"), kSwitches, kUpDown, kSwitchSize);
    add(QStringLiteral("WEAPON_UI_DISABLE"), kSwitches, kUpDown, kSwitchSize);
    // The two group buttons have a released picture only.
    for (std::string_view race : RacePictureNames())
        add(Latin1(race), kRaces, RacePictureHasDown(race) ? kUpDown : kUpOnly, kRaceSize);
}

// The numbered pictures are 932 and 934 to 938. Any other number, 933 included, is rejected by
// Find.
const QList<int>& PictureLibrary::DecorativeIds()
{
    static const QList<int> ids{932, 934, 935, 936, 937, 938};
    return ids;
}

// Up, and any value the switch does not list, falls through to 'U'.
QChar PictureLibrary::Suffix(Face face)
{
    switch (face) {
    case Face::Down:
        return u'D';
    case Face::Disabled:
        return u'X';
    case Face::Up:
        break;
    }
    return u'U';
}

QString PictureLibrary::Family::PictureName(Face face) const
{
    // A faceless family ignores face, so every face gives the plain name.
    return faces.isEmpty() ? base : base + Suffix(face);
}

QStringList PictureLibrary::Family::PictureNames() const
{
    if (faces.isEmpty())
        return {base};
    QStringList names;
    for (Face face : faces)
        names.append(PictureName(face));
    return names;
}

PictureLibrary::Lookup PictureLibrary::Find(QStringView name) const
{
    Lookup lookup;
    // Case is folded by upper-casing once, and every base is stored in upper case, so "arc_fau"
    // finds ARC_FA with face Up.
    const QString upper = name.toString().toUpper();
    if (IsDigits(upper)) {
        // Digit strings longer than six give 0, which is never an id. Comparing with
        // QString::number rejects leading zeros, so "0932" finds nothing. A numeric name never
        // falls through to the family search, even without a match.
        const int id = upper.size() <= 6 ? upper.toInt() : 0;
        if (DecorativeIds().contains(id) && QString::number(id) == upper)
            lookup.resourceId = id;
        return lookup;
    }
    // A plain name first; otherwise the last letter is the face ("ARC_FLLX" is the
    // greyed face of "ARC_FLL", not a face of "ARC_FLLX").
    if (const auto plain = m_byBase.constFind(upper);
        plain != m_byBase.cend() && m_families[*plain].faces.isEmpty()) {
        lookup.family = &m_families[*plain];
        return lookup;
    }
    // A name shorter than two characters leaves no base once its suffix is cut.
    if (upper.size() < 2)
        return lookup;
    const auto found = m_byBase.constFind(upper.left(upper.size() - 1));
    if (found == m_byBase.cend())
        return lookup;
    const Family& family = m_families[*found];
    // A suffix the family does not have leaves family null. For "RACEPIRATED", the base RACEPIRATE
    // has only the Up face, so nothing is found.
    for (Face face : family.faces) {
        if (Suffix(face) == upper.back()) {
            lookup.family = &family;
            lookup.face = face;
        }
    }
    return lookup;
}

QSize PictureLibrary::PictureSize(QStringView name) const
{
    const Lookup lookup = Find(name);
    // Every numbered picture has the same decorative size, 334 by 292.
    if (lookup.resourceId)
        return kDecorativeSize;
    return lookup.family ? FaceSize(*lookup.family, lookup.face) : QSize();
}

QPixmap PictureLibrary::Picture(QStringView name, qreal devicePixelRatio)
{
    const Lookup lookup = Find(name);
    if (!lookup.family && !lookup.resourceId)
        return {};
    // The key is the canonical upper-case name, so "arc_fau" and "ARC_FAU" share one cached
    // pixmap.
    const QString key = lookup.resourceId ? QString::number(lookup.resourceId)
                                          : lookup.family->PictureName(lookup.face);
    return Cached(key, devicePixelRatio, lookup);
}

QPixmap PictureLibrary::Picture(int resourceId, qreal devicePixelRatio)
{
    // Goes through the name lookup, so the same id check and cache key apply.
    return Picture(QString::number(resourceId), devicePixelRatio);
}

QPixmap PictureLibrary::Cached(const QString& key, qreal devicePixelRatio, const Lookup& lookup)
{
    // A ratio that is not positive (NaN included, since the comparison is false) or is above 16
    // falls back to 1. The ratio is rounded to hundredths in the key, so 1.5 gives "ARC_FAU@150".
    if (!(devicePixelRatio > 0) || devicePixelRatio > 16)
        devicePixelRatio = 1.0;
    const QString cacheKey = key + u'@' + QString::number(qRound(devicePixelRatio * 100));
    if (const auto cached = m_cache.constFind(cacheKey); cached != m_cache.cend())
        return *cached;
    QPixmap picture = Render(lookup, devicePixelRatio);
    // A failed render is stored as a null pixmap too, so that key and ratio are not painted again.
    m_cache.insert(cacheKey, picture);
    return picture;
}

QPixmap PictureLibrary::Render(const Lookup& lookup, qreal devicePixelRatio)
{
    const QSize size = lookup.resourceId ? kDecorativeSize : FaceSize(*lookup.family, lookup.face);
    // Device pixels are rounded up. A 75 by 70 number at ratio 1.25 gives 93.75 and 87.5, so 94 by
    // 88.
    QPixmap picture(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                          static_cast<int>(std::ceil(size.height() * devicePixelRatio))));
    picture.setDevicePixelRatio(devicePixelRatio);
    // The transparent fill shows through wherever a painter leaves pixels untouched, such as the
    // rounded corners of an edge label.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    const bool painted = lookup.resourceId
        ? PaintDecorativePicture(painter, rect, lookup.resourceId)
        : PaintFamily(painter, rect, *lookup.family, lookup.face);
    // The painter is ended before the pixmap is returned, so all drawing is finished on it.
    painter.end();
    return painted ? picture : QPixmap();
}

} // namespace keelmark::art
