// The diagrams rooms: the pupil reads the chart as drawn. Bars and the line's crosses are
// measured in the chart's pixels against its value scale (the axis labels' range over the plot
// area); the slices are read from their percentage labels and their colours. Each question in
// the text box, told by the language's own lines, is answered from those readings; a failure
// answers every task with 9999.
#include "common/language_rules.h"
#include "room_pupils.h"
#include "rooms/geometry/diagrams/diagram_chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QValueAxis>
#include <array>
#include <cmath>
#include <memory>

namespace testsupport::pupils::diagrams {

namespace {

using namespace game::diagrams;

// The three channel differences are added together, so a tolerance of 40 allows 40 in one channel
// or 13 in each.
bool near(QRgb c, const QColor& want, int tolerance) {
    return std::abs(qRed(c) - want.red()) + std::abs(qGreen(c) - want.green()) +
               std::abs(qBlue(c) - want.blue()) <=
           tolerance;
}

// What answerFor() needs to know of a chart. The order of the values matters: bars from left to
// right, points by week, slices in series order, which also picks the colour name.
struct Reading {
    Chart kind = Chart::Bar;
    std::array<double, 4> values{}; // bars and points: the values; pie: the percentages
};

// Gives nothing when there is no series, no value scale or a cross cannot be found; the caller
// then tries again later. Plot coordinates are used directly as image pixels, so the chart must
// fill the view unscaled from its top left corner.
std::optional<Reading> readChart(QChartView* view) {
    QChart* chart = view->chart();
    if (chart == nullptr || chart->series().isEmpty()) {
        return std::nullopt;
    }
    Reading r;
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF plot = chart->plotArea();
    if (auto* pie = qobject_cast<QPieSeries*>(chart->series().first())) {
        r.kind = Chart::Pie;
        // With fewer than four slices the remaining values stay 0. A label such as "25%" is read
        // as 25.
        for (int i = 0; i < 4 && i < pie->count(); ++i) {
            r.values[static_cast<std::size_t>(i)] =
                pie->slices()[i]->label().remove(u'%').trimmed().toDouble();
        }
        return r;
    }
    QValueAxis* scale = nullptr;
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        scale = qobject_cast<QValueAxis*>(axis);
    }
    if (scale == nullptr) {
        return std::nullopt;
    }
    // Pixel rows grow downwards, so the height is taken from the bottom of the plot: 40 pixels up
    // in a plot 200 high with a scale of 0 to 50 gives 40 / 200 * 50 = 10.
    auto valueAt = [&](double y) {
        return scale->min() + (plot.bottom() - y) / plot.height() * (scale->max() - scale->min());
    };
    const bool bars = !chart->axes(Qt::Horizontal).isEmpty() &&
                      qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    r.kind = bars ? Chart::Bar : Chart::Line;
    for (int i = 0; i < 4; ++i) {
        if (bars) {
            // The middle of the bar's quarter of the plot: with the left edge at 40 and a width of
            // 400, the second bar is probed at 40 + 100 * 1.5 = 190.
            const int x = int(plot.left() + plot.width() / 4 * (i + 0.5));
            int top = -1;
            // Scanning down from just above the plot, the first pixel in the bar's colour is its
            // top edge; the rounding below takes up the pixel error.
            for (int y = int(plot.top()) - 2; y <= int(plot.bottom()) && top < 0; ++y) {
                if (near(image.pixel(x, y), chart_colour::bar, 40))
                    top = y;
            }
            r.values[static_cast<std::size_t>(i)] = std::round(valueAt(top));
        } else {
            // The crosses stand over the weeks 1..4 of the scale 0.9 .. 4.1.
            const int x = int(plot.left() + (i + 1 - 0.9) / 3.2 * plot.width());
            // The mean row of all the cross's pixels is its centre, whatever the thickness of its
            // strokes.
            double sum = 0;
            int n = 0;
            // The eight extra rows at either end take in the whole of a cross that stands on the
            // edge of the plot; cutting it off would shift the mean.
            for (int y = int(plot.top()) - 8; y < int(plot.bottom()) + 8; ++y) {
                for (int dx = -8; dx <= 8; ++dx) {
                    if (near(image.pixel(x + dx, y), chart_colour::cross, 30)) {
                        sum += y;
                        ++n;
                    }
                }
            }
            if (n == 0)
                return std::nullopt;
            // Kept unrounded, unlike the bars: answerFor() rounds once, after any sum or
            // difference.
            r.values[static_cast<std::size_t>(i)] = valueAt(sum / n);
        }
    }
    return r;
}

// The answer to the task in the text box, told by the lines of the room's entry it shows (the
// lines of each task: data/content/diagrams.md); names and colours from the language's table.
QString answerFor(const JourneyPlayer& player, const Reading& r, const QString& text) {
    const QString key = player.roomKey();
    // Every line of the task's group is in the box: several tasks begin alike.
    const auto has = [&](int from, int to) {
        for (int line = from; line <= to; ++line) {
            const QString shown =
                player.entryLine(QStringLiteral("geom.txt"), key, line).simplified();
            if (!text.contains(shown)) {
                return false;
            }
        }
        return true;
    };
    const auto& v = r.values;
    const auto largest = std::max_element(v.begin(), v.end()) - v.begin();
    const auto smallest = std::min_element(v.begin(), v.end()) - v.begin();
    const auto number = [](double value) { return QString::number(std::lround(value)); };
    switch (r.kind) {
    case Chart::Bar:
        if (has(20, 22))
            return player.answer(511, 5);
        if (has(16, 18))
            return number(v[0] + v[1] + v[2] + v[3]);
        if (has(12, 14))
            return number(v[smallest]);
        if (has(8, 10))
            return QString::number(largest + 1);
        if (has(1, 6))
            return number(v[largest]);
        return {};
    case Chart::Pie: {
        if (has(17, 19))
            return player.answer(512, 4);
        if (has(13, 15)) {
            static const QRegularExpression about(QStringLiteral("(\\d+)"));
            const auto m = about.match(text);
            return m.hasMatch() ? number(m.captured(1).toDouble() * v[2] / 100) : QString();
        }
        if (has(8, 10)) {
            const QStringList colours = player.answers(512, 2);
            return largest < colours.size() ? colours[largest] : QString();
        }
        if (has(1, 6))
            return QStringLiteral("100");
        return {};
    }
    case Chart::Line:
        if (has(11, 12)) {
            // Where the language's fourth question asks the smallest value, not the name.
            return common::languageRules(player.language()).lineChartSmallest
                       ? number(v[smallest])
                       : player.answer(513, 4);
        }
        if (has(8, 9))
            return number(std::abs(v[2] - v[1]));
        if (has(5, 6))
            return QString::number(largest + 1);
        if (has(1, 3))
            return number(v[largest]);
        return {};
    }
    return {};
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("diagrams"), QStringLiteral("FDiag"),
            [](JourneyPlayer& player, bool succeed) {
                auto last = std::make_shared<QString>();
                for (int task = 1; task <= 5; ++task) {
                    player.then(
                        QStringLiteral("diagram question %1").arg(task), [&player, succeed, last] {
                            platform::Form* f = player.front();
                            if (player.frontName() != QLatin1String("FDiag")) {
                                return true; // four tasks in the pie and line rooms
                            }
                            auto* view = f->findChild<QChartView*>();
                            auto* box = f->findChild<QPlainTextEdit*>(QStringLiteral("MFakta"));
                            if (view == nullptr || box == nullptr || !view->isVisible()) {
                                return false;
                            }
                            const QString text = box->toPlainText().simplified();
                            if (text.isEmpty() || text == *last) {
                                return false;
                            }
                            const std::optional<Reading> reading = readChart(view);
                            if (!reading) {
                                return false;
                            }
                            const QString answer = answerFor(player, *reading, text);
                            if (answer.isEmpty()) {
                                return false;
                            }
                            *last = text;
                            player.type(succeed ? answer : QStringLiteral("9999"));
                            player.press(Qt::Key_Return);
                            player.press(Qt::Key_Space);
                            return true;
                        });
                }
            }};
}

} // namespace testsupport::pupils::diagrams
