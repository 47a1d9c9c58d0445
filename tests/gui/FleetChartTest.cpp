// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The Fleet Chart through the real widgets: its points follow the filter, the edits and
// their undo; a click on a point and on an outlier shows the ship and selects it in the
// grid; a rubber band selects ships for the grid's batch commands; the legend hides a
// race; the ships far from their hull type's trend are ringed and listed; export to PNG
// and SVG.

#include "BrowserDriver.h"

#include "app/CMainFrame.h"
#include "document/TableEditor.h"
#include "fleet/FleetBatchDialog.h"
#include "fleet/FleetChart.h"
#include "fleet/FleetChartView.h"
#include "fleet/FleetGridView.h"
#include "fleet/FleetTableDock.h"
#include "fleet/FleetTableModel.h"
#include "fleet/FleetTableWindow.h"
#include "rules/CellEdit.h"
#include "spec/Columns.h"
#include "util/IntText.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include <set>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

/// The Fleet Table floating at a roomy size, its Chart tab in front.
FleetTableWindow* OpenChart(EditorHarness& editor)
{
    editor.Trigger(CMainFrame::kViewFleetTable);
    FleetTableDock* dock = editor.Frame().FleetDock();
    dock->setFloating(true);
    QApplication::processEvents();
    dock->resize(1280, 760);
    FleetTableWindow* window = dock->Window();
    window->Tabs()->setCurrentWidget(window->Chart());
    QApplication::processEvents();
    return window;
}

void TypeFilter(FleetTableWindow* window, const QString& text)
{
    window->FilterLine()->clear();
    QTest::keyClicks(window->FilterLine(), text);
    QApplication::processEvents();
}

int RowOf(const EditorHarness& editor, const char* race, const char* className)
{
    const int row = editor.Document().Table().FindRecord(race, className);
    if (row < 0)
        qFatal("no %s %s", race, className);
    return row;
}

/// The point of table row `row` in its race's series, as the series holds it.
QPointF PointOf(FleetChart* chart, const QString& race, int row)
{
    QScatterSeries* series = chart->SeriesOf(race);
    for (int i = 0; series && i < series->count(); ++i) {
        if (chart->RowOfPoint(series, i) == row)
            return series->at(i);
    }
    return {-1, -1};
}

/// Where the chart draws the point of `row`, in the view's viewport, by the chart's own mapping.
QPoint ViewportPointOf(FleetChart* chart, const QString& race, int row)
{
    QScatterSeries* series = chart->SeriesOf(race);
    const QPointF inChart = chart->Chart()->mapToPosition(PointOf(chart, race, row), series);
    return chart->View()->mapFromScene(chart->Chart()->mapToScene(inChart));
}

/// The values of the viewport position `position` on the chart's axes.
QPointF ValueAt(FleetChart* chart, QPoint position)
{
    QChart* plot = chart->Chart();
    return plot->mapToValue(plot->mapFromScene(chart->View()->mapToScene(position)));
}

double Number(const EditorHarness& editor, int row, int column)
{
    return ReadInt(editor.Document().Table().Records()[static_cast<std::size_t>(row)].Column(column));
}

/// One edit step as the grid and the pages make it.
void EditCell(EditorHarness& editor, int row, int column, const char* text)
{
    TableEditor& tableEditor = editor.Document().Editor();
    {
        const EditGroup step(tableEditor);
        SetCellText(tableEditor.EditRow(row), column, text, false);
    }
    QApplication::processEvents();
}

std::set<int> SelectedTableRows(FleetTableWindow* window)
{
    std::set<int> rows;
    for (const QModelIndex& index : window->Grid()->selectionModel()->selectedIndexes())
        rows.insert(window->Model()->TableRow(index.row()));
    return rows;
}

int PointCount(FleetChart* chart)
{
    int count = 0;
    for (QAbstractSeries* series : chart->Chart()->series()) {
        if (series != chart->OutlierSeries() && series->name() != QStringLiteral("Selected"))
            count += static_cast<QScatterSeries*>(series)->count();
    }
    return count;
}

/// Clicks the legend entry of `race` with the mouse.
void ClickLegend(FleetChart* chart, const QString& race)
{
    for (QGraphicsItem* item : chart->View()->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->toPlainText() == race) {
            const QPoint at = chart->View()->mapFromScene(text->sceneBoundingRect().center());
            QTest::mouseClick(chart->View()->viewport(), Qt::LeftButton, {}, at);
            QApplication::processEvents();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no legend entry %1").arg(race)));
}

void Drag(QWidget* viewport, QPoint from, QPoint to)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QApplication::processEvents();
}

/// The sample with the stored point value of every cruiser (hull CA) on the line 100 + 1
/// per year after 100, but the F-CA's 90 points dearer.
QString PlantedOutlierFile(const EditorHarness& editor)
{
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("planted.txt"));
    ShipSpecTable table = ReadTable(path);
    for (ShipRecord& record : table.Records()) {
        if (record.Column(col::kHull) != "CA")
            continue;
        const int year = ReadInt(record.Column(col::kYearFirst));
        const int value = 100 + (year - 100) + (record.Column(col::kClass) == "F-CA" ? 90 : 0);
        record.SetColumn(col::kBpv, std::to_string(value));
    }
    WriteFile(path, QByteArray::fromStdString(table.ToSpecText()));
    return path;
}

} // namespace

class FleetChartTest : public QObject {
    Q_OBJECT
private slots:
    void pointsFollowTheFilterTheEditsAndUndo();
    void clickAndHoverShowTheShip();
    void rubberBandSelectsForTheBatchCommandsAndTheLegendHidesARace();
    void outliersOfAPlantedFixtureAreRingedListedAndFollowEdits();
    void exportWritesPngAndSvg();
    void fighterFileChartsItsColumnsAndWeighsTheFightersTogether();
};

void FleetChartTest::pointsFollowTheFilterTheEditsAndUndo()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    FleetTableWindow* window = OpenChart(editor);
    FleetChart* chart = window->Chart();
    QCOMPARE(chart->YBox()->currentText(), QStringLiteral("General / BPV (stored)"));
    QCOMPARE(chart->XBox()->currentText(), QStringLiteral("Year Available / First"));
    QVERIFY(chart->YBox()->findText(QStringLiteral("General / BPV (computed)")) >= 0);
    QCOMPARE(PointCount(chart), window->Model()->rowCount());
    const int d7 = RowOf(editor, "Klingon", "K-D7");
    QCOMPARE(PointOf(chart, QStringLiteral("Klingon"), d7),
             QPointF(Number(editor, d7, col::kYearFirst), Number(editor, d7, col::kBpv)));

    // Only the ships the filter passes.
    TypeFilter(window, QStringLiteral("race=Klingon and bpv>100"));
    QVERIFY(window->Model()->rowCount() > 2);
    QCOMPARE(PointCount(chart), window->Model()->rowCount());
    QVERIFY(!chart->SeriesOf(QStringLiteral("Federation")));
    QCOMPARE(chart->SeriesOf(QStringLiteral("Klingon"))->count(), window->Model()->rowCount());
    QCOMPARE(chart->Chart()->series().size(), 3);  // the race, the selection, the outliers

    // An edit moves the ship's point at once; so does the point value the rules follow with.
    const QPointF before = PointOf(chart, QStringLiteral("Klingon"), d7);
    EditCell(editor, d7, col::kYearFirst, "190");
    QCOMPARE(PointOf(chart, QStringLiteral("Klingon"), d7), QPointF(190, before.y()));
    QVERIFY(chart->Chart()->axes(Qt::Horizontal).front()->property("max").toDouble() >= 190);
    EditCell(editor, d7, col::kShield1, "60");
    QVERIFY(Number(editor, d7, col::kBpv) > before.y());
    QCOMPARE(PointOf(chart, QStringLiteral("Klingon"), d7), QPointF(190, Number(editor, d7, col::kBpv)));
    // The computed point value as the Y axis.
    chart->YBox()->setCurrentIndex(chart->YBox()->findText(QStringLiteral("General / BPV (computed)")));
    emit chart->YBox()->activated(chart->YBox()->currentIndex());
    QCOMPARE(PointOf(chart, QStringLiteral("Klingon"), d7).y(), Number(editor, d7, col::kBpv));

    editor.Trigger(CMainFrame::kEditUndo);
    editor.Trigger(CMainFrame::kEditUndo);
    QApplication::processEvents();
    QCOMPARE(PointOf(chart, QStringLiteral("Klingon"), d7), before);

    // Changed while the grid is in front: the chart is built anew when it comes back.
    window->Tabs()->setCurrentWidget(window->Grid());
    EditCell(editor, d7, col::kYearFirst, "170");
    window->Tabs()->setCurrentWidget(window->Chart());
    QApplication::processEvents();
    QCOMPARE(PointOf(chart, QStringLiteral("Klingon"), d7).x(), 170.0);
}

void FleetChartTest::clickAndHoverShowTheShip()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    FleetTableWindow* window = OpenChart(editor);
    FleetChart* chart = window->Chart();
    TypeFilter(window, QStringLiteral("race=Klingon"));
    const int d7 = RowOf(editor, "Klingon", "K-D7");
    const QPoint at = ViewportPointOf(chart, QStringLiteral("Klingon"), d7);

    QHelpEvent hover(QEvent::ToolTip, at, chart->View()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(chart->View()->viewport(), &hover);
    const QString tip = QToolTip::text();
    QVERIFY2(tip.startsWith(QStringLiteral("Klingon K-D7\nD7 Battlecruiser\n")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("General / BPV (stored): 144")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Year Available / First: 144")), qPrintable(tip));
    // Away from every point there is nothing to tell.
    QCOMPARE(chart->ToolTipAt(QPoint(2, 2)), QString());

    QTest::mouseClick(chart->View()->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-D7"));
    QCOMPARE(SelectedTableRows(window), std::set<int>{d7});
    QCOMPARE(window->Model()->TableRow(window->Grid()->currentIndex().row()), d7);
    // The selected ship is marked on the chart.
    QScatterSeries* selected = nullptr;
    for (QAbstractSeries* series : chart->Chart()->series()) {
        if (series->name() == QStringLiteral("Selected"))
            selected = static_cast<QScatterSeries*>(series);
    }
    QVERIFY(selected);
    QCOMPARE(selected->points(), QList<QPointF>{PointOf(chart, QStringLiteral("Klingon"), d7)});

    // A click beside every point leaves the form and the selection as they are.
    ChooseClass(editor, QStringLiteral("K-E4"));
    QTest::mouseClick(chart->View()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("K-E4"));
    QCOMPARE(SelectedTableRows(window), std::set<int>{d7});
}

void FleetChartTest::rubberBandSelectsForTheBatchCommandsAndTheLegendHidesARace()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    FleetTableWindow* window = OpenChart(editor);
    window->ShowColumns({col::kRace, col::kClass, col::kCargo});
    FleetChart* chart = window->Chart();
    const ShipSpecTable& table = editor.Document().Table();
    QWidget* viewport = chart->View()->viewport();
    const QRect plot = chart->View()->mapFromScene(chart->Chart()->mapToScene(chart->Chart()->plotArea())).boundingRect();

    // The left half of the plot: every ship first available before the year at its middle.
    const QPoint from = plot.topLeft() + QPoint(1, 1);
    const QPoint to(plot.center().x(), plot.bottom() - 1);
    Drag(viewport, from, to);
    const double middleYear = ValueAt(chart, to).x();
    std::set<int> expected;
    for (int row = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        if (!record.Column(col::kRace).empty() && ReadInt(record.Column(col::kYearFirst)) < middleYear)
            expected.insert(row);
    }
    QVERIFY(expected.size() > 3 && static_cast<int>(expected.size()) < window->Model()->rowCount());
    QCOMPARE(SelectedTableRows(window), expected);

    // The grid's batch command changes exactly those ships.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FleetBatchDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no batch dialog");
        auto* columns = dialog->findChild<QComboBox*>();
        columns->setCurrentIndex(columns->findText(QStringLiteral("Hull / Cargo")));
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("7"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window->SetColumnCommand();
    for (int row = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        if (!record.Column(col::kRace).empty())
            QCOMPARE(record.Column(col::kCargo) == "7", expected.count(row) == 1);
    }

    // A race hidden in the legend is out of the band's reach; a second click shows it again.
    ClickLegend(chart, QStringLiteral("Federation"));
    QVERIFY(!chart->SeriesOf(QStringLiteral("Federation"))->isVisible());
    QVERIFY(chart->Chart()->legend()->markers(chart->SeriesOf(QStringLiteral("Federation"))).front()->isVisible());
    Drag(viewport, plot.topLeft() + QPoint(1, 1), plot.bottomRight() - QPoint(1, 1));
    std::set<int> shown;
    for (int row = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        if (!record.Column(col::kRace).empty() && record.Column(col::kRace) != "Federation")
            shown.insert(row);
    }
    QCOMPARE(SelectedTableRows(window), shown);
    // The hidden race stays hidden when the chart is built anew.
    TypeFilter(window, QStringLiteral("bpv>50"));
    QVERIFY(!chart->SeriesOf(QStringLiteral("Federation"))->isVisible());
    ClickLegend(chart, QStringLiteral("Federation"));
    QVERIFY(chart->SeriesOf(QStringLiteral("Federation"))->isVisible());
}

void FleetChartTest::outliersOfAPlantedFixtureAreRingedListedAndFollowEdits()
{
    EditorHarness editor;
    QVERIFY(editor.Start({PlantedOutlierFile(editor)}));
    FleetTableWindow* window = OpenChart(editor);
    FleetChart* chart = window->Chart();
    TypeFilter(window, QStringLiteral("hull=CA"));
    QVERIFY(window->Model()->rowCount() >= 6);
    const int ca = RowOf(editor, "Federation", "F-CA");
    const QString trend = QString::number(100 + (Number(editor, ca, col::kYearFirst) - 100) + 0.0, 'f', 0);

    QListWidget* list = chart->OutlierList();
    QCOMPARE(list->count(), 1);
    QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("Federation F-CA: %1, trend ").arg(Number(editor, ca, col::kBpv))),
             qPrintable(list->item(0)->text()));
    QCOMPARE(chart->OutlierSeries()->points(), QList<QPointF>{PointOf(chart, QStringLiteral("Federation"), ca)});

    // The entry shows the ship and selects it.
    ChooseClass(editor, QStringLiteral("F-DD"));
    list->setCurrentRow(0);
    emit list->itemActivated(list->item(0));
    QApplication::processEvents();
    QCOMPARE(ClassBox(editor)->currentText(), QStringLiteral("F-CA"));
    QCOMPARE(SelectedTableRows(window), std::set<int>{ca});

    // A wider limit lets it be; a narrow one lists more, the planted one first.
    chart->LimitBox()->setValue(6.0);
    QCOMPARE(list->count(), 0);
    QVERIFY(chart->OutlierSeries()->points().isEmpty());
    chart->LimitBox()->setValue(2.0);
    QCOMPARE(list->count(), 1);

    // Put back on the line, it is no outlier any more; undo plants it again.
    EditCell(editor, ca, col::kBpv, qPrintable(trend));
    QCOMPARE(list->count(), 0);
    editor.Trigger(CMainFrame::kEditUndo);
    QApplication::processEvents();
    QCOMPARE(list->count(), 1);
}

void FleetChartTest::exportWritesPngAndSvg()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    FleetTableWindow* window = OpenChart(editor);
    FleetChart* chart = window->Chart();
    const QString folder = QString::fromStdString(editor.Files().Path().string());

    const QString png = folder + QStringLiteral("/chart");  // the extension is added
    editor.Prompts().QueueSaveFile(png);
    for (QPushButton* button : chart->findChildren<QPushButton*>()) {
        if (button->accessibleName() == QStringLiteral("Export PNG"))
            button->click();
    }
    QImage image(png + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), chart->View()->viewport()->size() * 2);
    // Not a blank page: the Klingon red is on it.
    bool red = false;
    for (int y = 0; y < image.height() && !red; y += 2) {
        for (int x = 0; x < image.width() && !red; x += 2)
            red = image.pixelColor(x, y) == QColor(214, 39, 40);
    }
    QVERIFY(red);

    const QString svg = folder + QStringLiteral("/chart.svg");
    editor.Prompts().QueueSaveFile(svg);
    chart->ExportSvg();
    const QByteArray bytes = FileBytes(svg);
    QVERIFY(bytes.startsWith("<?xml") || bytes.startsWith("<svg"));
    QVERIFY(bytes.contains("<svg"));
    QVERIFY(bytes.contains("Year Available / First"));

    // A folder that is not there: told, nothing written.
    editor.Prompts().QueueSaveFile(folder + QStringLiteral("/missing/chart.png"));
    chart->ExportPng();
    const QStringList told = editor.Prompts().Texts(ScriptedPromptService::Kind::Inform);
    QCOMPARE(told.size(), 1);
    QVERIFY(told.front().startsWith(QStringLiteral("The chart could not be written to ")));
}

void FleetChartTest::fighterFileChartsItsColumnsAndWeighsTheFightersTogether()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("fighters.txt"))}));
    FleetTableWindow* window = OpenChart(editor);
    FleetChart* chart = window->Chart();
    QCOMPARE(chart->YBox()->currentText(), QStringLiteral("BPV"));
    QCOMPARE(chart->XBox()->currentText(), QStringLiteral("First Year"));
    QCOMPARE(chart->YBox()->findText(QStringLiteral("computed"), Qt::MatchContains), -1);
    QCOMPARE(PointCount(chart), window->Model()->rowCount());
    // Every fighter class is a column of its own: weighed class by class, none could stand out.
    chart->LimitBox()->setValue(1.0);
    QVERIFY(chart->OutlierList()->count() > 0);
}

QTEST_MAIN(FleetChartTest)
#include "FleetChartTest.moc"
