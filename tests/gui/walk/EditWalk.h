// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// Random editing runs through the real widgets. A run is a list of user actions made from
// a seed; each action is done with clicks, key presses and typed text, and after each
// one the walk checks what must hold whatever the user did:
//   1. nothing crashes and no dialog is left hanging;
//   2. an action that only looks changes no byte of the table and not the modified flag;
//   3. the form shows the shown row: every field equals its column;
//   4. undoing every step gives back the table as last read, and redoing them the table
//      before the undo;
//   5. a save writes the table byte for byte, and reopening reads the same table;
//   6. a typed edit is in the table once the field was left, or a message said why not.

#include <QString>
#include <QList>
#include <QStringList>

class QWidget;

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace keelmark::gui {
class PromptService;
}

namespace keelmark::gui::test {

class EditorHarness;


namespace walk {

class WalkPrompts;

/// What the user does. The numbers and text an action carries are its choices; the walk
/// fits them to what the editor shows when the action is done (an entry index is taken
/// modulo the entries there are), so that an action means something after any other.
enum class Act {
    Race,        ///< a: race 1..19
    Class,       ///< a: class box entry
    Tab,         ///< a: page tab
    Look,        ///< a: field of the page in front, b: how it is left
    Type,        ///< a: field, b: how it is left (0: not yet), text
    Paste,       ///< as Type, the text pasted
    Weapon,      ///< a: what (cell, button, dialog tab, Clear, Previous, Next, Escape), b, c
    ChangeRace,  ///< a: race the ship moves to
    Rename,      ///< text: the new class
    Add,         ///< a: race button of the dialog, b: OK, text: class
    Copy,        ///< as Add
    Delete,      ///< c: the answer
    Export,      ///< a: file, b: cancelled
    Import,      ///< a: file, b: cancelled, c: answers
    Undo,
    Redo,
    Save,
    Reopen,      ///< a: answer to saving changes (Save, Discard, Cancel)
    UndoAll,     ///< undo every step, then redo every one
    Find,        ///< Find Ship: text searched, then Return jumps to the ship found
    Problems,    ///< a: which finding of the Problems panel is double-clicked
    Compare,     ///< compare dock: a: ship entry chosen, b: columns clicked (0 none, 1 one,
                 ///< 2 one more with Ctrl), c: which
    Take,        ///< compare dock: a: ship entry, b: Take Column (0) or Take Whole Ship (1),
                 ///< c: the column and the answers
};

struct WalkAction {
    Act act = Act::Look;
    int a = 0;
    int b = 0;
    int c = 0;
    QString text = {};

    /// One line, "type 3 1 0 12%09x" (text percent-encoded).
    QString ToLine() const;
    static std::optional<WalkAction> FromLine(const QString& line);
    /// The action as C++ for a pasted test.
    QString ToCode() const;
    /// What the user does, in words.
    QString Describe() const;
};

/// The actions of the run of `seed`, `steps` long.
std::vector<WalkAction> MakeWalk(std::uint32_t seed, int steps);

/// The first check that failed.
struct WalkFailure {
    int invariant = 0;  ///< 1 to 6
    int step = 0;       ///< from 1; after the last step for the checks at the end
    QString message;
};

/// One editor, started on a copy of the sample ship file, and a run played on it.
class EditWalk {
public:
    EditWalk();
    ~EditWalk();
    EditWalk(const EditWalk&) = delete;
    EditWalk& operator=(const EditWalk&) = delete;

    /// Starts the editor on a fresh copy of the sample.
    bool Start();
    /// Plays `actions`, checking after each; then undoes and redoes everything, saves and
    /// reopens, checking again. False at the first failure.
    bool Play(const std::vector<WalkAction>& actions);
    /// Does one action and checks after it.
    bool Step(const WalkAction& action);
    /// The checks at the end of a run.
    bool Finish();

    const std::optional<WalkFailure>& Failure() const { return m_failure; }
    QString FailureText() const;
    int StepsDone() const { return m_step; }

private:
    struct Pending;
    struct Snapshot;
    class PaintGate;

    void Do(const WalkAction& action);
    void DoType(const WalkAction& action, bool paste);
    void DoLook(const WalkAction& action);
    void DoWeapon(const WalkAction& action);
    void DoAddCopy(const WalkAction& action, bool copy);
    void DoReopen(const WalkAction& action);
    void DoSave();
    void DoUndoAll();
    void DoProblems(const WalkAction& action);
    void DoCompare(const WalkAction& action, bool take);
    bool ShowComparison(const WalkAction& action);
    void Leave(QWidget* field, int how);
    QList<QWidget*> Fields() const;
    bool IsLookOnly(const WalkAction& action) const;
    bool KeepsPendingCheck(const WalkAction& action, QWidget* pendingControl) const;
    void CheckPending();
    void CheckForm();
    void Fail(int invariant, const QString& message);
    int Messages() const;
    void Settle() const;
    void PaintWindows();

    std::unique_ptr<EditorHarness> m_editor;
    WalkPrompts* m_prompts = nullptr;
    /// The harness's own scripted service, put back when the walk ends.
    std::unique_ptr<PromptService> m_scripted;
    std::unique_ptr<Pending> m_pending;
    QString m_path;
    QString m_comparePath;  ///< the second file the compare dock compares with
    std::string m_baseline;  ///< the table as last read
    std::optional<WalkFailure> m_failure;
    int m_step = 0;
    /// The field the user typed into (or undid the typing of) and has not left yet.
    QWidget* m_typingIn = nullptr;
    /// Windows are painted after every m_paintEvery-th step only, and at the end of a run:
    /// painting is most of a step's time and changes no data, while each step drawn still
    /// runs the painters on the state it left. KEELMARK_WALK_PAINT_EVERY=1 paints after
    /// every step, as a user sees it.
    std::unique_ptr<PaintGate> m_paintGate;
    int m_paintEvery = 8;
};

/// A failing run cut down: the fewest actions (dropped one chunk at a time) that still
/// fail the same check. `stillFails` replays a list and says whether it fails that way.
std::vector<WalkAction> Reduce(std::vector<WalkAction> actions,
                               const std::function<bool(const std::vector<WalkAction>&)>& stillFails);

/// `actions` as a row to paste into the table of faults found of the walk's test
/// (EditWalkTest::foundFaultsStayMended), with `note` and the actions in words above it.
QString AsTest(const QString& name, const std::vector<WalkAction>& actions, const QString& note);

} // namespace walk
} // namespace keelmark::gui::test
