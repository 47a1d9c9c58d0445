// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The pictures drawn from code: race emblems, weapon type pictures, decorative scenes
// and ship interface pictures.

#include "art/ArcArt.h"
#include "art/ArtPainters.h"
#include "art/ShipInterfaceArt.h"
#include "art/ShipInterfaceHulls.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <functional>

using namespace keelmark::art;

namespace {

using Paint = std::function<bool(QPainter&, const QRectF&)>;

// Pairs what the paint function reported with the pixels it left, so a test can check both that it
// claims to have drawn and what actually landed; a false return is checked together with AllClear
// to show nothing was drawn.
struct Rendered {
    bool painted = false;
    QImage image;
};

// Paints into a transparent image of the picture's size at the given pixel ratio.
Rendered Render(const QSize& size, const Paint& paint, double ratio = 1.0)
{
    // The image is sized in device pixels, size times ratio, so 60x42 at ratio 2.0 gives 120x84;
    // setDevicePixelRatio then lets the painter work in logical units, and the rect handed to the
    // paint function stays 60x42.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Starting from full transparency is what lets AllOpaque prove every pixel was painted and
    // AllClear prove none was.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The rect starts at the origin and is given in logical units, not in the image's pixel size.
    const bool painted = paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Ending the painter before the image is returned means all drawing is finished when the tests
    // read pixels.
    painter.end();
    return {painted, image};
}

// True only when every pixel has alpha 255, meaning the picture covers its whole area with no gaps
// or see-through parts; an image with no pixels also passes because the loops never run.
bool AllOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

// Passes only if every pixel still equals 0, the transparent fill from Render, so any drawing at
// all, even a faint one, makes it fail.
bool AllClear(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0)
                return false;
    return true;
}

// Each caption is upper-cased by BaseName before being passed to PaintRacePicture;
// racePictures_data expects every one of these to have an Up and a Down face.
const QStringList kRaceCaptions{
    "RaceFed", "RaceKling", "RaceRom", "RaceGorn", "RaceHyd", "RaceLyran", "RaceOrion",
    "RaceNeut", "RaceMons", "RaceMirak", "RaceISC", "RaceOrionOrion", "RaceBeast", "RaceCamb",
    "RaceKorg", "RacePrime", "RaceSynd", "RaceTiger", "RaceWylde"};
// racePictures_data gives these rows hasDown false: an Up face, but a Down face that paints
// nothing.
const QStringList kGroupCaptions{"RacePirate", "RaceRace"};

// There are 38 ship weapon captions; several also appear among the fighter captions below, and
// AllTypeCaptions keeps only one copy of each.
const QStringList kShipTypeCaptions{
    "TYPE_DISR1", "TYPE_DISR2", "TYPE_DISR3", "TYPE_DISR4", "TYPE_PHOT", "TYPE_FUSI", "TYPE_HELL",
    "TYPE_ESG", "TYPE_PLASF", "TYPE_PLASG", "TYPE_PLASS", "TYPE_PLASR", "TYPE_PLASD", "TYPE_PLASI",
    "TYPE_DRONA", "TYPE_DRONB", "TYPE_DRONC", "TYPE_DRONF", "TYPE_DRONG", "TYPE_PHAS1", "TYPE_PHAS2",
    "TYPE_PHAS3", "TYPE_PHASG", "TYPE_PHAS4", "TYPE_PPD", "TYPE_ADDA", "TYPE_ADDB", "TYPE_DISRH",
    "TYPE_DRONM", "TYPE_ESGL", "TYPE_MLR", "TYPE_PHASA", "TYPE_PHASB", "TYPE_PHASG2", "TYPE_PHOTH",
    "TYPE_PHASX", "TYPE_PLASE", "TYPE_PLASX"};
// Of these 12, nine are already in the ship list and only TYPE_DISR, TYPE_DRONE1 and TYPE_DRONE6
// are new, so AllTypeCaptions yields 41 names.
const QStringList kFighterTypeCaptions{
    "TYPE_DISR", "TYPE_PHOT", "TYPE_FUSI", "TYPE_HELL", "TYPE_PLASF", "TYPE_PLASD",
    "TYPE_DRONE1", "TYPE_DRONE6", "TYPE_PHAS1", "TYPE_PHAS2", "TYPE_PHAS3", "TYPE_PHASG"};
// Only these type pictures are expected to paint a Disabled face; typePictures requires every
// other type to leave that face clear.
const QStringList kTypesWithDisabled{"TYPE_DISR", "TYPE_DRONE1", "TYPE_DRONE6"};

// unknownPicturesPaintNothing checks that the neighbouring numbers 931, 933 and 939 paint nothing,
// so this list is exactly the accepted set in that range.
const QList<int> kDecorativeIds{932, 934, 935, 936, 937, 938};

// Upper-cases the caption before converting it, for example "RaceFed" to "RACEFED", which is the
// form the paint functions are called with throughout these tests.
std::string BaseName(const QString& caption)
{
    return caption.toUpper().toStdString();
}

// Ship captions come first, then each fighter caption not yet present is appended, so TYPE_PHOT
// appears once and TYPE_DISR, TYPE_DRONE1 and TYPE_DRONE6 end the list.
QStringList AllTypeCaptions()
{
    QStringList all = kShipTypeCaptions;
    for (const QString& caption : kFighterTypeCaptions)
        if (!all.contains(caption))
            all << caption;
    return all;
}

// Every pair of images in the list differs.
void ExpectDistinct(const QList<QImage>& images, const QStringList& names)
{
    // Checks every pair once (i < j); names is indexed alongside images, so it must be at least as
    // long as the image list.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images[i] != images[j], qPrintable(names[i] + " and " + names[j] + " look the same"));
}

} // namespace

// QtTest runs each private slot as a test; a slot whose name ends in _data supplies the rows that
// the slot of the same name without that suffix is run on.
class ArtPaintersTest : public QObject {
    Q_OBJECT
private slots:
    void racePictures_data();
    void racePictures();
    void typePictures_data();
    void typePictures();
    void decorativePictures_data();
    void decorativePictures();
    void unknownPicturesPaintNothing_data();
    void unknownPicturesPaintNothing();
    void picturesStayInsideTheirRectangle();
    void picturesAreDistinct();
    void picturesDrawAtTwiceTheResolution();
    void arcPicturesShowTheirSectors_data();
    void arcPicturesShowTheirSectors();
    void shipInterfaceViews();
    void hullShapesAreDistinct();
    void shipInterfaceLayoutMarksOnlyItsSlots();
    void bitmapFileReadsBackAs24Bits();
};

void ArtPaintersTest::racePictures_data()
{
    // One row for each caption; hasDown says whether the Down face is expected to paint.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasDown");
    for (const QString& caption : kRaceCaptions)
        QTest::newRow(qPrintable(caption)) << caption << true;
    for (const QString& caption : kGroupCaptions)
        QTest::newRow(qPrintable(caption)) << caption << false;
}

// For every race, Up must paint and cover its whole area, and Disabled must never paint; Down
// depends on the row.
void ArtPaintersTest::racePictures()
{
    QFETCH(QString, caption);
    QFETCH(bool, hasDown);
    const std::string name = BaseName(caption);
    // The lambda captures name by reference and renders one face at the 50x50 size used for race
    // pictures.
    const auto face = [&](Face f) {
        return Render(QSize(50, 50), [&](QPainter& p, const QRectF& r) { return PaintRacePicture(p, r, name, f); });
    };
    const Rendered up = face(Face::Up);
    QVERIFY(up.painted);
    QVERIFY(AllOpaque(up.image));
    const Rendered down = face(Face::Down);
    QCOMPARE(down.painted, hasDown);
    if (hasDown) {
        QVERIFY(AllOpaque(down.image));
        // Down must look different from Up, not merely be painted.
        QVERIFY(down.image != up.image);
    } else {
        QVERIFY(AllClear(down.image));
    }
    // Race pictures have no disabled face, so even a known race must report false and leave the
    // image untouched.
    const Rendered disabled = face(Face::Disabled);
    QVERIFY(!disabled.painted);
    QVERIFY(AllClear(disabled.image));
}

void ArtPaintersTest::typePictures_data()
{
    QTest::addColumn<QString>("caption");
    for (const QString& caption : AllTypeCaptions())
        QTest::newRow(qPrintable(caption)) << caption;
}

// Type pictures are rendered at 60x42; Up and Down must always both paint, cover the area and
// differ from each other.
void ArtPaintersTest::typePictures()
{
    QFETCH(QString, caption);
    const std::string name = BaseName(caption);
    const auto face = [&](Face f) {
        return Render(QSize(60, 42), [&](QPainter& p, const QRectF& r) { return PaintTypePicture(p, r, name, f); });
    };
    const Rendered up = face(Face::Up);
    const Rendered down = face(Face::Down);
    const Rendered disabled = face(Face::Disabled);
    QVERIFY(up.painted);
    QVERIFY(down.painted);
    QVERIFY(AllOpaque(up.image));
    QVERIFY(AllOpaque(down.image));
    QVERIFY(up.image != down.image);
    // Only the three captions in kTypesWithDisabled must paint a Disabled face, and that face has
    // to differ from Up.
    const bool hasDisabled = kTypesWithDisabled.contains(caption);
    QCOMPARE(disabled.painted, hasDisabled);
    if (hasDisabled) {
        QVERIFY(AllOpaque(disabled.image));
        QVERIFY(disabled.image != up.image);
    } else {
        QVERIFY(AllClear(disabled.image));
    }
}

void ArtPaintersTest::decorativePictures_data()
{
    QTest::addColumn<int>("id");
    for (int id : kDecorativeIds)
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// Each listed scene must paint and cover the whole 334x292 area; decorative pictures take no face.
void ArtPaintersTest::decorativePictures()
{
    QFETCH(int, id);
    const Rendered scene =
        Render(QSize(334, 292), [&](QPainter& p, const QRectF& r) { return PaintDecorativePicture(p, r, id); });
    QVERIFY(scene.painted);
    QVERIFY(AllOpaque(scene.image));
}

void ArtPaintersTest::unknownPicturesPaintNothing_data()
{
    // The family picks the paint function; the name is a race or type name, or a decorative number
    // written as text.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::newRow("race not in the table") << "race" << "RACEVULCAN";
    // Names are matched whole: a trailing letter, as in RACEFEDU or TYPE_PHAS1U, is not accepted
    // as the known name.
    QTest::newRow("race with its suffix") << "race" << "RACEFEDU";
    QTest::newRow("empty race") << "race" << "";
    QTest::newRow("type picture as race") << "race" << "TYPE_PHAS1";
    QTest::newRow("type not in the table") << "type" << "TYPE_PHAS5";
    QTest::newRow("type with its suffix") << "type" << "TYPE_PHAS1U";
    QTest::newRow("type family without mark") << "type" << "TYPE_DRON";
    // Names belonging to another family are refused even when that family knows them.
    QTest::newRow("arc picture as type") << "type" << "ARC_FA";
    QTest::newRow("race picture as type") << "type" << "RACEFED";
    QTest::newRow("no resource 933") << "decorative" << "933";
    QTest::newRow("before the first") << "decorative" << "931";
    QTest::newRow("after the last") << "decorative" << "939";
    QTest::newRow("a setting value, not an id") << "decorative" << "1";
}

// Every face is tried for each row, and each one must report false and leave the image clear.
void ArtPaintersTest::unknownPicturesPaintNothing()
{
    QFETCH(QString, family);
    QFETCH(QString, name);
    const std::string base = name.toStdString();
    for (Face face : {Face::Up, Face::Down, Face::Disabled}) {
        const Rendered rendered = Render(QSize(60, 50), [&](QPainter& p, const QRectF& r) {
            if (family == "race")
                return PaintRacePicture(p, r, base, face);
            if (family == "type")
                return PaintTypePicture(p, r, base, face);
            // Anything that is neither "race" nor "type" is treated as decorative and its name
            // read as a number with toInt.
            return PaintDecorativePicture(p, r, name.toInt());
        });
        QVERIFY(!rendered.painted);
        QVERIFY(AllClear(rendered.image));
    }
}

// Painting into a rect placed away from the image origin must fill every pixel inside it and touch
// none outside: QRect::contains counts columns 7 to 56 and rows 5 to 54 here, so drawing that
// spills over or falls short fails the pixel-by-pixel comparison.
void ArtPaintersTest::picturesStayInsideTheirRectangle()
{
    const QRect inner(7, 5, 50, 50);
    QImage image(64, 62, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The race check uses the Down face; the type check below uses Up.
    QVERIFY(PaintRacePicture(painter, QRectF(inner), "RACEMONS", Face::Down));
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)) == 255, inner.contains(x, y));

    const QRect typeRect(3, 4, 60, 42);
    QImage typeImage(70, 50, QImage::Format_ARGB32_Premultiplied);
    typeImage.fill(Qt::transparent);
    // The same painter is reused on a second image, so it is begun again after the first end().
    painter.begin(&typeImage);
    QVERIFY(PaintTypePicture(painter, QRectF(typeRect), "TYPE_PHASG2", Face::Up));
    painter.end();
    for (int y = 0; y < typeImage.height(); ++y)
        for (int x = 0; x < typeImage.width(); ++x)
            QCOMPARE(qAlpha(typeImage.pixel(x, y)) == 255, typeRect.contains(x, y));
}

// All races including the two groups, all 41 type names and all six scenes are compared pairwise
// at the Up face, so no two pictures in a family look the same.
void ArtPaintersTest::picturesAreDistinct()
{
    QList<QImage> races;
    // The two lists are joined so the names stay in step with the images for ExpectDistinct's
    // messages.
    QStringList raceNames = kRaceCaptions + kGroupCaptions;
    for (const QString& caption : raceNames) {
        const std::string name = BaseName(caption);
        races << Render(QSize(50, 50), [&](QPainter& p, const QRectF& r) {
                     return PaintRacePicture(p, r, name, Face::Up);
                 }).image;
    }
    ExpectDistinct(races, raceNames);

    QList<QImage> types;
    const QStringList typeNames = AllTypeCaptions();
    for (const QString& caption : typeNames) {
        const std::string name = BaseName(caption);
        types << Render(QSize(60, 42), [&](QPainter& p, const QRectF& r) {
                     return PaintTypePicture(p, r, name, Face::Up);
                 }).image;
    }
    ExpectDistinct(types, typeNames);

    QList<QImage> scenes;
    QStringList sceneNames;
    for (int id : kDecorativeIds) {
        scenes << Render(QSize(334, 292), [&](QPainter& p, const QRectF& r) {
                      return PaintDecorativePicture(p, r, id);
                  }).image;
        sceneNames << QString::number(id);
    }
    ExpectDistinct(scenes, sceneNames);
}

// At a pixel ratio of 2 the picture is drawn afresh at the finer resolution, not
// enlarged: it holds detail that the 1x picture scaled up does not.
void ArtPaintersTest::picturesDrawAtTwiceTheResolution()
{
    // The lambda captures nothing, so the same function is rendered at ratio 1 and ratio 2.
    const auto paint = [](QPainter& p, const QRectF& r) { return PaintTypePicture(p, r, "TYPE_PHAS1", Face::Up); };
    const Rendered single = Render(QSize(60, 42), paint);
    const Rendered doubled = Render(QSize(60, 42), paint, 2.0);
    QVERIFY(doubled.painted);
    QCOMPARE(doubled.image.size(), QSize(120, 84));
    QVERIFY(AllOpaque(doubled.image));
    // The 1x picture is stretched to 120x84 and given the same ratio as the doubled render, so the
    // two match in size and ratio and the comparison rests on their pixels.
    QImage enlarged = single.image.scaled(120, 84);
    enlarged.setDevicePixelRatio(2.0);
    QVERIFY(doubled.image != enlarged);
}

using Sectors = QList<QPointF>; // (from, to) in degrees from dead ahead, positive to port

// Each row pairs an arc code with its sectors; a sector crossing dead ahead is written with a
// negative start, as FAL's -60 to 120, and one crossing dead astern runs past 180, as RAL's 60 to
// 240.
void ArtPaintersTest::arcPicturesShowTheirSectors_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Sectors>("sectors");
    // A wedge 16 degrees wide centred on 180; with 5-degree sampling and the 3-degree edge margin
    // only the 180-degree sample falls inside it and gets checked.
    const QPointF astern(172, 188); // the narrow wedge dead astern
    // The code also serves as the row name.
    const auto row = [](const char* code, Sectors sectors) {
        QTest::newRow(code) << QString::fromLatin1(code) << sectors;
    };
    row("LLR", {{60, 180}});
    row("L", {{60, 120}});
    row("FAL", {{-60, 120}});
    row("FLLX", {{0, 120}, astern});
    row("FLL", {{0, 120}});
    row("RAL", {{60, 240}});
    row("LW", {{0, 120}, {180, 300}});
    row("LWX", {{0, 240}});
    row("LS", {{0, 180}});
    row("FHL", {{-90, 120}});
    row("LP", {{-30, 150}});
    // A width of 360 counts every direction as inside and has no edges to skip.
    row("ALL", {{0, 360}});
    row("FA", {{-60, 60}});
    row("FH", {{-90, 90}});
    row("FX", {{-120, 120}});
    row("RA", {{120, 240}});
    row("RH", {{90, 270}});
    row("RX", {{60, 300}});
    row("RAR", {{120, 300}});
    row("RW", {{60, 180}, {240, 360}});
    row("RWX", {{120, 360}});
    row("RS", {{180, 360}});
    row("FHR", {{-120, 90}});
    row("RP", {{-150, 30}});
    row("RRR", {{180, 300}});
    row("R", {{240, 300}});
    row("FAR", {{-120, 60}});
    row("FRRX", {{-120, 0}, astern});
    row("FRR", {{-120, 0}});
    row("KFX", {{-120, 120}, astern});
    // MLR is only 20 degrees wide: tracing the check, samples at 355, 0 and 5 are inside and must
    // be filled, while 350 and 10 fall on its edges and are skipped.
    row("MLR", {{-10, 10}});
    row("FARA", {{-60, 60}, {120, 240}});
}

// Dead ahead points right and port points up. Around the ship, every direction inside
// one of the arc's sectors is filled with the arc colour and every other is not; the
// directions within a few degrees of a sector's edge are left out.
void ArtPaintersTest::arcPicturesShowTheirSectors()
{
    QFETCH(QString, code);
    QFETCH(Sectors, sectors);
    const std::string name = code.toStdString();
    // Rendering the 40x40 picture at ratio 4 gives 160x160 pixels, so the 11-unit sampling radius
    // lands 44 pixels from the centre.
    const double ratio = 4.0;
    // Angle minus start, brought into [0, 360); std::fmod keeps the sign of a negative result, so
    // 360 is added and fmod applied again, for example offset(0, 60) is 300 and offset(350, -60)
    // is 50.
    const auto offset = [](double angle, double from) { return std::fmod(std::fmod(angle - from, 360) + 360, 360); };
    // Both the released and the pressed face are checked with the same red-minus-blue test.
    for (Face face : {Face::Up, Face::Down}) {
        const Rendered picture = Render(QSize(40, 40), [&](QPainter& p, const QRectF& r) {
            return PaintArcPicture(p, r, name, face);
        }, ratio);
        QVERIFY(picture.painted);
        QVERIFY(AllOpaque(picture.image));
        // 72 directions are sampled, one every 5 degrees.
        for (int degrees = 0; degrees < 360; degrees += 5) {
            bool inside = false;
            bool nearEdge = false;
            for (const QPointF& sector : sectors) {
                const double width = sector.y() - sector.x();
                // A direction is inside when its offset from the start is below the width, for
                // example FAL at 90 degrees gives offset 150, below 180, while at 200 degrees it
                // gives 260 and is outside.
                inside = inside || width >= 360 || offset(degrees, sector.x()) < width;
                // A full-circle sector has no edges, so it never marks a direction as near an
                // edge.
                if (width < 360) {
                    for (double edge : {sector.x(), sector.y()}) {
                        const double d = offset(degrees, edge);
                        // An offset of 3 or less, or of 357 or more, means the direction is within
                        // 3 degrees on either side of this edge.
                        nearEdge = nearEdge || d <= 3 || d >= 357;
                    }
                }
            }
            if (nearEdge)
                continue;
            // Between the ship and the compass ring's ticks. The arc colour is orange on
            // the light released face and on the dark pressed one.
            const double radians = qDegreesToRadians(double(degrees));
            // 20 is the centre of the 40x40 picture; y is subtracted so positive angles go up
            // toward port, for example 90 degrees samples logical (20, 9), which is pixel (80, 36)
            // at ratio 4.
            const QPoint at(qRound((20 + 11 * std::cos(radians)) * ratio),
                            qRound((20 - 11 * std::sin(radians)) * ratio));
            const QColor colour = picture.image.pixelColor(at);
            // A pixel counts as filled when its red exceeds its blue by more than 60.
            const bool filled = colour.red() - colour.blue() > 60;
            // The message names the code, the face letter and the angle, for example "FALU at 200
            // degrees is filled".
            QVERIFY2(filled == inside,
                     qPrintable(QStringLiteral("%1%2 at %3 degrees is %4")
                                    .arg(code, face == Face::Up ? "U" : "D")
                                    .arg(degrees)
                                    .arg(filled ? "filled" : "empty")));
        }
    }
}

// Both views of the same ship have the fixed interface size yet differ; another ship and the
// missing-interface picture also differ from this one.
void ArtPaintersTest::shipInterfaceViews()
{
    const QImage normal = RenderShipInterface("FedCA", ShipInterfaceView::Normal);
    const QImage alternate = RenderShipInterface("FedCA", ShipInterfaceView::Alternate);
    QCOMPARE(normal.size(), kShipInterfaceSize);
    QCOMPARE(alternate.size(), kShipInterfaceSize);
    QVERIFY(normal != alternate);
    QVERIFY(RenderShipInterface("KlnD7", ShipInterfaceView::Normal) != normal);
    QVERIFY(RenderMissingInterface() != normal);
    // Drawn the same every time, so regenerated files only change when the drawing does.
    QCOMPARE(RenderShipInterface("FedCA", ShipInterfaceView::Alternate), alternate);
}

// Every hull style has a silhouette of its own: rendered as plain masks, any two differ in
// a good share of their pixels, not just in colour or a detail.
void ArtPaintersTest::hullShapesAreDistinct()
{
    // Each hull style is paired with a name used in failure messages; 15 styles are compared.
    const QList<QPair<HullStyle, QString>> styles{
        {HullStyle::Cruiser, "Cruiser"},     {HullStyle::Frigate, "Frigate"},
        {HullStyle::Warship, "Warship"},     {HullStyle::Escort, "Escort"},
        {HullStyle::Warbird, "Warbird"},     {HullStyle::Turtle, "Turtle"},
        {HullStyle::Ranger, "Ranger"},       {HullStyle::Catamaran, "Catamaran"},
        {HullStyle::Dart, "Dart"},           {HullStyle::Arrowhead, "Arrowhead"},
        {HullStyle::Raider, "Raider"},       {HullStyle::LightRaider, "LightRaider"},
        {HullStyle::Station, "Station"},     {HullStyle::Monster, "Monster"},
        {HullStyle::Fighter, "Fighter"},
    };
    QList<QImage> masks;
    for (const auto& [style, name] : styles) {
        // A 100x100 grayscale mask starts all black.
        QImage mask(100, 100, QImage::Format_Grayscale8);
        mask.fill(0);
        QPainter painter(&mask);
        // Moving the origin to the centre places the outline's own origin in the middle of the
        // mask.
        painter.translate(50, 50);
        // With no pen, only the filled area shows, so outline strokes cannot add to the
        // differences.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(HullOutline(style));
        painter.end();
        masks << mask;
    }
    for (int i = 0; i < masks.size(); ++i)
        for (int j = i + 1; j < masks.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    differing += (qGray(masks[i].pixel(x, y)) > 127) != (qGray(masks[j].pixel(x, y)) > 127);
            // More than 500 of the 10,000 pixels, over 5 percent, must differ for each pair.
            QVERIFY2(differing > 500, qPrintable(styles[i].second + " and " + styles[j].second + " share their outline"));
        }
}

void ArtPaintersTest::shipInterfaceLayoutMarksOnlyItsSlots()
{
    const QImage normal = RenderShipInterface("GorCA", ShipInterfaceView::Normal);
    // A value-initialised HardpointCodes marks no slot, and the Alternate view drawn with it must
    // equal the Normal view.
    HardpointCodes none{};
    QCOMPARE(RenderShipInterface("GorCA", ShipInterfaceView::Alternate, none), normal);

    HardpointCodes special{};
    // Setting one entry to a nonzero code must change the picture and bring in one exact colour
    // somewhere.
    special[3] = 2;
    const QImage marked = RenderShipInterface("GorCA", ShipInterfaceView::Alternate, special);
    QVERIFY(marked != normal);
    bool hasSpecialColour = false;
    // Both loops stop as soon as the colour is found.
    for (int y = 0; y < marked.height() && !hasSpecialColour; ++y)
        for (int x = 0; x < marked.width() && !hasSpecialColour; ++x)
            hasSpecialColour = marked.pixel(x, y) == qRgb(142, 255, 255);
    QVERIFY(hasSpecialColour);
}

void ArtPaintersTest::bitmapFileReadsBackAs24Bits()
{
    // An odd width makes every row need padding to four bytes.
    QImage source = RenderShipInterface("LyrCA", ShipInterfaceView::Alternate).copy(0, 0, 157, 150);
    // Checks the header fields of the encoded file, its size with row padding, and that Qt's own
    // BMP reader gets the same picture back.
    const QByteArray bytes = EncodeBmp24(source);
    QVERIFY(bytes.startsWith("BM"));
    // Reads a little-endian 16-bit value; the cast to quint8 stops a negative char from spreading
    // sign bits into the upper byte.
    const auto le16 = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
    // A 32-bit little-endian value built from two 16-bit halves.
    const auto le32 = [&](int at) { return quint32(le16(at)) | quint32(le16(at + 2)) << 16; };
    // The file size field at offset 2 must equal the number of bytes produced.
    QCOMPARE(le32(2), quint32(bytes.size()));
    // Pixel data starts at 54: the 14-byte file header plus the 40-byte info header at offset 14.
    QCOMPARE(le32(10), 54u);
    QCOMPARE(le32(14), 40u);
    // Offset 28 holds the bits per pixel and offset 30 the compression, where 0 means
    // uncompressed.
    QCOMPARE(le16(28), 24);
    QCOMPARE(le32(30), 0u);
    // 157 pixels at 3 bytes each is 471 bytes, rounded up to 472 per row, so 150 rows come to 54 +
    // 70,800 = 70,854 bytes.
    QCOMPARE(bytes.size(), 54 + 472 * 150); // 157 pixels of 3 bytes, padded to 472

    const QImage decoded = QImage::fromData(bytes, "BMP");
    QCOMPARE(decoded.size(), source.size());
    // Both images are converted to RGB32 so only colour is compared, not alpha or storage format.
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), source.convertToFormat(QImage::Format_RGB32));
}

// QTEST_MAIN provides main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ArtPaintersTest)
#include "ArtPaintersTest.moc"
