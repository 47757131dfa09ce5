#pragma once

// One visit of the angles room without its widgets: six angles to estimate, an estimate within
// 10 degrees of the true size is right; and the geometry of the drawing, so that the picture
// shows exactly the angle that is judged.

#include "rooms/kit/room_protocol_rules.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace game::angles {

// The drawing on the picture panel (378 x 338): the vertex, the first ray to the right, the
// second ray at the angle counted anticlockwise, the outline of an ellipse between the rays and
// a small arc at the vertex.
struct AngleDrawing {
    static constexpr QPointF vertex{190.0, 170.0};
    static constexpr double halfWidth = 155.0; // of the ellipse outline
    static constexpr double halfHeight = 140.0;
    static constexpr double rayLength = 142.0; // the second ray's end lies on this circle
    static constexpr double markRadius = 20.0; // the small arc at the vertex

    // The ellipse outline's point in the direction `degrees` (its true polar angle): where the
    // second ray ends.
    static QPointF outlinePoint(double degrees);
    // The outline from the first ray to the second, as a polyline of points one degree or less
    // apart.
    static std::vector<QPointF> outline(int degrees);
};

class AnglesRound {
public:
    static constexpr int TaskCount = 6;
    static constexpr int Tolerance = 10;

    // `largest` is 90 or 180.
    AnglesRound(int largest, const QString& testAnswer);

    // Draws the next angle; returns its size.
    int nextTask();
    int taskNumber() const { return task_; }
    int angle() const { return angle_; }
    int largest() const { return largest_; }

    // The size the room draws from its random number d in 21..360.
    static int angleFromDraw(int d, int largest);
    // Whether an estimate (as typed) is within the window of the true size.
    static bool withinWindow(const QString& typed, int angle);

    // Judges the typed estimate of the current angle and counts a right one.
    bool judge(const QString& typed);
    bool done() const;
    int rightAnswers() const { return tally_.rightAnswers; }
    bool finished() const { return tally_.finished; }
    Exit leave() { return tally_.leave(); }
    Exit exitDirection() const { return tally_.exitDirection; }

private:
    int largest_;
    int task_ = 0;
    int angle_ = 0;
    QString testAnswer_;
    RoomTally tally_;
};

} // namespace game::angles
