// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QChartView>
#include <QPoint>
#include <QString>

#include <functional>

class QRubberBand;

namespace keelmark::gui {

/// The view of the Fleet Chart: a click on the plot and a rubber band dragged from it
/// are reported in viewport pixels (the legend keeps its own clicks), and a tool tip asks its owner for the text at the
/// mouse. What lies under a pixel is the owner's business.
class FleetChartView : public QChartView {
    Q_OBJECT
public:
    explicit FleetChartView(QChart* chart, QWidget* parent = nullptr);

    /// The tool tip at a viewport position; empty for none.
    void SetToolTipSource(std::function<QString(QPoint)> source) { m_toolTipAt = std::move(source); }

    /// Writes what the view shows as a PNG at twice its pixels, or as an SVG drawing
    /// titled `title`; false when the file cannot be written.
    bool WritePng(const QString& path);
    bool WriteSvg(const QString& path, const QString& title);

signals:
    /// A click (press and release within a few pixels) at `position`.
    void Clicked(QPoint position);
    /// A rubber band dragged over `rect`, both in viewport pixels.
    void Banded(QRect rect);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QString(QPoint)> m_toolTipAt;
    QRubberBand* m_band = nullptr;
    QPoint m_pressed;
    bool m_pressing = false;
};

} // namespace keelmark::gui
