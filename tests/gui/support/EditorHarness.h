// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "ScriptedPromptService.h"
#include "TestFiles.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QAction;
class QWidget;

namespace keelmark::gui {
class CKeelmarkApp;
class CKeelmarkDoc;
class CKeelmarkView;
class CMainFrame;
}

namespace keelmark::gui::test {

/// The editor under test. Settings go to a temporary folder and prompts to a scripted
/// service for the harness's lifetime; Start() runs the real start-up, and everything
/// else drives the real frame, its actions and its widgets.
class EditorHarness {
public:
    EditorHarness();
    /// The same, with the settings in `settingsFolder` (shared with another run of the
    /// editor, a child process say) instead of a folder of its own.
    explicit EditorHarness(const QString& settingsFolder);
    ~EditorHarness();
    EditorHarness(const EditorHarness&) = delete;
    EditorHarness& operator=(const EditorHarness&) = delete;

    /// Starts the program as if run with `arguments` (without the program name).
    bool Start(const QStringList& arguments = {});
    /// Deletes the program without closing its window (no questions asked).
    void Stop();

    CKeelmarkApp& App() const { return *m_app; }
    CMainFrame& Frame() const;
    CKeelmarkView& View() const;
    CKeelmarkDoc& Document() const;
    ScriptedPromptService& Prompts() const { return *m_prompts; }

    /// The frame's action of command `id`; fails the test when there is none.
    QAction* Action(int id) const;
    /// Triggers command `id` through its action, as a menu click would.
    void Trigger(int id) const;
    /// File Open with `path` chosen in the file dialog.
    void OpenFile(const QString& path) const;
    /// Types `text` into the control of template id `id` after selecting its text (into a
    /// list that cannot be edited: as a search for an item).
    void Type(int id, const QString& text) const;

    /// A settings value of the redirected settings, "Section/Value".
    static QVariant Setting(const QString& key);
    static void SetSetting(const QString& key, const QVariant& value);

    /// A fresh folder for the test's files.
    const keelmark::test::TempFolder& Files() const { return m_files; }
    /// Copies a file of the source tree into Files() and returns its path.
    QString CopyToFiles(const QString& sourceRelative, const QString& name) const;

private:
    void Init(const QString& settingsFolder);

    keelmark::test::TempFolder m_settingsFolder;
    keelmark::test::TempFolder m_files;
    ScriptedPromptService* m_prompts = nullptr;
    std::unique_ptr<PromptService> m_previousPrompts;
    std::unique_ptr<CKeelmarkApp> m_app;
};

} // namespace keelmark::gui::test
