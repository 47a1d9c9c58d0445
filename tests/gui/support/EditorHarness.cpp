// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "EditorHarness.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "settings/AppSettings.h"
#include "widgets/ControlId.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

namespace keelmark::gui::test {

// The default harness keeps its settings in m_settingsFolder, a member built before this body
// runs, so the folder already exists when Init redirects QSettings to it.
EditorHarness::EditorHarness()
{
    Init(QString::fromStdString(m_settingsFolder.Path().string()));
}

EditorHarness::EditorHarness(const QString& settingsFolder)
{
    Init(settingsFolder);
}

void EditorHarness::Init(const QString& settingsFolder)
{
    // Organization and application names, the INI default format and the user-scope path together
    // make every default-constructed QSettings, such as those in Setting and SetSetting, read and
    // write an INI file under settingsFolder.
    QCoreApplication::setOrganizationName(QString::fromLatin1(settings::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(settings::kApplication));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    auto prompts = std::make_unique<ScriptedPromptService>();
    // The raw pointer is taken before ownership moves into Install; Prompts and OpenFile reach the
    // scripted service through it.
    m_prompts = prompts.get();
    // Install hands back the service it replaces, which the destructor puts back.
    m_previousPrompts = PromptService::Install(std::move(prompts));
}

EditorHarness::~EditorHarness()
{
    // The app is deleted first, while the scripted prompts are still installed, so nothing the app
    // does while it is torn down reaches the restored service.
    Stop();
    PromptService::Install(std::move(m_previousPrompts));
}

bool EditorHarness::Start(const QStringList& arguments)
{
    // Any running app is deleted first, so calling Start twice restarts the program and at most
    // one app exists at a time.
    Stop();
    m_app = std::make_unique<CKeelmarkApp>();
    // The parser receives the program name first, as from a real command line: Start({"a.txt"})
    // parses {"keelmark", "a.txt"}.
    QStringList all{QStringLiteral("keelmark")};
    all += arguments;
    const bool started = m_app->InitInstance(CKeelmarkApp::ParseCommandLine(all));
    // The frame is made active only on a successful start, so that focus and key clicks land in
    // its widgets.
    if (started)
        QApplication::setActiveWindow(m_app->MainFrame());
    return started;
}

void EditorHarness::Stop()
{
    m_app.reset();
}

CMainFrame& EditorHarness::Frame() const
{
    // Frame, View and Document dereference the app, so they need a Start that has not since been
    // followed by Stop.
    return *m_app->MainFrame();
}

CKeelmarkView& EditorHarness::View() const
{
    return *m_app->View();
}

CKeelmarkDoc& EditorHarness::Document() const
{
    return *m_app->Document();
}

QAction* EditorHarness::Action(int id) const
{
    QAction* action = Frame().Action(id);
    if (!action)
        qFatal("The frame has no action for command %d", id);
    return action;
}

void EditorHarness::Trigger(int id) const
{
    Action(id)->trigger();
}

void EditorHarness::OpenFile(const QString& path) const
{
    // The path is queued before the trigger because the open command asks the prompt service for a
    // file while it runs.
    m_prompts->QueueOpenFile(path);
    Trigger(CMainFrame::kFileOpen);
}

void EditorHarness::Type(int id, const QString& text) const
{
    QWidget* control = findControl(&View(), id);
    // A read-only combo box has no line edit, so the text goes to the box itself, with no
    // selection first.
    if (auto* box = qobject_cast<QComboBox*>(control); box && !box->isEditable()) {
        // A list that cannot be edited takes typing as a search for an item.
        box->setFocus();
        QTest::keyClicks(box, text);
        return;
    }
    // An editable combo box takes typing in its line edit.
    if (auto* box = qobject_cast<QComboBox*>(control))
        control = box->lineEdit();
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        qFatal("Control %d is not an edit field", id);
    edit->setFocus();
    // Typed text replaces what was there: a field holding "Fed" typed with "Kli" ends as "Kli".
    // Empty text leaves the old text selected and unchanged, which is why callers clear the field
    // themselves.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QVariant EditorHarness::Setting(const QString& key)
{
    return QSettings().value(key);
}

void EditorHarness::SetSetting(const QString& key, const QVariant& value)
{
    QSettings().setValue(key, value);
}

QString EditorHarness::CopyToFiles(const QString& sourceRelative, const QString& name) const
{
    // The copy always lands in this harness's file folder, so each test edits its own copy and
    // never the source tree.
    const auto target = m_files / name.toStdString();
    keelmark::test::WriteBytes(target,
                               keelmark::test::ReadBytes(keelmark::test::SourcePath(sourceRelative.toStdString())));
    return QString::fromStdString(target.string());
}

} // namespace keelmark::gui::test
