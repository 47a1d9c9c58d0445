// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The ship browser's race buttons: picture buttons loaded from their captions, marked
// by the race shown, in two groups, and disabled for the races a fighter file lacks.

#include "EditorHarness.h"

#include "art/PictureLibrary.h"
#include "browser/CKeelmarkView.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QTest>

using namespace keelmark::gui;
using namespace keelmark::gui::test;
using keelmark::art::PictureLibrary;

namespace {

constexpr int kFederation = 1031;
constexpr int kKlingon = 1033;
constexpr int kNeutral = 1049;
constexpr int kMonsters = 1047;
constexpr int kOrionOrion = 1527;
constexpr int kPirates = 1526;
constexpr int kRaces = 1525;

CMyBitmapButton* Button(EditorHarness& editor, int id)
{
    return findControl<CMyBitmapButton>(&editor.View(), id);
}

QImage Shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Picture(const QString& name)
{
    return PictureLibrary::Instance().Picture(name).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class RaceButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsShowTheirRacePictures();
    void clickedRaceIsMarked();
    void groupButtonsSwapTheGroups();
    void fighterFileDisablesNeutralAndMonsters();
};

void RaceButtonsTest::buttonsShowTheirRacePictures()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    for (int id : {kFederation, kKlingon, kNeutral, kOrionOrion, kPirates, kRaces}) {
        CMyBitmapButton* button = Button(editor, id);
        QVERIFY2(button, qPrintable(QString::number(id)));
        QVERIFY(button->HasPicture(u'U'));
        QCOMPARE(button->size(), QSize(50, 50));
        QCOMPARE(button->HasPicture(u'D'), id != kPirates && id != kRaces);
    }
    QCOMPARE(Shown(Button(editor, kKlingon)), Picture(QStringLiteral("RACEKLINGU")));
    QCOMPARE(Shown(Button(editor, kPirates)), Picture(QStringLiteral("RACEPIRATEU")));
}

void RaceButtonsTest::clickedRaceIsMarked()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    CMyBitmapButton* federation = Button(editor, kFederation);
    CMyBitmapButton* klingon = Button(editor, kKlingon);
    QVERIFY(federation->IsSelected());
    QCOMPARE(Shown(federation), Picture(QStringLiteral("RACEFEDD")));

    QTest::mouseClick(klingon, Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 2);
    QVERIFY(klingon->IsSelected());
    QVERIFY(!federation->IsSelected());
    QCOMPARE(Shown(klingon), Picture(QStringLiteral("RACEKLINGD")));
    QCOMPARE(Shown(federation), Picture(QStringLiteral("RACEFEDU")));
}

void RaceButtonsTest::groupButtonsSwapTheGroups()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"),
                                             QStringLiteral("ships.txt"))}));
    QVERIFY(Button(editor, kFederation)->isVisible());
    QVERIFY(!Button(editor, kOrionOrion)->isVisible());

    QTest::mouseClick(Button(editor, kPirates), Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 12);
    QVERIFY(Button(editor, kOrionOrion)->IsSelected());
    QVERIFY(Button(editor, kOrionOrion)->isVisible());
    QVERIFY(Button(editor, kRaces)->isVisible());
    QVERIFY(!Button(editor, kFederation)->isVisible());
    QVERIFY(!Button(editor, kPirates)->isVisible());

    QTest::mouseClick(Button(editor, kRaces), Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 1);
    QVERIFY(Button(editor, kFederation)->IsSelected());
    QVERIFY(Button(editor, kPirates)->isVisible());
    QVERIFY(!Button(editor, kOrionOrion)->isVisible());
}

void RaceButtonsTest::fighterFileDisablesNeutralAndMonsters()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"),
                                             QStringLiteral("fighters.txt"))}));
    for (int id : {kNeutral, kMonsters}) {
        CMyBitmapButton* button = Button(editor, id);
        QVERIFY(!button->EnabledFlag());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(editor.View().CurrentRaceIndex(), 1);
    }
    // Race pictures have no greyed face: a disabled race button shows its released one.
    QCOMPARE(Shown(Button(editor, kNeutral)), Picture(QStringLiteral("RACENEUTU")));

    editor.OpenFile(editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt")));
    QVERIFY(Button(editor, kNeutral)->EnabledFlag());
    QTest::mouseClick(Button(editor, kNeutral), Qt::LeftButton);
    QCOMPARE(editor.View().CurrentRaceIndex(), 8);
}

QTEST_MAIN(RaceButtonsTest)
#include "RaceButtonsTest.moc"
