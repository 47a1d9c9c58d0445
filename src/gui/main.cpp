// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "app/Translations.h"
#include "app/Zoom.h"
#include "art/ContactSheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    {
        // --help and --version are answered before the GUI starts, so they need no display.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        const auto early = keelmark::gui::CKeelmarkApp::ParseCommandLine(arguments);
        if (early.showHelp || early.showVersion) {
            QCoreApplication text(argc, argv);
            const QString output = early.showHelp ? keelmark::gui::CKeelmarkApp::CommandLineHelp()
                                                  : keelmark::gui::CKeelmarkApp::VersionText();
            std::fputs(output.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (!early.zoomText.isEmpty() && early.zoomPercent == 0)
            std::fprintf(stderr, "keelmark: --zoom %s: not a percentage from %d to %d, ignored\n",
                         qPrintable(early.zoomText), keelmark::gui::Zoom::kCommandLineMin,
                         keelmark::gui::Zoom::kCommandLineMax);
        // Qt takes the zoom from the environment as the application object is made.
        if (early.contactSheet.isEmpty())
            keelmark::gui::Zoom::ApplyBeforeStart(early.zoomPercent, argc, argv);
    }
    QApplication application(argc, argv);
    // The desktop shell matches the window to its entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.keelmark.Keelmark"));
    keelmark::gui::Translations::Install(application, QLocale(), keelmark::gui::Translations::Folders());

    keelmark::gui::CKeelmarkApp app;
    const auto options = keelmark::gui::CKeelmarkApp::ParseCommandLine(QApplication::arguments());
    if (!options.contactSheet.isEmpty()) {
        // The pictures only: no window is shown.
        QString error;
        if (keelmark::art::WriteContactSheet(options.contactSheet, options.devicePixelRatio, &error))
            return 0;
        std::fprintf(stderr, "keelmark: %s: %s\n", qPrintable(options.contactSheet), qPrintable(error));
        return 1;
    }
    if (!app.InitInstance(options))
        return 1;

    if (options.reportTimings) {
        // Once the first frame has been painted and the event queue is empty, report
        // how long the start took and quit: the start-up benchmark drives this.
        QTimer::singleShot(0, &application, [&] {
            std::printf("startup_ms=%lld open_ms=%lld\n",
                        static_cast<long long>(sinceStart.elapsed()),
                        static_cast<long long>(app.LastOpenMilliseconds()));
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
