// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Plays random editing runs through the real widgets and checks them after every step.
//
//   keelmark_edit_walk [--seed S] [--runs N] [--steps K] [--minutes M] [--log FILE]
//       runs seeds S, S+1, ... (N runs of K steps, or until M minutes are up); for each
//       failing run prints the seed, the check, the step and the actions, and for the
//       first failure of each check the shortest sequence that still fails, as a row to
//       paste into EditWalkTest; exits 1 when a run failed
//   keelmark_edit_walk --reduce-seed S [--steps K]
//       reduces the run of seed S (one that crashed a long run, say)
//   keelmark_edit_walk --replay FILE
//       plays the actions of FILE (one a line); exit 0 when every check holds, 3 when one
//       fails (the reducer runs each attempt so, in a process of its own)
//
// Windows are painted after every 8th step and at the end of each run;
// KEELMARK_WALK_PAINT_EVERY=N paints after every Nth step (1: after each, as a user sees
// it), replays included.

#include "EditWalk.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace keelmark::gui::test::walk;

namespace {

constexpr int kFailedCheck = 3;

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

/// Also into the log when one is given.
void Say(QFile* log, const QString& line)
{
    Out() << line << Qt::endl;
    if (log && log->isOpen()) {
        log->write(line.toUtf8() + '\n');
        log->flush();
    }
}

bool WriteActions(const QString& path, const std::vector<WalkAction>& actions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const WalkAction& action : actions)
        file.write(action.ToLine().toUtf8() + '\n');
    return true;
}

std::optional<std::vector<WalkAction>> ReadActions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<WalkAction> actions;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const auto action = WalkAction::FromLine(QString::fromUtf8(line));
        if (!action)
            return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

/// Which check `actions` fail when played in a process of their own: 0 none, 1 a crash
/// or a sanitizer finding, else the check's number.
int FailedCheck(const std::vector<WalkAction>& actions, const QString& folder)
{
    const QString file = folder + QStringLiteral("/attempt.txt");
    WriteActions(file, actions);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--replay"), file});
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return 1;
    }
    const QByteArray output = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit)
        return 1;
    if (process.exitCode() == 0)
        return 0;
    if (process.exitCode() == kFailedCheck) {
        const qsizetype at = output.lastIndexOf("FAILED CHECK ");
        return at >= 0 ? output.mid(at + 13, 1).toInt() : 1;
    }
    return 1;
}

/// Reduces `actions`, which fail check `check`, and prints the result as a test.
void ReduceAndPrint(QFile* log, const QString& name, std::vector<WalkAction> actions, int check)
{
    QTemporaryDir folder;
    int attempts = 0;
    QElapsedTimer timer;
    timer.start();
    const std::vector<WalkAction> reduced = Reduce(std::move(actions), [&](const std::vector<WalkAction>& shorter) {
        ++attempts;
        return FailedCheck(shorter, folder.path()) == check;
    });
    Say(log, QStringLiteral("reduced to %1 actions in %2 attempts, %3 s; the failure as a test:")
                 .arg(reduced.size())
                 .arg(attempts)
                 .arg(timer.elapsed() / 1000));
    Say(log, AsTest(name, reduced, QStringLiteral("check %1 fails (reduced from %2)").arg(check).arg(name)));
}

int Replay(const QString& path)
{
    const auto actions = ReadActions(path);
    if (!actions) {
        std::fprintf(stderr, "cannot read the actions of %s\n", qPrintable(path));
        return 2;
    }
    EditWalk walk;
    if (!walk.Start())
        return 2;
    if (walk.Play(*actions))
        return 0;
    Out() << walk.FailureText() << "\nFAILED CHECK " << walk.Failure()->invariant << Qt::endl;
    return kFailedCheck;
}

} // namespace

int main(int argc, char* argv[])
{
    // The walk needs no screen: it runs on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("First seed."), QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs."), QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"), QStringLiteral("Steps of a run."), QStringLiteral("K"), QStringLiteral("200"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"), QStringLiteral("Stop after this many minutes."), QStringLiteral("M"), QStringLiteral("0"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Append seeds and counts to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption reduceOption(QStringLiteral("reduce-seed"), QStringLiteral("Reduce the run of seed S."), QStringLiteral("S"));
    const QCommandLineOption replayOption(QStringLiteral("replay"), QStringLiteral("Play the actions of FILE."), QStringLiteral("FILE"));
    parser.addOptions({seedOption, runsOption, stepsOption, minutesOption, logOption, reduceOption, replayOption});
    parser.process(application);

    if (parser.isSet(replayOption))
        return Replay(parser.value(replayOption));

    QFile logFile(parser.value(logOption));
    QFile* log = nullptr;
    if (parser.isSet(logOption)) {
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append))
            return 2;
        log = &logFile;
    }
    const int steps = parser.value(stepsOption).toInt();

    if (parser.isSet(reduceOption)) {
        const auto seed = parser.value(reduceOption).toUInt();
        std::vector<WalkAction> actions = MakeWalk(seed, steps);
        QTemporaryDir folder;
        const int check = FailedCheck(actions, folder.path());
        Say(log, QStringLiteral("seed %1: replayed in its own process, check %2 fails").arg(seed).arg(check));
        if (check == 0)
            return 0;
        ReduceAndPrint(log, QStringLiteral("seed%1").arg(seed), std::move(actions), check);
        return 1;
    }

    const std::uint32_t first = parser.value(seedOption).toUInt();
    const int runs = parser.value(runsOption).toInt();
    const qint64 limit = static_cast<qint64>(parser.value(minutesOption).toDouble() * 60000);
    QElapsedTimer timer;
    timer.start();
    long long totalSteps = 0;
    int done = 0;
    int failed = 0;
    QSet<int> reduced;
    for (; done < runs && (limit <= 0 || timer.elapsed() < limit); ++done) {
        const std::uint32_t seed = first + static_cast<std::uint32_t>(done);
        // Written before the run, so that a crash leaves the seed in the log.
        Say(log, QStringLiteral("seed %1: %2 steps").arg(seed).arg(steps));
        const std::vector<WalkAction> actions = MakeWalk(seed, steps);
        EditWalk walk;
        if (!walk.Start()) {
            Say(log, QStringLiteral("seed %1: the editor did not start").arg(seed));
            return 2;
        }
        const bool passed = walk.Play(actions);
        totalSteps += walk.StepsDone();
        if (passed)
            continue;
        ++failed;
        Say(log, QStringLiteral("seed %1: FAILED %2").arg(seed).arg(walk.FailureText()));
        const int failedAt = std::min<int>(walk.Failure()->step, static_cast<int>(actions.size()));
        for (int i = 0; i < failedAt; ++i)
            Say(log, QStringLiteral("  %1. %2").arg(i + 1).arg(actions[static_cast<std::size_t>(i)].Describe()));
        // Each check is reduced once a walk: the first failure of a kind is the one to mend.
        const int check = walk.Failure()->invariant;
        if (reduced.contains(check))
            continue;
        reduced.insert(check);
        // Actions after the failing step cannot matter to it.
        std::vector<WalkAction> prefix(actions.begin(), actions.begin() + failedAt);
        ReduceAndPrint(log, QStringLiteral("seed%1").arg(seed), std::move(prefix), check);
    }
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    Say(log, QStringLiteral("done: %1 runs, %2 steps, %3 s, %4 steps/s, %5 failed")
                 .arg(done)
                 .arg(totalSteps)
                 .arg(seconds, 0, 'f', 1)
                 .arg(seconds > 0 ? static_cast<double>(totalSteps) / seconds : 0.0, 0, 'f', 1)
                 .arg(failed));
    return failed > 0 ? 1 : 0;
}
