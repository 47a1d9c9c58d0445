// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "EditWalk.h"

#include "EditorHarness.h"
#include "WalkAdapter.h"
#include "WalkPrompts.h"

#include "widgets/ControlId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>

#include <array>
#include <random>

namespace keelmark::gui::test::walk {

namespace {

// Pairs each action with the one word that stands for it in the line form that ToLine writes and
// FromLine reads.
struct ActName {
    Act act;
    const char* name;
};

// Each name must be unique and free of spaces. FromLine splits a line at spaces and takes the
// first entry whose name matches.
constexpr std::array kActNames{
    ActName{Act::Race, "race"},     ActName{Act::Class, "class"},       ActName{Act::Tab, "tab"},
    ActName{Act::Look, "look"},     ActName{Act::Type, "type"},         ActName{Act::Paste, "paste"},
    ActName{Act::Weapon, "weapon"}, ActName{Act::ChangeRace, "change"}, ActName{Act::Rename, "rename"},
    ActName{Act::Add, "add"},       ActName{Act::Copy, "copy"},         ActName{Act::Delete, "delete"},
    ActName{Act::Export, "export"}, ActName{Act::Import, "import"},     ActName{Act::Undo, "undo"},
    ActName{Act::Redo, "redo"},     ActName{Act::Save, "save"},         ActName{Act::Reopen, "reopen"},
    ActName{Act::UndoAll, "undoall"}, ActName{Act::Find, "find"},     ActName{Act::Problems, "problems"},
    ActName{Act::Compare, "compare"}, ActName{Act::Take, "take"},
};

// Searches the table in order. An action absent from it is written as "?", which FromLine cannot
// read back.
const char* NameOf(Act act)
{
    for (const ActName& entry : kActNames) {
        if (entry.act == act)
            return entry.name;
    }
    return "?";
}

/// How often each action is chosen.
struct Weighted {
    Act act;
    int weight;
};

// The weights add up to 120. Type, at 24, is drawn about once in five steps, and Export, Import,
// Reopen and UndoAll, at 1 each, about once in 120.
constexpr std::array kWeights{
    Weighted{Act::Race, 8},    Weighted{Act::Class, 12},     Weighted{Act::Tab, 10},   Weighted{Act::Look, 8},
    Weighted{Act::Type, 24},   Weighted{Act::Paste, 4},      Weighted{Act::Weapon, 14}, Weighted{Act::ChangeRace, 2},
    Weighted{Act::Rename, 3},  Weighted{Act::Add, 2},        Weighted{Act::Copy, 2},   Weighted{Act::Delete, 2},
    Weighted{Act::Export, 1},  Weighted{Act::Import, 1},     Weighted{Act::Undo, 6},   Weighted{Act::Redo, 4},
    Weighted{Act::Save, 2},    Weighted{Act::Reopen, 1},     Weighted{Act::UndoAll, 1},
    Weighted{Act::Find, 3},    Weighted{Act::Problems, 3},   Weighted{Act::Compare, 4}, Weighted{Act::Take, 3},
};

/// Texts a user types: numbers in and out of range, letters, long text, nothing.
QString TypedText(std::mt19937& random)
{
    // Reduces the generator's raw output modulo `count`, giving 0 to count - 1. Each call advances
    // the generator, so the order of the calls below fixes the text that a given seed yields.
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // The eight cases are drawn evenly. Cases 0 and 1 give 0 to 39, case 2 gives up to 399, case 3
    // a large number, case 4 -1 to -9, case 5 one of four non-numbers, case 6 a long run of one
    // letter and case 7 nothing.
    switch (pick(8)) {
    case 0:
    case 1:
        return QString::number(pick(40));
    case 2:
        return QString::number(pick(400));
    case 3:
        return QStringLiteral("99999");
    case 4:
        return QStringLiteral("-") + QString::number(pick(9) + 1);
    case 5:
        return QStringList{QStringLiteral("abc"), QStringLiteral("X"), QStringLiteral("4b"), QStringLiteral("+")}[pick(4)];
    case 6:
        // 60 to 259 copies of one letter taken from the ten given.
        return QString(60 + pick(200), QLatin1Char("qwertyuiop"[pick(10)]));
    default:
        return QString();
    }
}

/// Texts a user pastes: the same, and lines with tabs and line breaks.
QString PastedText(std::mt19937& random)
{
    // Three cases in four hold tabs or line breaks. The fourth falls back to a typed text, which
    // uses the same generator.
    switch (random() % 4) {
    case 0:
        return QStringLiteral("12\t34");
    case 1:
        return QStringLiteral("7\n8");
    case 2:
        return QStringLiteral("a\tb\r\nc\t");
    default:
        return TypedText(random);
    }
}

QString ClassName(std::mt19937& random)
{
    // One time in four the name is empty, one in four "CA", and otherwise "W" with 0 to 99
    // appended.
    switch (random() % 4) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("CA");  // as an existing class may be named
    default:
        return QStringLiteral("W") + QString::number(random() % 100);
    }
}

// Writes `text` as a C++ string literal for ToCode and Describe. A tab between a and b gives the
// six characters quote, a, backslash, t, b, quote. Quotes and backslashes get a backslash of their
// own.
QString Quoted(const QString& text)
{
    QString code;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\t'))
            code += QStringLiteral("\\t");
        else if (ch == QLatin1Char('\n'))
            code += QStringLiteral("\\n");
        else if (ch == QLatin1Char('\r'))
            code += QStringLiteral("\\r");
        else if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
            code += QLatin1Char('\\') + ch;
        else
            code += ch;
    }
    return QLatin1Char('"') + code + QLatin1Char('"');
}

// For an editable combo box, its line edit. For a plain line edit, the edit itself. Anything else,
// including a combo box that cannot be edited, gives nullptr.
QLineEdit* EditPart(QWidget* field)
{
    if (auto* box = qobject_cast<QComboBox*>(field))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

/// The text a field shows.
QString Shown(QWidget* field)
{
    // A combo box is read through ComboValue, the same reading CheckForm compares with the table's
    // column text.
    if (auto* box = qobject_cast<QComboBox*>(field))
        return ComboValue(*box);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    return QString();
}

/// `typed` as a row can hold it in `column`: a tab or line break would shift or split
/// the row, and stands as a blank (in the last column, which runs to the line end, a tab
/// and a CR stay).
QString AsStored(QString typed, int column, int columnCount)
{
    for (QChar& ch : typed) {
        const bool last = column == columnCount - 1;
        // "7\n8" in a middle column becomes "7 8". In the last column "a\tb\r\nc\t" becomes
        // "a\tb\r c\t": only the line feed turns into a blank there. A NUL turns into a blank in
        // every column.
        if (ch == QLatin1Char('\n') || ch == QChar(0) || (!last && (ch == QLatin1Char('\t') || ch == QLatin1Char('\r'))))
            ch = QLatin1Char(' ');
    }
    return typed;
}

/// Makes the window of `widget` the active one, as the window manager does when the user
/// clicks into it.
void Activate(QWidget* widget)
{
    QWidget* window = widget->window();
    // Switches only when another window is active. Events are processed at once so that activation
    // is handled before the click or keys that follow.
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
    }
}

/// A left click on `widget` (at `at`, else its middle) in its window made active.
void Click(QWidget* widget, QPoint at = {})
{
    Activate(widget);
    // A null point, the default, makes QTest click the middle of the widget.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

/// A click into a field: it gets the focus as a click gives it.
void ClickInto(QWidget* field)
{
    Click(field);
    // The focus is set explicitly with the mouse reason, so focus handlers see the reason a real
    // click would give, whether or not the synthetic click moved the focus.
    field->setFocus(Qt::MouseFocusReason);
    // The user types after the event loop has handled the click.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty. That compares unequal to any table text that is
    // not empty, so DoSave and DoReopen report it as a difference.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QString WalkAction::ToLine() const
{
    // Five fields separated by spaces: name, a, b, c and the text. The text is percent-encoded,
    // with '-' encoded too, so no space can split it and a text of "-" becomes "%2D" and is not
    // taken for the lone "-" that marks no text.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QString::fromLatin1(NameOf(act)))
        .arg(a)
        .arg(b)
        .arg(c)
        .arg(text.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(QUrl::toPercentEncoding(text, {}, "-")));
}

std::optional<WalkAction> WalkAction::FromLine(const QString& line)
{
    // Exactly five parts are needed. Because the split is at single spaces, a doubled space yields
    // an empty part and the line is rejected.
    const QStringList parts = line.trimmed().split(QLatin1Char(' '));
    if (parts.size() != 5)
        return std::nullopt;
    for (const ActName& entry : kActNames) {
        if (parts[0] == QLatin1String(entry.name)) {
            // A number that does not parse reads as 0. The text stays empty when the last field is
            // the "-" marker.
            WalkAction action{entry.act, parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
            if (parts[4] != QStringLiteral("-"))
                action.text = QUrl::fromPercentEncoding(parts[4].toLatin1());
            return action;
        }
    }
    return std::nullopt;
}

QString WalkAction::ToCode() const
{
    // Indexed by the integer value of Act, so the order of this list must match the order in which
    // Act declares its values. value() gives "?" for anything past the end.
    static const QStringList kEnumNames{
        QStringLiteral("Race"),   QStringLiteral("Class"),  QStringLiteral("Tab"),        QStringLiteral("Look"),
        QStringLiteral("Type"),   QStringLiteral("Paste"),  QStringLiteral("Weapon"),     QStringLiteral("ChangeRace"),
        QStringLiteral("Rename"), QStringLiteral("Add"),    QStringLiteral("Copy"),       QStringLiteral("Delete"),
        QStringLiteral("Export"), QStringLiteral("Import"), QStringLiteral("Undo"),       QStringLiteral("Redo"),
        QStringLiteral("Save"),   QStringLiteral("Reopen"), QStringLiteral("UndoAll"),    QStringLiteral("Find"),
        QStringLiteral("Problems"), QStringLiteral("Compare"), QStringLiteral("Take")};
    // Yields an initializer such as {Act::Type, 3, 1, 40, QStringLiteral("12")}, ready to paste
    // into a test table.
    return QStringLiteral("{Act::%1, %2, %3, %4, QStringLiteral(%5)}")
        .arg(kEnumNames.value(static_cast<int>(act), QStringLiteral("?")))
        .arg(a)
        .arg(b)
        .arg(c)
        .arg(Quoted(text));
}

QString WalkAction::Describe() const
{
    static const QStringList kLeave{QStringLiteral("stays in it"), QStringLiteral("leaves with Tab"),
                                    QStringLiteral("clicks the Full Name field")};
    static const QStringList kWeapon{QStringLiteral("clicks a slot cell"), QStringLiteral("clicks a dialog button"),
                                     QStringLiteral("clicks a dialog tab"), QStringLiteral("clicks Clear"),
                                     QStringLiteral("clicks Previous"), QStringLiteral("clicks Next"),
                                     QStringLiteral("presses Escape")};
    // b % 3 tells how a typed field is left, as DoType does: 0 stays in it, 1 presses Tab, 2
    // clicks the Full Name field.
    const QString leave = kLeave[b % 3];
    switch (act) {
    case Act::Race:
        return QStringLiteral("clicks race button %1").arg(a);
    case Act::Class:
        return QStringLiteral("picks class entry %1").arg(a);
    case Act::Tab:
        return QStringLiteral("clicks page tab %1").arg(a);
    case Act::Look:
        return QStringLiteral("clicks into field %1 and %2").arg(a).arg(leave);
    case Act::Type:
        return QStringLiteral("types %1 into field %2 and %3").arg(Quoted(text)).arg(a).arg(leave);
    case Act::Paste:
        return QStringLiteral("pastes %1 into field %2 and %3").arg(Quoted(text)).arg(a).arg(leave);
    case Act::Weapon:
        // a % 7 chooses among the seven cases that DoWeapon's switch handles, in the same order.
        return QStringLiteral("weapons: %1 (%2, %3)").arg(kWeapon[a % 7]).arg(b).arg(c);
    case Act::ChangeRace:
        return QStringLiteral("clicks Change, then race button %1").arg(a);
    case Act::Rename:
        return QStringLiteral("renames the class to %1").arg(Quoted(text));
    case Act::Add:
    case Act::Copy:
        return QStringLiteral("%1 Ship: race %2, class %3, %4")
            .arg(act == Act::Add ? QStringLiteral("Add") : QStringLiteral("Copy"))
            .arg(a)
            .arg(Quoted(text))
            .arg(b ? QStringLiteral("OK") : QStringLiteral("Cancel"));
    case Act::Delete:
        // Describes the answer as Yes when c is odd, and as No otherwise.
        return QStringLiteral("Delete, answering %1").arg((c & 1) ? QStringLiteral("Yes") : QStringLiteral("No"));
    case Act::Export:
        return QStringLiteral("Export to file %1%2").arg(a).arg(b ? QStringLiteral(" (cancelled)") : QString());
    case Act::Import:
        return QStringLiteral("Import file %1%2").arg(a).arg(b ? QStringLiteral(" (cancelled)") : QString());
    case Act::Undo:
        return QStringLiteral("Undo");
    case Act::Redo:
        return QStringLiteral("Redo");
    case Act::Save:
        return QStringLiteral("Save");
    case Act::Reopen:
        return QStringLiteral("opens the file again (%1 the changes)")
            .arg(QStringList{QStringLiteral("saving"), QStringLiteral("discarding"), QStringLiteral("cancel on")}[a % 3]);
    case Act::UndoAll:
        return QStringLiteral("undoes every step, then redoes them");
    case Act::Find:
        return QStringLiteral("Find Ship: searches %1 and presses Return").arg(Quoted(text));
    case Act::Problems:
        return QStringLiteral("double-clicks finding %1 of the Problems panel").arg(a);
    case Act::Compare:
        return QStringLiteral("compare dock: chooses ship entry %1%2")
            .arg(a)
            .arg(b % 3 == 0   ? QString()
                 : b % 3 == 1 ? QStringLiteral(", clicks column row %1").arg(c)
                              : QStringLiteral(", clicks column row %1, Ctrl-clicks row %2").arg(c).arg(c / 7));
    case Act::Take:
        return b % 2 == 0 ? QStringLiteral("compare dock: chooses ship entry %1, column row %2, Take Column").arg(a).arg(c)
                          : QStringLiteral("compare dock: chooses ship entry %1, Take Whole Ship, answering %2")
                                .arg(a)
                                .arg((c & 1) ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    // Reached only for a value that none of the cases above names.
    return {};
}

// All draws come from one mt19937 in a fixed order, so the same seed and step count give the same
// walk on each run. That lets a failing walk be replayed and reduced.
std::vector<WalkAction> MakeWalk(std::uint32_t seed, int steps)
{
    std::mt19937 random(seed);
    int total = 0;
    for (const Weighted& entry : kWeights)
        total += entry.weight;
    std::vector<WalkAction> actions;
    actions.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // A roll in 0 to 119 walks down the weights, subtracting as it goes. Roll 25 passes Race
        // (8, leaving 17) and Class (12, leaving 5), then falls within Tab's 10, so the step is
        // Tab.
        int roll = static_cast<int>(random() % static_cast<unsigned>(total));
        Act act = Act::Look;
        for (const Weighted& entry : kWeights) {
            if (roll < entry.weight) {
                act = entry.act;
                break;
            }
            roll -= entry.weight;
        }
        // Braced initializers are evaluated left to right, so a (0 to 63), b (0 to 2) and c (0 to
        // 255) are drawn in that order. The cases below narrow them.
        WalkAction action{act, static_cast<int>(random() % 64), static_cast<int>(random() % 3),
                          static_cast<int>(random() % 256)};
        switch (act) {
        case Act::Race:
        case Act::ChangeRace:
            // Brings a into 1 to RaceCount(). With 19 races, 40 becomes 1 + 40 % 19 = 3.
            action.a = 1 + action.a % RaceCount();
            break;
        case Act::Type:
            action.text = TypedText(random);
            break;
        case Act::Paste:
            action.text = PastedText(random);
            break;
        case Act::Weapon:
            action.a %= 7;
            // b is drawn again as 0 to 99, because it picks among slot cells and dialog buttons,
            // not among three ways to leave a field.
            action.b = static_cast<int>(random() % 100);
            break;
        case Act::Rename:
            action.text = ClassName(random);
            break;
        case Act::Add:
        case Act::Copy:
            action.a %= 20;
            // Turns b into the OK flag. Draws 1 and 2 mean OK, so OK comes two times in three.
            action.b = action.b != 0;
            action.text = ClassName(random);
            break;
        case Act::Find:
            // a % 5 picks one of five search texts, some short and some matching nothing.
            action.text = QStringList{QStringLiteral("c"), QStringLiteral("-c"), QStringLiteral("ca"),
                                      QStringLiteral("zz"), QStringLiteral("w")}[action.a % 5];
            break;
        case Act::Export:
        case Act::Import:
            action.a %= 2;
            // a picks between two files, ship0.exp and ship1.exp, so an import can meet an earlier
            // export. Only a b of 2 cancels, one time in three.
            action.b = action.b == 2;
            break;
        case Act::Take:
            // b of 0 means Take Column, 1 means Take Whole Ship.
            action.b %= 2;
            break;
        default:
            break;
        }
        actions.push_back(action);
    }
    return actions;
}

/// A typed edit not yet checked: what the field showed when the typing ended.
struct EditWalk::Pending {
    // The field typed into, whether a line edit or a combo box.
    QWidget* control = nullptr;
    // The table row shown while typing. Stays -1 when no row was shown, and then no check is kept.
    int row = -1;
    int column = -1;
    QString expected;
    // Prompts recorded before the typing began. A later count above this means a message explained
    // a difference.
    int messagesBefore = 0;
    // Set once Leave has moved away from the field after the typing.
    bool left = false;
    // The walk step at which the typing took place.
    int step = 0;
};

/// Holds back the paint events of every widget while closed.
class EditWalk::PaintGate : public QObject {
public:
    // Opened only by PaintWindows, for the duration of its repaints.
    bool open = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true swallows the event. Since the filter is installed on the application, the
        // paint event of every widget passes through it while the gate is closed.
        return (event->type() == QEvent::Paint && !open) || QObject::eventFilter(watched, event);
    }
};

EditWalk::EditWalk()
    : m_editor(std::make_unique<EditorHarness>())
    , m_paintGate(std::make_unique<PaintGate>())
{
    // Painting is held back between the steps where it is forced. A positive
    // KEELMARK_WALK_PAINT_EVERY sets how many steps lie between forced paints.
    QCoreApplication::instance()->installEventFilter(m_paintGate.get());
    if (const int every = qEnvironmentVariableIntValue("KEELMARK_WALK_PAINT_EVERY"); every > 0)
        m_paintEvery = every;
    auto prompts = std::make_unique<WalkPrompts>();
    m_prompts = prompts.get();
    // m_prompts keeps a pointer to the walk's prompt service after ownership moves into Install.
    // The service that Install hands back is kept in m_scripted and is installed again by the
    // destructor.
    m_scripted = PromptService::Install(std::move(prompts));
}

EditWalk::~EditWalk()
{
    // The editor is stopped first, and only then is the prompt service that was kept installed
    // again.
    m_editor->Stop();
    PromptService::Install(std::move(m_scripted));
}

bool EditWalk::Start()
{
    // The walk edits a copy, so the sample file stays as it is. m_baseline, the table as first
    // read, is what DoUndoAll must get back to.
    m_path = m_editor->CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("walk.txt"));
    if (!m_editor->Start({m_path}))
        return false;
    m_comparePath = MakeCompareFile(*m_editor, QStringLiteral("samples/shiplist.txt"));
    m_baseline = TableText(*m_editor);
    // Clearing the failure, the pending check and the step count lets Start begin another walk
    // with the same object.
    m_failure.reset();
    m_pending.reset();
    m_step = 0;
    return true;
}

bool EditWalk::Play(const std::vector<WalkAction>& actions)
{
    // Stops at the first failing step. Finish, with its closing checks, runs only when every step
    // passed.
    for (const WalkAction& action : actions) {
        if (!Step(action))
            return false;
    }
    return Finish();
}

int EditWalk::Messages() const
{
    // Every prompt is recorded, so the history's size rises with each message. CheckPending
    // compares such counts.
    return static_cast<int>(m_prompts->History().size());
}

void EditWalk::Settle() const
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void EditWalk::PaintWindows()
{
    // repaint() paints at once, so these paint events pass the open gate. The gate is closed again
    // afterwards.
    m_paintGate->open = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
    m_paintGate->open = false;
}

void EditWalk::Fail(int invariant, const QString& message)
{
    // Only the first failure is kept, so the report names the first check that broke. Check 1 is a
    // dialog left open, 2 looking changed something, 3 the form, 4 undo and redo, 5 saving and
    // reopening, 6 a typed edit.
    if (!m_failure)
        m_failure = WalkFailure{invariant, m_step, message};
}

QString EditWalk::FailureText() const
{
    if (!m_failure)
        return {};
    // Reads, for example, "check 3 failed at step 17: field ...".
    return QStringLiteral("check %1 failed at step %2: %3")
        .arg(m_failure->invariant)
        .arg(m_failure->step)
        .arg(m_failure->message);
}

QList<QWidget*> EditWalk::Fields() const
{
    QList<QWidget*> fields;
    const auto take = [&fields](QWidget* widget) {
        // Only visible, enabled widgets with a control id count, as those are what a user can
        // click into. A line edit inside a combo box is skipped because the box itself is listed.
        if (!widget || !widget->isVisible() || !widget->isEnabled() || ControlIdOf(widget) == 0)
            return;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parent()))
                fields.append(edit);
        } else if (qobject_cast<QComboBox*>(widget)) {
            fields.append(widget);
        }
    };
    // The order, page fields first and then Full Name and the class type box, decides which field
    // a % count picks. Changing it changes what a recorded walk types into.
    if (QWidget* page = CurrentShipPage(*m_editor)) {
        for (QWidget* widget : page->findChildren<QWidget*>())
            take(widget);
    }
    take(findControl(Form(*m_editor), FullNameId()));
    take(findControl(Form(*m_editor), ClassTypeBoxId()));
    return fields;
}

bool EditWalk::IsLookOnly(const WalkAction& action) const
{
    switch (action.act) {
    case Act::Race: {
        auto* change = findControl<QAbstractButton>(Form(*m_editor), ChangeButtonId());
        // A race click only looks unless Change is down, in which case it moves the ship to that
        // race.
        return !(change && change->isChecked());
    }
    case Act::Class:
    case Act::Tab:
    case Act::Look:
    case Act::Export:
    case Act::Find:
    case Act::Problems:
    case Act::Compare:
        return true;
    case Act::Weapon:
        // Among the weapon actions, only case 2, a click on a dialog tab, is a look.
        return action.a == 2;
    default:
        return false;
    }
}

bool EditWalk::KeepsPendingCheck(const WalkAction& action, QWidget* pendingControl) const
{
    switch (action.act) {
    case Act::Race:
    case Act::Class:
    case Act::Tab:
    case Act::Look:
    case Act::Save:
    case Act::Export:
    case Act::Find:
    case Act::Problems:
    case Act::Compare:
        // A save commits the pending edit, and Step checks it right after. Every other action here
        // is kept only when it is a look.
        return IsLookOnly(action) || action.act == Act::Save;
    case Act::Type:
    case Act::Paste: {
        const QList<QWidget*> fields = Fields();
        // Typing into another field keeps the earlier check, while typing into the same field
        // replaces it. With no fields, the action types nothing and the check stays.
        return fields.isEmpty() || fields[action.a % fields.size()] != pendingControl;
    }
    default:
        return false;
    }
}

bool EditWalk::Step(const WalkAction& action)
{
    ++m_step;
    // The table and modified flag before the action, for the look check and the trace.
    const std::string before = TableText(*m_editor);
    const bool modifiedBefore = IsModified(*m_editor);
    // An open weapon dialog may hold a choice not yet stored: leaving the ship stores it.
    const bool lookOnly = IsLookOnly(action) && !m_pending && !m_typingIn && !OpenWeaponDialog(*m_editor);
    if (m_pending && !KeepsPendingCheck(action, m_pending->control))
        m_pending.reset();

    // A dialog nobody answers would hang the run: it is closed and reported.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Fail(1, QStringLiteral("a dialog was left open: %1").arg(modal->windowTitle()));
            modal->close();
        }
    });
    watchdog.start(3000);
    Do(action);
    Settle();
    // With m_paintEvery 1, every step is painted. Otherwise paints happen only on every
    // m_paintEvery-th step, while the gate swallows the rest.
    if (m_step % m_paintEvery == 0)
        PaintWindows();
    watchdog.stop();

    QWidget* focus = QApplication::focusWidget();
    if (qEnvironmentVariableIsSet("KEELMARK_WALK_TRACE")) {
        qInfo("step %d: %s; focus %s %d, row %d, modified %d, table %s", m_step, qPrintable(action.Describe()),
              focus ? focus->metaObject()->className() : "none", focus ? ControlIdOf(focus) : 0,
              ShownRow(*m_editor), IsModified(*m_editor),
              TableText(*m_editor) == before ? "unchanged" : "changed");
        qInfo("    stack: %s", qPrintable(UndoStackText(*m_editor)));
        const QList<QByteArray> was = QByteArray::fromStdString(before).split('\n');
        const QList<QByteArray> now = QByteArray::fromStdString(TableText(*m_editor)).split('\n');
        for (qsizetype line = 0; line < std::min(was.size(), now.size()); ++line) {
            if (was[line] == now[line])
                continue;
            const QList<QByteArray> a = was[line].split('\t');
            const QList<QByteArray> b = now[line].split('\t');
            for (qsizetype column = 0; column < std::min(a.size(), b.size()); ++column) {
                if (a[column] != b[column])
                    qInfo("    line %lld column %lld: \"%s\" -> \"%s\"", static_cast<long long>(line),
                          static_cast<long long>(column), a[column].left(60).constData(), b[column].left(60).constData());
            }
        }
    }
    // True when the focus is the field or lies inside it, as the line edit of a combo box does.
    const auto within = [focus](QWidget* field) { return focus && (focus == field || field->isAncestorOf(focus)); };
    // Undo and Redo in a field with typing of its own change the field alone, until it
    // is committed.
    if ((action.act == Act::Undo || action.act == Act::Redo) && focus &&
        (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus)))
        m_typingIn = qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget() : focus;
    // A typed edit is checked once its field was left, or once a save committed it.
    if (m_pending && (!within(m_pending->control) || action.act == Act::Save))
        CheckPending();
    // Until the field typed into is left, the form may show what the table does not hold.
    if (m_typingIn && !within(m_typingIn))
        m_typingIn = nullptr;
    // Runs only when no failure was recorded earlier in this step.
    if (lookOnly && !m_failure) {
        if (TableText(*m_editor) != before)
            Fail(2, QStringLiteral("looking changed the table"));
        else if (IsModified(*m_editor) != modifiedBefore)
            Fail(2, QStringLiteral("looking changed the modified flag"));
    }
    // Skipped while an edit is pending or typing is in progress, since the form may then show what
    // the table does not hold yet.
    if (!m_pending && !m_typingIn && !m_failure)
        CheckForm();
    // False once any check failed, in this step or in an earlier one.
    return !m_failure;
}

void EditWalk::CheckPending()
{
    // Copied and reset first, so each return path below leaves no check pending.
    const Pending pending = *m_pending;
    m_pending.reset();
    // Any new message, such as one refusing a value, excuses a stored value that differs from the
    // typed one.
    if (Messages() != pending.messagesBefore)
        return;  // a message said why the edit is not as typed
    // The row may be gone, for instance after a delete or an undo.
    if (pending.row < 0 || pending.row >= RowCount(*m_editor)) {
        Fail(6, QStringLiteral("the row typed into is gone"));
        return;
    }
    const QString stored = ColumnText(*m_editor, pending.row, pending.column);
    // A combo box may complete typed text to a list entry. Typed "w" with "W12" stored counts as
    // fine, since the comparison ignores case and needs only the start to match.
    const bool fromList = qobject_cast<QComboBox*>(pending.control) && !pending.expected.isEmpty() &&
                          stored.startsWith(pending.expected, Qt::CaseInsensitive);
    if (stored != pending.expected && !fromList)
        Fail(6, QStringLiteral("row %1 column %2 holds \"%3\", typed \"%4\", and no message said why")
                    .arg(pending.row)
                    .arg(pending.column)
                    .arg(stored.left(80), pending.expected.left(80)));
}

void EditWalk::CheckForm()
{
    // Without a shown row there is nothing to compare.
    const int row = ShownRow(*m_editor);
    if (row < 0)
        return;
    for (int column = 0; column < ColumnCount(); ++column) {
        QWidget* control = ControlOfColumn(*m_editor, column);
        // Only line edits and combo boxes are compared. Columns without a control, or with another
        // kind, are skipped.
        if (!control || (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control)))
            continue;
        const QString stored = ColumnText(*m_editor, row, column);
        const QString shown = Shown(control);
        if (shown != stored) {
            Fail(3, QStringLiteral("field %1 (column %2) shows \"%3\", row %4 holds \"%5\"")
                        .arg(control->accessibleName())
                        .arg(column)
                        .arg(shown.left(80))
                        .arg(row)
                        .arg(stored.left(80)));
            // Stops at the first field that differs, which Fail records.
            return;
        }
    }
}

void EditWalk::Do(const WalkAction& action)
{
    EditorHarness& editor = *m_editor;
    // For a of 1 this is the "ship1.exp" file among the editor's files. Export and Import have
    // already brought a down to 0 or 1.
    const QString exportPath =
        QString::fromStdString((editor.Files() / "ship").string()) + QString::number(action.a) + QStringLiteral(".exp");
    // Armed again at every step with c, Cancel for a save question, and no file names, so no
    // answer from an earlier step is carried over.
    m_prompts->Arm(action.c, PromptService::SaveAnswer::Cancel, QString(), QString());
    switch (action.act) {
    case Act::Race:
        Activate(Form(editor));
        // Wraps a into 1 to RaceCount(). Values already in range stay, and 0 with 19 races becomes
        // 19.
        ClickRace(editor, 1 + (action.a - 1 + RaceCount()) % RaceCount());
        break;
    case Act::Class: {
        auto* box = findControl<QComboBox>(Form(editor), ClassBoxId());
        if (box && box->count() > 0) {
            // Picks the entry by a modulo the current count.
            const int entry = action.a % box->count();
            Activate(box);
            box->setFocus(Qt::MouseFocusReason);
            box->setCurrentIndex(entry);
            // Emitted by hand, as setCurrentIndex does not emit the user's activated signal.
            emit box->activated(entry);
        }
        break;
    }
    case Act::Tab: {
        QTabBar* tabs = ShipTabs(editor);
        // Clicks the middle of tab a % count.
        if (tabs->count() > 0)
            Click(tabs, tabs->tabRect(action.a % tabs->count()).center());
        break;
    }
    case Act::Look:
        DoLook(action);
        break;
    case Act::Type:
    case Act::Paste:
        DoType(action, action.act == Act::Paste);
        break;
    case Act::Weapon:
        DoWeapon(action);
        break;
    case Act::ChangeRace:
        if (auto* change = findControl<QAbstractButton>(Form(editor), ChangeButtonId()); change && change->isEnabled()) {
            Click(change);
            // Settled before the race button, so the Change button's new state is in effect when
            // the race is clicked.
            Settle();
            ClickRace(editor, 1 + (action.a - 1 + RaceCount()) % RaceCount());
        }
        break;
    case Act::Rename: {
        auto* box = findControl<QComboBox>(Form(editor), ClassBoxId());
        // Renaming needs an enabled class box that can be edited.
        if (!box || !box->isEnabled() || !box->lineEdit())
            break;
        QLineEdit* edit = box->lineEdit();
        ClickInto(edit);
        edit->selectAll();
        if (action.text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, action.text);
        // Leaving by a click elsewhere (way 2) is what commits the rename.
        Leave(box, 2);
        break;
    }
    case Act::Add:
    case Act::Copy:
        DoAddCopy(action, action.act == Act::Copy);
        break;
    case Act::Delete:
        if (auto* button = findControl<QAbstractButton>(Form(editor), DeleteButtonId()); button && button->isEnabled())
            Click(button);
        break;
    case Act::Export:
        // A cancelled export gets no file name from the save dialog. Otherwise the dialog answers
        // with exportPath.
        m_prompts->Arm(action.c, PromptService::SaveAnswer::Cancel, QString(), action.b ? QString() : exportPath);
        TriggerCommand(editor, Command::Export);
        break;
    case Act::Import:
        m_prompts->Arm(action.c, PromptService::SaveAnswer::Cancel, action.b ? QString() : exportPath, QString());
        TriggerCommand(editor, Command::Import);
        break;
    case Act::Undo:
        TriggerCommand(editor, Command::Undo);
        break;
    case Act::Redo:
        TriggerCommand(editor, Command::Redo);
        break;
    case Act::Save:
        DoSave();
        break;
    case Act::Reopen:
        DoReopen(action);
        break;
    case Act::UndoAll:
        DoUndoAll();
        break;
    case Act::Find:
        TriggerCommand(editor, Command::Find);
        Settle();
        // When the command shows no search field, nothing is typed.
        if (QLineEdit* search = FindSearchField(editor)) {
            Activate(search);
            search->setFocus(Qt::ShortcutFocusReason);
            search->selectAll();
            QTest::keyClicks(search, action.text);
            QTest::keyClick(search, Qt::Key_Return);
        }
        break;
    case Act::Problems:
        DoProblems(action);
        break;
    case Act::Compare:
    case Act::Take:
        DoCompare(action, action.act == Act::Take);
        break;
    }
}

bool EditWalk::ShowComparison(const WalkAction& action)
{
    EditorHarness& editor = *m_editor;
    // The first time, Compare With is answered with the compare file. The service is then armed
    // without a file again, so later open dialogs get none. When already comparing, a hidden dock
    // is shown through View Compare.
    if (!IsComparing(editor)) {
        // File > Compare With..., the file dialog answered with the second file.
        m_prompts->Arm(action.c, PromptService::SaveAnswer::Cancel, m_comparePath, QString());
        TriggerCommand(editor, Command::CompareWith);
        m_prompts->Arm(action.c, PromptService::SaveAnswer::Cancel, QString(), QString());
    } else if (!CompareDockShown(editor)) {
        TriggerCommand(editor, Command::ViewCompare);
    }
    Settle();
    // True only when the comparison is running and its dock is shown.
    return IsComparing(editor) && CompareDockShown(editor);
}

void EditWalk::DoCompare(const WalkAction& action, bool take)
{
    if (!ShowComparison(action))
        return;
    EditorHarness& editor = *m_editor;
    QTreeWidget* list = CompareShipList(editor);
    QList<QTreeWidgetItem*> ships;
    // The ships are the second-level items under the group items, so only ships are picked.
    for (int group = 0; group < list->topLevelItemCount(); ++group) {
        QTreeWidgetItem* item = list->topLevelItem(group);
        for (int child = 0; child < item->childCount(); ++child)
            ships.append(item->child(child));
    }
    if (ships.isEmpty())
        return;
    QTreeWidgetItem* ship = ships[action.a % ships.size()];
    Activate(list);
    list->setFocus(Qt::MouseFocusReason);
    Settle();
    list->scrollToItem(ship);
    // Scrolled first, so the item's rectangle lies within the viewport when its middle is clicked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(ship).center());
    Settle();

    QTableWidget* columns = CompareColumnTable(editor);
    const auto clickRow = [columns](int row, Qt::KeyboardModifiers modifiers) {
        QTableWidgetItem* item = columns->item(row, 0);
        if (!item)
            return;
        columns->scrollToItem(item);
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, modifiers, columns->visualItemRect(item).center());
    };
    const int rows = columns->rowCount();
    // A row is clicked for Take Column (b of 0) and for Compare with b % 3 of 1 or 2. With c 100
    // and 30 rows, row 10 is clicked and then row 14 is Ctrl-clicked when b % 3 is 2.
    if (rows > 0 && (take ? action.b == 0 : action.b % 3 != 0)) {
        Activate(columns);
        clickRow(action.c % rows, {});
        if (!take && action.b % 3 == 2)
            clickRow((action.c / 7) % rows, Qt::ControlModifier);
        Settle();
    }
    if (!take)
        return;
    // b of 0 presses Take Column, otherwise Take Whole Ship, and only when the button is shown and
    // enabled.
    QAbstractButton* button = action.b == 0 ? TakeColumnButton(editor) : TakeShipButton(editor);
    if (button->isVisible() && button->isEnabled())
        Click(button);
}

void EditWalk::DoProblems(const WalkAction& action)
{
    QTreeView* tree = ProblemsTree(*m_editor);
    // The panel is opened through its command when hidden. Nothing happens if it stays hidden or
    // has no model.
    if (!tree->isVisible())
        TriggerCommand(*m_editor, Command::Problems);
    Settle();
    if (!tree->isVisible() || !tree->model())
        return;
    const QAbstractItemModel& model = *tree->model();
    QList<QModelIndex> findings;
    // Findings are the second-level rows under each kind row.
    for (int kind = 0; kind < model.rowCount(); ++kind) {
        const QModelIndex parent = model.index(kind, 0);
        for (int row = 0; row < model.rowCount(parent); ++row)
            findings.append(model.index(row, 0, parent));
    }
    if (findings.isEmpty())
        return;
    const QModelIndex finding = findings[action.a % findings.size()];
    // The press takes the focus first, as a user's does.
    Activate(tree);
    tree->setFocus(Qt::MouseFocusReason);
    Settle();
    tree->scrollTo(finding);
    const QPoint at = tree->visualRect(finding).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A single click comes first, then the double-click at the same point, as a real double-click
    // begins.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void EditWalk::Leave(QWidget* field, int how)
{
    QWidget* focus = QApplication::focusWidget();
    // Way 1 presses Tab in the focused widget. Way 2 clicks the Full Name field, or the race field
    // when Full Name is the field being left or is hidden. Any other way only settles.
    if (how == 1 && focus) {
        QTest::keyClick(focus, Qt::Key_Tab);
    } else if (how == 2) {
        auto* fullName = findControl<QLineEdit>(Form(*m_editor), FullNameId());
        QWidget* target = fullName;
        if (fullName == field || !fullName->isVisible())
            target = findControl(Form(*m_editor), RaceFieldId());
        ClickInto(target);
    }
    Settle();
}

void EditWalk::DoLook(const WalkAction& action)
{
    const QList<QWidget*> fields = Fields();
    if (fields.isEmpty())
        return;
    QWidget* field = fields[action.a % fields.size()];
    QWidget* target = EditPart(field) ? EditPart(field) : field;
    ClickInto(target);
    // b % 3 of 0 is mapped to Tab, so Look always leaves the field it clicked into.
    Leave(field, action.b % 3 == 0 ? 1 : action.b % 3);
}

void EditWalk::DoType(const WalkAction& action, bool paste)
{
    const QList<QWidget*> fields = Fields();
    if (fields.isEmpty())
        return;
    QWidget* field = fields[action.a % fields.size()];
    QLineEdit* edit = EditPart(field);
    const int messages = Messages();
    // A combo box that cannot be edited uses typing to search its items. At most 8 characters are
    // typed and no edit check is kept.
    if (!edit) {
        // A list that cannot be edited: typing looks for an item.
        ClickInto(field);
        if (paste) {
            QGuiApplication::clipboard()->setText(action.text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, action.text.left(8));
        }
        Leave(field, action.b % 3 == 0 ? 1 : action.b % 3);
        return;
    }
    ClickInto(edit);
    edit->selectAll();
    if (paste) {
        QGuiApplication::clipboard()->setText(action.text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (action.text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, action.text);
    }
    Settle();
    int column = -1;
    // The column whose control is the field. It stays -1 for a field that maps to no column.
    for (int candidate = 0; candidate < ColumnCount() && column < 0; ++candidate) {
        if (ControlOfColumn(*m_editor, candidate) == field)
            column = candidate;
    }
    // The race field and class box move and rename the ship: their own actions check that.
    if (column >= 0 && field->hasFocus() == false && !edit->hasFocus())
        column = -1;  // the typing itself moved the focus on
    if (column >= 0) {
        m_pending = std::make_unique<Pending>();
        m_pending->control = field;
        m_pending->row = ShownRow(*m_editor);
        m_pending->column = column;
        // What the edit shows, cut to what a row can hold in that column, is what the table must
        // later hold.
        m_pending->expected = AsStored(edit->text(), column, ColumnCount());
        m_pending->messagesBefore = messages;
        m_pending->step = m_step;
        // No row shown: no check is kept.
        if (m_pending->row < 0)
            m_pending.reset();
    }
    const int how = action.b % 3;
    // Way 0 stays in the field. m_typingIn holds back the form check until the field is left.
    if (how == 0)
        m_typingIn = field;
    if (how != 0) {
        Leave(field, how);
        if (m_pending)
            m_pending->left = true;
    }
}

void EditWalk::DoWeapon(const WalkAction& action)
{
    EditorHarness& editor = *m_editor;
    QWidget* dialog = OpenWeaponDialog(editor);
    switch (action.a % 7) {
    // Reaches the Weapons page by trying each tab until it shows, then clicks cell b % 25 of
    // column c % 3 when that cell can be clicked.
    case 0: {
        QTabBar* tabs = ShipTabs(editor);
        QWidget* page = WeaponsPage(editor);
        if (CurrentShipPage(editor) != page) {
            // The weapons page's tab: the one whose page is the weapons page.
            for (int tab = 0; tab < tabs->count(); ++tab) {
                Click(tabs, tabs->tabRect(tab).center());
                Settle();
                if (CurrentShipPage(editor) == page)
                    break;
            }
        }
        if (QAbstractButton* cell = WeaponCell(editor, action.b % 25, action.c % 3);
            cell && cell->isVisible() && cell->isEnabled())
            Click(cell);
        break;
    }
    case 1: {
        if (!dialog)
            break;
        QList<QAbstractButton*> buttons;
        // Any shown, enabled button of the dialog, chosen by b.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                buttons.append(button);
        }
        if (!buttons.isEmpty())
            Click(buttons[action.b % buttons.size()]);
        break;
    }
    case 2:
        if (QTabBar* tabs = dialog ? WeaponDialogTabs(dialog) : nullptr; tabs && tabs->count() > 0)
            Click(tabs, tabs->tabRect(action.b % tabs->count()).center());
        break;
    case 3:
    case 4:
    case 5: {
        if (!dialog)
            break;
        // Case 3 is Clear, 4 Previous, 5 Next, each pressed only when shown and enabled.
        const int id = action.a % 7 == 3 ? WeaponClearId() : action.a % 7 == 4 ? WeaponPreviousId() : WeaponNextId();
        if (auto* button = findControl<QAbstractButton>(dialog, id); button && button->isVisible() && button->isEnabled())
            Click(button);
        break;
    }
    default:
        // Case 6 presses Escape in the open dialog.
        if (dialog) {
            Activate(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        break;
    }
}

void EditWalk::DoAddCopy(const WalkAction& action, bool copy)
{
    auto* button = findControl<QAbstractButton>(Form(*m_editor), copy ? CopyShipButtonId() : AddShipButtonId());
    if (!button || !button->isVisible() || !button->isEnabled())
        return;
    // Race a, class `text`, and OK when b is set. The click that opens the dialog is passed as the
    // command to run.
    AnswerAddShipDialog(action.a, action.text, action.b != 0, [button] { Click(button); });
}

void EditWalk::DoSave()
{
    // No check when the Save command did not run.
    if (!TriggerCommand(*m_editor, Command::Save))
        return;
    Settle();
    const QString path = DocumentPath(*m_editor);
    if (path.isEmpty())
        return;
    const QByteArray written = ReadFile(path);
    // The file must hold exactly the table's bytes, and the document must no longer be marked
    // modified.
    if (written != QByteArray::fromStdString(TableText(*m_editor)))
        Fail(5, QStringLiteral("the saved file is not the table (%1 bytes written, table %2)")
                    .arg(written.size())
                    .arg(TableText(*m_editor).size()));
    else if (IsModified(*m_editor))
        Fail(5, QStringLiteral("the document is still marked modified after its save"));
}

void EditWalk::DoReopen(const WalkAction& action)
{
    const QString path = DocumentPath(*m_editor);
    if (path.isEmpty())
        return;
    // a % 3 gives 0 for Save, 1 for Discard and 2 for Cancel, as the answer to the save question.
    const int answer = action.a % 3;
    const auto save = answer == 0   ? PromptService::SaveAnswer::Save
                      : answer == 1 ? PromptService::SaveAnswer::Discard
                                    : PromptService::SaveAnswer::Cancel;
    m_prompts->Arm(action.c, save, path, QString());
    // What the user typed is committed before the question is asked.
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Tab);
    Settle();
    m_pending.reset();
    m_typingIn = nullptr;
    const std::string before = TableText(*m_editor);
    const bool modified = IsModified(*m_editor);
    const QByteArray onDisk = ReadFile(path);
    const int messages = Messages();
    TriggerCommand(*m_editor, Command::Open);
    Settle();
    const std::string after = TableText(*m_editor);
    // Another question than whether to save (an open weapon slot's) may change the table
    // or stop the command: then only what was read is checked.
    const bool otherQuestions = Messages() - messages > (modified ? 1 : 0);
    // Counts as reopened when Undo is off, meaning a fresh history, and the table equals the file
    // now on disk.
    const bool opened = !CommandEnabled(*m_editor, Command::Undo) && QByteArray::fromStdString(after) == ReadFile(path);
    if (opened) {
        // After Discard the table must equal the bytes read before the command. After a save, or
        // with nothing to save, it must equal the table before.
        const bool discarded = modified && save == PromptService::SaveAnswer::Discard;
        if (discarded && QByteArray::fromStdString(after) != onDisk)
            Fail(5, QStringLiteral("reopening, changes discarded, is not the file as it was"));
        else if (!discarded && !otherQuestions && after != before)
            Fail(5, QStringLiteral("reopening after a save gave another table"));
        else if (IsModified(*m_editor))
            Fail(5, QStringLiteral("the file opened again is marked modified"));
        // The reopened table becomes the target for later undo-all checks, since the undo history
        // starts over.
        m_baseline = after;
    } else if (!otherQuestions && (!modified || save != PromptService::SaveAnswer::Cancel)) {
        Fail(5, QStringLiteral("the file was not opened again"));
    } else if (!otherQuestions && after != before) {
        Fail(5, QStringLiteral("a cancelled reopen changed the document"));
    }
}

void EditWalk::DoUndoAll()
{
    // Tab commits typing still in a field before anything is undone.
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Tab);
    Settle();
    m_pending.reset();
    m_typingIn = nullptr;
    const std::string before = TableText(*m_editor);
    int undone = 0;
    // Undoes while Undo still runs, up to 5000 steps.
    for (; undone < 5000 && TriggerCommand(*m_editor, Command::Undo); ++undone) {
        Settle();
        if (qEnvironmentVariableIsSet("KEELMARK_WALK_TRACE") && undone < 5) {
            QWidget* focus = QApplication::focusWidget();
            auto* edit = qobject_cast<QLineEdit*>(focus);
            qInfo("  undo %d: focus %s %d \"%s\" (field undo %d), row %d, modified %d, at the table as read %d",
                  undone + 1, focus ? focus->metaObject()->className() : "none", focus ? ControlIdOf(focus) : 0,
                  edit ? qPrintable(edit->text()) : "", edit && edit->isUndoAvailable(),
                  ShownRow(*m_editor), IsModified(*m_editor), TableText(*m_editor) == m_baseline);
            qInfo("    stack: %s", qPrintable(UndoStackText(*m_editor)));
        }
    }
    // Undoing everything must reach the table as first read or as last reopened.
    if (TableText(*m_editor) != m_baseline) {
        Fail(4, QStringLiteral("undoing all %1 steps did not give back the table as read").arg(undone));
        return;
    }
    // The steps undone are redone (at most as many as were undone: steps undone before
    // stay so) until the table is back.
    for (int redone = 0; TableText(*m_editor) != before; ++redone) {
        // At most as many redos as there were undos. Redo stopping earlier than that is check 4.
        if (redone == undone || !TriggerCommand(*m_editor, Command::Redo)) {
            Fail(4, QStringLiteral("redo stopped after %1 of the %2 steps undone").arg(redone).arg(undone));
            return;
        }
        Settle();
    }
    if (TableText(*m_editor) != before)
        Fail(4, QStringLiteral("redoing all %1 steps did not give back the table before the undo").arg(undone));
}

bool EditWalk::Finish()
{
    // Finish counts as a step of its own, so its failures report a step past the last action.
    ++m_step;
    m_pending.reset();
    PaintWindows();
    // Undo all and redo first, then a save, then a reopen. The action's a of 0 answers Save.
    DoUndoAll();
    if (!m_failure) {
        DoSave();
        if (!m_failure)
            DoReopen(WalkAction{Act::Reopen, 0});
    }
    return !m_failure;
}

std::vector<WalkAction> Reduce(std::vector<WalkAction> actions,
                               const std::function<bool(const std::vector<WalkAction>&)>& stillFails)
{
    // Chunks from half the list down to single actions are dropped while the failure stays.
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        // With 10 actions the chunks are 5, 2 and then 1. Each size is tried until one full pass
        // drops nothing. After a drop, start stays put, so the chunk that moved into its place is
        // tried next. An empty list is never tried.
        bool dropped = true;
        while (dropped) {
            dropped = false;
            for (std::size_t start = 0; start < actions.size();) {
                std::vector<WalkAction> shorter = actions;
                const std::size_t end = std::min(actions.size(), start + chunk);
                shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                              shorter.begin() + static_cast<std::ptrdiff_t>(end));
                if (!shorter.empty() && stillFails(shorter)) {
                    actions = std::move(shorter);
                    dropped = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1)
            break;
    }
    return actions;
}

QString AsTest(const QString& name, const std::vector<WalkAction>& actions, const QString& note)
{
    // A row of EditWalkTest's table of faults found, the actions in words above it.
    QString code = QStringLiteral("    // %1\n").arg(note);
    for (const WalkAction& action : actions)
        code += QStringLiteral("    //   %1\n").arg(action.Describe());
    QStringList lines;
    for (const WalkAction& action : actions)
        lines << QStringLiteral("QStringLiteral(\"%1\")").arg(action.ToLine());
    code += QStringLiteral("    QTest::newRow(\"%1\")\n        << QStringList{%2};\n").arg(name, lines.join(QStringLiteral(",\n                       ")));
    return code;
}

} // namespace keelmark::gui::test::walk
