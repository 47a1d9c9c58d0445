// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fleet/FleetChart.h"

#include "fleet/FleetChartStyle.h"
#include "fleet/FleetChartView.h"
#include "fleet/FleetTableModel.h"
#include "query/ColumnSets.h"
#include "settings/AppSettings.h"
#include "spec/Columns.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace keelmark::gui {

namespace {

/// Marker sizes in pixels: a ship, the ring round an outlier, the square round a selected ship.
constexpr qreal kShipMarker = 9;
constexpr qreal kOutlierMarker = 19;
constexpr qreal kSelectedMarker = 14;
/// A change of more rows than this is shown by building the chart anew.
constexpr int kMostRowsMoved = 2000;

} // namespace

// Builds the controls and fills the axis boxes before any signal is connected, because the
// connections below use those widgets. Nothing is plotted here: m_stale starts true, so the first
// Rebuild comes from showEvent or from a refresh while visible.
FleetChart::FleetChart(const ShipSpecTable& table, FleetTableModel& model, QWidget* parent)
    : QWidget(parent)
    , m_table(table)
    , m_model(model)
{
    setAccessibleName(tr("Fleet Chart"));
    BuildControls();
    FillAxisBoxes();
    connect(&m_model, &FleetTableModel::RowsRefreshed, this, &FleetChart::OnModelRowsChanged);
    // Only the row span of a change is passed on. Edits to any column go through OnDataChanged,
    // which decides between moving points and a full rebuild.
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) { OnDataChanged(first.row(), last.row()); });
    // activated is emitted only for a choice the user makes, so the refilling in FillAxisBoxes
    // cannot start a rebuild from here.
    connect(m_xBox, &QComboBox::activated, this, &FleetChart::Rebuild);
    connect(m_yBox, &QComboBox::activated, this, &FleetChart::Rebuild);
    // While stale, m_points belongs to an older table and is skipped; the next Rebuild runs
    // UpdateOutliers with the limit then set.
    connect(m_limitBox, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!m_stale)
            UpdateOutliers();
    });
    // A list row is also an index into m_outliers, since UpdateOutliers fills both in the same
    // order.
    connect(m_outlierList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OnOutlierActivated(m_outlierList->row(item)); });
    connect(m_outlierList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OnOutlierActivated(m_outlierList->row(item)); });
    connect(m_pngButton, &QPushButton::clicked, this, &FleetChart::ExportPng);
    connect(m_svgButton, &QPushButton::clicked, this, &FleetChart::ExportSvg);
    connect(m_view, &FleetChartView::Clicked, this, &FleetChart::OnClicked);
    connect(m_view, &FleetChartView::Banded, this, &FleetChart::OnBanded);
    m_view->SetToolTipSource([this](QPoint position) { return ToolTipAt(position); });
}

void FleetChart::BuildControls()
{
    m_xBox = new QComboBox(this);
    m_xBox->setAccessibleName(tr("X axis"));
    m_yBox = new QComboBox(this);
    m_yBox->setAccessibleName(tr("Y axis"));
    m_limitBox = new QDoubleSpinBox(this);
    m_limitBox->setAccessibleName(tr("Outlier limit in standard deviations"));
    // Limits run from 0.5 to 10 standard deviations in half steps, starting at 2.
    m_limitBox->setRange(0.5, 10.0);
    m_limitBox->setSingleStep(0.5);
    m_limitBox->setDecimals(1);
    m_limitBox->setValue(2.0);
    m_limitBox->setSuffix(tr(" SD"));
    m_limitBox->setToolTip(tr("A ship is an outlier when its value lies this many standard deviations "
                              "or more from the trend of its hull type"));
    m_pngButton = new QPushButton(tr("Export &PNG..."), this);
    m_pngButton->setAccessibleName(tr("Export PNG"));
    m_svgButton = new QPushButton(tr("Export &SVG..."), this);
    m_svgButton->setAccessibleName(tr("Export SVG"));

    m_chart = new QChart;
    // Without animation a rebuild or a moved point appears at once.
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->legend()->setShowToolTips(true);
    m_chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // Twenty races must fit beside the plot of a window of ordinary height.
    QFont legendFont = m_chart->legend()->font();
    // For example, a 10 pt legend font becomes 9 pt.
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
    m_chart->legend()->setFont(legendFont);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    // The axes belong to the chart and are kept across rebuilds; each series attaches to both in
    // AddSeries.
    m_xAxis = new QValueAxis(m_chart);
    m_yAxis = new QValueAxis(m_chart);
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);
    m_view = new FleetChartView(m_chart, this);
    m_view->setAccessibleName(tr("Chart"));
    m_view->setMinimumSize(160, 120);

    m_outlierLabel = new QLabel(tr("Ringed outliers:"), this);
    m_outlierList = new QListWidget(this);
    m_outlierList->setAccessibleName(tr("Outliers"));
    m_outlierList->setWordWrap(true);
    m_outlierList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_outlierLabel->setBuddy(m_outlierList);

    auto* xLabel = new QLabel(tr("&X axis:"), this);
    xLabel->setBuddy(m_xBox);
    auto* yLabel = new QLabel(tr("&Y axis:"), this);
    yLabel->setBuddy(m_yBox);
    auto* limitLabel = new QLabel(tr("Outliers &beyond:"), this);
    limitLabel->setBuddy(m_limitBox);
    // Long column labels must not widen the Fleet Table: the lists show a part.
    for (QComboBox* box : {m_xBox, m_yBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // At least 18 characters stay visible; longer labels are cut in the closed box.
        box->setMinimumContentsLength(18);
    }
    auto* controls = new QHBoxLayout;
    // The Y box comes first, both in the row and in the tab order set at the end.
    controls->addWidget(yLabel);
    controls->addWidget(m_yBox, 1);
    controls->addWidget(xLabel);
    controls->addWidget(m_xBox, 1);
    controls->addStretch(1);

    // Beside the chart: the outliers, their limit and the export commands.
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(m_outlierLabel);
    sideLayout->addWidget(m_outlierList, 1);
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(m_limitBox);
    sideLayout->addLayout(limitRow);
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(m_pngButton);
    exportRow->addWidget(m_svgButton);
    sideLayout->addLayout(exportRow);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_view);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Only the 3:1 ratio matters here; the splitter scales these sizes to its actual width.
    splitter->setSizes({3000, 1000});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    setTabOrder(m_yBox, m_xBox);
    setTabOrder(m_xBox, m_outlierList);
    setTabOrder(m_outlierList, m_limitBox);
    setTabOrder(m_limitBox, m_pngButton);
    setTabOrder(m_pngButton, m_svgButton);
}

// Collects the numeric choosable columns of the current file kind into m_fields. The computed
// point value is inserted right after the stored one, so if the stored one lands at index 4, the
// computed one is at 5. Each box item carries its m_fields index as data, which XField and YField
// read back.
void FleetChart::FillAxisBoxes()
{
    m_fighterFields = m_table.IsFighterFile();
    m_fields.clear();
    const int bpv = m_fighterFields ? fcol::kBpv : col::kBpv;
    for (const int column : ChoosableColumns(m_fighterFields)) {
        const QueryField field{FieldKind::Column, column};
        if (!IsNumericField(field, m_fighterFields))
            continue;
        m_fields.push_back(field);
        // The point value the rules give, beside the one stored; fighters are not priced.
        if (column == bpv && !m_fighterFields)
            m_fields.push_back({FieldKind::ComputedPointValue, 0});
    }
    const auto fill = [this](QComboBox* box, int column) {
        // The boxes emit no signals while they are cleared and refilled.
        const QSignalBlocker block(box);
        box->clear();
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            box->addItem(FieldName(m_fields[i]), static_cast<int>(i));
            // X defaults to the first year and Y to the stored point value. If such a column is
            // not in m_fields, the box stays on its first item, which QComboBox selects when the
            // first item is added.
            if (m_fields[i] == QueryField{FieldKind::Column, column})
                box->setCurrentIndex(box->count() - 1);
        }
    };
    fill(m_xBox, m_fighterFields ? fcol::kYearFirst : col::kYearFirst);
    fill(m_yBox, bpv);
}

// The stored and the computed point value share a column label, so "(stored)" and "(computed)"
// tell the two Y choices apart. For fighter files the stored test fails, and the plain label is
// used.
QString FleetChart::FieldName(const QueryField& field) const
{
    if (field.kind == FieldKind::ComputedPointValue)
        return tr("%1 (computed)").arg(ToQString(ColumnLabel(col::kBpv, false)));
    if (field.kind == FieldKind::Column && field.column == (m_fighterFields ? fcol::kBpv : col::kBpv)
        && !m_fighterFields)
        return tr("%1 (stored)").arg(ToQString(ColumnLabel(field.column, false)));
    return ToQString(FieldLabel(field, m_fighterFields));
}

QueryField FleetChart::XField() const
{
    // at() checks the stored index against the size of m_fields.
    return m_fields.at(static_cast<std::size_t>(m_xBox->currentData().toInt()));
}

QueryField FleetChart::YField() const
{
    return m_fields.at(static_cast<std::size_t>(m_yBox->currentData().toInt()));
}

// A computed Y field has no record column of its own, so the stored point value's column is used
// as the form page.
int FleetChart::FormColumn() const
{
    const QueryField y = YField();
    if (y.kind == FieldKind::Column)
        return y.column;
    return m_fighterFields ? fcol::kBpv : col::kBpv;
}

// Maps each grid row to its table row. The result is sorted so that UpdatePoints can look rows up
// in m_rows with binary_search.
std::vector<int> FleetChart::ModelRows() const
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(m_model.rowCount()));
    for (int row = 0; row < m_model.rowCount(); ++row)
        rows.push_back(m_model.TableRow(row));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FleetChart::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up with changes made while the chart was hidden.
    if (m_stale)
        Rebuild();
}

// A hidden chart only marks itself stale. The rebuild waits for showEvent or for an export.
void FleetChart::OnModelRowsChanged()
{
    m_stale = true;
    if (isVisible())
        Rebuild();
}

// Rows 0 to 1999 (difference 1999) are moved point by point; rows 0 to 2000 reach kMostRowsMoved
// and rebuild the chart. A stale chart is left alone, since a rebuild is already due.
void FleetChart::OnDataChanged(int firstGridRow, int lastGridRow)
{
    if (m_stale)
        return;
    if (!isVisible() || lastGridRow - firstGridRow >= kMostRowsMoved) {
        OnModelRowsChanged();
        return;
    }
    std::vector<int> rows;
    // The loop clamps the span to the model's rows and turns grid rows into table rows for
    // UpdatePoints.
    for (int row = std::max(firstGridRow, 0); row <= lastGridRow && row < m_model.rowCount(); ++row)
        rows.push_back(m_model.TableRow(row));
    if (!UpdatePoints(rows))
        Rebuild();
}

void FleetChart::Rebuild()
{
    // The file kind may change when the table is reloaded; the boxes must match it before XField
    // and YField read them.
    if (m_table.IsFighterFile() != m_fighterFields)
        FillAxisBoxes();
    m_stale = false;
    m_rows = ModelRows();
    m_points = ChartPoints(m_table, m_rows, XField(), YField());
    ClearSeries();

    QHash<QString, int> seriesOfRace;
    std::vector<QString> races;
    // m_pointOfRow covers every record, not just the filtered ones. -1 marks a ship without a
    // point, either filtered out or lacking a number.
    m_places.assign(m_points.size(), Place{});
    m_pointOfRow.assign(static_cast<std::size_t>(m_table.RecordCount()), -1);
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        // First pass: gathers the distinct races in the order they are first met, with 0 as a
        // placeholder series index, and maps each row to its point.
        const QString race = ToQString(m_table.Records()[static_cast<std::size_t>(m_points[i].row)].Column(col::kRace));
        if (!seriesOfRace.contains(race)) {
            seriesOfRace.insert(race, 0);
            races.push_back(race);
        }
        m_pointOfRow[static_cast<std::size_t>(m_points[i].row)] = static_cast<int>(i);
    }
    // Sorting by RaceBefore makes the series and legend order independent of the model's row
    // order.
    std::sort(races.begin(), races.end(), RaceBefore);
    for (std::size_t s = 0; s < races.size(); ++s) {
        seriesOfRace[races[s]] = static_cast<int>(s);
        RaceSeries entry;
        entry.race = races[s];
        m_series.push_back(entry);
    }
    // Second pass: appends each point to its race's series and records where it went. The third
    // point of series 2 gets Place{2, 2}, the index UpdatePoints later hands to replace().
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const QString race = ToQString(m_table.Records()[static_cast<std::size_t>(m_points[i].row)].Column(col::kRace));
        RaceSeries& entry = m_series[static_cast<std::size_t>(seriesOfRace.value(race))];
        m_places[i] = {seriesOfRace.value(race), static_cast<int>(entry.points.size())};
        entry.points.push_back(static_cast<int>(i));
    }
    // The axes are fitted from m_points before any series is built.
    FitAxes();
    for (RaceSeries& entry : m_series) {
        QList<QPointF> values;
        values.reserve(static_cast<qsizetype>(entry.points.size()));
        for (const int i : entry.points)
            values.append(QPointF(m_points[static_cast<std::size_t>(i)].x, m_points[static_cast<std::size_t>(i)].y));
        // Each series is created without a parent; addSeries gives it to the chart, and
        // removeAllSeries in ClearSeries deletes it.
        entry.series = new QScatterSeries;
        entry.series->setName(entry.race.isEmpty() ? tr("(no race)") : entry.race);
        entry.series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        entry.series->setMarkerSize(kShipMarker);
        const QColor color = RaceColor(entry.race);
        entry.series->setColor(color);
        // No outline: an item's outline costs a stroked path per point to find its bounds.
        entry.series->setPen(Qt::NoPen);
        entry.series->setLightMarker(ShipMarkerImage(color, kShipMarker));
        // All points are set in one call instead of one append per ship.
        entry.series->replace(values);
        AddSeries(entry.series, true);
    }
    // Hollow squares that mark the selected ships, placed over their points by
    // UpdateSelectionSeries.
    m_selectedSeries = new QScatterSeries;
    m_selectedSeries->setName(tr("Selected"));
    m_selectedSeries->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_selectedSeries->setMarkerSize(kSelectedMarker);
    m_selectedSeries->setBrush(Qt::NoBrush);
    m_selectedSeries->setPen(QPen(QColor(20, 20, 20), 1.5));
    AddSeries(m_selectedSeries, false);
    // Hollow red rings round the outliers, bigger than both the ship marker and the selection
    // square so all three stay visible on one ship.
    m_outlierSeries = new QScatterSeries;
    m_outlierSeries->setName(tr("Outliers"));
    m_outlierSeries->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_outlierSeries->setMarkerSize(kOutlierMarker);
    m_outlierSeries->setBrush(Qt::NoBrush);
    m_outlierSeries->setPen(QPen(QColor(200, 0, 30), 2.5));
    AddSeries(m_outlierSeries, false);
    // The series are new objects, so races hidden from the legend are found again by name in
    // m_hiddenRaces.
    for (const RaceSeries& entry : m_series) {
        if (m_hiddenRaces.contains(entry.race)) {
            entry.series->setVisible(false);
            for (QLegendMarker* marker : m_chart->legend()->markers(entry.series)) {
                marker->setVisible(true);
                SetMarkerFaded(marker, true, m_chart->legend()->labelColor());
            }
        }
    }
    // Both overlays are computed against the new points and the restored visibility.
    UpdateOutliers();
    UpdateSelectionSeries();
}

void FleetChart::ClearSeries()
{
    // removeAllSeries deletes the overlay series too. The pointers are nulled so that
    // UpdateOutliers and UpdateSelectionSeries do nothing until Rebuild makes new ones. The axes
    // stay.
    m_chart->removeAllSeries();
    m_series.clear();
    m_outlierSeries = nullptr;
    m_selectedSeries = nullptr;
}

// Attaches the series to the shared axes. Race series get legend markers that toggle the race;
// overlay series have their markers hidden.
void FleetChart::AddSeries(QScatterSeries* series, bool inLegend)
{
    m_chart->addSeries(series);
    series->attachAxis(m_xAxis);
    series->attachAxis(m_yAxis);
    for (QLegendMarker* marker : m_chart->legend()->markers(series)) {
        // The rings and the selection marks are explained beside the chart, not in the legend.
        if (inLegend)
            connect(marker, &QLegendMarker::clicked, this, &FleetChart::OnLegendClicked);
        else
            marker->setVisible(false);
    }
}

// Bounds start from the first point; with no points the range stays 0 to 1. Each side is then
// widened by 4% of the span, or by 1 when the span is zero. For example, years 1990 to 2040 give
// 1988 to 2042 before applyNiceNumbers rounds them.
void FleetChart::FitAxes()
{
    double minX = 0;
    double maxX = 1;
    double minY = 0;
    double maxY = 1;
    // Stays true only if every x and y is a whole number.
    bool whole = true;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const TrendPoint& point = m_points[i];
        minX = i == 0 ? point.x : std::min(minX, point.x);
        maxX = i == 0 ? point.x : std::max(maxX, point.x);
        minY = i == 0 ? point.y : std::min(minY, point.y);
        maxY = i == 0 ? point.y : std::max(maxY, point.y);
        whole = whole && point.x == std::floor(point.x) && point.y == std::floor(point.y);
    }
    const auto pad = [](double& low, double& high) {
        const double margin = high > low ? (high - low) * 0.04 : 1.0;
        low -= margin;
        high += margin;
    };
    pad(minX, maxX);
    pad(minY, maxY);
    m_xAxis->setRange(minX, maxX);
    m_yAxis->setRange(minY, maxY);
    m_xAxis->applyNiceNumbers();
    m_yAxis->applyNiceNumbers();
    // Whole numbers of a few digits as they stand; absurd ones (a file may hold a year of
    // hundreds of digits) in short form, or their labels crowd out the axes.
    const double largest = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)});
    // The size test uses the padded bounds: whole values up to 9,999,999 print as plain integers,
    // and anything else uses %g.
    const QString format = whole && largest < 1e7 ? QStringLiteral("%.0f") : QStringLiteral("%g");
    m_xAxis->setLabelFormat(format);
    m_yAxis->setLabelFormat(format);
    m_xAxis->setTitleText(FieldName(XField()));
    m_yAxis->setTitleText(FieldName(YField()));
}

// Works per table row. A row outside m_pointOfRow fails. A row without a point is ignored unless
// it now has values and passes the filter, which fails. A point that lost its value or changed
// race would have to leave its series, so that fails too. Otherwise the point is replaced in place
// by its Place index.
bool FleetChart::UpdatePoints(const std::vector<int>& rows)
{
    QueryRows values(m_table);
    bool outside = false;
    for (const int row : rows) {
        if (row < 0 || row >= static_cast<int>(m_pointOfRow.size()))
            return false;
        const int index = m_pointOfRow[static_cast<std::size_t>(row)];
        const std::optional<TrendPoint> point = ChartPoint(values, row, XField(), YField());
        if (index < 0) {
            // A ship that had no numbers and has them now needs a place in its series.
            if (point && std::binary_search(m_rows.begin(), m_rows.end(), row))
                return false;
            continue;
        }
        const Place place = m_places[static_cast<std::size_t>(index)];
        RaceSeries& entry = m_series[static_cast<std::size_t>(place.series)];
        if (!point || entry.race != ToQString(values.Record().Column(col::kRace)))
            return false;
        TrendPoint& kept = m_points[static_cast<std::size_t>(index)];
        // Unchanged points cost no series update.
        if (kept.x == point->x && kept.y == point->y && kept.group == point->group)
            continue;
        kept = *point;
        entry.series->replace(place.index, QPointF(kept.x, kept.y));
        // Compared against the axis range after applyNiceNumbers. Only a point leaving that range
        // refits the axes; a point moving inward keeps the old range.
        outside = outside || kept.x < m_xAxis->min() || kept.x > m_xAxis->max() || kept.y < m_yAxis->min()
            || kept.y > m_yAxis->max();
    }
    if (outside)
        FitAxes();
    // The overlays are recomputed even when nothing moved; both methods skip the redraw when their
    // results are unchanged.
    UpdateOutliers();
    UpdateSelectionSeries();
    return true;
}

bool FleetChart::IsShownRace(int series) const
{
    // Series -1 means the ship has no place and counts as hidden. Otherwise the race series'
    // visibility decides, so races turned off in the legend drop out.
    return series >= 0 && m_series[static_cast<std::size_t>(series)].series->isVisible();
}

// The trend and outliers come from all points, hidden races included; only the listing and the
// rings are limited to shown races. A ship of 320 against an expected 279.6 at 2.34 SD reads "…:
// 320, trend 280 (+2.3 SD)".
void FleetChart::UpdateOutliers()
{
    if (!m_outlierSeries)
        return;
    const TrendReport report = FindTrendOutliers(m_points, m_limitBox->value());
    std::vector<TrendOutlier> outliers;
    QList<QPointF> rings;
    QStringList texts;
    for (const TrendOutlier& outlier : report.outliers) {
        // Outlier rows come from m_points, so each maps back to a point index.
        const int index = m_pointOfRow[static_cast<std::size_t>(outlier.row)];
        if (!IsShownRace(m_places[static_cast<std::size_t>(index)].series))
            continue;
        const TrendPoint& point = m_points[static_cast<std::size_t>(index)];
        outliers.push_back(outlier);
        rings.append(QPointF(point.x, point.y));
        texts << tr("%1: %2, trend %3 (%4 SD)")
                     .arg(ShipName(outlier.row), ValueText(point.y), ValueText(std::round(outlier.expected)),
                          QString::asprintf("%+.1f", outlier.deviations));
    }
    m_outliers = std::move(outliers);
    // An edit mostly leaves the outliers as they were: the list keeps its place then.
    if (m_outlierSeries->points() != rings)
        m_outlierSeries->replace(rings);
    // The list is refilled only when some text differs, so its selection and scroll position
    // survive ordinary edits.
    bool same = m_outlierList->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = m_outlierList->item(i)->text() == texts[i];
    if (!same) {
        m_outlierList->clear();
        for (int i = 0; i < texts.size(); ++i) {
            auto* item = new QListWidgetItem(texts[i], m_outlierList);
            // Item i describes m_outliers[i], because texts and outliers are filled in step.
            item->setToolTip(texts[i] + QLatin1Char('\n')
                             + tr("Hull type %1").arg(ToQString(m_outliers[static_cast<std::size_t>(i)].group)));
        }
    }
    m_outlierLabel->setText(tr("Ringed outliers (%1):").arg(m_outliers.size()));
}

void FleetChart::ShowSelection(const std::vector<int>& rows)
{
    // The rows are kept while stale, so the next Rebuild marks them.
    m_selectedRows = rows;
    if (!m_stale)
        UpdateSelectionSeries();
}

// Rows out of range, without a point or of a hidden race get no square.
void FleetChart::UpdateSelectionSeries()
{
    if (!m_selectedSeries)
        return;
    QList<QPointF> marks;
    for (const int row : m_selectedRows) {
        const int index = row >= 0 && row < static_cast<int>(m_pointOfRow.size()) ? m_pointOfRow[static_cast<std::size_t>(row)] : -1;
        if (index >= 0 && IsShownRace(m_places[static_cast<std::size_t>(index)].series))
            marks.append(QPointF(m_points[static_cast<std::size_t>(index)].x, m_points[static_cast<std::size_t>(index)].y));
    }
    if (m_selectedSeries->points() != marks)
        m_selectedSeries->replace(marks);
}

// Toggles the race of the clicked marker. The race name goes into or out of m_hiddenRaces so that
// the choice survives rebuilds, and the overlays are redone so the hidden ships lose their rings
// and squares.
void FleetChart::OnLegendClicked()
{
    auto* marker = qobject_cast<QLegendMarker*>(sender());
    if (!marker || !marker->series())
        return;
    QAbstractSeries* series = marker->series();
    const bool shown = !series->isVisible();
    series->setVisible(shown);
    // A hidden series hides its marker too: it stays, faded, to be clicked again.
    marker->setVisible(true);
    SetMarkerFaded(marker, !shown, m_chart->legend()->labelColor());
    for (const RaceSeries& entry : m_series) {
        if (entry.series != series)
            continue;
        if (shown)
            m_hiddenRaces.remove(entry.race);
        else
            m_hiddenRaces.insert(entry.race);
        UpdateOutliers();
        UpdateSelectionSeries();
    }
}

void FleetChart::OnOutlierActivated(int index)
{
    // The index is checked because the list and m_outliers are only in step after UpdateOutliers.
    if (index >= 0 && index < static_cast<int>(m_outliers.size()))
        emit ShipChosen(m_outliers[static_cast<std::size_t>(index)].row, FormColumn());
}

// Maps linearly from the axis ranges onto the plot area; y grows upward, so it is measured from
// the bottom. With an x axis of 0 to 100 and a plot at left 50 with width 400, x = 25 lands at
// 150.
QPointF FleetChart::ChartPosition(const TrendPoint& point) const
{
    const QRectF plot = m_chart->plotArea();
    const double spanX = m_xAxis->max() - m_xAxis->min();
    const double spanY = m_yAxis->max() - m_yAxis->min();
    return {plot.left() + (point.x - m_xAxis->min()) / spanX * plot.width(),
            plot.bottom() - (point.y - m_yAxis->min()) / spanY * plot.height()};
}

QPointF FleetChart::ChartPositionOf(QPoint viewportPosition) const
{
    // Viewport to scene to chart coordinates, the same space plotArea uses.
    return m_chart->mapFromScene(m_view->mapToScene(viewportPosition));
}

// Returns the nearest shown point within 4.5 + 3 = 7.5 px, compared as squared distances against
// 56.25. Because of <=, the later of two equally near points wins. A stale chart answers -1, since
// its points no longer match the table.
int FleetChart::ShipAt(QPoint position) const
{
    if (m_stale)
        return -1;
    const QPointF at = ChartPositionOf(position);
    const qreal reach = kShipMarker / 2 + 3;
    int best = -1;
    qreal bestDistance = reach * reach;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (!IsShownRace(m_places[i].series))
            continue;
        const QPointF offset = ChartPosition(m_points[i]) - at;
        const qreal distance = QPointF::dotProduct(offset, offset);
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = m_points[i].row;
        }
    }
    return best;
}

QString FleetChart::ToolTipAt(QPoint position) const
{
    const int row = ShipAt(position);
    if (row < 0)
        return {};
    // The row came from ShipAt, so it has a point.
    const TrendPoint& point = m_points[static_cast<std::size_t>(m_pointOfRow[static_cast<std::size_t>(row)])];
    const ShipRecord& record = m_table.Records()[static_cast<std::size_t>(row)];
    return ShipName(row) + QLatin1Char('\n') + ToQString(record.Column(m_table.FullNameColumn())) + QLatin1Char('\n')
        + FieldName(YField()) + QStringLiteral(": ") + ValueText(point.y) + QLatin1Char('\n') + FieldName(XField())
        + QStringLiteral(": ") + ValueText(point.x);
}

void FleetChart::OnClicked(QPoint position)
{
    const int row = ShipAt(position);
    if (row >= 0)
        emit ShipChosen(row, FormColumn());
}

void FleetChart::OnBanded(QRect rect)
{
    // The rectangle corners are mapped like the points, and normalizing accepts a drag in any
    // direction.
    const QRectF band = QRectF(ChartPositionOf(rect.topLeft()), ChartPositionOf(rect.bottomRight())).normalized();
    std::vector<int> rows;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (IsShownRace(m_places[i].series) && band.contains(ChartPosition(m_points[i])))
            rows.push_back(m_points[i].row);
    }
    // Sorted to keep the ascending order the signal promises.
    std::sort(rows.begin(), rows.end());
    emit ShipsBanded(rows);
}

int FleetChart::RowOfPoint(const QScatterSeries* series, int index) const
{
    // A linear search over the race series; an index out of range gives -1.
    for (const RaceSeries& entry : m_series) {
        if (entry.series == series && index >= 0 && index < static_cast<int>(entry.points.size()))
            return m_points[static_cast<std::size_t>(entry.points[static_cast<std::size_t>(index)])].row;
    }
    return -1;
}

QScatterSeries* FleetChart::SeriesOf(const QString& race) const
{
    // Null also when no filtered ship has that race, since there is no series for it.
    for (const RaceSeries& entry : m_series) {
        if (entry.race == race)
            return entry.series;
    }
    return nullptr;
}

QString FleetChart::ShipName(int tableRow) const
{
    const ShipRecord& record = m_table.Records()[static_cast<std::size_t>(tableRow)];
    return ToQString(record.Column(col::kRace)) + QLatin1Char(' ') + ToQString(record.Column(m_table.ClassColumn()));
}

QString FleetChart::ValueText(double value) const
{
    // Whole values below 1e15 print as integers, which qint64 holds exactly; anything else gets
    // six significant digits. 1234.0 gives "1234", 0.5 gives "0.5", 1e20 gives "1e+20".
    return value == std::floor(value) && std::abs(value) < 1e15 ? QString::number(static_cast<qint64>(value))
                                                                 : QString::number(value, 'g', 6);
}

// Starts in the remembered folder, or in the home folder when none is stored or it is gone. An
// empty result means the prompt was cancelled. A name without a suffix gets the extension, and the
// chosen folder is saved for the next export.
QString FleetChart::ExportPath(const QString& extension, const QString& filter)
{
    QString folder = settings::kFleetChartFolder.Read();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(QStringLiteral("fleet-chart.") + extension);
    QString path = Prompts().chooseSaveFile(tr("Export Chart"), suggested, filter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + extension;
    settings::kFleetChartFolder.Write(QFileInfo(path).absolutePath());
    return path;
}

void FleetChart::ExportPng()
{
    // An export may come while the chart is hidden and stale, so it is rebuilt first to match the
    // table.
    if (m_stale)
        Rebuild();
    const QString path = ExportPath(QStringLiteral("png"), tr("PNG Pictures (*.png)"));
    if (!path.isEmpty() && !WritePng(path))
        Prompts().inform(tr("The chart could not be written to %1.").arg(QDir::toNativeSeparators(path)));
}

void FleetChart::ExportSvg()
{
    // Rebuilt first for the same reason as the PNG export.
    if (m_stale)
        Rebuild();
    const QString path = ExportPath(QStringLiteral("svg"), tr("SVG Drawings (*.svg)"));
    if (!path.isEmpty() && !WriteSvg(path))
        Prompts().inform(tr("The chart could not be written to %1.").arg(QDir::toNativeSeparators(path)));
}

bool FleetChart::WritePng(const QString& path) const
{
    // The writing is left to the view.
    return m_view->WritePng(path);
}

bool FleetChart::WriteSvg(const QString& path) const
{
    return m_view->WriteSvg(path, tr("Fleet Chart"));
}

} // namespace keelmark::gui
