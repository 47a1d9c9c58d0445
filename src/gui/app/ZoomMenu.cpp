// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/ZoomMenu.h"

#include "app/Zoom.h"
#include "document/CKeelmarkDoc.h"
#include "settings/AppSettings.h"
#include "widgets/PromptService.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>

namespace keelmark::gui {

namespace {

// A dynamic property on each item holds its step, so Item can find an item by percent without a
// separate table.
constexpr const char* kPercentProperty = "zoomPercent";

// The restarted program gets an environment without the QT_SCALE_FACTOR this run set for itself.
// Otherwise ApplyBeforeStart would find the variable, stop at Environment and ignore the newly
// stored zoom.
bool StartDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(Zoom::RestartEnvironment());
    return process.startDetached();
}

// A function-local static holds the current way to restart; it begins as StartDetached, and
// InstallLauncher swaps it.
ZoomMenu::Launcher& CurrentLauncher()
{
    static ZoomMenu::Launcher launcher = StartDetached;
    return launcher;
}

} // namespace

ZoomMenu::ZoomMenu(QMainWindow& frame, const CKeelmarkDoc& document)
    : QMenu(tr("&Zoom"), &frame)
    , m_frame(frame)
    , m_document(document)
{
    setObjectName(QStringLiteral("zoomMenu"));
    setAccessibleName(tr("Zoom"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    // The group is exclusive, so only one item is checked at a time; each item passes its own step
    // to Choose.
    for (const int percent : Zoom::kSteps) {
        QAction* item = addAction(tr("%1 %").arg(percent));
        item->setCheckable(true);
        item->setProperty(kPercentProperty, percent);
        item->setStatusTip(tr("Show the whole program at %1 % of its size").arg(percent));
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] { Choose(percent); });
    }
    // The check follows the settings, which another run may have changed.
    connect(this, &QMenu::aboutToShow, this, &ZoomMenu::UpdateChecks);
    UpdateChecks();
}

QAction* ZoomMenu::Item(int percent) const
{
    const auto items = actions();
    for (QAction* item : items) {
        if (item->property(kPercentProperty).toInt() == percent)
            return item;
    }
    return nullptr;
}

void ZoomMenu::UpdateChecks()
{
    const int stored = Zoom::Stored();
    // The stored step wins; without a readable one, the zoom in effect is shown. For example, with
    // QT_SCALE_FACTOR 1.5 and nothing stored, the 150 % item is checked. A zoom that is no step,
    // such as --zoom 110, leaves every item unchecked.
    const int shown = stored != 0 ? stored : Zoom::Percent();
    for (const int percent : Zoom::kSteps)
        Item(percent)->setChecked(percent == shown);
}

QString ZoomMenu::PendingMessage(int percent)
{
    return tr("Zoom %1 % takes effect when Keelmark starts again").arg(percent);
}

void ZoomMenu::Choose(int percent)
{
    // A percentage that is no step is ignored before anything is written to the settings.
    if (!Zoom::IsStep(percent))
        return;
    settings::kZoom.Write(percent);
    UpdateChecks();
    QStatusBar* bar = m_frame.statusBar();
    if (Zoom::SetOutside()) {
        // The variable would win again after a restart.
        bar->showMessage(tr("Zoom %1 % takes effect when Keelmark starts without QT_SCALE_FACTOR")
                             .arg(percent));
        return;
    }
    // Choosing the zoom already in effect needs no restart and clears any pending message. For
    // example, choosing 150 and then 100 again in a run at 100 % clears the message.
    if (percent == Zoom::Percent()) {
        bar->clearMessage();
        return;
    }
    bar->showMessage(PendingMessage(percent));
    if (Prompts().askYesNo(tr("Restart Keelmark now to show it at %1 %?").arg(percent)))
        Restart();
}

void ZoomMenu::Restart()
{
    // The file is read again from disk: closing asks to save its changes first.
    const QString path = m_document.PathName();
    // The path is taken before closing. If the user cancels the close, nothing is started and the
    // program keeps running.
    if (!m_frame.close())
        return;
    QStringList arguments;
    // A document without a file starts the program with no arguments.
    if (!path.isEmpty())
        arguments.append(path);
    if (!CurrentLauncher()(QCoreApplication::applicationFilePath(), arguments))
        Prompts().inform(tr("Keelmark could not be started again. Start it yourself to see the new zoom."));
    // The program ends as the closed frame was its last window.
}

ZoomMenu::Launcher ZoomMenu::InstallLauncher(Launcher launcher)
{
    // The old launcher is moved out and returned, so a test can put it back afterwards.
    Launcher previous = std::move(CurrentLauncher());
    CurrentLauncher() = std::move(launcher);
    return previous;
}

} // namespace keelmark::gui
