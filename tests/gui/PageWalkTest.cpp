// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Looking at ships changes nothing: every page of every ship of the bundled samples is
// shown, and every slot of its weapon dialog, without an edit; every field of every page
// is tabbed through; the file is saved, and it is what a save of the file as read writes
// (both samples byte for byte), with the document never marked modified on the way.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "FighterDriver.h"
#include "OddValuesSample.h"
#include "ShipWalk.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "fighters/CFWeaponEditDialog.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/CWeaponSlotPage.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "spec/RaceTable.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QComboBox>
#include <QLineEdit>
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

/// Opens the weapon dialog of `driver` on slot 1 and steps through every slot with Next,
/// round to the first again, then closes it with Done.
template <typename Driver>
void WalkEverySlot(const Driver& driver, int slotCount, int slotLabel)
{
    WeaponDriver::Settle();
    driver.ClickCell(1, CWeaponSlotPage::SlotColumn::Type);
    QVERIFY(driver.Dialog());
    for (int step = 0; step < slotCount; ++step)
        driver.ClickDialogButton(CWeaponEditDialogBase::kNext);
    QCOMPARE(driver.CurrentText(slotLabel), QStringLiteral("1"));
    driver.ClickDialogButton(CWeaponEditDialogBase::kDone);
    QVERIFY(!driver.Dialog());
}

} // namespace

class PageWalkTest : public QObject {
    Q_OBJECT
private slots:
    void WalkingEveryPageOfEveryShipChangesNothing_data();
    void WalkingEveryPageOfEveryShipChangesNothing();
    void TabbingThroughEveryFieldChangesNothing_data();
    void TabbingThroughEveryFieldChangesNothing();
};

void PageWalkTest::WalkingEveryPageOfEveryShipChangesNothing_data()
{
    QTest::addColumn<QString>("sample");
    QTest::newRow("ships") << QStringLiteral("samples/shiplist.txt");
    QTest::newRow("fighters") << QStringLiteral("samples/ftrlist.txt");
}

void PageWalkTest::WalkingEveryPageOfEveryShipChangesNothing()
{
    // Every ship the browser lists, by a click on its race button and a pick in the class
    // box; every page of its sheet by its tab; every weapon slot in the weapon dialog,
    // round to the first again. The sample is what a save of it as read writes, so the
    // file saved afterwards must be the sample byte for byte.
    QFETCH(QString, sample);
    EditorHarness editor;
    const QString path = editor.CopyToFiles(sample, QStringLiteral("walk.txt"));
    const QByteArray original = FileBytes(path);
    const ShipSpecTable asRead = ReadTable(path);
    QVERIFY(QByteArray::fromStdString(asRead.ToSpecText()) == original);
    const bool fighters = sample.contains(QStringLiteral("ftr"));
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    bool everModified = false;
    connect(&editor.Document(), &CKeelmarkDoc::ModifiedChanged, this,
            [&everModified](bool modified) { everModified = everModified || modified; });

    CPageSheet* sheet = fighters ? view.FighterSheet() : view.ShipSheet();
    QWidget* slotPage = fighters ? static_cast<QWidget*>(view.FighterPage()) : view.WeaponsPage();
    WeaponDriver weapons(editor);
    FighterDriver fighterWeapons(editor);
    auto* classBox = findControl<QComboBox>(&view, CKeelmarkView::kClassBox);
    QSet<QString> walked;
    for (int race = 1; race < kRaceCount; ++race) {
        ClickRaceNumber(editor, race);
        for (int entry = 0; entry < classBox->count(); ++entry) {
            classBox->setFocus();
            classBox->setCurrentIndex(entry);
            emit classBox->activated(entry);
            walked.insert(findControl<QLineEdit>(&view, CKeelmarkView::kRaceField)->text() + QLatin1Char('/')
                          + classBox->currentText());
            for (int tab = sheet->count() - 1; tab >= 0; --tab)
                ShowPage(editor, sheet->widget(tab));
            ShowPage(editor, slotPage);
            if (fighters)
                WalkEverySlot(fighterWeapons, fcol::kSlotCount, CFWeaponEditDialog::kSlotLabel);
            else
                WalkEverySlot(weapons, col::kSlotCount, CWeaponEditDialog::kSlotLabel);
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Every row of a race the browser knows, each once.
    const auto listed = std::count_if(asRead.Records().begin(), asRead.Records().end(),
                                      [](const ShipRecord& record) { return RaceIndexOf(record.Column(0)) > 0; });
    QCOMPARE(walked.size(), qsizetype(listed));
    QVERIFY(walked.size() > (fighters ? 10 : 90));
    QVERIFY(!everModified);
    QCOMPARE(editor.Prompts().History().size(), 0);

    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(FileBytes(path) == original);
    QVERIFY(!everModified);
    QVERIFY(!editor.Document().IsModified());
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
        ClickRaceNumber(editor, race);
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

QTEST_MAIN(PageWalkTest)
#include "PageWalkTest.moc"
