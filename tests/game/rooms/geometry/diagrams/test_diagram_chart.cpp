// The drawn charts, measured in their pixels: the tops of the bars, the angles of the slices and
// the centres of the line's crosses agree with the four values to within a pixel's rounding.
#include "rooms/geometry/diagrams/diagram_chart.h"

#include <QChart>
#include <QChartView>
#include <QTest>
#include <cmath>

using namespace game::diagrams;

namespace {

// Renders each kind of chart in a real view, grabs the picture and finds bars, slices and crosses
// again by their colours. Each test passes a row of four numbers through finishValues, has draw()
// return the picture with its plot area, and compares what it measures with positions computed
// from the finished values. Colours match when the summed difference of the three channels stays
// within a tolerance, which lets slightly blended pixels count. The plot area serves directly as
// image coordinates, so the tests rely on one image pixel per unit of the view.
bool near(QRgb c, const QColor& want, int tolerance = 40) {
    return std::abs(qRed(c) - want.red()) + std::abs(qGreen(c) - want.green()) +
               std::abs(qBlue(c) - want.blue()) <=
           tolerance;
}

// Holds copies only, so it stays usable after the view and its chart are gone.
struct Drawn {
    QImage image;
    QRectF plot;
};

Drawn draw(Chart kind, const Values& v) {
    QChart* chart = makeChart(kind, v, QStringLiteral("Title"));
    // The view takes over the chart, which therefore dies with it at the end of this function; the
    // plot area has to be read before that.
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(ChartSize, ChartSize);
    view.show();
    // Lets the pending show and layout events run, so that the picture and the plot area belong to
    // the final size.
    QCoreApplication::processEvents();
    // Braced initialisers run from left to right, so the plot area is read after the grab has
    // painted the chart.
    Drawn d{view.grab().toImage().convertToFormat(QImage::Format_RGB32), chart->plotArea()};
    // Pictures are kept only when the variable names a folder. It must already exist, since saving
    // does not create it, and the static counter numbers the charts through the whole run.
    if (!qEnvironmentVariableIsEmpty("ZORVATH_CHART_SHOTS")) {
        static int shot = 0;
        d.image.save(QStringLiteral("%1/chart%2.png")
                         .arg(qEnvironmentVariable("ZORVATH_CHART_SHOTS"))
                         .arg(++shot));
    }
    return d;
}

// Where the value axis puts a value, from the plot area and the axis range alone.
double yOf(const QRectF& plot, Chart kind, double value) {
    // A linear map turned upside down, because pixel y grows downwards: r.min lands on the bottom
    // edge of the plot, r.max on the top edge and the middle of the range halfway.
    const AxisRange r = valueAxisRange(kind);
    return plot.bottom() - (value - r.min) / (r.max - r.min) * plot.height();
}

// Expected positions are taken from the finished a and percent, not from the row's numbers.
Values values(std::array<int, 4> drawn) {
    return finishValues(drawn);
}

} // namespace

class TestDiagramChart : public QObject {
    Q_OBJECT
private slots:
    void bars_data() {
        QTest::addColumn<QList<int>>("drawn");
        QTest::newRow("example") << QList<int>{24, 4, 24, 10};
        QTest::newRow("low") << QList<int>{4, 5, 6, 4};
        QTest::newRow("steps") << QList<int>{7, 19, 12, 16};
    }
    void bars() {
        QFETCH(QList<int>, drawn);
        const Values v = values({drawn[0], drawn[1], drawn[2], drawn[3]});
        const Drawn d = draw(Chart::Bar, v);
        const double slot = d.plot.width() / 4;
        for (int i = 0; i < 4; ++i) {
            // The plot is split into four equal slots with a bar in the middle of each: at a width
            // of 200 the columns scanned lie 25, 75, 125 and 175 from the left edge.
            const int x = int(d.plot.left() + slot * (i + 0.5));
            int top = -1;
            int bottom = -1;
            // Within the plot area: the lapis title above is no bar.
            for (int y = int(d.plot.top()) - 2; y <= int(d.plot.bottom()) + 2; ++y) {
                // The first hit going down is the bar's top and the last one its bottom.
                if (near(d.image.pixel(x, y), chart_colour::bar)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            }
            QVERIFY2(top >= 0, "no bar found");
            // The allowance is far below one unit, which the last check in this loop holds to at
            // least 6 pixels, so a bar that is one unit off fails.
            QVERIFY2(std::abs(top - yOf(d.plot, Chart::Bar, v.a[i])) <= 1.5,
                     qPrintable(QStringLiteral("bar %1: top %2, value %3 at %4")
                                    .arg(i + 1)
                                    .arg(top)
                                    .arg(v.a[i])
                                    .arg(yOf(d.plot, Chart::Bar, v.a[i]))));
            QVERIFY2(std::abs(bottom - d.plot.bottom()) <= 2.5,
                     qPrintable(QStringLiteral("bar %1 ends at %2, the axis at %3")
                                    .arg(i + 1)
                                    .arg(bottom)
                                    .arg(d.plot.bottom())));
            // One unit is several pixels: neighbouring values cannot be confused.
            QVERIFY(yOf(d.plot, Chart::Bar, 0) - yOf(d.plot, Chart::Bar, 1) >= 6);
        }
    }

    void slices_data() {
        QTest::addColumn<QList<int>>("drawn");
        QTest::newRow("example") << QList<int>{100, 200, 300, 150};
        QTest::newRow("even") << QList<int>{200, 210, 190, 205};
        QTest::newRow("one large") << QList<int>{350, 100, 100, 100};
    }
    void slices() {
        QFETCH(QList<int>, drawn);
        const Values v = values({drawn[0], drawn[1], drawn[2], drawn[3]});
        const Drawn d = draw(Chart::Pie, v);
        // Find the pie: the box of all slice-coloured pixels.
        QRect box;
        for (int y = 0; y < d.image.height(); ++y) {
            for (int x = 0; x < d.image.width(); ++x) {
                for (const QColor& c : chart_colour::slices) {
                    if (near(d.image.pixel(x, y), c, 30)) {
                        // Uniting with the initial null rectangle gives the single pixel itself,
                        // so the box starts at the first hit and grows from there.
                        box |= QRect(x, y, 1, 1);
                    }
                }
            }
        }
        QVERIFY(box.width() > 150);
        QVERIFY(std::abs(box.width() - box.height()) <= 3); // round
        const QPointF centre = QRectF(box).center();
        const double radius = box.width() / 2.0 * 0.9; // outside the inner labels
        constexpr int samples = 720;
        int counts[4] = {0, 0, 0, 0};
        for (int k = 0; k < samples; ++k) {
            // The samples lie half a degree apart on one circle. Only hits per colour are counted,
            // so the angle at which the first slice starts does not matter.
            const double a = 2 * M_PI * k / samples;
            const QPoint at(int(centre.x() + radius * std::cos(a)),
                            int(centre.y() + radius * std::sin(a)));
            for (int i = 0; i < 4; ++i) {
                if (near(d.image.pixel(at), chart_colour::slices[i], 30)) {
                    ++counts[i];
                }
            }
        }
        for (int i = 0; i < 4; ++i) {
            // A slice's share of the circle within the samples lost on its two borders.
            const double measured = counts[i] * 100.0 / samples;
            QVERIFY2(std::abs(measured - v.percent[i]) <= 1.0,
                     qPrintable(QStringLiteral("slice %1: %2 % drawn, %3 % wanted")
                                    .arg(i + 1)
                                    .arg(measured)
                                    .arg(v.percent[i])));
        }
    }

    void points_data() {
        QTest::addColumn<QList<int>>("drawn");
        QTest::newRow("example") << QList<int>{250, 300, 250, 200};
        QTest::newRow("ends") << QList<int>{100, 700, 100, 650};
        QTest::newRow("close") << QList<int>{400, 430, 410, 420};
    }
    void points() {
        QFETCH(QList<int>, drawn);
        const Values v = values({drawn[0], drawn[1], drawn[2], drawn[3]});
        const Drawn d = draw(Chart::Line, v);
        for (int i = 0; i < 4; ++i) {
            // The points stand at 1 to 4 on an axis that starts at 0.9 and spans 3.2. With a plot
            // 320 wide they are expected 10, 110, 210 and 310 from its left edge.
            const double wantX = d.plot.left() + (i + 1 - 0.9) / 3.2 * d.plot.width();
            const double wantY = yOf(d.plot, Chart::Line, v.a[i]);
            double sx = 0;
            double sy = 0;
            int n = 0;
            // The mean position of the cross-coloured pixels in a window of 25 by 25 around the
            // wanted place gives the centre, as a cross is symmetric. One drawn far away leaves
            // the window empty.
            for (int y = int(wantY) - 12; y <= int(wantY) + 12; ++y) {
                for (int x = int(wantX) - 12; x <= int(wantX) + 12; ++x) {
                    if (near(d.image.pixel(x, y), chart_colour::cross, 30)) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
                }
            }
            // Has to come before the means: it leaves the test when nothing was found, so n is not
            // zero in the divisions below.
            QVERIFY2(n > 10, "no cross found");
            QVERIFY2(std::abs(sx / n - wantX) <= 1.5 && std::abs(sy / n - wantY) <= 1.5,
                     qPrintable(QStringLiteral("point %1 at %2,%3, wanted %4,%5")
                                    .arg(i + 1)
                                    .arg(sx / n)
                                    .arg(sy / n)
                                    .arg(wantX)
                                    .arg(wantY)));
        }
    }
};

// QChartView is a widget and needs the full application object that this main sets up.
QTEST_MAIN(TestDiagramChart)
#include "test_diagram_chart.moc"
