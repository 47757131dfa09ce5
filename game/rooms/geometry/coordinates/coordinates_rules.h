#pragma once

// The coordinates rooms without any widget: the grid of whole-number points from (-5, -4) to
// (5, 4) and its pixels, the points drawn for the tasks, the marker the pupil moves, and the
// judging of a placed marker or of a typed point "(x,y)".

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

namespace game::coordinates {

// "RTkoord1": move the marker to the named point. "RTkoord2": type the shown point.
enum class Variant { Place, Read };
std::optional<Variant> variantForKey(const QString& roomKey);

constexpr int TaskCount = 6;
constexpr int MinX = -5, MaxX = 5, MinY = -4, MaxY = 4;

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

// The grid in the paint box PB1: ten units across, eight down, the origin at (5, 4) units.
struct Grid {
    int ux = 42;
    int uy = 38;
    QPoint origin{210, 152};

    static Grid forPaintBox(QSize box); // units width div 10 and height div 8
    QSize paintBox() const { return {ux * 10 + 1, uy * 8 + 1}; }
    // The pixel of a grid point in the paint box.
    QPoint pixelOf(GridPoint p) const;
    // The grid point nearest to a mouse press in the paint box.
    GridPoint nearestTo(QPoint pixel) const;
    // Top left, in the panel PFunk that holds the paint box 5 px in, of a marker of `size`
    // centred on the grid point.
    QPoint markerTopLeft(GridPoint p, QSize size) const;
};

// A target point anywhere on the grid, edges included; from platform::Random.
GridPoint drawTarget();

// The marker moved one step by an arrow key (Left, Right, Up, Down as virtual key codes); other
// keys leave it. It stays on the grid: a step past an edge leaves it there.
GridPoint moveMarker(GridPoint marker, int virtualKey);

// "(3,-2)": how the room writes a point.
QString pointText(GridPoint p);

// The point a pupil typed: "(", an optional "-" and one digit, one separating character that is
// not a digit, blanks, an optional "-" and one digit, blanks, ")" and nothing more ("(1,-4)",
// "(1, -4)"). Anything else is not a point.
std::optional<GridPoint> readTypedPoint(const QString& typed);

// A typed point is right when it is the target; otherwise when its first character, upper-cased,
// is TestAnswer.
bool isRightReading(const QString& typed, GridPoint target, const QString& testAnswer);
// The answer label after a wrong reading: the answer, seven blanks and the right point.
QString wrongReadingLabel(const QString& typed, GridPoint target);

} // namespace game::coordinates
