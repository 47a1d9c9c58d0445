// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "query/QueryField.h"
#include "query/QueryRows.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {

/// One ship on a chart: its table row, the group it is weighed against (its hull type;
/// every fighter is in one group) and its two values.
struct TrendPoint {
    int row = 0;
    std::string group;
    double x = 0;
    double y = 0;
};

/// The least-squares line y = intercept + slope × x through the points of one group, and
/// how far they scatter about it.
struct TrendLine {
    std::string group;
    int count = 0;
    /// False below three points: two points always lie on their line, so nothing can
    /// stand out from it; false too when values so large that their squares overflow
    /// leave no line to measure by.
    bool fitted = false;
    /// 0 when every point has the same x: the line is then the mean of the y values.
    double slope = 0;
    double intercept = 0;
    /// The standard deviation of the residuals (n - 2 degrees of freedom, n - 1 for a
    /// flat line); 0 when every point lies on the line.
    double deviation = 0;
};

/// A ship further from its group's line than the limit allows.
struct TrendOutlier {
    int row = 0;
    std::string group;
    double expected = 0;    ///< the line's y at the ship's x
    double deviations = 0;  ///< (y - expected) / deviation: signed, in standard deviations
};

/// The lines of every group (ordered by group) and the outliers, the furthest first.
struct TrendReport {
    std::vector<TrendLine> lines;
    std::vector<TrendOutlier> outliers;
};

/// Fits a line per group and lists the points whose residual is more than `limit` times
/// their group's residual standard deviation. Groups below three points and groups whose
/// points all lie on their line have no outliers.
TrendReport FindTrendOutliers(const std::vector<TrendPoint>& points, double limit);

/// The number `field` holds in the selected row, for a chart: nothing when its text is
/// empty or not a number.
std::optional<double> ChartNumber(QueryRows& rows, const QueryField& field);

/// The point of table row `row` for a chart of `y` against `x`; nothing when either field
/// holds no number there.
std::optional<TrendPoint> ChartPoint(QueryRows& rows, int row, const QueryField& x, const QueryField& y);

/// The points of `rows` (table rows) that hold numbers in both fields, in their order.
std::vector<TrendPoint> ChartPoints(const ShipSpecTable& table, const std::vector<int>& rows, const QueryField& x,
                                    const QueryField& y);

} // namespace keelmark
