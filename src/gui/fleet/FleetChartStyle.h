// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QLegendMarker;

namespace keelmark::gui {

/// The colour of a race's ships on the Fleet Chart: one per race of the race table, far
/// enough apart to tell a fleet's races apart, the cartels in lighter shades; a race the
/// table does not know keeps one colour from run to run.
QColor RaceColor(const QString& race);

/// Races in the order of the race table, names it does not know after them by name.
bool RaceBefore(const QString& a, const QString& b);

/// A ship's marker as a picture a series stamps at every point (a series of thousands of
/// ships draws it far faster than a marker item per point): a disc of `color` with a
/// darker rim, drawn at three times `size` so that it stays round when the screen or an
/// export doubles the pixels.
QImage ShipMarkerImage(const QColor& color, qreal size);

/// Fades a legend entry whose series is hidden, or shows it plain again.
void SetMarkerFaded(QLegendMarker* marker, bool faded, const QColor& labelColor);

} // namespace keelmark::gui
