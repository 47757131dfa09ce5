#pragma once

// The areas rooms without any widget: the fixed series of tasks of each shape family, the
// measures drawn for them, the figure the pupil measures (drawn to scale from those measures),
// judging a typed answer, and the fuse that the right answers build.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace game::areas {

// The shape families, one per room key.
enum class Shape { Rectangle, Triangle, Composite, Circle };

std::optional<Shape> shapeForKey(const QString& roomKey); // "RTfyrkant", "RTtrekant", ...
QString keyForShape(Shape shape);
int taskCountFor(Shape shape); // 6, 5, 4, 5

// The size of the figure picture IBild; figure coordinates are picture coordinates.
constexpr double PictureWidth = 440;
constexpr double PictureHeight = 360;

// A whole number drawn uniformly from n div 2 + 1 up to n (R(10) gives 6..10), from
// platform::Random.
int drawUpperHalf(int n);

enum class Ink { Red, Yellow };

// One stroke of the figure: a closed polygon, an open polyline or an ellipse in `box`.
struct Stroke {
    enum class Kind { Polygon, Polyline, Ellipse };
    Kind kind = Kind::Polygon;
    QList<QPointF> points;
    QRectF box;
    Ink ink = Ink::Yellow;
    double width = 2;
    bool filled = false; // teal fill (the composite shapes) or a solid dot (the circle's centre)
};

// A measure or a letter placed on the figure, in the side label LTriang1..LTriang5; `centre` is
// where the middle of its text stands, in picture coordinates.
struct SideLabel {
    int label = 1;
    QString text;
    QPointF centre;
    Ink ink = Ink::Red;
};

// What the picture shows during a task: the background picture and the strokes drawn over it.
// `pixelsPerUnit` is the scale of every measured length (0 when the figure carries letters or
// nothing to measure).
struct Figure {
    QString background;
    QList<Stroke> strokes;
    QList<SideLabel> labels;
    double pixelsPerUnit = 0;
};

// One question label: entry line `line` of the room's entry followed by `suffix`; line -1 leaves
// the label empty.
struct QuestionLine {
    int line = -1;
    QString suffix;
};

struct Task {
    int number = 0;
    std::array<QuestionLine, 3> questions; // LQuest, LQuest2, LQuest3
    Figure figure;
    bool lettersAllowed = true;
    QString expected;   // the answer as digits or the letter of a side; empty when a table names it
    int lookupType = 0; // answer table whose words are accepted too (sub-index = task number)
};

// The measures of one visit, drawn when their shape first appears and kept for its later tasks.
struct Measures {
    int a = 0, b = 0;                 // rectangle: long and short side (m)
    int s = 0;                        // square: side (m)
    int g = 0;                        // triangle: base (cm)
    int d = 0;                        // circle: diameter (cm)
    int p = 0;                        // circle task 5: diameter behind the circumference 3p
    int w = 0, H = 0, a2 = 0, k = 0;  // composite L: width, right height, step width, left height
    int w3 = 0, H3 = 0, t = 0, n = 0; // composite with a notch: width, height, column, notch
};

// The triangle of base g: the base and the height g × 7 div 10 (whole cm) that the area
// question asks about, the foot of the height where sides of g × 80 div 100 and g × 9 div 10
// would put it, and the left and right sides that this apex really gives, rounded to whole cm,
// as the labels show them.
struct TriangleSides {
    int base, left, right, height;
    double foot = 0; // from the left end of the base, in cm
};
TriangleSides triangleSides(int g);

// The tasks of one visit in order; draws from platform::Random.
class AreasRound {
public:
    explicit AreasRound(Shape shape);

    Shape shape() const { return shape_; }
    int taskCount() const { return taskCountFor(shape_); }
    // Sets up the next task (1, 2, ...); nothing after the last.
    std::optional<Task> next();
    const Measures& measures() const { return m_; }

private:
    Task rectangleTask(int number);
    Task triangleTask(int number);
    Task circleTask(int number);
    Task compositeTask(int number);

    Shape shape_;
    int number_ = 0;
    Measures m_;
};

// Blanks removed, the answer is right when it equals the task's expected answer, one of the
// table's words (only when the task looks one up) or TestAnswer.
bool isRight(const Task& task, const QString& typed, const QStringList& tableWords,
             const QString& testAnswer);

// The fuse at the left edge: six slots, filled by right answers from 7 - task count on.
constexpr int FuseSlots = 6;
int fuseSlotForRightAnswer(int taskCount, int rightAnswers); // 6 - task count + right answers
int firstFuseSlot(int taskCount);                            // 1, 2 or 3 for 6, 5 or 4 tasks

// The frame strips of the six fuse pieces, "zor406a" .. "zor406f".
QString fusePiecePicture(int slot);

// How far a lit fuse burns: the last slot that burns (0 when the first is empty), and whether
// it reaches the bomb.
struct Burn {
    int lastSlot = 0;
    bool reachesBomb = false;
};
Burn burnFuse(const std::array<bool, FuseSlots>& earned, int firstSlot);

} // namespace game::areas
