// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "query/FleetTrend.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "util/IntText.h"

namespace keelmark {
namespace {

const TrendLine* LineOf(const TrendReport& report, const std::string& group)
{
    for (const TrendLine& line : report.lines) {
        if (line.group == group)
            return &line;
    }
    return nullptr;
}

/// Eight cruisers close to 100 + 2 per year after 120, one of them 40 points dear; two
/// frigates far apart; four destroyers of one year; three scouts exactly on a line.
std::vector<TrendPoint> PlantedFleet()
{
    std::vector<TrendPoint> points;
    const double noise[] = {1, -1, 0.5, -0.5, 1, -1, 0.5, -0.5};
    for (int i = 0; i < 8; ++i) {
        const double year = 120 + 5 * i;
        points.push_back({i, "CA", year, 100 + 2 * (year - 120) + noise[i] + (i == 5 ? 40 : 0)});
    }
    points.push_back({20, "FF", 130, 40});
    points.push_back({21, "FF", 131, 400});
    const double destroyers[] = {50, 51, 49, 50};
    for (int i = 0; i < 4; ++i)
        points.push_back({30 + i, "DD", 150, destroyers[i]});
    for (int i = 0; i < 3; ++i)
        points.push_back({40 + i, "SC", 140.0 + i, 60.0 + 3 * i});
    return points;
}

TEST(FleetTrend, FindsThePlantedOutlierAndOnlyIt)
{
    const TrendReport report = FindTrendOutliers(PlantedFleet(), 2.0);
    ASSERT_EQ(report.outliers.size(), 1u);
    const TrendOutlier& outlier = report.outliers.front();
    EXPECT_EQ(outlier.row, 5);
    EXPECT_EQ(outlier.group, "CA");
    EXPECT_GT(outlier.deviations, 2.0);
    const TrendLine* cruisers = LineOf(report, "CA");
    ASSERT_NE(cruisers, nullptr);
    EXPECT_TRUE(cruisers->fitted);
    EXPECT_EQ(cruisers->count, 8);
    EXPECT_NEAR(outlier.expected, cruisers->intercept + cruisers->slope * 145, 1e-9);
    // The outlier pulls the line up a little, but the slope stays near 2 per year.
    EXPECT_NEAR(cruisers->slope, 2.0, 0.5);

    // Two points are no trend; one year gives a flat line at the mean; points on their
    // line scatter by nothing.
    EXPECT_FALSE(LineOf(report, "FF")->fitted);
    const TrendLine* destroyers = LineOf(report, "DD");
    EXPECT_TRUE(destroyers->fitted);
    EXPECT_EQ(destroyers->slope, 0);
    EXPECT_DOUBLE_EQ(destroyers->intercept, 50);
    EXPECT_NEAR(destroyers->deviation, std::sqrt(2.0 / 3.0), 1e-12);
    const TrendLine* scouts = LineOf(report, "SC");
    EXPECT_NEAR(scouts->slope, 3, 1e-12);
    EXPECT_EQ(scouts->deviation, 0);
}

TEST(FleetTrend, AbsurdValuesLeaveTheirHullUnfitted)
{
    // A file may hold a year or point value of hundreds of digits: the sums overflow, and
    // the hull gets no line rather than one of NaNs.
    std::vector<TrendPoint> points = PlantedFleet();
    points.push_back({90, "CA", 1e299, 60});
    points.push_back({91, "CA", 150, -1e299});
    const TrendReport report = FindTrendOutliers(points, 2.0);
    const TrendLine* cruisers = LineOf(report, "CA");
    ASSERT_NE(cruisers, nullptr);
    EXPECT_FALSE(cruisers->fitted);
    EXPECT_EQ(cruisers->slope, 0);
    EXPECT_EQ(cruisers->deviation, 0);
    EXPECT_TRUE(std::none_of(report.outliers.begin(), report.outliers.end(),
                             [](const TrendOutlier& outlier) { return outlier.group == "CA"; }));
    EXPECT_TRUE(LineOf(report, "DD")->fitted);
}

TEST(FleetTrend, TheLimitDecidesHowFarIsTooFar)
{
    const std::vector<TrendPoint> points = PlantedFleet();
    EXPECT_TRUE(FindTrendOutliers(points, 10.0).outliers.empty());
    const TrendReport loose = FindTrendOutliers(points, 0.5);
    ASSERT_GT(loose.outliers.size(), 1u);
    EXPECT_EQ(loose.outliers.front().row, 5);  // the furthest first
    for (std::size_t i = 1; i < loose.outliers.size(); ++i) {
        EXPECT_GE(std::abs(loose.outliers[i - 1].deviations), std::abs(loose.outliers[i].deviations));
        EXPECT_NE(loose.outliers[i].group, "FF");
        EXPECT_NE(loose.outliers[i].group, "SC");
    }
    EXPECT_TRUE(FindTrendOutliers({}, 2.0).lines.empty());
}

TEST(FleetTrend, ChartPointsReadStoredAndComputedValuesAndSkipNonNumbers)
{
    ShipSpecTable table;
    table.ParseSpecText(test::ReadBytes(test::SourcePath("samples/shiplist.txt")));
    const int ca = table.FindRecord("Federation", "F-CA");
    const int cl = table.FindRecord("Federation", "F-CL");
    const int dd = table.FindRecord("Federation", "F-DD");
    ASSERT_GE(ca, 0);
    auto& records = table.Records();
    records[static_cast<std::size_t>(ca)].SetColumn(col::kBpv, "1");  // stored differs from computed
    records[static_cast<std::size_t>(cl)].SetColumn(col::kYearFirst, "");
    records[static_cast<std::size_t>(dd)].SetColumn(col::kYearFirst, "soon");
    const QueryField year{FieldKind::Column, col::kYearFirst};
    const std::vector<int> rows = {ca, cl, dd};

    const std::vector<TrendPoint> stored = ChartPoints(table, rows, year, {FieldKind::Column, col::kBpv});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].row, ca);
    EXPECT_EQ(stored[0].group, "CA");
    EXPECT_EQ(stored[0].x, ReadInt(records[static_cast<std::size_t>(ca)].Column(col::kYearFirst)));
    EXPECT_EQ(stored[0].y, 1);

    const std::vector<TrendPoint> computed = ChartPoints(table, rows, year, {FieldKind::ComputedPointValue, 0});
    ASSERT_EQ(computed.size(), 1u);
    EXPECT_EQ(computed[0].y, ComputePointValue(records[static_cast<std::size_t>(ca)]));
    EXPECT_NE(computed[0].y, 1);
}

} // namespace
} // namespace keelmark
