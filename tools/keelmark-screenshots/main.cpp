// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// keelmark-screenshots FOLDER [SCENE...]: saves pictures of the editor into FOLDER, each
// scene from a fresh start of the editor on a copy of a bundled sample. Run it under Xvfb
// with QT_QPA_PLATFORM=xcb (and QT_SCALE_FACTOR=2 for the 2x pictures) to see the editor
// as a user does; the pictures' names end in the scale factor. Without scenes, all are
// taken. Exits with 1 when a scene does not show what it is meant to show.

#include "BrowserDriver.h"
#include "FighterDriver.h"
#include "ProblemsSample.h"
#include "ShipDialogDriver.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CFindShipDlg.h"
#include "browser/ShipFindModel.h"
#include "compare/CCompareDock.h"
#include "fleet/FleetChart.h"
#include "fleet/FleetTableDock.h"
#include "fleet/FleetTableWindow.h"
#include "fighters/CFWeaponEditDialog.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "weapons/CWeaponEditDialog.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QTextStream>

#include <functional>
#include <map>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

QString g_folder;
bool g_failed = false;

QString Scale()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
}

/// Saves a picture of `widget` as NAME-<scale>x.png into the folder.
void Save(const QString& name, QWidget* widget)
{
    widget->show();
    QApplication::processEvents();
    const QString file = QDir(g_folder).filePath(QStringLiteral("%1-%2x.png").arg(name, Scale()));
    if (!widget->grab().save(file)) {
        QTextStream(stderr) << "cannot write " << file << '\n';
        g_failed = true;
    }
}

/// Reports a scene that does not show what it is meant to.
void Expect(bool shown, const char* what)
{
    if (!shown) {
        QTextStream(stderr) << "not as expected: " << what << '\n';
        g_failed = true;
    }
}

void ShowPageByTab(CPageSheet* sheet, QWidget* page)
{
    sheet->tabBar()->setCurrentIndex(sheet->indexOf(page));
}

/// The General page before a file is read, then every page of a ship with interface
/// pictures, and the weapon edit dialog on slot 1's type.
void Pages()
{
    EditorHarness editor;
    const QString path = SampleWith(editor, QStringLiteral("ships.txt"));
    editor.Start();
    CKeelmarkView& view = editor.View();
    Save(QStringLiteral("general-no-file"), &editor.Frame());
    editor.OpenFile(path);
    ClickRace(editor, kFederationButton);
    ChooseClass(editor, QStringLiteral("F-CA+"));
    Expect(!findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kNormalPicture)->pixmap().isNull(),
           "the ship's interface picture");
    const std::pair<QWidget*, const char*> pages[] = {
        {view.SystemsPage(), "power-systems"}, {view.GeneralPage(), "general"},
        {view.HullPage(), "hull-shuttle-crew"}, {view.WeaponsPage(), "weapons"},
        {view.CommentPage(), "comment"},
    };
    for (const auto& [page, name] : pages) {
        ShowPageByTab(view.ShipSheet(), page);
        Save(QString::fromLatin1(name), &editor.Frame());
    }
    WeaponDriver weapons(editor);
    ShowPageByTab(view.ShipSheet(), view.WeaponsPage());
    weapons.ClickCell(1, Column::Type);
    Expect(weapons.Dialog() && weapons.DialogPage() == WeaponPage::Type, "the weapon dialog on its Type page");
    if (weapons.Dialog())
        Save(QStringLiteral("weapon-editor"), weapons.Dialog());
}

/// The Weapons page of the K-D7 and each page of its weapon dialog, a drone slot's arcs
/// with their reloads included.
void Weapons()
{
    EditorHarness editor;
    editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))});
    WeaponDriver weapons(editor);
    weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7"));
    Save(QStringLiteral("weapons-page"), &editor.Frame());
    weapons.ClickCell(1, Column::Type);
    if (!weapons.Dialog())
        return Expect(false, "the weapon dialog");
    Save(QStringLiteral("weapon-dialog-type"), weapons.Dialog());
    weapons.ShowDialogPage(WeaponPage::Arc);
    Save(QStringLiteral("weapon-dialog-arc"), weapons.Dialog());
    weapons.ShowDialogPage(WeaponPage::Number);
    Save(QStringLiteral("weapon-dialog-number"), weapons.Dialog());
    weapons.ClickCell(2, Column::Arc);
    Save(QStringLiteral("weapon-dialog-drone-arc"), weapons.Dialog());
}

/// The fighter sample: the F-14 on the fighter page, its weapon dialog's pages, a phaser
/// slot whose shots cannot be chosen, and the Comment page.
void Fighters()
{
    EditorHarness editor;
    FighterDriver fighters(editor);
    editor.Start({editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("f.txt"))});
    fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    Expect(!findControl<QLabel>(&fighters.Page(), CFightDialog::kPicture)->pixmap().isNull(), "the fighter's picture");
    Save(QStringLiteral("fighter-general"), &editor.Frame());
    fighters.ClickCell(2, Column::Type);
    CFWeaponEditDialog* dialog = fighters.Dialog();
    if (!dialog)
        return Expect(false, "the fighter weapon dialog");
    const std::pair<WeaponPage, const char*> pages[] = {
        {WeaponPage::Type, "type"}, {WeaponPage::Arc, "arc"}, {WeaponPage::Number, "num-shots"}};
    for (const auto& [page, name] : pages) {
        fighters.ShowDialogPage(page);
        Save(QStringLiteral("fighter-dialog-%1").arg(QString::fromLatin1(name)), dialog);
    }
    fighters.ClickCell(1, Column::Number);
    Save(QStringLiteral("fighter-dialog-num-no-shots"), dialog);
    fighters.ClickDialogButton(CWeaponEditDialogBase::kDone);
    fighters.ShowFighter(kFederation, QStringLiteral("A-10"));
    ShowPageByTab(editor.View().FighterSheet(), editor.View().FighterCommentPage());
    Save(QStringLiteral("fighter-comment"), &editor.Frame());
}

/// The browser with either group of race buttons, the Add New Ship dialog, and a race
/// button that has the keyboard focus.
void Browser()
{
    EditorHarness editor;
    editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))});
    ClickRace(editor, kKlingonButton);
    Save(QStringLiteral("browser-races"), &editor.Frame());
    ClickRace(editor, kPiratesButton);
    Save(QStringLiteral("browser-cartels"), &editor.Frame());
    ClickRace(editor, kRacesButton);
    ClickRace(editor, kRomulanButton);
    findControl<QWidget>(&editor.View(), kRomulanButton)->setFocus(Qt::TabFocusReason);
    Save(QStringLiteral("race-button-keyboard-focus"), &editor.Frame());
    const AddShipSeen seen = RunAddShipDialog({kNeutral, QStringLiteral("CA"), false},
                                              [&] { editor.Trigger(CMainFrame::kAddShip); },
                                              [](CAddShipDlg& dialog) { Save(QStringLiteral("add-ship-dialog"), &dialog); });
    Expect(seen.opened, "the Add New Ship dialog");
}

/// Find Ship with "X-" typed, the second of the three ships found chosen with Down.
void Find()
{
    EditorHarness editor;
    editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))});
    ClickRace(editor, kKlingonButton);
    RaceField(editor)->setFocus();
    QTest::keyClick(RaceField(editor), Qt::Key_F, Qt::ControlModifier);
    CFindShipDlg* find = editor.Frame().FindDialog();
    if (!find)
        return Expect(false, "the Find Ship dialog");
    QTest::keyClicks(find->SearchField(), QStringLiteral("X-"));
    QTest::keyClick(find->SearchField(), Qt::Key_Down);
    Expect(find->Model().MatchCount() == 3, "three ships found");
    Save(QStringLiteral("find-ship"), find);
}

/// The sample with four problems, the Problems panel docked below the form.
void Problems()
{
    EditorHarness editor;
    int arcSlot = 0;
    const QString path = SampleWithProblems(editor, arcSlot);
    editor.Start({path});
    editor.Trigger(CMainFrame::kViewProblems);
    Expect(editor.Frame().ProblemsDock()->isVisibleTo(&editor.Frame()), "the Problems panel");
    Save(QStringLiteral("problems"), &editor.Frame());
}

/// File > Compare With... against a copy with a changed K-D7: the dock floating, then
/// docked beside the form.
void Compare()
{
    EditorHarness editor;
    editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))});
    const QString other = SampleWith(editor, QStringLiteral("mod.txt"),
                                     {{"D7 Battlecruiser", "D7 Battlecruiser Refit"}});
    editor.Prompts().QueueOpenFile(other);
    editor.Trigger(CMainFrame::kCompareWith);
    CCompareDock* dock = editor.Frame().CompareDock();
    if (!dock)
        return Expect(false, "the compare dock");
    const QList<QTreeWidgetItem*> changed =
        dock->ShipList()->findItems(QStringLiteral("Klingon K-D7"), Qt::MatchExactly | Qt::MatchRecursive);
    if (changed.isEmpty())
        return Expect(false, "the changed K-D7 in the compare dock");
    dock->ShipList()->setCurrentItem(changed.first());
    Save(QStringLiteral("compare-dock"), dock);
    dock->setFloating(false);
    QApplication::processEvents();
    Save(QStringLiteral("compare-docked"), &editor.Frame());
}

/// The Fleet Table's Chart tab on the sample: the point value against the first year,
/// one colour per race, the outliers beyond 1.5 standard deviations ringed and listed,
/// the first of them chosen; then the cruisers alone.
void Chart()
{
    EditorHarness editor;
    editor.Start({SampleWith(editor, QStringLiteral("ships.txt"))});
    editor.Trigger(CMainFrame::kViewFleetTable);
    FleetTableDock* dock = editor.Frame().FleetDock();
    dock->setFloating(true);
    QApplication::processEvents();
    dock->resize(1100, 640);
    FleetTableWindow* window = dock->Window();
    window->Tabs()->setCurrentWidget(window->Chart());
    QApplication::processEvents();
    window->Chart()->LimitBox()->setValue(1.5);
    QListWidget* outliers = window->Chart()->OutlierList();
    Expect(outliers->count() > 0, "outliers listed");
    if (outliers->count() > 0) {
        outliers->setCurrentRow(0);
        emit outliers->itemClicked(outliers->item(0));
    }
    Save(QStringLiteral("fleet-chart"), dock);
    window->FilterLine()->setText(QStringLiteral("hull=CA or hull=CL"));
    QApplication::processEvents();
    Save(QStringLiteral("fleet-chart-filtered"), dock);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::map<QString, std::function<void()>> scenes{
        {QStringLiteral("pages"), Pages},       {QStringLiteral("weapons"), Weapons},
        {QStringLiteral("fighters"), Fighters}, {QStringLiteral("browser"), Browser},
        {QStringLiteral("find"), Find},         {QStringLiteral("problems"), Problems},
        {QStringLiteral("compare"), Compare},   {QStringLiteral("chart"), Chart},
    };
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith(u'-')) {
        QStringList names;
        for (const auto& [name, scene] : scenes)
            names << name;
        QTextStream(stderr) << "usage: keelmark-screenshots FOLDER [SCENE...], scenes: " << names.join(u' ') << '\n';
        return 2;
    }
    g_folder = arguments.takeFirst();
    if (!QDir().mkpath(g_folder)) {
        QTextStream(stderr) << "cannot make " << g_folder << '\n';
        return 1;
    }
    if (arguments.isEmpty()) {
        for (const auto& [name, scene] : scenes)
            arguments << name;
    }
    for (const QString& name : arguments) {
        const auto scene = scenes.find(name);
        if (scene == scenes.end()) {
            QTextStream(stderr) << "no scene " << name << '\n';
            return 2;
        }
        scene->second();
    }
    return g_failed ? 1 : 0;
}
