// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Every picture caption that the editor's forms, dialogs and pages give their picture
// buttons resolves to its pictures at the size of its family; the library's other
// pictures and its rendering for high-density screens.

#include "EditorHarness.h"

#include "app/CKeelmarkApp.h"
#include "art/ContactSheet.h"
#include "art/PictureLibrary.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QImageReader>
#include <QTest>
#include <QWidget>

using namespace keelmark::gui;
using keelmark::gui::test::EditorHarness;
using keelmark::art::PictureLibrary;

namespace {

const QSize kRaceSize(50, 50);
const QSize kArcSize(40, 40);
const QSize kTypeSize(60, 42);
const QSize kNumberSize(75, 70);

// The race buttons of the ship browser, in race index order, then its two group buttons.
const char* const kBrowserRaces[] = {
    "RaceFed",   "RaceKling",      "RaceRom",   "RaceGorn", "RaceHyd",   "RaceLyran",
    "RaceOrion", "RaceNeut",       "RaceMons",  "RaceMirak", "RaceISC",  "RaceOrionOrion",
    "RaceBeast", "RaceCamb",       "RaceKorg",  "RacePrime", "RaceSynd", "RaceTiger",
    "RaceWylde"};
const char* const kBrowserGroupButtons[] = {"RacePirate", "RaceRace"};

// The race buttons of the Add New Ship dialog, in its race order.
const char* const kAddShipRaces[] = {
    "RaceFed",   "RaceKling", "RaceRom",  "RaceGorn",  "RaceHyd",  "RaceLyran", "RaceOrion",
    "RaceNeut",  "RaceMons",  "RaceMirak", "RaceISC",  "RaceOrionOrion", "RaceBeast",
    "RaceCamb",  "RaceKorg",  "RacePrime", "RaceSynd", "RaceTiger", "RaceWylde"};

// The weapon edit dialog's two hard-point switches.
const char* const kHardpointSwitches[] = {"WEAPON_UI_ENABLE", "WEAPON_UI_DISABLE"};

// The ship arc page's arc buttons, in its arc order.
const char* const kShipArcs[] = {
    "ARC_LLR", "ARC_L",   "ARC_FAL", "ARC_FLLX", "ARC_FLL",  "ARC_RAL", "ARC_LW",  "ARC_LWX",
    "ARC_LS",  "ARC_FHL", "ARC_LP",  "ARC_ALL",  "ARC_FA",   "ARC_FH",  "ARC_FX",  "ARC_RA",
    "ARC_RH",  "ARC_RX",  "ARC_RAR", "ARC_RW",   "ARC_RWX",  "ARC_RS",  "ARC_FHR", "ARC_RP",
    "ARC_RRR", "ARC_R",   "ARC_FAR", "ARC_FRRX", "ARC_FRR",  "ARC_KFX", "ARC_MLR", "ARC_FARA"};
const char* const kReloads[] = {"ARC_DRONE_1", "ARC_DRONE_2", "ARC_DRONE_3"};

// The ship type page's buttons, in its type order.
const char* const kShipTypes[] = {
    "TYPE_DISR1", "TYPE_DISR2", "TYPE_DISR3", "TYPE_DISR4", "TYPE_PHOT",  "TYPE_FUSI",
    "TYPE_HELL",  "TYPE_ESG",   "TYPE_PLASF", "TYPE_PLASG", "TYPE_PLASS", "TYPE_PLASR",
    "TYPE_PLASD", "TYPE_PLASI", "TYPE_DRONA", "TYPE_DRONB", "TYPE_DRONC", "TYPE_DRONF",
    "TYPE_DRONG", "TYPE_PHAS1", "TYPE_PHAS2", "TYPE_PHAS3", "TYPE_PHASG", "TYPE_PHAS4",
    "TYPE_PPD",   "TYPE_ADDA",  "TYPE_ADDB",  "TYPE_DISRH", "TYPE_DRONM", "TYPE_ESGL",
    "TYPE_MLR",   "TYPE_PHASA", "TYPE_PHASB", "TYPE_PHASG2", "TYPE_PHOTH", "TYPE_PHASX",
    "TYPE_PLASE", "TYPE_PLASX"};

// The number page's buttons; the fighter Num / Shots page uses them for both columns.
const char* const kNumbers[] = {"NUMBER_1", "NUMBER_2", "NUMBER_3", "NUMBER_4"};

// The fighter type page's buttons, in its type order.
const char* const kFighterTypes[] = {
    "TYPE_DISR",   "TYPE_PHOT",   "TYPE_FUSI",  "TYPE_HELL",  "TYPE_PLASF", "TYPE_PLASD",
    "TYPE_DRONE1", "TYPE_DRONE6", "TYPE_PHAS1", "TYPE_PHAS2", "TYPE_PHAS3", "TYPE_PHASG"};
// The fighter types with a greyed picture.
const char* const kFighterTypesWithX[] = {"TYPE_DISR", "TYPE_DRONE1", "TYPE_DRONE6"};

// The fighter arc page's buttons, in its arc order.
const char* const kFighterArcs[] = {
    "ARC_LLR", "ARC_L",   "ARC_FAL", "ARC_FLLX", "ARC_FLL", "ARC_RAL", "ARC_LW",  "ARC_LWX",
    "ARC_LS",  "ARC_FHL", "ARC_LP",  "ARC_ALL",  "ARC_FA",  "ARC_FH",  "ARC_FX",  "ARC_RA",
    "ARC_RH",  "ARC_RX",  "ARC_RAR", "ARC_RW",   "ARC_RWX", "ARC_RS",  "ARC_FHR", "ARC_RP",
    "ARC_RRR", "ARC_R",   "ARC_FAR", "ARC_FRRX", "ARC_FRR"};

bool IsFighterTypeWithX(const char* caption)
{
    for (const char* withX : kFighterTypesWithX) {
        if (qstrcmp(caption, withX) == 0)
            return true;
    }
    return false;
}

} // namespace

class PictureCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void captionResolvesToItsPictures_data();
    void captionResolvesToItsPictures();
    void decorativePictures();
    void edgeLabels();
    void namesAreMatchedWithoutLetterCase();
    void rendersForTheDevicePixelRatio();
    void everyCataloguedPictureIsDrawn();
    void contactSheet();
};

void PictureCaptionsTest::captionResolvesToItsPictures_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasDown");
    QTest::addColumn<QSize>("disabledSize"); // empty: no "X" picture

    auto row = [](const char* where, const char* caption, QSize size, bool hasDown,
                  QSize disabledSize) {
        QTest::addRow("%s %s", where, caption)
            << QString::fromLatin1(caption) << size << hasDown << disabledSize;
    };
    for (const char* caption : kBrowserRaces)
        row("browser", caption, kRaceSize, true, {});
    for (const char* caption : kBrowserGroupButtons)
        row("browser", caption, kRaceSize, false, {});
    for (const char* caption : kAddShipRaces)
        row("add ship", caption, kRaceSize, true, {});
    for (const char* caption : kHardpointSwitches)
        row("weapon edit", caption, QSize(50, 50), true, {});
    for (const char* caption : kShipArcs)
        row("arc page", caption, kArcSize, true, kArcSize);
    for (const char* caption : kReloads)
        row("arc page", caption, QSize(120, 45), true, QSize(70, 76));
    for (const char* caption : kShipTypes)
        row("type page", caption, kTypeSize, true, {});
    for (const char* caption : kNumbers)
        row("number page", caption, kNumberSize, true, kNumberSize);
    for (const char* caption : kFighterTypes)
        row("fighter type page", caption, kTypeSize, true,
            IsFighterTypeWithX(caption) ? kTypeSize : QSize());
    for (const char* caption : kFighterArcs)
        row("fighter arc page", caption, kArcSize, true, kArcSize);
    for (const char* caption : kNumbers)
        row("fighter number page", caption, kNumberSize, true, kNumberSize);
}

void PictureCaptionsTest::captionResolvesToItsPictures()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, hasDown);
    QFETCH(QSize, disabledSize);

    QWidget page;
    auto* button = new CMyBitmapButton(&page);
    button->setText(caption);
    SetControlId(button, 1500);
    QVERIFY2(button->AutoLoad(1500, &page), qPrintable(caption + QStringLiteral("U is missing")));
    QCOMPARE(button->size(), size);
    QCOMPARE(button->HasPicture(u'D'), hasDown);
    QVERIFY(!button->HasPicture(u'F'));
    QCOMPARE(button->HasPicture(u'X'), !disabledSize.isEmpty());

    PictureLibrary& library = PictureLibrary::Instance();
    const QString upper = caption.toUpper();
    QCOMPARE(library.Picture(upper + u'U').deviceIndependentSize().toSize(), size);
    if (hasDown)
        QCOMPARE(library.Picture(upper + u'D').deviceIndependentSize().toSize(), size);
    if (!disabledSize.isEmpty())
        QCOMPARE(library.Picture(upper + u'X').deviceIndependentSize().toSize(), disabledSize);
}

void PictureCaptionsTest::decorativePictures()
{
    PictureLibrary& library = PictureLibrary::Instance();
    for (int id : {932, 934, 935, 936, 937, 938}) {
        const QPixmap picture = library.Picture(id);
        QVERIFY2(!picture.isNull(), qPrintable(QString::number(id)));
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(334, 292));
    }
    QVERIFY(library.Picture(933).isNull());
    QVERIFY(library.Picture(931).isNull());
}

void PictureCaptionsTest::edgeLabels()
{
    PictureLibrary& library = PictureLibrary::Instance();
    for (const char* word : {"FORE", "REAR"}) {
        for (const char* end : {"LEFT", "RIGHT"}) {
            const QString name = QStringLiteral("EDGE_%1_%2").arg(QLatin1String(word), QLatin1String(end));
            const QPixmap label = library.Picture(name);
            QVERIFY2(!label.isNull(), qPrintable(name));
            QVERIFY(label.height() > label.width()); // down the side edges
        }
    }
    for (const char* word : {"LEFT", "RIGHT"}) {
        for (const char* end : {"FORE", "REAR"}) {
            const QString name = QStringLiteral("EDGE_%1_%2").arg(QLatin1String(word), QLatin1String(end));
            const QPixmap label = library.Picture(name);
            QVERIFY2(!label.isNull(), qPrintable(name));
            QVERIFY(label.width() > label.height()); // along the top and bottom
        }
    }
    QVERIFY(library.Picture(QStringLiteral("EDGE_FORE_LEFTU")).isNull());
}

void PictureCaptionsTest::namesAreMatchedWithoutLetterCase()
{
    PictureLibrary& library = PictureLibrary::Instance();
    const QImage upper = library.Picture(QStringLiteral("ARC_FLLX")).toImage();
    QVERIFY(!upper.isNull());
    QCOMPARE(library.Picture(QStringLiteral("arc_fllx")).toImage(), upper);
    QCOMPARE(library.Picture(QStringLiteral("Arc_FllX")).toImage(), upper);
    // "ARC_FLLX" is the greyed face of the FLL arc, not a face of the FLLX arc.
    QVERIFY(upper != library.Picture(QStringLiteral("ARC_FLLXX")).toImage());
    QVERIFY(upper != library.Picture(QStringLiteral("ARC_FLLXU")).toImage());

    for (const char* missing : {"", "U", "ARC_", "ARC_FA", "ARC_FAF", "ARC_FAQ", "ARC_XYZU",
                                "WEAPON_UI_ENABLEX", "NUMBER_5U", "NUMBER_1UU", "RACEPIRATED",
                                "RACERACED", "TYPE_PHAS1X", "00932"}) {
        QVERIFY2(library.Picture(QString::fromLatin1(missing)).isNull(), missing);
        QVERIFY2(library.PictureSize(QString::fromLatin1(missing)).isEmpty(), missing);
    }
}

void PictureCaptionsTest::rendersForTheDevicePixelRatio()
{
    PictureLibrary& library = PictureLibrary::Instance();
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QPixmap picture = library.Picture(QStringLiteral("NUMBER_3D"), ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(75, 70));
        QCOMPARE(picture.size(), (QSizeF(75, 70) * ratio).toSize());
    }
    // Drawn anew for the ratio, not scaled up: a 2x picture has detail that the 1x one,
    // scaled, lacks.
    const QImage sharp = library.Picture(QStringLiteral("ARC_KFXU"), 2.0).toImage();
    const QImage scaled = library.Picture(QStringLiteral("ARC_KFXU"), 1.0)
                              .toImage()
                              .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(sharp.convertToFormat(QImage::Format_RGB32) != scaled.convertToFormat(QImage::Format_RGB32));
    // Nonsense ratios fall back to 1.
    QCOMPARE(library.Picture(QStringLiteral("ARC_FAU"), 0.0).size(), QSize(40, 40));
    QCOMPARE(library.Picture(QStringLiteral("ARC_FAU"), -2.0).size(), QSize(40, 40));
}

void PictureCaptionsTest::everyCataloguedPictureIsDrawn()
{
    PictureLibrary& library = PictureLibrary::Instance();
    QVERIFY(library.Families().size() > 100);
    for (const PictureLibrary::Family& family : library.Families()) {
        QStringList names;
        if (family.faces.isEmpty())
            names.append(family.base);
        for (keelmark::art::Face face : family.faces)
            names.append(family.base + PictureLibrary::Suffix(face));
        for (const QString& name : names) {
            const QPixmap picture = library.Picture(name, 2.0);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QCOMPARE(picture.deviceIndependentSize().toSize(), library.PictureSize(name));
        }
    }
}

void PictureCaptionsTest::contactSheet()
{
    EditorHarness editor; // the icons' resources and a folder for the files
    const auto options = CKeelmarkApp::ParseCommandLine(
        {QStringLiteral("keelmark"), QStringLiteral("--contact-sheet"), QStringLiteral("sheet.png"),
         QStringLiteral("--dpr"), QStringLiteral("2")});
    QCOMPARE(options.contactSheet, QStringLiteral("sheet.png"));
    QCOMPARE(options.devicePixelRatio, 2.0);
    QVERIFY(options.file.isEmpty());
    const auto badRatio = CKeelmarkApp::ParseCommandLine(
        {QStringLiteral("keelmark"), QStringLiteral("--contact-sheet=a.png"), QStringLiteral("--dpr=x")});
    QCOMPARE(badRatio.devicePixelRatio, 1.0);

    const QString single = QString::fromStdString((editor.Files() / "sheet1.png").string());
    const QString twice = QString::fromStdString((editor.Files() / "sheet2.png").string());
    QString error;
    QVERIFY(keelmark::art::WriteContactSheet(single, 1.0, &error));
    QVERIFY(keelmark::art::WriteContactSheet(twice, 2.0, &error));
    const QSize singleSize = QImageReader(single).size();
    QVERIFY(singleSize.width() > 1000 && singleSize.height() > 1000);
    QCOMPARE(QImageReader(twice).size(), singleSize * 2);

    const QString unwritable = QString::fromStdString((editor.Files() / "no/such/folder/x.png").string());
    QVERIFY(!keelmark::art::WriteContactSheet(unwritable, 1.0, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(PictureCaptionsTest)
#include "PictureCaptionsTest.moc"
