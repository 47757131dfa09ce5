/*
 * Works out the areas tasks without any widget, from the random measures through the drawn figure
 * to the expected answer and the fuse. An AreasRound is made for one shape; each call of next()
 * advances the task number and hands it to that shape's builder. The first task of a figure draws
 * its measures into m_, and later tasks about the same figure read them back, so tasks have to be
 * built in order. Each builder derives strokes, labels and expected answer from the same whole
 * numbers, which keeps picture and answer in agreement. isRight then judges typed text against
 * such a Task, and the fuse functions turn task and right-answer counts into slots.
 */
#include "areas_rules.h"

#include "platform/random.h"
#include "rooms/kit/room_protocol_rules.h"

#include <cmath>

namespace game::areas {

namespace {

// Pixels per unit of each family, chosen so that the largest figure the draws allow fills the
// picture and the smallest is still big. Every measured length is drawn at this scale, so the
// picture shows what the labels say.
constexpr double RectangleScale = 20; // a up to 15 m: 300 px
constexpr double TriangleScale = 16;  // g up to 20 cm: 320 px
constexpr double CircleScale = 14;    // d up to 20 cm: 280 px
constexpr double CompositeScale = 15; // w up to 24 cm: 360 px

const QString Metres = QStringLiteral(" m");
const QString Centimetres = QStringLiteral(" cm");

QString measure(int value, const QString& unit) {
    return QString::number(value) + unit;
}

QuestionLine line(int n) {
    return QuestionLine{n, {}};
}

// The questions of a task: the listed entry lines go to the labels from `first` on; the other
// labels stay empty.
std::array<QuestionLine, 3> lines(std::initializer_list<int> entryLines, int first = 0) {
    // Entries that are not written keep line -1, an empty label. lines({3, 4}, 1) gives -1, 3, 4,
    // so LQuest stays empty. The index is not checked: first plus the number of entry lines must
    // not exceed 3.
    std::array<QuestionLine, 3> out;
    int i = first;
    for (int n : entryLines)
        out[static_cast<size_t>(i++)] = line(n);
    return out;
}

QPointF centroid(const QList<QPointF>& points) {
    QPointF c;
    for (const QPointF& p : points)
        c += p;
    // An empty list yields the origin instead of a division by zero.
    return points.isEmpty() ? c : c / double(points.size());
}

// The middle of side p-q pushed `distance` pixels away from `inside`, where a label of the side
// stands without covering the line.
QPointF outside(QPointF p, QPointF q, QPointF inside, double distance) {
    const QPointF mid = (p + q) / 2.0;
    // The side turned by a quarter gives a perpendicular, but which way it points depends on the
    // order of p and q. The dot product below flips it when it points at `inside`, so callers may
    // name the ends in either order. For p (0,0), q (10,0), inside (5,-5) and distance 20 the
    // result is (5,20).
    QPointF normal(-(q.y() - p.y()), q.x() - p.x());
    const double length = std::hypot(normal.x(), normal.y());
    // A side of no length has no direction; the normal then stays zero and the label lands on the
    // point itself.
    if (length > 0)
        normal /= length;
    const QPointF towardInside = inside - mid;
    if (normal.x() * towardInside.x() + normal.y() * towardInside.y() > 0)
        normal = -normal;
    return mid + normal * distance;
}

// Each of these stroke makers fills just the fields its kind needs: points for polygon and
// polyline, box for the ellipse. Polygon and ellipse keep the default width of 2.
Stroke polygon(QList<QPointF> points, Ink ink, bool filled = false) {
    Stroke s;
    s.kind = Stroke::Kind::Polygon;
    s.points = std::move(points);
    s.ink = ink;
    s.filled = filled;
    return s;
}

Stroke polyline(QList<QPointF> points, Ink ink, double width) {
    Stroke s;
    s.kind = Stroke::Kind::Polyline;
    s.points = std::move(points);
    s.ink = ink;
    s.width = width;
    return s;
}

Stroke ellipse(QRectF box, Ink ink, bool filled = false) {
    Stroke s;
    s.kind = Stroke::Kind::Ellipse;
    s.box = box;
    s.ink = ink;
    s.filled = filled;
    return s;
}

// A rectangle of w x h units, corners clockwise from the top left. It stands a little left
// of the middle, so that the measure beside its right side stays on the slate, inside its rim,
// even for the widest rectangle (15 m).
QList<QPointF> centredRectangle(int w, int h, double scale) {
    // For w = 15 at 20 pixels per unit this gives left 54 and right 354; the measure 36 pixels
    // further right is centred at 390 of the 440 pixel width.
    const double left = PictureWidth / 2 - 16 - w * scale / 2;
    const double top = 170 - h * scale / 2;
    const double right = left + w * scale;
    const double bottom = top + h * scale;
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The triangle of base g, left side and right side, lying on the base line; its apex and the
// foot of its height.
struct TriangleShape {
    QPointF left, right, apex, foot;
};

// Turns centimetres into picture coordinates. Picture y grows downwards, so the height is
// subtracted from the base line.
TriangleShape triangleShape(const TriangleSides& t) {
    const double k = TriangleScale;
    const double baseY = 300;
    const double x0 = PictureWidth / 2 - t.base * k / 2;
    const double g = t.base;
    // The apex stands at the labelled height, so base and height describe the triangle drawn.
    TriangleShape s;
    s.left = {x0, baseY};
    s.right = {x0 + g * k, baseY};
    s.apex = {x0 + t.foot * k, baseY - t.height * k};
    s.foot = {s.apex.x(), baseY};
    return s;
}

} // namespace

std::optional<Shape> shapeForKey(const QString& roomKey) {
    // Searches through keyForShape, so the key strings stand in one place. A new shape must be
    // added to this list as well as to the switches, or its key is not found. An unknown key gives
    // nullopt.
    for (Shape s : {Shape::Rectangle, Shape::Triangle, Shape::Composite, Shape::Circle})
        if (keyForShape(s) == roomKey)
            return s;
    return std::nullopt;
}

QString keyForShape(Shape shape) {
    switch (shape) {
    case Shape::Rectangle:
        return QStringLiteral("RTfyrkant");
    case Shape::Triangle:
        return QStringLiteral("RTtrekant");
    case Shape::Composite:
        return QStringLiteral("RTpusselbit");
    case Shape::Circle:
        return QStringLiteral("RTcirk");
    }
    return {};
}

// These counts must match the task numbers the builders handle, since next() stops by them. They
// also fix where the fuse starts, so a count above FuseSlots would put the first slot below 1.
int taskCountFor(Shape shape) {
    switch (shape) {
    case Shape::Rectangle:
        return 6;
    case Shape::Composite:
        return 4;
    case Shape::Triangle:
    case Shape::Circle:
        return 5;
    }
    return 0;
}

int drawUpperHalf(int n) {
    return platform::Random::between(n / 2 + 1, n);
}

TriangleSides triangleSides(int g) {
    // Whole-number division drops the fraction: g = 12 gives 84 / 10 = 8.
    const int height = g * 7 / 10;
    // Sides of g × 80 div 100 and g × 9 div 10 with the base would give another height than the
    // one labelled (7.34 for g = 12, labelled 8): they only place the foot of the height.
    const double left = g * 80 / 100;
    const double right = g * 9 / 10;
    // Both slanted sides share one height, so left² - foot² = right² - (g - foot)², which is
    // solved here for foot. The two sides were cut to whole numbers before becoming doubles: g =
    // 12 gives 9 and 10, hence foot = (144 + 81 - 100) / 24, about 5.21.
    const double foot = (double(g) * g + left * left - right * right) / (2.0 * g);
    // The labelled sides are measured again from the apex at the whole-number height. For g = 12
    // they are about 9.55 and 10.49, both rounded to 10.
    return {g, int(std::lround(std::hypot(foot, double(height)))),
            int(std::lround(std::hypot(g - foot, double(height)))), height, foot};
}

AreasRound::AreasRound(Shape shape) : shape_(shape) {}

std::optional<Task> AreasRound::next() {
    // The check comes before the increment, so further calls after the last task keep returning
    // nothing and leave the number unchanged.
    if (number_ >= taskCount())
        return std::nullopt;
    ++number_;
    switch (shape_) {
    case Shape::Rectangle:
        return rectangleTask(number_);
    case Shape::Triangle:
        return triangleTask(number_);
    case Shape::Circle:
        return circleTask(number_);
    case Shape::Composite:
        return compositeTask(number_);
    }
    return std::nullopt;
}

Task AreasRound::rectangleTask(int number) {
    Task t;
    t.number = number;
    t.figure.background = QStringLiteral("zor301");
    const double k = RectangleScale;
    if (number == 1) {
        // a lies in 11..15 and b is two thirds of it rounded down: a = 11 gives b = 7. Tasks 2 and
        // 3 reuse both.
        m_.a = drawUpperHalf(10) + 5;
        m_.b = m_.a * 2 / 3;
    }
    if (number == 4)
        m_.s = drawUpperHalf(10);
    // Tasks 1 to 3 show the rectangle, 4 to 6 the square whose side is drawn in task 4.
    const bool square = number >= 4;
    const QList<QPointF> corners =
        square ? centredRectangle(m_.s, m_.s, k) : centredRectangle(m_.a, m_.b, k);
    const Ink ink = square ? Ink::Yellow : Ink::Red;
    t.figure.strokes.append(polygon(corners, ink));
    const QPointF inside = centroid(corners);
    // Tasks 1 and 4 carry no measures. They leave `expected` empty and rely on the answer table,
    // so letters are allowed just there.
    const bool measured = number != 1 && number != 4;
    if (measured) {
        const int across = square ? m_.s : m_.a;
        const int down = square ? m_.s : m_.b;
        t.figure.pixelsPerUnit = k;
        t.figure.labels.append(
            {1, measure(across, Metres), outside(corners[3], corners[2], inside, 20), ink});
        t.figure.labels.append(
            {2, measure(down, Metres), outside(corners[1], corners[2], inside, 36), ink});
    }
    t.lettersAllowed = !measured;
    switch (number) {
    case 1:
        t.questions = lines({0, 1, 2});
        t.lookupType = 502;
        break;
    case 2:
        t.questions = lines({3, 4}, 1);
        t.expected = QString::number(2 * m_.a + 2 * m_.b);
        break;
    case 3:
        t.questions = lines({5}, 1);
        t.expected = QString::number(m_.a * m_.b);
        break;
    case 4:
        t.questions = lines({6, 7});
        t.lookupType = 502;
        break;
    case 5:
        t.questions = lines({3, 4});
        t.expected = QString::number(4 * m_.s);
        break;
    case 6:
        t.questions = lines({5});
        t.expected = QString::number(m_.s * m_.s);
        break;
    }
    return t;
}

Task AreasRound::triangleTask(int number) {
    Task t;
    t.number = number;
    t.figure.background = QStringLiteral("zor302");
    // Doubling makes g even, 12..20, so that base times height halves without a remainder in task
    // 5.
    if (number == 1)
        m_.g = drawUpperHalf(10) * 2;
    const TriangleSides sides = triangleSides(m_.g);
    const TriangleShape s = triangleShape(sides);
    t.figure.strokes.append(polygon({s.left, s.right, s.apex}, Ink::Yellow));
    if (number >= 2) {
        t.figure.strokes.append(polyline({s.apex, s.foot}, Ink::Yellow, 2));
        // The right-angle mark, a 10 pixel square corner to the left of the foot of the height.
        t.figure.strokes.append(polyline({{s.foot.x() - 10, s.foot.y()},
                                          {s.foot.x() - 10, s.foot.y() - 10},
                                          {s.foot.x(), s.foot.y() - 10}},
                                         Ink::Yellow, 1));
        const QPointF inside = centroid({s.left, s.right, s.apex});
        const bool numbers = number >= 4;
        // Tasks 2 and 3 name the lines by letters, because their answer is one of those letters;
        // from task 4 on the same labels carry measures. The letters here and the expected "D"
        // (height) and "A" (base) below must change together.
        auto text = [&](const char* letter, int value) {
            return numbers ? measure(value, Centimetres) : QString::fromLatin1(letter);
        };
        // Beside the height, low down where the triangle is wide enough for the label.
        const QPointF heightLabel(s.foot.x() + (numbers ? 32 : 14), s.foot.y() - 34);
        t.figure.labels.append(
            {1, text("A", sides.base), outside(s.left, s.right, inside, 20), Ink::Yellow});
        t.figure.labels.append({2, text("C", sides.left),
                                outside(s.left, s.apex, inside, numbers ? 34 : 20), Ink::Yellow});
        t.figure.labels.append({3, text("B", sides.right),
                                outside(s.right, s.apex, inside, numbers ? 34 : 20), Ink::Yellow});
        t.figure.labels.append({4, text("D", sides.height), heightLabel, Ink::Yellow});
        if (numbers)
            t.figure.pixelsPerUnit = TriangleScale;
    }
    t.lettersAllowed = number <= 3;
    switch (number) {
    case 1:
        t.questions = lines({0, 1, 2});
        t.lookupType = 503;
        break;
    case 2:
        t.questions = lines({3, 4});
        t.expected = QStringLiteral("D");
        break;
    case 3:
        t.questions = lines({3, 5});
        t.expected = QStringLiteral("A");
        break;
    case 4:
        t.questions = lines({6, 7});
        // Adds the rounded sides as labelled, not the exact lengths, so a pupil who sums the
        // labels is right: g = 12 gives 12 + 10 + 10 = 32.
        t.expected = QString::number(sides.base + sides.left + sides.right);
        break;
    case 5:
        t.questions = lines({8, 9});
        t.expected = QString::number(sides.base * sides.height / 2);
        break;
    }
    return t;
}

Task AreasRound::circleTask(int number) {
    Task t;
    t.number = number;
    t.figure.background = QStringLiteral("zor303");
    // An even diameter, 12..20, keeps the radius and the area below whole.
    if (number == 1)
        m_.d = drawUpperHalf(10) * 2;
    const double r = m_.d * CircleScale / 2;
    const QPointF centre(PictureWidth / 2, 175);
    t.figure.strokes.append(
        ellipse(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Ink::Yellow));
    // Task 5 asks about a different circle, so the picture keeps the plain outline without the
    // diameter of the earlier tasks.
    if (number >= 2 && number <= 4) {
        t.figure.strokes.append(
            ellipse(QRectF(centre.x() - 3, centre.y() - 3, 6, 6), Ink::Yellow, true));
        t.figure.strokes.append(
            polyline({{centre.x() - r, centre.y()}, {centre.x() + r, centre.y()}}, Ink::Yellow, 2));
        // Under the middle of the diameter, well inside the circle: towards the rim the label
        // of a small circle crossed its line.
        t.figure.labels.append({4,
                                QStringLiteral("D = ") + measure(m_.d, Centimetres),
                                {centre.x(), centre.y() + 22},
                                Ink::Yellow});
        t.figure.pixelsPerUnit = CircleScale;
    }
    t.lettersAllowed = number == 1;
    switch (number) {
    case 1:
        t.questions = lines({0, 1});
        t.lookupType = 505;
        break;
    case 2:
        t.questions = lines({2});
        t.expected = QString::number(m_.d / 2);
        break;
    case 3:
        t.questions = lines({3, 4});
        t.expected = QString::number(3 * m_.d);
        break;
    case 4:
        t.questions = lines({5, 6});
        // Pi counts as 3, as in the circumference. The products come before the division, and with
        // d even nothing is lost: d = 14 gives 588 / 4 = 147.
        t.expected = QString::number(3 * m_.d * m_.d / 4);
        break;
    case 5: {
        // The diameter p is drawn first and the question shows 3p, so the answer is whole: p = 60
        // shows 180 and expects 60. As a table is set too, its words are accepted beside the
        // number.
        m_.p = drawUpperHalf(100);
        t.questions = {line(7), QuestionLine{8, QStringLiteral(" %1 m?").arg(3 * m_.p)}, line(9)};
        t.expected = QString::number(m_.p);
        t.lookupType = 505;
        break;
    }
    }
    return t;
}

Task AreasRound::compositeTask(int number) {
    Task t;
    t.number = number;
    t.figure.background = QStringLiteral("bblack");
    t.lettersAllowed = false;
    const double k = CompositeScale;
    if (number == 1) {
        m_.w = drawUpperHalf(10) * 2;
        // The measures are cut to whole numbers: w = 12 gives a2 = 7, k = 3 and H = 7.
        m_.a2 = m_.w * 60 / 100;
        m_.k = m_.w * 3 / 10;
        m_.H = m_.w * 6 / 10;
    }
    // Task 3 switches to the notched shape with measures of its own, which task 4 reuses: w3 = 14
    // gives t = 2, n = 5 and H3 = 8.
    if (number == 3) {
        m_.w3 = drawUpperHalf(12) * 2;
        m_.t = m_.w3 * 20 / 100;
        m_.n = m_.w3 * 4 / 10;
        m_.H3 = m_.w3 * 6 / 10;
    }
    const bool notch = number >= 3;
    const int w = notch ? m_.w3 : m_.w;
    const int H = notch ? m_.H3 : m_.H;
    const double x0 = PictureWidth / 2 - w * k / 2;
    const double y0 = 305;
    // Maps units, counted right and up from the lower left corner of the shape, to picture
    // coordinates. The pixel offsets added to its results below are in picture direction, so a
    // negative y moves a label up.
    auto at = [&](double x, double y) { return QPointF(x0 + x * k, y0 - y * k); };
    QList<QPointF> outline;
    if (!notch) {
        outline = {at(0, 0), at(0, m_.k), at(m_.a2, m_.k), at(m_.a2, H), at(w, H), at(w, 0)};
    } else {
        const int top = H;
        const int floor = H - m_.n;
        outline = {at(0, 0),
                   at(0, top),
                   at(m_.t, top),
                   at(m_.t, floor),
                   at(m_.t + m_.n, floor),
                   at(m_.t + m_.n, top),
                   at(w, top),
                   at(w, 0)};
    }
    t.figure.strokes.append(polygon(outline, Ink::Yellow, true));
    t.figure.pixelsPerUnit = k;
    const Ink ink = Ink::Yellow;
    t.figure.labels.append({1, measure(w, Centimetres), at(w / 2.0, 0) + QPointF(0, 20), ink});
    t.figure.labels.append({4, measure(H, Centimetres), at(w, H / 2.0) + QPointF(38, 0), ink});
    if (!notch) {
        t.figure.labels.append(
            {2, measure(m_.a2, Centimetres), at(m_.a2 / 2.0, m_.k) + QPointF(0, -18), ink});
        t.figure.labels.append(
            {3, measure(m_.k, Centimetres), at(0, m_.k / 2.0) + QPointF(-36, 0), ink});
    } else {
        const double middle = m_.t + m_.n / 2.0;
        t.figure.labels.append(
            {2, measure(m_.t, Centimetres), at(m_.t / 2.0, H) + QPointF(0, -18), ink});
        // The notch is a square: its depth (by its left wall) and its width (over its floor)
        // both show n.
        t.figure.labels.append({3, measure(m_.n, Centimetres), at(m_.t, H) + QPointF(32, 22), ink});
        t.figure.labels.append(
            {5, measure(m_.n, Centimetres), at(middle, H - m_.n) + QPointF(0, -16), ink});
    }
    switch (number) {
    case 1:
        t.questions = lines({0, 1});
        // A step does not change the perimeter, which equals that of the surrounding rectangle: w
        // = 12 and H = 7 give 38.
        t.expected = QString::number(2 * m_.H + 2 * m_.w);
        break;
    case 2:
        t.questions = lines({2, 3});
        // The surrounding rectangle less the missing upper left corner: 12 * 7 - 7 * (7 - 3) = 56.
        t.expected = QString::number(m_.w * m_.H - m_.a2 * (m_.H - m_.k));
        break;
    case 3:
        t.questions = lines({0, 1});
        // The two walls of the notch add 2n to the rectangle's perimeter, while its floor replaces
        // the gap in the top: 2 * (14 + 8 + 5) = 54.
        t.expected = QString::number(2 * (m_.w3 + m_.H3 + m_.n));
        break;
    case 4:
        t.questions = lines({2, 3});
        t.expected = QString::number(m_.w3 * m_.H3 - m_.n * m_.n);
        break;
    }
    return t;
}

bool isRight(const Task& task, const QString& typed, const QStringList& tableWords,
             const QString& testAnswer) {
    QString answer = typed;
    // Blanks go everywhere, not just at the ends, so "3 2" counts as "32". The comparisons with
    // the expected answer and the table words are case-sensitive and need the whole text to match.
    answer.remove(u' ');
    if (answer.isEmpty())
        return false;
    if (!task.expected.isEmpty() && answer == task.expected)
        return true;
    // Empty table slots hold "x", which an upper-casing answer box never produces.
    if (task.lookupType != 0 && answer != QLatin1String("x") && tableWords.contains(answer))
        return true;
    return equalsTestAnswerAsTyped(answer, testAnswer);
}

int fuseSlotForRightAnswer(int taskCount, int rightAnswers) {
    // rightAnswers counts the answer just given, so it starts at 1. With 4 tasks the first right
    // answer fills slot 3 and the fourth slot 6, next to the bomb; a wrong answer therefore leaves
    // the end of the fuse unfilled.
    return FuseSlots - taskCount + rightAnswers;
}

int firstFuseSlot(int taskCount) {
    return FuseSlots + 1 - taskCount;
}

QString fusePiecePicture(int slot) {
    if (slot < 1 || slot > FuseSlots)
        return {};
    return QStringLiteral("zor406") + QChar(u'a' + (slot - 1));
}

Burn burnFuse(const std::array<bool, FuseSlots>& earned, int firstSlot) {
    Burn b;
    // Slots count from 1, the array from 0. The first unearned slot ends the burn with reachesBomb
    // still false: from slot 3 with 3 and 4 earned, lastSlot is 4. A firstSlot outside 1..6 burns
    // nothing.
    for (int slot = firstSlot; slot >= 1 && slot <= FuseSlots; ++slot) {
        if (!earned[static_cast<size_t>(slot - 1)])
            return b;
        b.lastSlot = slot;
    }
    b.reachesBomb = b.lastSlot == FuseSlots;
    return b;
}

} // namespace game::areas
