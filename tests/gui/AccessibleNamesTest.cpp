// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Every form of the editor, as the user sees it, names each of its controls for a screen
// reader: the browser with either group of race buttons, every page of the ship and the
// fighter sheet, every page of both weapon dialogs, the compare dock and the Add New Ship
// dialog. One rule for all of them (see WalkAccessibleNames).

#include "AccessibleNames.h"
#include "BrowserDriver.h"
#include "FighterDriver.h"
#include "ShipDialogDriver.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "compare/CCompareDock.h"
#include "fighters/CFWeaponEditDialog.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "weapons/CWeaponEditDialog.h"

#include <QTabBar>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

/// Brings `page` to the front of the sheet that holds it, by its tab.
void ShowPageByTab(CPageSheet* sheet, QWidget* page)
{
    // The index comes from the sheet's own page list, so the tab bar switches to the page the same
    // way a user's click on its tab would.
    sheet->tabBar()->setCurrentIndex(sheet->indexOf(page));
}

} // namespace

// Each data row names one form. Each run starts a fresh editor, brings that form up, walks its
// controls and checks both how many were found and that none lacked a name.
class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyFormNamesItsControls_data();
    void everyFormNamesItsControls();
};

// The row names do more than label the rows: the test body picks its branch from them. A "fighter"
// prefix loads the fighter sample and a "no file" suffix starts empty. "dialog" in the name opens
// a slot dialog, and a "browser" prefix walks the whole view.
void AccessibleNamesTest::everyFormNamesItsControls_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("atLeast");  // controls the walk must find on it
    // The minimums keep a walk from passing just because it reached only a few controls, for
    // example when the wrong page was brought forward.
    for (const auto& [form, atLeast] : std::initializer_list<std::pair<const char*, int>>{
             {"General page, no file", 4},
             {"browser, races", 20},
             {"browser, cartels", 15},
             {"General page", 10},
             {"Power / Systems", 30},
             {"Hull/Shuttle/Crew", 10},
             {"Weapons", 75},
             {"Comment", 1},
             {"weapon dialog, Type", 30},
             {"weapon dialog, Arc", 30},
             {"weapon dialog, Number", 4},
             {"fighter General", 20},
             {"fighter Comment", 1},
             {"fighter dialog, Type", 12},
             {"fighter dialog, Arc", 25},
             {"fighter dialog, Num / Shots", 8},
             {"compare dock", 4},
             {"Add New Ship", 20},
         })
        QTest::newRow(form) << QString::fromLatin1(form) << atLeast;
}

void AccessibleNamesTest::everyFormNamesItsControls()
{
    QFETCH(QString, form);
    QFETCH(int, atLeast);
    EditorHarness editor;
    // The flag is worked out once from the name. It then chooses the file to start with, the
    // driver that opens the dialog, and the sheet that holds the page.
    const bool fighters = form.startsWith(QStringLiteral("fighter"));
    // There are three ways to start: with no file, with a copy of the fighter sample, or with the
    // ship sample. QVERIFY ends the row at once if the editor fails to start.
    if (form.endsWith(QStringLiteral("no file")))
        QVERIFY(editor.Start());
    else if (fighters)
        QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("f.txt"))}));
    else
        QVERIFY(editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))}));
    CKeelmarkView& view = editor.View();
    WeaponDriver weapons(editor);
    FighterDriver fighterDriver(editor);
    // Entries are matched with startsWith, so "General page, no file" also finds the General page
    // entry. "fighter General" cannot match "General page" because its prefix differs.
    const std::pair<const char*, QWidget*> pages[] = {
        {"General page", view.GeneralPage()}, {"Power / Systems", view.SystemsPage()},
        {"Hull/Shuttle/Crew", view.HullPage()}, {"Weapons", view.WeaponsPage()},
        {"Comment", view.CommentPage()},        {"fighter General", view.FighterPage()},
        {"fighter Comment", view.FighterCommentPage()},
    };
    // Entries are matched with endsWith. "Num / Shots" is the fighter dialog's name for the same
    // Number page that the ship dialog calls "Number".
    const std::pair<const char*, WeaponPage> dialogPages[] = {
        {"Type", WeaponPage::Type}, {"Arc", WeaponPage::Arc}, {"Number", WeaponPage::Number},
        {"Num / Shots", WeaponPage::Number}};

    NameWalk walk;
    if (form == QStringLiteral("Add New Ship")) {
        ClickRace(editor, kKlingonButton);
        // The walk runs in the callback while the dialog is still open. The answer gives race 0
        // and false, as in AddShipTest's cancelled refusal, so the table is left as it was.
        RunAddShipDialog({0, QStringLiteral("CA"), false}, [&] { editor.Trigger(CMainFrame::kAddShip); },
                         [&](CAddShipDlg& dialog) { walk = WalkAccessibleNames(&dialog); });
    } else if (form == QStringLiteral("compare dock")) {
        // The open-file answer is queued before the command fires, so the scripted prompt supplies
        // the file the command asks for. That file is the sample with one class renamed, so the
        // two tables differ.
        editor.Prompts().QueueOpenFile(SampleWith(editor, QStringLiteral("other.txt"), {{"D7 Battlecruiser", "D7 Refit"}}));
        editor.Trigger(CMainFrame::kCompareWith);
        // The dock exists only once the compare command has run. Checking it here keeps a null
        // pointer from reaching the walk.
        QVERIFY(editor.Frame().CompareDock());
        walk = WalkAccessibleNames(editor.Frame().CompareDock());
    } else if (form.startsWith(QStringLiteral("browser"))) {
        // The cartels row presses the Pirates button, which brings up the second group of race
        // buttons. The races row keeps the first group.
        ClickRace(editor, form.endsWith(QStringLiteral("cartels")) ? kPiratesButton : kKlingonButton);
        walk = WalkAccessibleNames(&view);
    } else if (form.contains(QStringLiteral("dialog"))) {
        if (fighters) {
            fighterDriver.ShowFighter(kFederation, QStringLiteral("F-14"));
            // Clicking the Type cell of slot row 1 opens the slot dialog that the loop below
            // walks.
            fighterDriver.ClickCell(1, CWeaponSlotPage::SlotColumn::Type);
        } else {
            weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7"));
            weapons.ClickCell(1, CWeaponSlotPage::SlotColumn::Type);
        }
        for (const auto& [name, page] : dialogPages) {
            if (form.endsWith(QLatin1String(name))) {
                fighters ? fighterDriver.ShowDialogPage(page) : weapons.ShowDialogPage(page);
                // The two drivers' Dialog() return different types. A conditional needs one common
                // type, so the fighter dialog is cast to QWidget*.
                walk = WalkAccessibleNames(fighters ? static_cast<QWidget*>(fighterDriver.Dialog())
                                                    : weapons.Dialog());
            }
        }
    } else {
        // A ship with pictures, so that the picture labels show them.
        if (fighters)
            fighterDriver.ShowFighter(kFederation, QStringLiteral("F-14"));
        else if (!form.endsWith(QStringLiteral("no file"))) {
            ClickRace(editor, kFederationButton);
            ChooseClass(editor, QStringLiteral("F-CA+"));
        }
        for (const auto& [name, page] : pages) {
            if (form.startsWith(QLatin1String(name))) {
                // Fighter pages live in the fighter sheet and ship pages in the ship sheet, so the
                // page is shown through its own sheet's tab bar before it is walked.
                ShowPageByTab(fighters ? view.FighterSheet() : view.ShipSheet(), page);
                walk = WalkAccessibleNames(page);
            }
        }
    }
    // On failure the message is the number of controls actually found.
    QVERIFY2(walk.controls >= atLeast, qPrintable(QString::number(walk.controls)));
    // On failure the message lists every control the walk found without a name, separated by
    // commas.
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QStringLiteral(", "))));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
