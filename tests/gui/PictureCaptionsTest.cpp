// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Every picture button of the editor's forms, dialogs and pages shows the pictures its
// caption names, at the size of its family; the library's other pictures and its
// rendering for high-density screens.

#include "FighterDriver.h"
#include "ShipDialogDriver.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "fighters/CFWeaponEditDialog.h"
#include "fighters/CFWeaponArc.h"
#include "fighters/CFWeaponNumber.h"
#include "fighters/CFWeaponType.h"
#include "pages/CPageSheet.h"
#include "weapons/CWeaponArc.h"
#include "weapons/CWeaponEditDialog.h"
#include "weapons/CWeaponNumber.h"
#include "weapons/CWeaponType.h"

#include "app/CKeelmarkApp.h"
#include "art/ContactSheet.h"
#include "art/PictureLibrary.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QImageReader>
#include <QTest>
#include <QWidget>

using namespace keelmark::gui;
using namespace keelmark::gui::test;
using keelmark::art::PictureLibrary;

namespace {

/// The size of a picture family, by the start of its caption; the greyed ("X") face of
/// some families has a size of its own.
struct Family {
    // Matched by FamilyOf against the start of a caption, ignoring letter case.
    const char* prefix;
    // Expected size of the button itself and of its "U" and "D" pictures.
    QSize size;
    // Expected size of the "X" picture; left as an invalid QSize for RACE and WEAPON_UI_, whose
    // rows in the table below never list a greyed caption.
    QSize disabledSize;
};
// FamilyOf takes the first prefix that matches, so "ARC_DRONE_" must stay ahead of "ARC_": a
// caption "ARC_DRONE_F" would otherwise be held to 40x40 instead of 120x45 with a 70x76 greyed
// face.
const Family kFamilies[] = {
    {"RACE", {50, 50}, {}},          {"WEAPON_UI_", {50, 50}, {}},   {"ARC_DRONE_", {120, 45}, {70, 76}},
    {"ARC_", {40, 40}, {40, 40}},    {"TYPE_", {60, 42}, {60, 42}},  {"NUMBER_", {75, 70}, {75, 70}},
};

// Returns a pointer into the static table, or nullptr when no prefix fits, which the check reports
// together with the caption and control id.
const Family* FamilyOf(const QString& caption)
{
    // Linear scan in table order; see kFamilies for why the order matters.
    for (const Family& family : kFamilies) {
        if (caption.startsWith(QLatin1String(family.prefix), Qt::CaseInsensitive))
            return &family;
    }
    return nullptr;
}

/// The picture buttons under `root` that are not inside `except`.
QList<CMyBitmapButton*> ButtonsOf(QWidget* root, const QList<QWidget*>& except = {})
{
    QList<CMyBitmapButton*> buttons;
    // findChildren searches the whole subtree, so nested pages are found too unless they are
    // listed in `except`.
    for (CMyBitmapButton* button : root->findChildren<CMyBitmapButton*>()) {
        // A button is dropped when any excluded widget has it below it, e.g. the browser's ship
        // and fighter sheets, so that only the browser's own buttons are counted.
        if (std::none_of(except.begin(), except.end(), [button](QWidget* part) { return part->isAncestorOf(button); }))
            buttons << button;
    }
    return buttons;
}

} // namespace

// Each `_data` slot feeds rows to the test slot of the same name, which QTest runs once per row.
class PictureCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureButtonShowsItsFamilysPictures_data();
    void everyPictureButtonShowsItsFamilysPictures();
    void decorativePictures();
    void edgeLabels();
    void namesAreMatchedWithoutLetterCase();
    void rendersForTheDevicePixelRatio();
    void everyCataloguedPictureIsDrawn();
    void contactSheet();
};

void PictureCaptionsTest::everyPictureButtonShowsItsFamilysPictures_data()
{
    // The form key is matched by exact name or by the words "fighter", "type" and "arc" in the
    // test body, so a new row must follow that naming.
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("atLeast");         // picture buttons the form has
    // "none" never equals a caption after splitting on commas, so no button of such a form may
    // have an "X" face.
    QTest::addColumn<QString>("greyed");      // captions with an "X" face: "all", "none" or a list
    // Captions in this list are compared ignoring letter case, like the greyed list.
    QTest::addColumn<QStringList>("noDown");  // captions without a "D" face
    // On the browser only the two race buttons listed lack a pressed face; all other browser
    // buttons must have one.
    QTest::newRow("browser") << QStringLiteral("browser") << 21 << QStringLiteral("none")
                             << QStringList{QStringLiteral("RacePirate"), QStringLiteral("RaceRace")};
    QTest::newRow("add ship") << QStringLiteral("add ship") << 19 << QStringLiteral("none") << QStringList();
    QTest::newRow("weapon dialog") << QStringLiteral("weapon dialog") << 2 << QStringLiteral("none") << QStringList();
    QTest::newRow("arc page") << QStringLiteral("arc page") << 35 << QStringLiteral("all") << QStringList();
    QTest::newRow("type page") << QStringLiteral("type page") << 38 << QStringLiteral("none") << QStringList();
    QTest::newRow("number page") << QStringLiteral("number page") << 4 << QStringLiteral("all") << QStringList();
    // Only these three captions on the fighter type page have a greyed face; every other caption
    // there must not.
    QTest::newRow("fighter type page") << QStringLiteral("fighter type page") << 12
                                       << QStringLiteral("TYPE_DISR,TYPE_DRONE1,TYPE_DRONE6") << QStringList();
    QTest::newRow("fighter arc page") << QStringLiteral("fighter arc page") << 29 << QStringLiteral("all") << QStringList();
    QTest::newRow("fighter number page") << QStringLiteral("fighter number page") << 8 << QStringLiteral("all")
                                         << QStringList();
}

void PictureCaptionsTest::everyPictureButtonShowsItsFamilysPictures()
{
    // The real forms, pages and dialogs: each picture button found its pictures by its
    // caption, at the size of its family.
    QFETCH(QString, form);
    QFETCH(int, atLeast);
    QFETCH(QString, greyed);
    QFETCH(QStringList, noDown);
    EditorHarness editor;
    // Fighter pages need the fighter sample list, all other forms the ship list; either is copied
    // to "file.txt" before the editor opens it.
    const bool fighters = form.startsWith(QStringLiteral("fighter"));
    QVERIFY(editor.Start({editor.CopyToFiles(fighters ? QStringLiteral("samples/ftrlist.txt")
                                                      : QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("file.txt"))}));
    CKeelmarkView& view = editor.View();
    PictureLibrary& library = PictureLibrary::Instance();
    // Set by the lambda so the test fails if no branch reached check, e.g. if a dialog callback
    // never ran; a QVERIFY inside the lambda only leaves the lambda.
    bool checked = false;
    auto check = [&](const QList<CMyBitmapButton*>& buttons) {
        checked = true;
        // atLeast is a lower bound, so extra buttons on a form do not fail the row.
        QVERIFY2(buttons.size() >= atLeast, qPrintable(QString::number(buttons.size())));
        for (CMyBitmapButton* button : buttons) {
            const QString caption = button->text();
            // Failure label made of the caption and the control id, so a bad button can be told
            // apart from others with the same caption.
            const QByteArray where = (caption + QLatin1Char(' ') + QString::number(ControlIdOf(button))).toUtf8();
            const Family* family = FamilyOf(caption);
            QVERIFY2(family, where.constData());
            QVERIFY2(button->HasPicture(u'U'), where.constData());
            QVERIFY2(button->size() == family->size, where.constData());
            // Library names are the caption in upper case plus a face letter, e.g. caption
            // "RacePirate" looks up "RACEPIRATEU" and "RACEPIRATED".
            const QString upper = caption.toUpper();
            QCOMPARE(library.Picture(upper + u'U').deviceIndependentSize().toSize(), family->size);
            // Each button must have a "D" face exactly when its caption is not in noDown.
            const bool down = !noDown.contains(caption, Qt::CaseInsensitive);
            QVERIFY2(button->HasPicture(u'D') == down, where.constData());
            if (down)
                QCOMPARE(library.Picture(upper + u'D').deviceIndependentSize().toSize(), family->size);
            // No button on any of these forms may carry an "F" face.
            QVERIFY2(!button->HasPicture(u'F'), where.constData());
            const bool grey = greyed == QStringLiteral("all")
                              || greyed.split(u',').contains(caption, Qt::CaseInsensitive);
            QVERIFY2(button->HasPicture(u'X') == grey, where.constData());
            // The greyed face is held to the family's own disabled size, e.g. an ARC_DRONE_ button
            // is 120x45 but its "X" picture is 70x76.
            if (grey)
                QCOMPARE(library.Picture(upper + u'X').deviceIndependentSize().toSize(), family->disabledSize);
        }
    };
    if (form == QStringLiteral("browser")) {
        // The ship and fighter sheets are excluded so their pages do not count toward the
        // browser's 21 buttons.
        check(ButtonsOf(&view, {view.ShipSheet(), view.FighterSheet()}));
    } else if (form == QStringLiteral("add ship")) {
        // The dialog is opened through the main frame's Add Ship action, and its buttons are
        // checked inside the callback while the dialog is still open.
        RunAddShipDialog({0, QStringLiteral("CA"), false}, [&] { editor.Trigger(CMainFrame::kAddShip); },
                         [&](CAddShipDlg& dialog) { check(ButtonsOf(&dialog)); });
    } else if (fighters) {
        FighterDriver driver(editor);
        // The fighter weapon dialog is reached by showing F-14 and clicking the Type cell of slot
        // row 1.
        driver.ShowFighter(kFederation, QStringLiteral("F-14"));
        driver.ClickCell(1, CWeaponSlotPage::SlotColumn::Type);
        CFWeaponEditDialog* dialog = driver.Dialog();
        QVERIFY(dialog);
        // "type" is tested before "arc", and any other fighter row, i.e. "fighter number page",
        // falls through to the number page.
        check(ButtonsOf(form.contains(QStringLiteral("type"))  ? static_cast<QWidget*>(dialog->TypePage())
                        : form.contains(QStringLiteral("arc")) ? static_cast<QWidget*>(dialog->ArcPage())
                                                               : dialog->NumberPage()));
    } else {
        WeaponDriver driver(editor);
        driver.ShowShip(1033, QStringLiteral("K-D7"));
        driver.ClickCell(1, CWeaponSlotPage::SlotColumn::Type);
        CWeaponEditDialog* dialog = driver.Dialog();
        QVERIFY(dialog);
        // The "weapon dialog" row checks only the dialog's own buttons; its three pages have rows
        // of their own.
        check(form == QStringLiteral("weapon dialog")
                  ? ButtonsOf(dialog, {dialog->TypePage(), dialog->ArcPage(), dialog->NumberPage()})
              : form.contains(QStringLiteral("type")) ? ButtonsOf(dialog->TypePage())
              : form.contains(QStringLiteral("arc"))  ? ButtonsOf(dialog->ArcPage())
                                                      : ButtonsOf(dialog->NumberPage()));
    }
    QVERIFY(checked);
}

void PictureCaptionsTest::decorativePictures()
{
    PictureLibrary& library = PictureLibrary::Instance();
    // Pictures looked up by number: each listed one must exist at 334x292.
    for (int id : {932, 934, 935, 936, 937, 938}) {
        const QPixmap picture = library.Picture(id);
        QVERIFY2(!picture.isNull(), qPrintable(QString::number(id)));
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(334, 292));
    }
    // The two numbers checked here must give no picture.
    QVERIFY(library.Picture(933).isNull());
    QVERIFY(library.Picture(931).isNull());
}

void PictureCaptionsTest::edgeLabels()
{
    PictureLibrary& library = PictureLibrary::Instance();
    // FORE and REAR labels run down the side edges, so each must be taller than it is wide.
    for (const char* word : {"FORE", "REAR"}) {
        for (const char* end : {"LEFT", "RIGHT"}) {
            const QString name = QStringLiteral("EDGE_%1_%2").arg(QLatin1String(word), QLatin1String(end));
            const QPixmap label = library.Picture(name);
            QVERIFY2(!label.isNull(), qPrintable(name));
            QVERIFY(label.height() > label.width()); // down the side edges
        }
    }
    // LEFT and RIGHT labels run along the top and bottom, so each must be wider than it is tall.
    for (const char* word : {"LEFT", "RIGHT"}) {
        for (const char* end : {"FORE", "REAR"}) {
            const QString name = QStringLiteral("EDGE_%1_%2").arg(QLatin1String(word), QLatin1String(end));
            const QPixmap label = library.Picture(name);
            QVERIFY2(!label.isNull(), qPrintable(name));
            QVERIFY(label.width() > label.height()); // along the top and bottom
        }
    }
    // Edge labels have no face letters, so appending "U" must not find a picture.
    QVERIFY(library.Picture(QStringLiteral("EDGE_FORE_LEFTU")).isNull());
}

void PictureCaptionsTest::namesAreMatchedWithoutLetterCase()
{
    PictureLibrary& library = PictureLibrary::Instance();
    // Pictures are compared as QImage, so the lower- and mixed-case lookups must give the same
    // pixels, not just some picture.
    const QImage upper = library.Picture(QStringLiteral("ARC_FLLX")).toImage();
    QVERIFY(!upper.isNull());
    QCOMPARE(library.Picture(QStringLiteral("arc_fllx")).toImage(), upper);
    QCOMPARE(library.Picture(QStringLiteral("Arc_FllX")).toImage(), upper);
    // "ARC_FLLX" is the greyed face of the FLL arc, not a face of the FLLX arc.
    QVERIFY(upper != library.Picture(QStringLiteral("ARC_FLLXX")).toImage());
    // The final letter is read as the face, so a second face letter after the "X" must not give
    // the same picture.
    QVERIFY(upper != library.Picture(QStringLiteral("ARC_FLLXU")).toImage());

    // Names that must find nothing: the empty name, a lone face letter, a bare prefix, names with
    // no face letter or an unknown one, faces that the family lacks (e.g. the pressed face of
    // RacePirate, which the browser row lists as having none), doubled face letters and a
    // zero-padded number.
    for (const char* missing : {"", "U", "ARC_", "ARC_FA", "ARC_FAF", "ARC_FAQ", "ARC_XYZU",
                                "WEAPON_UI_ENABLEX", "NUMBER_5U", "NUMBER_1UU", "RACEPIRATED",
                                "RACERACED", "TYPE_PHAS1X", "00932"}) {
        QVERIFY2(library.Picture(QString::fromLatin1(missing)).isNull(), missing);
        // PictureSize must agree with Picture and report an empty size for each of these names.
        QVERIFY2(library.PictureSize(QString::fromLatin1(missing)).isEmpty(), missing);
    }
}

void PictureCaptionsTest::rendersForTheDevicePixelRatio()
{
    PictureLibrary& library = PictureLibrary::Instance();
    // At ratio 1.5 the logical size stays 75x70 while the pixel size is 75*1.5 by 70*1.5, i.e.
    // 112.5x105, which toSize rounds to 113x105.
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
    // Both images are converted to the same format, so any difference found comes from their
    // pixels and not from their formats.
    QVERIFY(sharp.convertToFormat(QImage::Format_RGB32) != scaled.convertToFormat(QImage::Format_RGB32));
    // Nonsense ratios fall back to 1.
    QCOMPARE(library.Picture(QStringLiteral("ARC_FAU"), 0.0).size(), QSize(40, 40));
    QCOMPARE(library.Picture(QStringLiteral("ARC_FAU"), -2.0).size(), QSize(40, 40));
}

void PictureCaptionsTest::everyCataloguedPictureIsDrawn()
{
    PictureLibrary& library = PictureLibrary::Instance();
    // Guards against an empty or truncated catalogue, which would make the loop below pass without
    // checking anything.
    QVERIFY(library.Families().size() > 100);
    for (const PictureLibrary::Family& family : library.Families()) {
        QStringList names;
        // A family without faces is looked up by its base name alone; otherwise one name per face
        // is built from the base plus that face's suffix.
        if (family.faces.isEmpty())
            names.append(family.base);
        for (keelmark::art::Face face : family.faces)
            names.append(family.base + PictureLibrary::Suffix(face));
        for (const QString& name : names) {
            // Each name is drawn at ratio 2, and its logical size must equal what PictureSize
            // reports for the same name.
            const QPixmap picture = library.Picture(name, 2.0);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QCOMPARE(picture.deviceIndependentSize().toSize(), library.PictureSize(name));
        }
    }
}

void PictureCaptionsTest::contactSheet()
{
    // Supplies the pictures' resources and a folder, reached through Files(), for the sheets
    // written below.
    EditorHarness editor; // the icons' resources and a folder for the files
    const auto options = CKeelmarkApp::ParseCommandLine(
        {QStringLiteral("keelmark"), QStringLiteral("--contact-sheet"), QStringLiteral("sheet.png"),
         QStringLiteral("--dpr"), QStringLiteral("2")});
    // The separate-argument form: "--contact-sheet sheet.png --dpr 2" sets both options and leaves
    // no file to open.
    QCOMPARE(options.contactSheet, QStringLiteral("sheet.png"));
    QCOMPARE(options.devicePixelRatio, 2.0);
    QVERIFY(options.file.isEmpty());
    const auto badRatio = CKeelmarkApp::ParseCommandLine(
        {QStringLiteral("keelmark"), QStringLiteral("--contact-sheet=a.png"), QStringLiteral("--dpr=x")});
    // The "=" form is accepted too, and a --dpr value that is not a number falls back to 1.0.
    QCOMPARE(badRatio.devicePixelRatio, 1.0);

    const QString single = QString::fromStdString((editor.Files() / "sheet1.png").string());
    const QString twice = QString::fromStdString((editor.Files() / "sheet2.png").string());
    QString error;
    QVERIFY(keelmark::art::WriteContactSheet(single, 1.0, &error));
    QVERIFY(keelmark::art::WriteContactSheet(twice, 2.0, &error));
    const QSize singleSize = QImageReader(single).size();
    QVERIFY(singleSize.width() > 1000 && singleSize.height() > 1000);
    // The sheet at ratio 2 must be exactly twice the pixel size of the 1x sheet in each dimension.
    QCOMPARE(QImageReader(twice).size(), singleSize * 2);

    const QString unwritable = QString::fromStdString((editor.Files() / "no/such/folder/x.png").string());
    // Writing to folders that do not exist must return false and fill in the error text.
    QVERIFY(!keelmark::art::WriteContactSheet(unwritable, 1.0, &error));
    QVERIFY(!error.isEmpty());
}

// QTEST_MAIN supplies main(); the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PictureCaptionsTest)
#include "PictureCaptionsTest.moc"
