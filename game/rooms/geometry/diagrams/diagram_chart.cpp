/*
 * Builds a bar, pie or line chart from one set of values, dressed in the game's colours.
 * makeChart() picks the kind, has style() set the title and background, fills the series and then,
 * for bars and lines, adds the axes and ties the series to them. The value axis has a fixed range
 * for its kind, whatever the values are. The caller receives a new chart, which owns the series
 * and axes added to it.
 */
#include "diagram_chart.h"

#include "shell/look.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>

namespace game::diagrams {

namespace {

const QColor kInk(70, 44, 24);
const QColor kGrid(150, 110, 60, 150);
const QColor kMinorGrid(150, 110, 60, 70);
using kit::kGold;
const QColor kTitle(28, 58, 138);

QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The game's look instead of Qt's default theme.
void style(QChart* chart, const QString& title, const QColor& low) {
    chart->legend()->hide();
    chart->setTitle(title);
    chart->setTitleFont(font(18, true));
    chart->setTitleBrush(kTitle);
    // The gradient runs from the top down over ChartSize pixels, ending in the colour given as
    // low; below that the end colour simply continues.
    QLinearGradient g(0, 0, 0, ChartSize);
    g.setColorAt(0, QColor(246, 234, 206));
    g.setColorAt(1, low);
    chart->setBackgroundBrush(g);
    chart->setBackgroundPen(QPen(kGold, 3));
    chart->setBackgroundRoundness(10);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins(6, 4, 10, 6));
    // Without animation the first painting already shows the final values.
    chart->setAnimationOptions(QChart::NoAnimation);
}

void styleAxis(QAbstractAxis* axis) {
    axis->setLabelsFont(font(12, true));
    axis->setLabelsBrush(kInk);
    axis->setLinePen(QPen(kInk, 1.5));
    axis->setGridLinePen(QPen(kGrid, 1));
    axis->setMinorGridLinePen(QPen(kMinorGrid, 1));
}

// A diagonal cross, the mark of each point of the line chart.
QImage crossImage() {
    QImage img(13, 13, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before drawing. The strokes run
    // from 2 to 11 and their round ends reach 1.5 further, to 0.5 and 12.5, which keeps them
    // inside the 13 pixels.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(chart_colour::cross, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 2), QPointF(11, 11));
    p.drawLine(QPointF(11, 2), QPointF(2, 11));
    return img;
}

QValueAxis* valueAxis(Chart kind) {
    auto* axis = new QValueAxis;
    const AxisRange r = valueAxisRange(kind);
    axis->setRange(r.min, r.max);
    // Fixed ticks are spread evenly over the range, so the counts below belong to the ranges of
    // valueAxisRange() and must change with them. For bars 30 / (7 - 1) = 5, cut by four minor
    // ticks into steps of 1; otherwise 800 / (9 - 1) = 100, cut into steps of 20.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setLabelFormat(QStringLiteral("%d"));
    if (kind == Chart::Bar) {
        axis->setTickCount(7); // every 5
        axis->setMinorTickCount(4);
    } else {
        axis->setTickCount(9); // a label every 100, a line every 20
        axis->setMinorTickCount(4);
    }
    axis->setMinorGridLineVisible(true);
    styleAxis(axis);
    return axis;
}

} // namespace

// The range does not stretch to fit the data, so a larger value would run out of the plot. Pie
// falls under the second case, but makeChart() gives a pie no axes.
AxisRange valueAxisRange(Chart kind) {
    return kind == Chart::Bar ? AxisRange{0, 30} : AxisRange{0, 800};
}

QChart* makeChart(Chart kind, const Values& v, const QString& title) {
    auto* chart = new QChart;
    switch (kind) {
    case Chart::Bar: {
        style(chart, title, QColor(214, 208, 196));
        auto* set = new QBarSet(QString());
        for (const int a : v.a) {
            *set << a;
        }
        set->setColor(chart_colour::bar);
        set->setBorderColor(kGold.darker(140));
        auto* series = new QBarSeries;
        series->append(set);
        series->setBarWidth(0.75);
        chart->addSeries(series);
        auto* days = new QBarCategoryAxis;
        // Values and categories are matched by position: the first value stands over "1", the
        // second over "2".
        days->append(
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        styleAxis(days);
        days->setGridLineVisible(false);
        days->setLabelsFont(font(15, true));
        chart->addAxis(days, Qt::AlignBottom);
        // A series can be attached only once both it and the axis belong to the chart, hence the
        // order of the calls.
        series->attachAxis(days);
        QValueAxis* values = valueAxis(kind);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        break;
    }
    case Chart::Pie: {
        style(chart, title, QColor(236, 232, 224));
        auto* series = new QPieSeries;
        series->setPieSize(0.86);
        for (int i = 0; i < 4; ++i) {
            // The percentage serves as label and as size. Qt sizes slices by their share of the
            // sum, so the labels agree with the angles only when the four add up to 100.
            QPieSlice* slice =
                series->append(QStringLiteral("%1 %").arg(v.percent[i]), v.percent[i]);
            slice->setColor(chart_colour::slices[i]);
            slice->setBorderColor(QColor(250, 244, 230));
            slice->setBorderWidth(2);
            slice->setLabelVisible(true);
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            slice->setLabelFont(font(17, true));
            slice->setLabelColor(i == 0 ? kInk : QColor(255, 255, 255));
        }
        chart->addSeries(series);
        break;
    }
    case Chart::Line: {
        style(chart, title, QColor(250, 236, 170));
        auto* line = new QLineSeries;
        auto* points = new QScatterSeries;
        // The same points go into both series: one draws the joining line, the other the crosses.
        // Index 0 stands at x = 1.
        for (int i = 0; i < 4; ++i) {
            line->append(i + 1, v.a[i]);
            points->append(i + 1, v.a[i]);
        }
        line->setPen(QPen(chart_colour::line, 3));
        const QImage cross = crossImage();
        points->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        // The marker is a square filled with the cross picture, so it has to be as large as the
        // picture to show one whole cross.
        points->setMarkerSize(cross.width());
        points->setBrush(QBrush(cross));
        points->setPen(Qt::NoPen);
        // Added before the points so that the crosses are drawn over the line.
        chart->addSeries(line);
        chart->addSeries(points);
        auto* weeks = new QValueAxis;
        // From 1 to 4 with a little room on both sides, so the first and last points stand
        // inside the frame.
        weeks->setRange(0.9, 4.1);
        // Counting ticks from 1 in steps of 1 puts them at 1, 2, 3 and 4; fixed ticks would start
        // at the end of the range, 0.9, and miss the whole numbers.
        weeks->setTickType(QValueAxis::TicksDynamic);
        weeks->setTickAnchor(1);
        weeks->setTickInterval(1);
        weeks->setLabelFormat(QStringLiteral("%d"));
        styleAxis(weeks);
        weeks->setLabelsFont(font(15, true));
        chart->addAxis(weeks, Qt::AlignBottom);
        QValueAxis* values = valueAxis(kind);
        chart->addAxis(values, Qt::AlignLeft);
        // Both series must share the two axes, or the crosses would not lie on the line.
        for (QXYSeries* s : {static_cast<QXYSeries*>(line), static_cast<QXYSeries*>(points)}) {
            s->attachAxis(weeks);
            s->attachAxis(values);
        }
        break;
    }
    }
    return chart;
}

} // namespace game::diagrams
