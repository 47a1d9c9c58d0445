// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The main frame and the application: settings toggles, window placement, the
// recent-file list, the command line, the toolbar, the status bar and the form's fit.

#include "EditorHarness.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "app/KeyStateIndicators.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "settings/DataFolder.h"
#include "util/Version.h"
#include "widgets/ControlId.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <QDialog>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

// Each slot is one Qt Test case; a slot with a _data twin runs once per row that twin adds.
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void settingsToggles_data();
    void settingsToggles();
    void windowPosition_data();
    void windowPosition();
    void closingStoresThePositionUnlessMinimized();
    void recentFileList();
    void droppedFileOpensWhereverItLands_data();
    void droppedFileOpensWhereverItLands();
    void toolbarAndIndicators();
    void fileMenuOffersNew();
    void lockIndicatorsTakeTheReportedState_data();
    void lockIndicatorsTakeTheReportedState();
    void clipboardCommandsGoToTheFocusedControl();
    void accelerators_data();
    void accelerators();
    void toolTipFlagGovernsTheForm();
    void raceToolTipsShowWhileTheFrameIsInactive();
    void aboutBox();
    void commandLine_data();
    void commandLine();
    void commandLineHelp();
    void formFitsTheFrame();
    void dataFolder();
};

void MainFrameTest::settingsToggles_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<bool>("initial");

    // Each setting gets three rows: with nothing stored the flag starts on, a stored 0 starts it
    // off, and a stored text that is not a number starts it on as if nothing were stored.
    for (const auto& [command, key, name] :
         {std::tuple{int(CMainFrame::kEnableToolTips), "Settings/ToolTip", "tool tips"},
          std::tuple{int(CMainFrame::kEnableRangeCheck), "Settings/RangeCheck", "range checking"}}) {
        QTest::addRow("%s, default", name) << command << QString::fromLatin1(key) << QVariant() << true;
        QTest::addRow("%s, stored 0", name) << command << QString::fromLatin1(key) << QVariant(0) << false;
        QTest::addRow("%s, unreadable", name) << command << QString::fromLatin1(key) << QVariant(QStringLiteral("on")) << true;
    }
}

void MainFrameTest::settingsToggles()
{
    QFETCH(int, command);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(bool, initial);

    // Settings are written before Start so the application reads them while starting.
    EditorHarness editor;
    if (stored.isValid())
        EditorHarness::SetSetting(key, stored);
    QVERIFY(editor.Start());
    // Reads the application's own flag, so the test can check that it, the menu check mark and the
    // stored setting move together.
    auto flag = [&] {
        return command == CMainFrame::kEnableToolTips ? editor.App().ToolTips()
                                                      : editor.App().RangeCheck();
    };
    QAction* action = editor.Action(command);
    QVERIFY(action->isCheckable());
    QCOMPARE(flag(), initial);
    QCOMPARE(action->isChecked(), initial);

    // Each toggle is written at once; two toggles restore the first value.
    editor.Trigger(command);
    QCOMPARE(flag(), !initial);
    QCOMPARE(action->isChecked(), !initial);
    // Stored as an integer: starting from on, the first toggle stores 0 and the second stores 1
    // again.
    QCOMPARE(EditorHarness::Setting(key).toInt(), initial ? 0 : 1);
    editor.Trigger(command);
    QCOMPARE(flag(), initial);
    QCOMPARE(action->isChecked(), initial);
    QCOMPARE(EditorHarness::Setting(key).toInt(), initial ? 1 : 0);
}

void MainFrameTest::windowPosition_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<QPoint>("expected"); // (-1000, -1000): the platform places it

    // The sentinel marks rows where the test accepts whatever spot the platform picks: nothing
    // stored, or both coordinates negative.
    const QPoint platform(-1000, -1000);
    QTest::newRow("nothing stored") << QVariant() << QVariant() << platform;
    QTest::newRow("both negative") << QVariant(-5) << QVariant(-7) << platform;
    // With one coordinate stored, the other comes out as -1: only x = 10 stored gives (10, -1).
    QTest::newRow("only x stored") << QVariant(10) << QVariant() << QPoint(10, -1);
    QTest::newRow("only y stored") << QVariant() << QVariant(20) << QPoint(-1, 20);
    QTest::newRow("both stored") << QVariant(30) << QVariant(40) << QPoint(30, 40);
}

void MainFrameTest::windowPosition()
{
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(QPoint, expected);

    EditorHarness editor;
    if (x.isValid())
        EditorHarness::SetSetting(QStringLiteral("WindowPosition/x"), x);
    if (y.isValid())
        EditorHarness::SetSetting(QStringLiteral("WindowPosition/y"), y);
    QVERIFY(editor.Start());
    CMainFrame& frame = editor.Frame();

    // For platform-placed rows only a non-negative top-left corner is required.
    if (expected.x() == -1000)
        QVERIFY(frame.pos().x() >= 0 && frame.pos().y() >= 0);
    else
        QCOMPARE(frame.pos(), expected);

    // Always 753 × 635, never resizable or maximizable.
    QCOMPARE(frame.size(), QSize(753, 635));
    QCOMPARE(frame.minimumSize(), frame.maximumSize());
    QVERIFY(!(frame.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The resize request changes nothing, since minimum and maximum size are equal.
    frame.resize(900, 800);
    QCOMPARE(frame.size(), QSize(753, 635));
}

void MainFrameTest::closingStoresThePositionUnlessMinimized()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    // Closing a normal window writes its position, and the next Start restores it.
    editor.Frame().move(123, 77);
    QVERIFY(editor.Frame().close());
    QCOMPARE(EditorHarness::Setting(QStringLiteral("WindowPosition/x")).toInt(), 123);
    QCOMPARE(EditorHarness::Setting(QStringLiteral("WindowPosition/y")).toInt(), 77);

    QVERIFY(editor.Start());
    QCOMPARE(editor.Frame().pos(), QPoint(123, 77));
    editor.Frame().move(300, 200);
    // Closing while minimized must leave the earlier 123, 77 in the settings instead of the moved
    // 300, 200.
    editor.Frame().setWindowState(Qt::WindowMinimized);
    QVERIFY(editor.Frame().close());
    QCOMPARE(EditorHarness::Setting(QStringLiteral("WindowPosition/x")).toInt(), 123);
    QCOMPARE(EditorHarness::Setting(QStringLiteral("WindowPosition/y")).toInt(), 77);
}

void MainFrameTest::recentFileList()
{
    EditorHarness editor;
    QStringList paths;
    // Copies ships1 to ships5 are made before Start and sit at indexes 0 to 4 of paths.
    for (int i = 1; i <= 5; ++i)
        paths << editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships%1.txt").arg(i));
    QVERIFY(editor.Start());

    // Reads the four MRU slots; hidden slots are left out and disabled ones tagged " (greyed)",
    // which is how an empty list shows up: one greyed "Recent File".
    auto entries = [&] {
        QStringList texts;
        for (int i = 0; i < 4; ++i) {
            QAction* action = editor.Action(CMainFrame::kFileMruFirst + i);
            if (action->isVisible())
                texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
        }
        return texts;
    };
    // Entries are numbered from 1 behind an & mnemonic and show the path with native separators;
    // file indexes paths.
    auto entry = [&](int number, int file) {
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(paths[file]));
    };
    QCOMPARE(entries(), QStringList{QStringLiteral("Recent File (greyed)")});

    for (const QString& path : paths)
        editor.OpenFile(path);
    // Copies of one file: switching between them changes nothing and asks nothing.
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(editor.Prompts().History().size(), 5);
    // Newest first and at most four: after ships1 to ships5 the list is 5, 4, 3, 2, so paths[0]
    // has been pushed out.
    QCOMPARE(entries(), (QStringList{entry(1, 4), entry(2, 3), entry(3, 2), entry(4, 1)}));

    // Choosing an entry opens it and moves it to the front; the list outlives the program.
    editor.Trigger(CMainFrame::kFileMruFirst + 2);
    QCOMPARE(editor.Document().PathName(), paths[2]);
    editor.Stop();
    QVERIFY(editor.Start());
    QCOMPARE(entries(), (QStringList{entry(1, 2), entry(2, 4), entry(3, 3), entry(4, 1)}));

    // An entry whose file is gone is reported and dropped.
    QVERIFY(QFile::remove(paths[3]));
    editor.Trigger(CMainFrame::kFileMruFirst + 2);
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 1);
    QCOMPARE(entries(), (QStringList{entry(1, 2), entry(2, 4), entry(3, 1)}));

    // An ampersand of a file name is shown, not taken as the entry's mnemonic.
    const QString ampersand = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("R&D ships.txt"));
    // Qt takes & in action text as the mnemonic marker, so the expected text doubles every & of
    // the path; the file just opened heads the list.
    editor.OpenFile(ampersand);
    QCOMPARE(editor.Action(CMainFrame::kFileMruFirst)->text(),
             QStringLiteral("&1 ") + QDir::toNativeSeparators(ampersand).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // With the list at ampersand, 2, 4, 1, the second entry is paths[2]; opening it gives 2,
    // ampersand, 4, 1, so the second entry is then the ampersand file.
    editor.Trigger(CMainFrame::kFileMruFirst + 1);
    QCOMPARE(editor.Document().PathName(), paths[2]);
    editor.Trigger(CMainFrame::kFileMruFirst + 1);
    QCOMPARE(editor.Document().PathName(), ampersand);
}

void MainFrameTest::droppedFileOpensWhereverItLands_data()
{
    QTest::addColumn<int>("target"); // control id of the form, 0 for the frame itself
    QTest::addColumn<bool>("withText"); // file managers offer the path as text as well

    // Each target is tried with a URL alone and with the path also offered as plain text, which an
    // edit field could insert instead of opening the file.
    for (const bool withText : {false, true}) {
        const char* offer = withText ? "path as text too" : "URL only";
        QTest::addRow("frame, %s", offer) << 0 << withText;
        QTest::addRow("race field, %s", offer) << int(CKeelmarkView::kRaceField) << withText;
        QTest::addRow("class box, %s", offer) << int(CKeelmarkView::kClassBox) << withText;
        QTest::addRow("full name field, %s", offer) << int(CKeelmarkView::kFullNameField) << withText;
    }
}

void MainFrameTest::droppedFileOpensWhereverItLands()
{
    QFETCH(int, target);
    QFETCH(bool, withText);

    EditorHarness editor;
    const QString first = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("first.txt"));
    const QString second = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("second.txt"));
    QVERIFY(editor.Start({first}));

    // Drops go to the deepest widget under the pointer that takes drops at all; an
    // edit field takes them for text.
    QWidget* receiver = &editor.Frame();
    // An editable combo box hands drops to its line edit, so the events go there; target 0 sends
    // them to the frame itself.
    if (target != 0) {
        receiver = findControl(&editor.View(), target);
        if (auto* box = qobject_cast<QComboBox*>(receiver))
            receiver = box->lineEdit();
    }
    QVERIFY(receiver);
    const auto* edit = qobject_cast<QLineEdit*>(receiver);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(second)});
    if (withText)
        mime.setText(second);
    const QPointF at(5, 5);
    // Enter and move must be accepted, since a drag whose enter is refused never reaches a drop;
    // all three events go straight to the receiver without a real drag.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &drop);

    // The dropped copy of ftrlist.txt replaces the open file; its path is compared in absolute
    // form.
    QCOMPARE(editor.Document().PathName(), QFileInfo(second).absoluteFilePath());
    QVERIFY(editor.View().FormatVersion() == 6);
    // A line edit must not have taken the drop as text, so the file name may not appear in it.
    if (edit)
        QVERIFY2(!edit->text().contains(QStringLiteral("second.txt")), qPrintable(edit->text()));
    // Opening by drop leaves the document unmodified and shows no prompt.
    QVERIFY(!editor.Document().IsModified());
    QCOMPARE(editor.Prompts().History().size(), 0);
}

void MainFrameTest::toolbarAndIndicators()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    QToolBar* toolBar = editor.Frame().ToolBar();
    // 0 stands for a separator; the other entries are read back from each action's commandId
    // property.
    const QList<int> expected{CMainFrame::kFileOpen, CMainFrame::kFileSave, 0,
                              CMainFrame::kEditCut, CMainFrame::kEditCopy, CMainFrame::kEditPaste};
    QList<int> shown;
    for (QAction* action : toolBar->actions()) {
        shown << (action->isSeparator() ? 0 : action->property("commandId").toInt());
        if (!action->isSeparator())
            QVERIFY2(!action->icon().pixmap(16, 15).isNull(), qPrintable(action->text()));
    }
    QCOMPARE(shown, expected);
    QCOMPARE(toolBar->iconSize(), QSize(16, 15));

    // View > Toolbar and View > Status Bar hide and show the bars.
    editor.Trigger(CMainFrame::kViewToolbar);
    QVERIFY(toolBar->isHidden());
    editor.Trigger(CMainFrame::kViewStatusBar);
    QVERIFY(editor.Frame().statusBar()->isHidden());
    editor.Trigger(CMainFrame::kViewToolbar);
    editor.Trigger(CMainFrame::kViewStatusBar);
    QVERIFY(!toolBar->isHidden() && !editor.Frame().statusBar()->isHidden());

    // OVR is lit while the Insert toggle is on.
    QLabel* overwrite = editor.Frame().Indicator(QStringLiteral("OVR"));
    QVERIFY(overwrite && editor.Frame().Indicator(QStringLiteral("CAPS")) && editor.Frame().Indicator(QStringLiteral("NUM")));
    QVERIFY(!overwrite->isEnabled());
    auto* race = findControl<QLineEdit>(&editor.View(), CKeelmarkView::kRaceField);
    race->setFocus();
    QTest::keyClick(race, Qt::Key_Insert);
    QVERIFY(overwrite->isEnabled());
    QTest::keyClick(race, Qt::Key_Insert);
    QVERIFY(!overwrite->isEnabled());

    // Status prompts of the Settings and File commands.
    QCOMPARE(editor.Action(CMainFrame::kEnableToolTips)->statusTip(), QStringLiteral("Enable Tool Tips"));
    QCOMPARE(editor.Action(CMainFrame::kEnableRangeCheck)->statusTip(), QStringLiteral("Enable Range Checking"));
    QCOMPARE(editor.Action(CMainFrame::kExport)->statusTip(), QStringLiteral("Export current ship"));
    QCOMPARE(editor.Action(CMainFrame::kImport)->statusTip(), QStringLiteral("Import a ship from an external file"));
    // Undo is disabled right after start.
    QVERIFY(!editor.Action(CMainFrame::kEditUndo)->isEnabled());
}

void MainFrameTest::fileMenuOffersNew()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    // The File menu is the menu bar's first entry; New must be its first command, on Ctrl+N.
    QMenu* file = editor.Frame().menuBar()->actions().first()->menu();
    QVERIFY(file);
    QCOMPARE(file->actions().first(), editor.Action(CMainFrame::kFileNew));
    QCOMPARE(editor.Action(CMainFrame::kFileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

void MainFrameTest::lockIndicatorsTakeTheReportedState_data()
{
    // Each row gives a platform name, a key, press or release and a native modifier value; known
    // says whether any lock state is expected, caps and num the expected states.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("press");
    QTest::addColumn<quint32>("native");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("caps");
    QTest::addColumn<bool>("num");
    // A lock that was on before the program started shows with the first key.
    QTest::newRow("X11 letter, both locks on") << "xcb" << int(Qt::Key_A) << true << quint32(0x12) << true << true << true;
    QTest::newRow("X11 letter, none on") << "xcb" << int(Qt::Key_A) << false << quint32(0x1) << true << false << false;
    // X11 reports the state before the event: pressing Caps Lock turns it over.
    QTest::newRow("X11 Caps Lock press, was off") << "xcb" << int(Qt::Key_CapsLock) << true << quint32(0) << true << true << false;
    QTest::newRow("X11 Num Lock press, was on") << "xcb" << int(Qt::Key_NumLock) << true << quint32(0x10) << true << false << false;
    // A Caps Lock release on X11 reports no state.
    QTest::newRow("X11 Caps Lock release") << "xcb" << int(Qt::Key_CapsLock) << false << quint32(0x2) << false << false << false;
    QTest::newRow("Windows letter, caps on") << "windows" << int(Qt::Key_B) << true << quint32(0x100) << true << true << false;
    QTest::newRow("Windows letter, num on") << "windows" << int(Qt::Key_B) << true << quint32(0x200) << true << false << true;
    // The offscreen platform reports nothing, even for the native value of the first X11 row.
    QTest::newRow("no report") << "offscreen" << int(Qt::Key_A) << true << quint32(0x12) << false << false << false;
}

void MainFrameTest::lockIndicatorsTakeTheReportedState()
{
    QFETCH(QString, platform);
    QFETCH(int, key);
    QFETCH(bool, press);
    QFETCH(quint32, native);
    QFETCH(bool, known);
    QFETCH(bool, caps);
    QFETCH(bool, num);
    // The value goes in as the event's native modifiers, with scan code and virtual key 0;
    // LockStateOf is static and needs only the event and the platform name, no window.
    const QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 0, 0, native);
    const auto state = KeyStateIndicators::LockStateOf(event, platform);
    QCOMPARE(state.has_value(), known);
    if (known) {
        QCOMPARE(state->capsLock, caps);
        QCOMPARE(state->numLock, num);
    }
}

void MainFrameTest::clipboardCommandsGoToTheFocusedControl()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    auto* fullName = findControl<QLineEdit>(&editor.View(), CKeelmarkView::kFullNameField);
    auto* race = findControl<QLineEdit>(&editor.View(), CKeelmarkView::kRaceField);
    const QString name = fullName->text();
    QVERIFY(!name.isEmpty());

    // Cut acts on the focused control, here the full name field with its whole text selected.
    fullName->setFocus();
    fullName->selectAll();
    editor.Trigger(CMainFrame::kEditCut);
    // The command is posted: nothing happens until the event loop runs.
    QCOMPARE(fullName->text(), name);
    // QTRY_COMPARE processes events until the text matches or it times out, which lets the posted
    // command run.
    QTRY_COMPARE(fullName->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), name);

    // Paste goes to the race field, now focused, replacing its selected text with the name just
    // cut.
    race->setFocus();
    race->selectAll();
    editor.Trigger(CMainFrame::kEditPaste);
    QTRY_COMPARE(race->text(), name);
}

void MainFrameTest::accelerators_data()
{
    // Each row is a key combination and its expected effect; Shift+Delete, Ctrl+Insert and
    // Shift+Insert are second keys for cut, copy and paste.
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("effect");

    QTest::newRow("Ctrl+O") << QKeyCombination(Qt::ControlModifier, Qt::Key_O) << QStringLiteral("open dialog");
    QTest::newRow("Ctrl+N") << QKeyCombination(Qt::ControlModifier, Qt::Key_N) << QStringLiteral("new");
    QTest::newRow("Ctrl+S") << QKeyCombination(Qt::ControlModifier, Qt::Key_S) << QStringLiteral("saved");
    QTest::newRow("Ctrl+X") << QKeyCombination(Qt::ControlModifier, Qt::Key_X) << QStringLiteral("cut");
    QTest::newRow("Shift+Delete") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete) << QStringLiteral("cut");
    QTest::newRow("Ctrl+C") << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << QStringLiteral("copy");
    QTest::newRow("Ctrl+Insert") << QKeyCombination(Qt::ControlModifier, Qt::Key_Insert) << QStringLiteral("copy");
    QTest::newRow("Ctrl+V") << QKeyCombination(Qt::ControlModifier, Qt::Key_V) << QStringLiteral("paste");
    QTest::newRow("Shift+Insert") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert) << QStringLiteral("paste");
}

void MainFrameTest::accelerators()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, effect);

    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    auto* fullName = findControl<QLineEdit>(&editor.View(), CKeelmarkView::kFullNameField);
    // The clipboard holds a text other than the field's so paste can be told from copy; typing
    // also modifies the document, which is why Ctrl+N asks to save changes.
    QApplication::clipboard()->setText(QStringLiteral("From the clipboard"));
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Typed"));
    fullName->selectAll();

    // The keys go to the focused form field, so the frame's shortcuts must work while a form
    // control has the focus.
    QTest::keyClick(fullName, keys.key(), keys.keyboardModifiers());

    if (effect == QLatin1String("open dialog")) {
        QCOMPARE(editor.Prompts().Count(Kind::OpenFile), 1);
    } else if (effect == QLatin1String("new")) {
        QCOMPARE(editor.Prompts().Count(Kind::SaveChanges), 1);
    } else if (effect == QLatin1String("saved")) {
        QVERIFY(!editor.Document().IsModified());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved file must carry the typed name as a tab-separated field.
        QVERIFY(saved.readAll().contains("\tTyped\t"));
    } else if (effect == QLatin1String("cut")) {
        QTRY_COMPARE(fullName->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Typed"));
    } else if (effect == QLatin1String("copy")) {
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("Typed"));
        QCOMPARE(fullName->text(), QStringLiteral("Typed"));
    } else {
        QTRY_COMPARE(fullName->text(), QStringLiteral("From the clipboard"));
    }
}

void MainFrameTest::toolTipFlagGovernsTheForm()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    editor.Frame().activateWindow();
    auto* federation = findControl<QAbstractButton>(&editor.View(), 1031);
    QVERIFY(federation);
    QCOMPARE(federation->toolTip(), QStringLiteral("Federation"));

    // Clears any tip still shown and waits up to 2 s for it to go, then sends a tool tip help
    // event straight to the widget and reports whether a tip with the widget's own text appeared;
    // a tip that will not go ends the run, as it would make the answer meaningless.
    auto askForToolTip = [&](QWidget* widget) -> bool {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            qFatal("The previous tip is still shown");
        const QPoint at(5, 5);
        QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() && QToolTip::text() == widget->toolTip();
    };
    QVERIFY(askForToolTip(federation));
    // With the setting off the form's tips no longer show.
    editor.Trigger(CMainFrame::kEnableToolTips);
    QVERIFY(!askForToolTip(federation));

    // The toolbar's tips are not the form's and stay.
    QWidget* openButton = editor.Frame().ToolBar()->widgetForAction(editor.Action(CMainFrame::kFileOpen));
    QVERIFY(askForToolTip(openButton));
    QToolTip::hideText();
}

void MainFrameTest::raceToolTipsShowWhileTheFrameIsInactive()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    auto* klingon = findControl<QAbstractButton>(&editor.View(), 1033);
    QVERIFY(klingon);
    // Any earlier tip is cleared first so the check below sees only this one.
    QToolTip::hideText();
    QVERIFY(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // Another program's window has the focus.
    QWidget other;
    other.setGeometry(800, 0, 100, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    // The frame must be inactive before and after the moves, so the tip cannot come from the frame
    // being activated.
    QVERIFY(!editor.Frame().isActiveWindow());

    // The pointer comes to rest over the button.
    QTest::mouseMove(klingon, QPoint(10, 10));
    QTest::mouseMove(klingon, QPoint(20, 20));
    QVERIFY(!editor.Frame().isActiveWindow());
    // The tip has up to 3 s to appear and must read Klingon.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Klingon"), 3000);
    QToolTip::hideText();
}

void MainFrameTest::aboutBox()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    QString title;
    QString version;
    bool hasIcon = false;
    // Queued before the command, this runs from the event loop while the box is shown: it reads
    // the title, the icon pixmap and the version label, then clicks the first push button to close
    // the box. With no modal dialog active it does nothing, leaving title empty so the compare
    // below fails.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        auto* icon = box->findChild<QLabel*>(QStringLiteral("applicationIcon"));
        hasIcon = icon && !icon->pixmap().isNull();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("versionLabel")))
            version = label->text();
        auto* ok = box->findChild<QPushButton*>();
        if (ok)
            ok->click();
    });
    editor.Trigger(CMainFrame::kAppAbout);
    // The version label must end with " Version " followed by the text ProgramVersion returns.
    QCOMPARE(title, QStringLiteral("About Keelmark"));
    QVERIFY(hasIcon);
    // The same version keelmark-cli --version prints (the build's project version).
    QVERIFY2(version.endsWith(QStringLiteral(" Version ") + QString::fromLatin1(keelmark::ProgramVersion())),
             qPrintable(version));
}

void MainFrameTest::commandLine_data()
{
    // file is the positional argument expected, help and version the two flags.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::newRow("file") << QStringList{"ships.txt"} << "ships.txt" << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << "" << true << false;
    QTest::newRow("-h and a file") << QStringList{"-h", "a.txt"} << "a.txt" << true << false;
    QTest::newRow("--version") << QStringList{"--version"} << "" << false << true;
    QTest::newRow("-v") << QStringList{"-v"} << "" << false << true;
    // Qt's own single-dash switches hold the letters h and v; they are not -h or -v.
    QTest::newRow("Qt switches") << QStringList{"-reverse", "-stylesheet=s.qss", "b.txt"} << "b.txt"
                                 << false << false;
    // An unknown switch is not an error: the file after it is still taken.
    QTest::newRow("unknown switch") << QStringList{"--no-such", "c.txt"} << "c.txt" << false << false;
}

void MainFrameTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, help);
    QFETCH(bool, version);
    // The program name goes first, in argv[0]'s place, since rows hold only the arguments.
    arguments.prepend(QStringLiteral("keelmark"));
    const auto options = CKeelmarkApp::ParseCommandLine(arguments);
    QCOMPARE(options.file, file);
    QCOMPARE(options.showHelp, help);
    QCOMPARE(options.showVersion, version);
}

void MainFrameTest::commandLineHelp()
{
    // The help must name every listed option and the positional file, and must not mention
    // report-timings.
    const QString text = CKeelmarkApp::CommandLineHelp();
    for (const char* shown : {"--help", "--version", "--contact-sheet <file>", "--dpr <ratio>", "[file]"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    QVERIFY(!text.contains(QStringLiteral("report-timings")));
}

void MainFrameTest::formFitsTheFrame()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    CMainFrame& frame = editor.Frame();
    CKeelmarkView& view = editor.View();

    // The form's rectangle in frame coordinates must lie strictly between the toolbar's bottom and
    // the status bar's top and end left of the frame's right edge.
    const QRect form(view.mapTo(&frame, QPoint(0, 0)), view.size());
    const int top = frame.ToolBar()->geometry().bottom();
    const int bottom = frame.statusBar()->geometry().top();
    QVERIFY2(form.top() > top && form.bottom() < bottom && form.right() < frame.width(),
             qPrintable(QStringLiteral("form %1,%2 %3x%4 between %5 and %6")
                            .arg(form.x()).arg(form.y()).arg(form.width()).arg(form.height())
                            .arg(top).arg(bottom)));
    // Only visible direct children of the form are checked against its own rectangle.
    for (QWidget* child : view.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&view) && child->parentWidget() == &view)
            QVERIFY2(view.rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
    }
    // Texts of labels and buttons are not cut off.
    for (QLabel* label : view.findChildren<QLabel*>()) {
        // Word-wrapped labels are skipped, as their text may span lines; every other visible label
        // must fit its text on one line within its contents rectangle.
        if (label->isVisibleTo(&view) && !label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
    }
    for (QPushButton* button : view.findChildren<QPushButton*>()) {
        // A button's text must leave more than 4 pixels of its width free.
        if (button->isVisibleTo(&view))
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 4,
                     qPrintable(button->text()));
    }
}

void MainFrameTest::dataFolder()
{
    EditorHarness editor;
    // Without the setting, an existing folder of the candidates is taken.
    const QString found = DataFolder::Resolve();
    QVERIFY(found.endsWith(QLatin1Char('/')));
    bool candidate = false;
    for (const QString& folder : DataFolder::Candidates())
        candidate = candidate || DataFolder::Normalize(QDir::cleanPath(folder)) == found;
    QVERIFY(candidate || found == QStringLiteral("./dat/"));

    // A stored folder wins, written with either separator.
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), QStringLiteral(".\\game\\dat"));
    // Backslashes become slashes and a trailing slash is added: .\game\dat resolves to
    // ./game/dat/.
    QCOMPARE(DataFolder::Resolve(), QStringLiteral("./game/dat/"));
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), QStringLiteral("/opt/game/dat/"));
    // An absolute folder that already ends with a slash comes back unchanged.
    QCOMPARE(DataFolder::Resolve(), QStringLiteral("/opt/game/dat/"));
}

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
