// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QProcessEnvironment>
#include <QString>

#include <array>

namespace keelmark::gui {

/// The zoom of the whole program: frame, docks, dialogs and pictures. Qt scales all of
/// them by the QT_SCALE_FACTOR it finds when the application object is made, so the zoom
/// is chosen before that, and a zoom chosen later takes effect at the next start.
class Zoom {
public:
    /// Where the zoom in effect came from.
    enum class Source { Environment, CommandLine, Setting, Screen };

    /// The steps of Settings > Zoom, in percent.
    static constexpr std::array<int, 5> kSteps{100, 125, 150, 175, 200};
    /// The range `--zoom` accepts, in percent.
    static constexpr int kCommandLineMin = 50;
    static constexpr int kCommandLineMax = 400;
    /// What the docks add below the frame at 100 % (the Problems panel with its title
    /// and the separator take 247).
    static constexpr int kDockRoom = 250;
    /// What the window manager's title bar takes; it does not grow with the zoom.
    static constexpr int kTitleBarRoom = 32;

    static bool IsStep(int percent);
    /// The largest step at which the frame and its docks fit `availableHeight`
    /// (device-independent pixels of the screen at 100 %), never below 100.
    static int DefaultForScreen(int availableHeight);
    /// The percentage of a `--zoom` value ("150", "150%"), or 0 when it is no whole number
    /// from kCommandLineMin to kCommandLineMax.
    static int ParsePercent(const QString& text);
    /// The stored zoom when it is one of the steps, else 0.
    static int Stored();

    /// Chooses the zoom before the application object exists and sets QT_SCALE_FACTOR for
    /// it: an explicit QT_SCALE_FACTOR wins, then `commandLinePercent` (0: none), then the
    /// stored zoom. Without one, the available height of the primary screen gives the
    /// zoom, which is stored. The organization and application names are set here so
    /// that the settings can be read.
    static Source ApplyBeforeStart(int commandLinePercent, int argc, char** argv);

    /// The factor Qt applies (QT_SCALE_FACTOR), 1 when there is none.
    static double Factor();
    /// The zoom in effect, in percent.
    static int Percent() { return qRound(Factor() * 100); }
    /// Whether QT_SCALE_FACTOR came from whoever started the program; the zoom of the
    /// settings then waits for a start without it.
    static bool SetOutside();
    /// A position of the frame in the screen's pixels, and back. A frame still where
    /// `stored` placed it gives `stored` back, whatever the rounding.
    static QPoint ToScreenPixels(const QPoint& position, const QPoint& stored);
    static QPoint FromScreenPixels(const QPoint& position);
    /// The environment of a program started again: without the factor this run chose.
    static QProcessEnvironment RestartEnvironment();
};

} // namespace keelmark::gui
