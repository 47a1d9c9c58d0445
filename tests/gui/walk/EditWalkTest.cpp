// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Random editing runs of a fixed set of seeds, played through the real widgets and
// checked after every step; the reducer that cuts a failing run down; and the runs the
// reducer made of faults the walk found, kept as tests of their own.

#include "EditWalk.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace keelmark::gui::test::walk;

class EditWalkTest : public QObject {
    Q_OBJECT
private slots:
    void seededRunsKeepEveryCheck_data();
    void seededRunsKeepEveryCheck();
    void reducerKeepsOnlyTheActionsTheFailureNeeds();
    void actionsSurviveTheirTextForm();
    void foundFaultsStayMended_data();
    void foundFaultsStayMended();
};

void EditWalkTest::seededRunsKeepEveryCheck_data()
{
    QTest::addColumn<uint>("seed");
    for (const uint seed : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void EditWalkTest::seededRunsKeepEveryCheck()
{
    QFETCH(uint, seed);
    const std::vector<WalkAction> actions = MakeWalk(seed, 150);
    EditWalk walk;
    QVERIFY(walk.Start());
    const bool passed = walk.Play(actions);
    if (!passed) {
        QString steps;
        for (int i = 0; i < std::min<int>(walk.Failure()->step, static_cast<int>(actions.size())); ++i)
            steps += QStringLiteral("\n  %1. %2").arg(i + 1).arg(actions[static_cast<std::size_t>(i)].Describe());
        QFAIL(qPrintable(QStringLiteral("seed %1: %2%3\n(keelmark_edit_walk --reduce-seed %1 --steps 150 cuts it down)")
                             .arg(seed)
                             .arg(walk.FailureText(), steps)));
    }
    QCOMPARE(walk.StepsDone(), 151);
}

void EditWalkTest::reducerKeepsOnlyTheActionsTheFailureNeeds()
{
    // A failure that needs a save after a rename, with any number of actions around them.
    std::vector<WalkAction> actions = MakeWalk(7, 60);
    actions.insert(actions.begin() + 20, WalkAction{Act::Rename, 0, 0, 0, QStringLiteral("W1")});
    actions.insert(actions.begin() + 45, WalkAction{Act::Save});
    const auto fails = [](const std::vector<WalkAction>& list) {
        const auto rename = std::find_if(list.begin(), list.end(), [](const WalkAction& action) {
            return action.act == Act::Rename && action.text == QStringLiteral("W1");
        });
        return std::find_if(rename, list.end(), [](const WalkAction& action) { return action.act == Act::Save; }) !=
               list.end();
    };
    QVERIFY(fails(actions));
    const std::vector<WalkAction> reduced = Reduce(actions, fails);
    QCOMPARE(reduced.size(), std::size_t(2));
    QCOMPARE(reduced[0].act, Act::Rename);
    QCOMPARE(reduced[1].act, Act::Save);
}

void EditWalkTest::actionsSurviveTheirTextForm()
{
    // The reducer hands actions to a process of their own as lines: texts with blanks,
    // tabs, line breaks and percent signs come back unchanged.
    for (const QString& text : {QString(), QStringLiteral("a b"), QStringLiteral("12\t34\r\n%41"), QStringLiteral("-")}) {
        const WalkAction action{Act::Paste, 5, 1, 200, text};
        const auto back = WalkAction::FromLine(action.ToLine());
        QVERIFY(back);
        QCOMPARE(back->act, action.act);
        QCOMPARE(back->a, 5);
        QCOMPARE(back->b, 1);
        QCOMPARE(back->c, 200);
        QCOMPARE(back->text, text);
    }
    // Every kind of action has a name of its own in the line and in the pasted code.
    QSet<QString> codes;
    for (int kind = static_cast<int>(Act::Race); kind <= static_cast<int>(Act::Take); ++kind) {
        const WalkAction action{static_cast<Act>(kind), 3, 1, 9};
        const auto back = WalkAction::FromLine(action.ToLine());
        QVERIFY2(back && back->act == action.act, qPrintable(action.ToLine()));
        const QString code = action.ToCode().section(QLatin1Char(','), 0, 0);
        QVERIFY2(!code.contains(QLatin1Char('?')) && !codes.contains(code), qPrintable(code));
        codes.insert(code);
        QVERIFY(!action.Describe().isEmpty());
    }
}

void EditWalkTest::foundFaultsStayMended_data()
{
    // Runs the walk failed, as its reducer cut them down (one action a line: what, its
    // three choices, its text).
    QTest::addColumn<QStringList>("actions");
    // A line break pasted into a page's field is stored as a blank; the field went on
    // showing the line break.
    QTest::newRow("line break pasted into a page field")
        << QStringList{QStringLiteral("tab 37 2 212 -"), QStringLiteral("paste 26 1 80 7%0A8")};
    // The same in the form's Full Name field, committed by a click on a weapon cell.
    QTest::newRow("line break pasted into Full Name")
        << QStringList{QStringLiteral("tab 18 0 198 -"), QStringLiteral("paste 54 0 22 7%0A8"),
                       QStringLiteral("weapon 0 85 97 -")};
    // After a race's class list was filled anew, Undo in Full Name brought back the full
    // name of the ship shown before as typing of its own; each further Undo stored it as
    // a step and undid that step, so the steps before were never reached.
    QTest::newRow("undo reaches the steps before Full Name")
        << QStringList{QStringLiteral("add 14 1 115 W60"), QStringLiteral("class 63 1 82 -")};
    // An incomplete weapon slot the user declined to complete was emptied on the page
    // only; the next click into a field stored the empty slot as a step of its own.
    QTest::newRow("declined weapon slot stored at once")
        << QStringList{QStringLiteral("weapon 0 94 238 -"), QStringLiteral("weapon 1 68 75 -"),
                       QStringLiteral("weapon 6 14 250 -"), QStringLiteral("look 24 0 82 -")};
    // The start of a list entry typed into Special Role was stored as typed, while the
    // field went on to show the entry it completes to; the next page change stored the
    // entry as a step of its own.
    QTest::newRow("typed start of a list entry stored as completed")
        << QStringList{QStringLiteral("type 37 1 135 99999"), QStringLiteral("save 13 0 181 -"),
                       QStringLiteral("reopen 28 0 202 -"), QStringLiteral("type 49 1 144 9"),
                       QStringLiteral("tab 2 1 94 -")};
}

void EditWalkTest::foundFaultsStayMended()
{
    QFETCH(QStringList, actions);
    std::vector<WalkAction> steps;
    for (const QString& line : actions) {
        const auto action = WalkAction::FromLine(line);
        QVERIFY2(action, qPrintable(line));
        steps.push_back(*action);
    }
    EditWalk walk;
    QVERIFY(walk.Start());
    QVERIFY2(walk.Play(steps), qPrintable(walk.FailureText()));
}

QTEST_MAIN(EditWalkTest)
#include "EditWalkTest.moc"
