// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/Zoom.h"

#include "app/CMainFrame.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <vector>

namespace keelmark::gui {

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";
/// Set when ApplyBeforeStart put QT_SCALE_FACTOR in place itself.
bool g_factorChosenHere = false;

/// The available height of the primary screen, read through an application object that
/// lives only for this: the real one must be made after QT_SCALE_FACTOR is set.
int AvailableScreenHeight(int argc, char** argv)
{
    // The probe takes Qt's own switches out of the list it gets: it gets a copy, so that
    // the real application object sees them too.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    QGuiApplication probe(count, copy.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 0;
}

} // namespace

bool Zoom::IsStep(int percent)
{
    return std::find(kSteps.begin(), kSteps.end(), percent) != kSteps.end();
}

int Zoom::DefaultForScreen(int availableHeight)
{
    const int frame = CMainFrame::kHeight + kDockRoom;
    int chosen = kSteps.front();
    for (const int step : kSteps) {
        if (frame * step / 100 + kTitleBarRoom <= availableHeight)
            chosen = step;
    }
    return chosen;
}

int Zoom::ParsePercent(const QString& text)
{
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%')))
        number = number.chopped(1).trimmed();
    bool ok = false;
    const int percent = number.toInt(&ok);
    return ok && percent >= kCommandLineMin && percent <= kCommandLineMax ? percent : 0;
}

int Zoom::Stored()
{
    // Not through Read(): an unreadable value must not count as the default 100 %.
    bool ok = false;
    const int percent = QSettings().value(QString::fromLatin1(settings::kZoom.Key())).toInt(&ok);
    return ok && IsStep(percent) ? percent : 0;
}

Zoom::Source Zoom::ApplyBeforeStart(int commandLinePercent, int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(settings::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(settings::kApplication));
    if (!qEnvironmentVariableIsEmpty(kScaleVariable))
        return Source::Environment;
    Source source = Source::CommandLine;
    int percent = commandLinePercent;
    if (percent == 0) {
        source = Source::Setting;
        percent = Stored();
    }
    if (percent == 0) {
        source = Source::Screen;
        percent = DefaultForScreen(AvailableScreenHeight(argc, argv));
        settings::kZoom.Write(percent);
    }
    if (percent != 100) {
        qputenv(kScaleVariable, QByteArray::number(percent / 100.0));
        g_factorChosenHere = true;
    }
    return source;
}

double Zoom::Factor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

bool Zoom::SetOutside()
{
    return !g_factorChosenHere && !qEnvironmentVariableIsEmpty(kScaleVariable);
}

QPoint Zoom::ToScreenPixels(const QPoint& position, const QPoint& stored)
{
    if (FromScreenPixels(stored) == position)
        return stored;
    const double factor = Factor();
    return {qRound(position.x() * factor), qRound(position.y() * factor)};
}

QPoint Zoom::FromScreenPixels(const QPoint& position)
{
    const double factor = Factor();
    return {qRound(position.x() / factor), qRound(position.y() / factor)};
}

QProcessEnvironment Zoom::RestartEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (g_factorChosenHere)
        environment.remove(QString::fromLatin1(kScaleVariable));
    return environment;
}

} // namespace keelmark::gui
