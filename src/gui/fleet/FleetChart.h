// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "query/FleetTrend.h"
#include "query/QueryField.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <vector>

class QChart;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScatterSeries;
class QValueAxis;

namespace keelmark::gui {

class FleetChartView;
class FleetTableModel;

/// The Fleet Chart: the ships the Fleet Table's filter passes as a scatter of one numeric
/// field against another (the point value against the first year unless chosen), one
/// colour per race, with the ships far from the trend of their hull type ringed and
/// listed. It follows the table's edits point by point while shown, and is built anew
/// when shown after a change.
class FleetChart : public QWidget {
    Q_OBJECT
public:
    FleetChart(const ShipSpecTable& table, FleetTableModel& model, QWidget* parent = nullptr);

    FleetChartView* View() const { return m_view; }
    QChart* Chart() const { return m_chart; }
    QComboBox* XBox() const { return m_xBox; }
    QComboBox* YBox() const { return m_yBox; }
    QDoubleSpinBox* LimitBox() const { return m_limitBox; }
    QListWidget* OutlierList() const { return m_outlierList; }

    /// The series of `race`'s ships; null when none is shown.
    QScatterSeries* SeriesOf(const QString& race) const;
    /// The series that rings the outliers.
    QScatterSeries* OutlierSeries() const { return m_outlierSeries; }
    /// The ship (table row) shown at a point of `series`, or -1.
    int RowOfPoint(const QScatterSeries* series, int index) const;
    /// The ship whose point lies under viewport position `position`, or -1.
    int ShipAt(QPoint position) const;
    /// The tool tip of the ship under `position`: race, class, full name and both values.
    QString ToolTipAt(QPoint position) const;

    /// Builds the chart anew from the model's rows.
    void Rebuild();
    /// Marks the ships of `rows` (table rows) as selected.
    void ShowSelection(const std::vector<int>& rows);

    /// The export commands: the file asked for through the prompts.
    void ExportPng();
    void ExportSvg();
    /// Writes the chart as a PNG (at twice the screen's pixels) or an SVG; false when the
    /// file cannot be written.
    bool WritePng(const QString& path) const;
    bool WriteSvg(const QString& path) const;

signals:
    /// A ship was clicked, on the chart or in the outlier list: show it, on the page of
    /// `column`.
    void ShipChosen(int tableRow, int column);
    /// A rubber band caught these ships (table rows, ascending).
    void ShipsBanded(const std::vector<int>& tableRows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Where a point is: its race's series and its place in it.
    struct Place {
        int series = -1;
        int index = -1;
    };
    struct RaceSeries {
        QString race;
        QScatterSeries* series = nullptr;
        std::vector<int> points;  ///< indexes into m_points, in the series' order
    };

    void BuildControls();
    void FillAxisBoxes();
    void OnModelRowsChanged();
    void OnDataChanged(int firstGridRow, int lastGridRow);
    /// Moves the points of `rows` (table rows); false when only a rebuild can show them.
    bool UpdatePoints(const std::vector<int>& rows);
    void ClearSeries();
    void AddSeries(QScatterSeries* series, bool inLegend);
    void FitAxes();
    void UpdateOutliers();
    void UpdateSelectionSeries();
    void OnLegendClicked();
    void OnOutlierActivated(int index);
    void OnClicked(QPoint position);
    void OnBanded(QRect rect);
    bool IsShownRace(int series) const;
    /// The position of a value in the chart's own coordinates.
    QPointF ChartPosition(const TrendPoint& point) const;
    QPointF ChartPositionOf(QPoint viewportPosition) const;
    /// The record column the form shows for a chosen ship.
    int FormColumn() const;
    QueryField XField() const;
    QueryField YField() const;
    QString FieldName(const QueryField& field) const;
    QString ShipName(int tableRow) const;
    QString ValueText(double value) const;
    QString ExportPath(const QString& extension, const QString& filter);
    std::vector<int> ModelRows() const;

    const ShipSpecTable& m_table;
    FleetTableModel& m_model;
    bool m_fighterFields = false;
    std::vector<QueryField> m_fields;
    QComboBox* m_xBox = nullptr;
    QComboBox* m_yBox = nullptr;
    QDoubleSpinBox* m_limitBox = nullptr;
    QPushButton* m_pngButton = nullptr;
    QPushButton* m_svgButton = nullptr;
    QLabel* m_outlierLabel = nullptr;
    QListWidget* m_outlierList = nullptr;
    QChart* m_chart = nullptr;
    FleetChartView* m_view = nullptr;
    QValueAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
    QScatterSeries* m_outlierSeries = nullptr;
    QScatterSeries* m_selectedSeries = nullptr;

    /// The rows the chart was built from (ascending), and whether it is out of date.
    std::vector<int> m_rows;
    bool m_stale = true;
    std::vector<TrendPoint> m_points;
    std::vector<Place> m_places;             ///< by index into m_points
    std::vector<int> m_pointOfRow;           ///< by table row: index into m_points, or -1
    std::vector<RaceSeries> m_series;
    QSet<QString> m_hiddenRaces;
    std::vector<TrendOutlier> m_outliers;    ///< of shown races, the furthest first
    std::vector<int> m_selectedRows;
};

} // namespace keelmark::gui
