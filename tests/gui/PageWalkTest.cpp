// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Looking at ships changes nothing: every page of every ship of the bundled samples is
// shown without an edit, the file is saved, and it is what a save of the file as read
// writes (both samples byte for byte), with the document never marked modified on the way.

#include "EditorHarness.h"
#include "OddValuesSample.h"
#include "ShipWalk.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "pages/CWeaponSlotPage.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "spec/RaceTable.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/ControlId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

/// Gives the first field of `page` the focus and presses Tab until the focus leaves the
/// page or comes round again, as a user tabbing through the page does; returns how many
/// controls had the focus. The commits of the fields left run before it returns.
int TabThroughPage(QWidget* page)
{
    QWidget* first = page->nextInFocusChain();
    while (first != page && !(page->isAncestorOf(first) && (first->focusPolicy() & Qt::TabFocus) &&
                              first->isVisible() && first->isEnabled()))
        first = first->nextInFocusChain();
    if (first == page)
        return 0;
    first->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> visited;
    for (QWidget* focus = QApplication::focusWidget(); focus && page->isAncestorOf(focus) && !visited.contains(focus);
         focus = QApplication::focusWidget()) {
        visited.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCoreApplication::processEvents();
    return static_cast<int>(visited.size());
}

} // namespace

class PageWalkTest : public QObject {
    Q_OBJECT
private slots:
    void WalkingEveryPageOfEveryShipChangesNothing_data();
    void WalkingEveryPageOfEveryShipChangesNothing();
    void TabbingThroughEveryFieldChangesNothing_data();
    void TabbingThroughEveryFieldChangesNothing();
    void EveryControlHasAnAccessibleName();
    void ScreenshotsOfThePages();
};

void PageWalkTest::WalkingEveryPageOfEveryShipChangesNothing_data()
{
    QTest::addColumn<QString>("sample");
    QTest::newRow("ships") << QStringLiteral("samples/shiplist.txt");
    QTest::newRow("fighters") << QStringLiteral("samples/ftrlist.txt");
}

void PageWalkTest::WalkingEveryPageOfEveryShipChangesNothing()
{
    QFETCH(QString, sample);
    EditorHarness editor;
    const QString path = editor.CopyToFiles(sample, QStringLiteral("walk.txt"));
    const std::string asRead = ReadTable(path).ToSpecText();
    const bool fighters = sample.contains(QStringLiteral("ftr"));
    QVERIFY(QByteArray::fromStdString(asRead) == [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }());
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    bool everModified = false;
    connect(&editor.Document(), &CKeelmarkDoc::ModifiedChanged, this,
            [&everModified](bool modified) { everModified = everModified || modified; });

    CPageSheet* sheet = fighters ? view.FighterSheet() : view.ShipSheet();
    int ships = 0;
    ForEachShip(editor, [&](int) {
        ++ships;
        for (int tab = sheet->count() - 1; tab >= 0; --tab)
            ShowPage(editor, sheet->widget(tab));
    });
    QVERIFY(ships > (fighters ? 10 : 90));
    QVERIFY(!everModified);
    QCOMPARE(editor.Prompts().Count(ScriptedPromptService::Kind::Inform), 0);

    editor.Trigger(CMainFrame::kFileSave);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == QByteArray::fromStdString(asRead));
    QVERIFY(!everModified);
}

void PageWalkTest::TabbingThroughEveryFieldChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("stride");  // every how many'th ship of a race is walked
    QTest::newRow("sample") << QStringLiteral("sample") << 1;
    QTest::newRow("odd values") << QStringLiteral("odd") << 1;
    QTest::newRow("6,000 rows") << QStringLiteral("large") << 20;
}

void PageWalkTest::TabbingThroughEveryFieldChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(int, stride);
    EditorHarness editor;
    QString path;
    if (file == QStringLiteral("sample")) {
        path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("walk.txt"));
    } else if (file == QStringLiteral("odd")) {
        path = OddValuesSample(editor, QStringLiteral("walk.txt"));
    } else {
        const auto large = editor.Files() / "walk.txt";
        keelmark::test::WriteBytes(large, keelmark::test::MakeLargeShipFile(6000));
        path = QString::fromStdString(large.string());
    }
    const auto bytes = [&path] {
        QFile read(path);
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    };
    const QByteArray asRead = bytes();
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    bool everModified = false;
    connect(&editor.Document(), &CKeelmarkDoc::ModifiedChanged, this,
            [&everModified](bool modified) { everModified = everModified || modified; });

    QElapsedTimer timer;
    timer.start();
    CPageSheet* sheet = view.ShipSheet();
    auto* classBox = findControl<QComboBox>(&view, CKeelmarkView::kClassBox);
    int ships = 0;
    int focused = 0;
    for (int race = 1; race < kRaceCount; ++race) {
        ClickRace(editor, race);
        for (int entry = 0; entry < classBox->count(); entry += stride) {
            classBox->setCurrentIndex(entry);
            emit classBox->activated(entry);
            ++ships;
            for (int tab = 0; tab < sheet->count(); ++tab) {
                ShowPage(editor, sheet->widget(tab));
                focused += TabThroughPage(sheet->widget(tab));
            }
        }
    }
    qInfo("%d ships, %d fields focused and left, %lld ms", ships, focused, static_cast<long long>(timer.elapsed()));
    QVERIFY(ships > 90);
    QVERIFY(focused > ships * 100);
    QVERIFY(!everModified);
    QCOMPARE(editor.Prompts().Count(ScriptedPromptService::Kind::Beep), 0);

    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(bytes() == asRead);
    QVERIFY(!everModified);
}

void PageWalkTest::EveryControlHasAnAccessibleName()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    CKeelmarkView& view = editor.View();
    for (QWidget* page : std::initializer_list<QWidget*>{view.GeneralPage(), view.HullPage(), view.CommentPage(),
                                                         view.FighterCommentPage()}) {
        int controls = 0;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                 qobject_cast<QPlainTextEdit*>(widget) ||
                                 (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parent())) ||
                                 ControlIdOf(widget) == KeelmarkGenPage::kNormalPicture ||
                                 ControlIdOf(widget) == KeelmarkGenPage::kAlternatePicture;
            if (!control)
                continue;
            ++controls;
            QVERIFY2(!widget->accessibleName().isEmpty(),
                     qPrintable(QStringLiteral("%1 %2 on %3")
                                    .arg(QString::fromLatin1(widget->metaObject()->className()))
                                    .arg(ControlIdOf(widget))
                                    .arg(page->objectName())));
        }
        QVERIFY(controls >= 4);
    }
}

void PageWalkTest::ScreenshotsOfThePages()
{
    // Pictures for a user to look at (KEELMARK_SCREENSHOTS); the checks only make sure
    // the ship shown is one with interface pictures.
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start());
    CKeelmarkView& view = editor.View();
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    // Before a file is read the General page asks for one.
    QVERIFY(!findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kHint)->isHidden());
    editor.SaveScreenshot(QStringLiteral("general-no-file-%1x").arg(scale));
    editor.OpenFile(path);
    QVERIFY(findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kHint)->isHidden());
    QVERIFY(ShowShip(editor, 1, QStringLiteral("F-CA+")));
    auto* picture = findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kNormalPicture);
    QVERIFY(!picture->pixmap().isNull());

    const struct {
        QWidget* page;
        const char* name;
    } pages[] = {
        {view.SystemsPage(), "power-systems"},
        {view.GeneralPage(), "general"},
        {view.HullPage(), "hull-shuttle-crew"},
        {view.WeaponsPage(), "weapons"},
        {view.CommentPage(), "comment"},
    };
    for (const auto& shown : pages) {
        ShowPage(editor, shown.page);
        editor.SaveScreenshot(QStringLiteral("%1-%2x").arg(QString::fromLatin1(shown.name), scale));
    }

    // The weapon edit dialog, open on the type of the first slot.
    WeaponDriver weapons(editor);
    ShowPage(editor, view.WeaponsPage());
    weapons.ClickCell(1, CWeaponSlotPage::SlotColumn::Type);
    CWeaponEditDialog* dialog = weapons.Dialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(weapons.DialogPage(), WeaponPage::Type);
    editor.SaveScreenshot(QStringLiteral("weapon-editor-%1x").arg(scale), dialog);
}

QTEST_MAIN(PageWalkTest)
#include "PageWalkTest.moc"
