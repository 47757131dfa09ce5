#pragma once

// The diagrams room's chart, drawn with Qt Charts in the game's look: warm papyrus behind a
// lapis title, lapis bars on a scale with a line at every unit, yellow, blue, red and green
// slices marked with their percentages, a red line with a cross at each point on a scale with
// a label every 100 and a line every 20.

#include "diagram_rules.h"

#include <QColor>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace game::diagrams {

// The colours the chart is drawn in (tests find the bars, slices and points by them).
namespace chart_colour {
inline const QColor bar{36, 70, 160};
inline const QColor line{196, 52, 32};
inline const QColor cross{120, 16, 10};
// Slice 1 yellow, 2 blue, 3 red, 4 green: the colour words of the answer table.
inline const QColor slices[4] = {{240, 196, 40}, {40, 92, 200}, {206, 48, 36}, {44, 150, 70}};
} // namespace chart_colour

// The chart's size in the room: 320 x 320.
constexpr int ChartSize = 320;

// A new chart of the kind with the four values (bars and line) or percentages (pie) and the
// entry's title; the caller owns it (a chart view takes it over).
QChart* makeChart(Chart kind, const Values& values, const QString& title);

// The value axis range of a kind: the bars 0..30 (a line each unit), the line 0..800.
struct AxisRange {
    double min = 0;
    double max = 0;
};
AxisRange valueAxisRange(Chart kind);

} // namespace game::diagrams
