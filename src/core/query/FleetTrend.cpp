// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/FleetTrend.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "spec/Columns.h"

namespace keelmark {

namespace {

/// Fits the line of the points `members` lists.
TrendLine FitLine(const std::string& group, const std::vector<TrendPoint>& points, const std::vector<std::size_t>& members)
{
    TrendLine line;
    line.group = group;
    line.count = static_cast<int>(members.size());
    // With fewer than three points only group and count are set; fitted stays false.
    if (members.size() < 3)
        return line;
    line.fitted = true;
    const double n = static_cast<double>(members.size());
    double meanX = 0;
    double meanY = 0;
    for (const std::size_t i : members) {
        meanX += points[i].x;
        meanY += points[i].y;
    }
    meanX /= n;
    meanY /= n;
    // Sums about the means: years near 2000 squared would swamp the small differences.
    double sxx = 0;
    double sxy = 0;
    for (const std::size_t i : members) {
        sxx += (points[i].x - meanX) * (points[i].x - meanX);
        sxy += (points[i].x - meanX) * (points[i].y - meanY);
    }
    // When every x is the same, the slope is 0 and the intercept becomes the mean y.
    const bool flat = sxx == 0;
    line.slope = flat ? 0 : sxy / sxx;
    line.intercept = meanY - line.slope * meanX;
    double squares = 0;
    double scale = 0;
    for (const std::size_t i : members) {
        // For (1,2), (2,4), (3,6) the means are 2 and 4, sxx is 2 and sxy 4, so the slope is 2,
        // the intercept 0 and every residual 0.
        const double residual = points[i].y - (line.intercept + line.slope * points[i].x);
        squares += residual * residual;
        scale = std::max(scale, std::abs(points[i].y));
    }
    // One degree of freedom is lost per fitted parameter: two for a sloped line, one for a flat
    // line.
    line.deviation = std::sqrt(squares / (n - (flat ? 1 : 2)));
    // Overflowing sums give infinities or NaN; the line is then dropped and its numbers zeroed.
    if (!std::isfinite(line.slope) || !std::isfinite(line.intercept) || !std::isfinite(line.deviation)) {
        line.fitted = false;
        line.slope = line.intercept = line.deviation = 0;
        return line;
    }
    // What is left of points on their line is rounding, not scatter.
    if (line.deviation <= scale * 1e-12)
        line.deviation = 0;
    return line;
}

} // namespace

TrendReport FindTrendOutliers(const std::vector<TrendPoint>& points, double limit)
{
    // std::map keeps groups sorted by name, so report.lines come out in group order; members keep
    // the points' order.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < points.size(); ++i)
        groups[points[i].group].push_back(i);
    TrendReport report;
    for (const auto& [group, members] : groups) {
        const TrendLine line = FitLine(group, points, members);
        report.lines.push_back(line);
        // With zero deviation every residual would divide by zero, so such groups report no
        // outliers.
        if (!line.fitted || line.deviation == 0)
            continue;
        for (const std::size_t i : members) {
            const double expected = line.intercept + line.slope * points[i].x;
            // A deviation of 2 and a point 5 above its line give 2.5, an outlier at limit 2.
            const double deviations = (points[i].y - expected) / line.deviation;
            if (std::abs(deviations) > limit)
                report.outliers.push_back({points[i].row, group, expected, deviations});
        }
    }
    // stable_sort keeps group and point order among outliers of equal size.
    std::stable_sort(report.outliers.begin(), report.outliers.end(),
                     [](const TrendOutlier& a, const TrendOutlier& b) { return std::abs(a.deviations) > std::abs(b.deviations); });
    return report;
}

std::optional<double> ChartNumber(QueryRows& rows, const QueryField& field)
{
    return ParseQueryNumber(rows.Text(field));
}

std::optional<TrendPoint> ChartPoint(QueryRows& rows, int row, const QueryField& x, const QueryField& y)
{
    // The row is selected first, since ChartNumber and Record read the selected row.
    rows.SelectRow(row);
    const std::optional<double> xValue = ChartNumber(rows, x);
    const std::optional<double> yValue = ChartNumber(rows, y);
    if (!xValue || !yValue)
        return std::nullopt;
    TrendPoint point;
    point.row = row;
    // Fighter points keep the empty group, so all fighters share one line.
    if (!rows.Table().IsFighterFile())
        point.group = std::string(rows.Record().Column(col::kHull));
    point.x = *xValue;
    point.y = *yValue;
    return point;
}

std::vector<TrendPoint> ChartPoints(const ShipSpecTable& table, const std::vector<int>& rows, const QueryField& x,
                                    const QueryField& y)
{
    // One QueryRows serves all rows, each selected in turn by ChartPoint.
    QueryRows values(table);
    std::vector<TrendPoint> points;
    points.reserve(rows.size());
    for (const int row : rows) {
        if (std::optional<TrendPoint> point = ChartPoint(values, row, x, y))
            points.push_back(std::move(*point));
    }
    return points;
}

} // namespace keelmark
