// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The zoom: chosen before the application object exists (stored, --zoom, an explicit
// QT_SCALE_FACTOR, the screen on the first start), applied to the whole program, and
// Settings > Zoom, which stores a new one and offers a restart.

#include "EditorHarness.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "app/Zoom.h"
#include "app/ZoomMenu.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "settings/AppSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstring>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

// The switch that main looks for as the first argument; the test passes it when it starts this
// same executable again as a child process, so that the zoom can be chosen before any QApplication
// exists in that process.
constexpr char kChildSwitch[] = "--zoom-child";

/// A child started like the program: `--zoom-child SETTINGS [ARGUMENTS...]`. It chooses
/// the zoom as the program does, starts the editor, prints what the frame measures,
/// closes it and prints the stored position.
int RunChild(int argc, char** argv)
{
    // main dispatches here only when argc > 2, so argv[2], the settings folder, is present;
    // arguments from argv[3] on are the program's own command line.
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // Pointing the user-scope INI path at the folder makes QSettings in the child read the file
    // the parent wrote before starting it.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    // The list begins with a program name, as argv[0] would, for ParseCommandLine;
    // arguments.mid(1) later drops that name again for Start.
    QStringList arguments{QStringLiteral("keelmark")};
    for (int i = 3; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Runs before the QApplication below is constructed, because Qt reads its scale settings while
    // that object is built; the percent parsed from --zoom is 0 when the option is absent or
    // rejected.
    Zoom::ApplyBeforeStart(CKeelmarkApp::ParseCommandLine(arguments).zoomPercent, argc, argv);

    QApplication application(argc, argv);
    EditorHarness editor(folder);
    if (!editor.Start(arguments.mid(1)))
        return 1;
    CMainFrame& frame = editor.Frame();
    // grab() renders to a pixmap measured in device pixels; at 150 % the test expects 753x635 to
    // become 1130x953, since qRound(1129.5) is 1130 and qRound(952.5) is 953.
    const QSize physical = frame.grab().size();
    // One line that the parent compares character by character; %g prints the ratio as 1.5 or 2,
    // the same text QString::arg(double) produces for the expected line.
    std::printf("frame=%dx%d physical=%dx%d ratio=%g pos=%d,%d\n", frame.width(), frame.height(),
                physical.width(), physical.height(), frame.windowHandle()->devicePixelRatio(),
                frame.pos().x(), frame.pos().y());
    // close() runs the frame's closing path, which stores the window position; a refused close
    // ends the child with exit code 1, which the parent reports.
    if (!frame.close())
        return 1;
    // Read after closing, so this shows what closing stored: the parent expects 300,150 in screen
    // pixels, while the pos printed before is device-independent, 200,100 at 150 %.
    std::printf("stored=%d,%d\n", settings::kWindowX.Read(), settings::kWindowY.Read());
    return 0;
}

/// The Zoom submenu of the Settings menu, or nullptr.
ZoomMenu* FindZoomMenu(CMainFrame& frame)
{
    // Matches the top-level menu by its text, mnemonic included; with any other text nothing
    // matches and nullptr is returned.
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->text() != QStringLiteral("&Settings") || !top->menu())
            continue;
        for (QAction* item : top->menu()->actions()) {
            // qobject_cast yields null for items without a submenu and for submenus of another
            // type, so the first ZoomMenu found wins.
            if (auto* menu = qobject_cast<ZoomMenu*>(item->menu()))
                return menu;
        }
    }
    return nullptr;
}

/// Records the restarts the zoom menu asks for instead of starting anything.
struct LauncherSpy {
    LauncherSpy()
    {
        // InstallLauncher hands back the launcher it replaces; this one records the program
        // followed by its arguments as one list and reports success without starting any process.
        previous = ZoomMenu::InstallLauncher([this](const QString& program, const QStringList& arguments) {
            calls.append(QStringList{program} + arguments);
            return true;
        });
    }
    // Puts the replaced launcher back, so the spy affects only the test that declares it.
    ~LauncherSpy() { ZoomMenu::InstallLauncher(std::move(previous)); }
    QList<QStringList> calls;
    ZoomMenu::Launcher previous;
};

} // namespace

// Each slot ending in _data supplies the rows for the QtTest slot of the same name without that
// suffix.
class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void zoomIsChosenAndApplied_data();
    void zoomIsChosenAndApplied();
    void defaultFollowsTheScreen_data();
    void defaultFollowsTheScreen();
    void commandLinePercent_data();
    void commandLinePercent();
    void dockRoomCoversTheProblemsPanel();
    void zoomMenu();
    void choosingAZoomOffersARestart();
    void restartWaitsForUnsavedChanges();
    void explicitScaleFactorWins();
};

void ZoomTest::zoomIsChosenAndApplied_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("variable"); // QT_SCALE_FACTOR as the user set it
    QTest::addColumn<int>("screenHeight");    // 0: the offscreen platform's own screen
    // The zoom the child must show for the row.
    QTest::addColumn<int>("percent");
    // Settings/Zoom after the child has run, which shows whether the row stored its zoom or only
    // used it.
    QTest::addColumn<int>("storedAfter");

    QTest::newRow("stored 100") << QVariant(100) << QStringList() << QByteArray() << 0 << 100 << 100;
    QTest::newRow("stored 150") << QVariant(150) << QStringList() << QByteArray() << 0 << 150 << 150;
    QTest::newRow("stored 175") << QVariant(175) << QStringList() << QByteArray() << 0 << 175 << 175;
    QTest::newRow("stored 200") << QVariant(200) << QStringList() << QByteArray() << 0 << 200 << 200;
    // --zoom 125 applies to this run only; the stored 150 stays.
    QTest::newRow("--zoom for one run") << QVariant(150) << QStringList{"--zoom", "125"} << QByteArray() << 0
                                        << 125 << 150;
    // QT_SCALE_FACTOR=2 gives 200 % over both --zoom and the stored value, and stores nothing.
    QTest::newRow("QT_SCALE_FACTOR wins") << QVariant(150) << QStringList{"--zoom", "125"} << QByteArray("2")
                                          << 0 << 200 << 150;
    // With nothing stored, the screen height chooses the zoom and it is stored: a 1440 screen
    // gives 150.
    QTest::newRow("first start, 1440 screen") << QVariant() << QStringList() << QByteArray() << 1440 << 150 << 150;
    QTest::newRow("first start, small screen") << QVariant() << QStringList() << QByteArray() << 0 << 100 << 100;
    // 130 is not one of the menu's steps, so the screen decides as if nothing were stored: 2160
    // gives 200, and 200 is stored.
    QTest::newRow("not a step, 2160 screen") << QVariant(130) << QStringList() << QByteArray() << 2160 << 200
                                             << 200;
    // A value that is no number falls back to the screen as well: 1600 gives 175.
    QTest::newRow("unreadable, 1600 screen") << QVariant("big") << QStringList() << QByteArray() << 1600 << 175
                                             << 175;
}

void ZoomTest::zoomIsChosenAndApplied()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, variable);
    QFETCH(int, screenHeight);
    QFETCH(int, percent);
    QFETCH(int, storedAfter);

    // A fresh folder for each row keeps one row's settings out of the next.
    keelmark::test::TempFolder settingsFolder;
    const QString settings = QString::fromStdString(settingsFolder.Path().string());
    {
        // The harness lives only in this block, which writes the settings the child will read.
        EditorHarness harness(settings);
        if (stored.isValid())
            EditorHarness::SetSetting(QStringLiteral("Settings/Zoom"), stored);
        // Stored in the screen's pixels.
        EditorHarness::SetSetting(QStringLiteral("WindowPosition/x"), 300);
        EditorHarness::SetSetting(QStringLiteral("WindowPosition/y"), 150);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited QT_SCALE_FACTOR would override every row, so only rows that name one pass it
    // on.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!variable.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(variable));
    // The offscreen platform needs no display; with a configfile it builds its screen from the
    // JSON written below.
    QString platform = QStringLiteral("offscreen");
    if (screenHeight > 0) {
        const QString config = settings + QStringLiteral("/screen.json");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The width is 16:9 of the height (1440 gives 2560), and dpr 1 with 96 dpi leaves the zoom
        // as the only source of the device pixel ratio.
        file.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(screenHeight * 16 / 9).arg(screenHeight).toLatin1());
        file.close();
        platform += QStringLiteral(":configfile=") + config;
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same executable with the switch first and the folder second, the layout main
    // requires to route it to RunChild.
    child.start(QCoreApplication::applicationFilePath(), QStringList{kChildSwitch, settings} + arguments);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());

    // The frame keeps its size in device-independent pixels; on the screen it is zoomed,
    // and it sits where the stored screen position says.
    const double factor = percent / 100.0;
    // At 150 % this is "frame=753x635 physical=1130x953 ratio=1.5 pos=200,100" and
    // "stored=300,150": the position divides by the factor, the stored one stays in screen pixels.
    const QString expected = QStringLiteral("frame=753x635 physical=%1x%2 ratio=%3 pos=%4,%5\nstored=300,150\n")
                                 .arg(qRound(753 * factor)).arg(qRound(635 * factor)).arg(factor)
                                 .arg(qRound(300 / factor)).arg(qRound(150 / factor));
    QCOMPARE(output, expected);
    // A new harness on the same folder reads what the child stored.
    EditorHarness harness(settings);
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/Zoom")).toInt(), storedAfter);
}

void ZoomTest::defaultFollowsTheScreen_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("percent");
    QTest::newRow("no screen") << 0 << 100;
    QTest::newRow("768, too small even at 100 %") << 768 << 100;
    QTest::newRow("1080, the docks would not fit at 125 %") << 1080 << 100;
    QTest::newRow("just too small for 125 %") << 1137 << 100;
    // 1137 and 1138 are the two sides of the height at which 125 % starts to fit.
    QTest::newRow("just large enough for 125 %") << 1138 << 125;
    QTest::newRow("1440 less a panel") << 1400 << 150;
    QTest::newRow("1600") << 1600 << 175;
    QTest::newRow("2160") << 2160 << 200;
    QTest::newRow("2880, no step above 200 %") << 2880 << 200;
}

void ZoomTest::defaultFollowsTheScreen()
{
    QFETCH(int, height);
    QFETCH(int, percent);
    // DefaultForScreen depends only on the height, so these rows need no child process.
    QCOMPARE(Zoom::DefaultForScreen(height), percent);
}

void ZoomTest::commandLinePercent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::newRow("step") << "150" << 150;
    // --zoom takes any whole percent from 50 through 400, not only the menu's steps, and allows
    // spaces and a trailing percent sign; anything else gives 0.
    QTest::newRow("between steps") << "140" << 140;
    QTest::newRow("with a percent sign") << " 175 % " << 175;
    QTest::newRow("lowest") << "50" << 50;
    QTest::newRow("highest") << "400" << 400;
    QTest::newRow("too small") << "49" << 0;
    QTest::newRow("too large") << "401" << 0;
    QTest::newRow("factor, not percent") << "1.5" << 0;
    QTest::newRow("word") << "big" << 0;
    QTest::newRow("empty") << "" << 0;
}

void ZoomTest::commandLinePercent()
{
    QFETCH(QString, text);
    QFETCH(int, percent);
    // The file after the value must still parse as the file, so --zoom consumes exactly one
    // argument, even an empty or rejected one.
    const auto options = CKeelmarkApp::ParseCommandLine({QStringLiteral("keelmark"), QStringLiteral("--zoom"),
                                                         text, QStringLiteral("ships.txt")});
    QCOMPARE(options.zoomPercent, percent);
    QCOMPARE(options.file, QStringLiteral("ships.txt"));
    QVERIFY(CKeelmarkApp::CommandLineHelp().contains(QStringLiteral("--zoom <percent>")));
}

void ZoomTest::dockRoomCoversTheProblemsPanel()
{
    // The first start's zoom leaves this much room below the frame for the docks.
    EditorHarness editor;
    QVERIFY(editor.Start());
    // Opening the Problems panel is what the height check has to cover; QVERIFY2 prints the actual
    // height if it fails.
    editor.Trigger(CMainFrame::kViewProblems);
    QVERIFY(editor.Frame().ProblemsDock()->isVisible());
    QVERIFY2(editor.Frame().height() <= CMainFrame::kHeight + Zoom::kDockRoom,
             qPrintable(QString::number(editor.Frame().height())));
}

void ZoomTest::zoomMenu()
{
    EditorHarness editor;
    // Stored before Start, so the menu is built with 175 % already checked.
    EditorHarness::SetSetting(QStringLiteral("Settings/Zoom"), 175);
    QVERIFY(editor.Start());
    ZoomMenu* menu = FindZoomMenu(editor.Frame());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Zoom"));
    QVERIFY(!menu->accessibleName().isEmpty());
    QStringList texts;
    for (QAction* item : menu->actions()) {
        texts.append(item->text());
        QVERIFY(item->isCheckable());
        QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
        // Exactly one item is checked, and it is the one Item(175) returns.
        QCOMPARE(item->isChecked(), item == menu->Item(175));
    }
    QCOMPARE(texts, (QStringList{"100 %", "125 %", "150 %", "175 %", "200 %"}));
}

void ZoomTest::choosingAZoomOffersARestart()
{
    // Declared before the editor, so it is destroyed after it and no real restart can happen at
    // any point in this test.
    LauncherSpy launcher;
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    CMainFrame& frame = editor.Frame();
    ZoomMenu* menu = FindZoomMenu(frame);
    QVERIFY(menu);

    // The zoom in effect: stored, nothing to wait for.
    menu->Item(100)->trigger();
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/Zoom")).toInt(), 100);
    QCOMPARE(editor.Prompts().History().size(), 0);
    // Choosing the zoom already in effect leaves the status bar as it was.
    QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Ready"));

    // Another one: stored at once, said in the status bar, a restart offered and declined.
    menu->Item(150)->trigger();
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/Zoom")).toInt(), 150);
    QVERIFY(menu->Item(150)->isChecked() && !menu->Item(100)->isChecked());
    QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Zoom 150 % takes effect when Keelmark starts again"));
    QCOMPARE(editor.Prompts().Count(Kind::YesNo), 1);
    QVERIFY(frame.isVisible());
    // The declined prompt means the launcher was never called.
    QVERIFY(launcher.calls.isEmpty());

    // Accepted: the frame closes and the program starts again on the same file.
    editor.Prompts().QueueYesNo(true);
    menu->Item(200)->trigger();
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/Zoom")).toInt(), 200);
    QVERIFY(!frame.isVisible());
    // The restart gets only the program path and the open document's path; the new zoom travels
    // through the settings.
    QCOMPARE(launcher.calls,
             (QList<QStringList>{{QCoreApplication::applicationFilePath(), editor.Document().PathName()}}));
}

void ZoomTest::restartWaitsForUnsavedChanges()
{
    LauncherSpy launcher;
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    // The edit marks the document modified, so closing for the restart asks about saving.
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Renamed"));
    editor.Prompts().QueueYesNo(true);
    // Yes to the restart, then Cancel at the save prompt, which stops the close.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Cancel);
    FindZoomMenu(editor.Frame())->Item(125)->trigger();
    QCOMPARE(editor.Prompts().Count(Kind::SaveChanges), 1);
    QVERIFY(editor.Frame().isVisible());
    QVERIFY(editor.Document().IsModified());
    QVERIFY(launcher.calls.isEmpty());
    // The choice itself is kept.
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/Zoom")).toInt(), 125);
}

void ZoomTest::explicitScaleFactorWins()
{
    // Qt read the variable long ago: setting it now changes only what the menu says.
    LauncherSpy launcher;
    EditorHarness editor;
    QVERIFY(editor.Start());
    // Set only around the trigger so that the menu sees the variable when the zoom is chosen, and
    // unset at once so that later tests and their child processes do not inherit it.
    qputenv("QT_SCALE_FACTOR", "1");
    FindZoomMenu(editor.Frame())->Item(150)->trigger();
    qunsetenv("QT_SCALE_FACTOR");
    QCOMPARE(editor.Frame().statusBar()->currentMessage(),
             QStringLiteral("Zoom 150 % takes effect when Keelmark starts without QT_SCALE_FACTOR"));
    // No restart is offered, since a restart with the variable still set would not show the new
    // zoom.
    QCOMPARE(editor.Prompts().History().size(), 0);
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/Zoom")).toInt(), 150);
}

int main(int argc, char** argv)
{
    // The child path is taken only when the switch is argv[1] and a folder follows; otherwise
    // every argument goes to QtTest.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kChildSwitch) == 0 && i == 1 && argc > 2)
            return RunChild(argc, argv);
    }
    // Only the parent builds its QApplication here; the child builds its own in RunChild, after
    // the zoom has been applied.
    QApplication application(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ZoomTest.moc"
