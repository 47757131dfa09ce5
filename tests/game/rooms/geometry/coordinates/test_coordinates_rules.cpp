// The coordinates rooms' rules: the grid's pixels and the nearest point to a press, the marker
// moved by the arrows, the targets drawn, and the reading of a typed point on a table of texts
// (well formed, blanks, signs, too short, too long, letters).
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/geometry/coordinates/coordinates_rules.h"

#include <QSet>
#include <QTest>

using namespace game::coordinates;

// Lets a GridPoint travel through a Qt Test data column and come back out of QFETCH; the macro has
// to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(GridPoint)

class TestCoordinatesRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keys();
    void gridOfThePaintBox();
    // Qt Test takes a slot ending in _data as the table for the slot of the same name, so the two
    // names must be changed together.
    void pressPicksTheNearestPoint_data();
    void pressPicksTheNearestPoint();
    void everyPointPressedOnItsPixelIsItself();
    void markerCentresOnItsPoint();
    void arrowsMoveTheMarkerOnTheGrid();
    void targetsCoverTheWholeGrid();
    void readingTypedPoints_data();
    void readingTypedPoints();
    void wrongReadingShowsTheRightPoint();
};

void TestCoordinatesRules::keys() {
    // The expected values are wrapped in std::optional so that both sides of QCOMPARE have one
    // type. An unknown key gives nullopt, not a default variant.
    QCOMPARE(variantForKey(QStringLiteral("RTkoord1")), std::optional(Variant::Place));
    QCOMPARE(variantForKey(QStringLiteral("RTkoord2")), std::optional(Variant::Read));
    QCOMPARE(variantForKey(QStringLiteral("RTkoord3")), std::nullopt);
}

void TestCoordinatesRules::gridOfThePaintBox() {
    // 421 = 10 * 42 + 1 and 305 = 8 * 38 + 1: ten units across and eight down, plus one pixel so
    // that the last line still falls inside the box.
    const Grid g = Grid::forPaintBox({421, 305});
    QCOMPARE(g.ux, 42);
    QCOMPARE(g.uy, 38);
    QCOMPARE(g.origin, QPoint(210, 152));
    // Grid y grows upwards while pixel y grows downwards, so y = -2 lies 2 * 38 = 76 pixels below
    // the origin.
    QCOMPARE(g.pixelOf({3, -2}), QPoint(210 + 126, 152 + 76));
    QCOMPARE(g.pixelOf({-5, 4}), QPoint(0, 0));
    QCOMPARE(g.pixelOf({5, -4}), QPoint(420, 304));
}

void TestCoordinatesRules::pressPicksTheNearestPoint_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<GridPoint>("point");
    // The column of x = -5 is at pixel 0 and the next at 42, so the midpoint is 21 and a press at
    // 20 still belongs to -5. Downwards the midpoint between y = 4 and y = 3 is 19: 10 gives 4,
    // while 20 in the next row gives 3.
    QTest::newRow("top left corner") << QPoint(20, 10) << GridPoint{-5, 4};
    QTest::newRow("just below half a unit") << QPoint(20, 20) << GridPoint{-5, 3};
    QTest::newRow("origin") << QPoint(210, 152) << GridPoint{0, 0};
    // 231 is 210 + 21, exactly half of 42: the tie goes to the right-hand point. One pixel less
    // stays at the origin.
    QTest::newRow("half a unit right of origin") << QPoint(231, 152) << GridPoint{1, 0};
    QTest::newRow("just short of it") << QPoint(230, 152) << GridPoint{0, 0};
    QTest::newRow("bottom right") << QPoint(420, 304) << GridPoint{5, -4};
}

void TestCoordinatesRules::pressPicksTheNearestPoint() {
    QFETCH(QPoint, press);
    QFETCH(GridPoint, point);
    const GridPoint got = Grid::forPaintBox({421, 305}).nearestTo(press);
    // Compared field by field, so that a failure prints the numbers.
    QCOMPARE(got.x, point.x);
    QCOMPARE(got.y, point.y);
}

void TestCoordinatesRules::everyPointPressedOnItsPixelIsItself() {
    const Grid g = Grid::forPaintBox({421, 305});
    for (int x = MinX; x <= MaxX; ++x)
        for (int y = MinY; y <= MaxY; ++y)
            for (const QPoint jitter : {QPoint(0, 0), QPoint(-20, 18), QPoint(20, -18)}) {
                // The shifts stay one pixel short of half a unit (21 across, 19 down), so the
                // point must not change. On the border points some of them leave the paint box, as
                // (0,0) does with (-20,18), and the border point must still come back.
                const GridPoint got = g.nearestTo(g.pixelOf({x, y}) + jitter);
                QVERIFY2(got == (GridPoint{x, y}),
                         qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
}

void TestCoordinatesRules::markerCentresOnItsPoint() {
    // The marker (17 x 21) and the point to read sit centred on the crossing, within the
    // half pixel that an odd size leaves.
    const Grid g = Grid::forPaintBox({421, 305});
    const QSize size(17, 21);
    for (int x = MinX; x <= MaxX; ++x)
        for (int y = MinY; y <= MaxY; ++y) {
            const QPoint topLeft = g.markerTopLeft({x, y}, size);
            // Adds half of 17 x 21 to reach the centre, then takes off the 5 pixels by which
            // markerTopLeft is shifted against pixelOf on both axes. For the origin a left edge of
            // 206 or 207 passes.
            const QPointF centre = QPointF(topLeft) + QPointF(8.5, 10.5) - QPointF(5, 5);
            const QPointF want = g.pixelOf({x, y});
            QVERIFY(std::abs(centre.x() - want.x()) <= 0.5);
            QVERIFY(std::abs(centre.y() - want.y()) <= 0.5);
        }
}

void TestCoordinatesRules::arrowsMoveTheMarkerOnTheGrid() {
    // To (-5, 4): four times up and five times left.
    GridPoint m;
    for (int i = 0; i < 4; ++i)
        m = moveMarker(m, platform::vk::Up);
    for (int i = 0; i < 5; ++i)
        m = moveMarker(m, platform::vk::Left);
    QVERIFY(m == (GridPoint{-5, 4}));
    // Past the edges it stays on them: off the grid it would vanish.
    m = moveMarker(m, platform::vk::Left);
    QVERIFY(m == (GridPoint{-5, 4}));
    m = moveMarker(m, platform::vk::Up);
    QVERIFY(m == (GridPoint{-5, 4}));
    // Twelve steps are more than the grid's width of 10 and height of 8, so the right and bottom
    // edges are run into as well.
    for (int i = 0; i < 12; ++i)
        m = moveMarker(moveMarker(m, platform::vk::Right), platform::vk::Down);
    QVERIFY(m == (GridPoint{MaxX, MinY}));
    // One step each way from a corner, where no edge can hide a step of the wrong size.
    m = moveMarker(moveMarker(GridPoint{-5, 4}, platform::vk::Right), platform::vk::Down);
    QVERIFY(m == (GridPoint{-4, 3}));
    QVERIFY(moveMarker(m, platform::vk::Return) == m);
    QVERIFY(moveMarker(m, 'A') == m);
}

void TestCoordinatesRules::targetsCoverTheWholeGrid() {
    // A fixed seed makes the draws the same on every run, so the count below cannot fail by chance
    // now and then.
    platform::Random::seed(5);
    QSet<QPair<int, int>> seen;
    for (int i = 0; i < 5000; ++i) {
        const GridPoint p = drawTarget();
        QVERIFY(p.x >= MinX && p.x <= MaxX && p.y >= MinY && p.y <= MaxY);
        seen.insert({p.x, p.y});
    }
    // The set drops repeats and each draw was checked to be in range, so 99 different pairs mean
    // that every point came up.
    QCOMPARE(int(seen.size()), 11 * 9);
}

void TestCoordinatesRules::readingTypedPoints_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isPoint");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // What the rows pin down: one digit per coordinate with an optional minus, and a separator
    // that may also be ";", "." or "-", so "(3--2)" reads as 3 and -2. Blanks may follow the
    // separator or the second number, but not stand before the bracket, before the separator or
    // after the end. Rows that are not points carry 0, 0 only as filler.
    const struct {
        const char* typed;
        bool isPoint;
        int x, y;
    } rows[] = {
        {"(3,-2)", true, 3, -2},  {"(3;-2)", true, 3, -2},  {"(-5,-4)", true, -5, -4},
        {"(-5,4)", true, -5, 4},  {"(0,0)", true, 0, 0},    {"(3.2)", true, 3, 2},
        {"(3--2)", true, 3, -2},  {"(3, -2)", true, 3, -2},  {" (3,-2)", false, 0, 0},
        {"(1, -4)", true, 1, -4}, {"(1,  4 )", true, 1, 4}, {"(1 , 4)", false, 0, 0},
        {"(3,-2) ", false, 0, 0}, {"3,-2", false, 0, 0},    {"(+3,-2)", false, 0, 0},
        {"(3,+2)", false, 0, 0},  {"(12,3)", false, 0, 0},  {"(3,12)", false, 0, 0},
        {"(312)", false, 0, 0},   {"", false, 0, 0},        {"1", false, 0, 0},
        {"(", false, 0, 0},       {"(3", false, 0, 0},      {"(3,", false, 0, 0},
        {"(3,-", false, 0, 0},    {"(3,-2", false, 0, 0},   {"(-", false, 0, 0},
        {"()", false, 0, 0},      {"(,)", false, 0, 0},     {"(3,)", false, 0, 0},
        {"(3)", false, 0, 0},     {"(3,-2))", false, 0, 0}, {"(3,-2)(", false, 0, 0},
        {"(A,B)", false, 0, 0},   {"(X,Y)", false, 0, 0},   {"(3,Y)", false, 0, 0},
        {"--", false, 0, 0},      {"(--3,2)", false, 0, 0},
    };
    // The typed text doubles as the row's name in the test output; the empty text gets a name of
    // its own.
    for (const auto& r : rows)
        QTest::newRow(r.typed[0] ? r.typed : "empty")
            << QString::fromLatin1(r.typed) << r.isPoint << r.x << r.y;
}

void TestCoordinatesRules::readingTypedPoints() {
    QFETCH(QString, typed);
    QFETCH(bool, isPoint);
    QFETCH(int, x);
    QFETCH(int, y);
    const std::optional<GridPoint> p = readTypedPoint(typed);
    // A mismatch leaves the function here, so p is dereferenced below only when it holds a point.
    QCOMPARE(p.has_value(), isPoint);
    if (isPoint) {
        QCOMPARE(p->x, x);
        QCOMPARE(p->y, y);
        QVERIFY(isRightReading(typed, {x, y}, {}));
        // A well-formed point one unit off the target must be refused. For y = 4 the target lies
        // off the grid, which does not matter to the comparison.
        QVERIFY(!isRightReading(typed, {x, y + 1}, {}));
    } else {
        // Not a point is never right, whatever the target, unless it is TestAnswer.
        for (int tx = MinX; tx <= MaxX; ++tx)
            for (int ty = MinY; ty <= MaxY; ++ty)
                QVERIFY(!isRightReading(typed, {tx, ty}, {}));
    }
}

void TestCoordinatesRules::wrongReadingShowsTheRightPoint() {
    // The pupil's text is kept as typed, blank included, followed by seven spaces and the point in
    // the form pointText gives it, without blanks.
    QCOMPARE(wrongReadingLabel(QStringLiteral("(3, -2)"), {3, -2}),
             QStringLiteral("(3, -2)       (3,-2)"));
    QCOMPARE(pointText({-5, -4}), QStringLiteral("(-5,-4)"));
    // TestAnswer: the first character, upper-cased, against the whole of it.
    QVERIFY(isRightReading(QStringLiteral("z"), {1, 1}, QStringLiteral("Z")));
    // One character is compared with the whole TestAnswer, so "Z" never equals "ZZ": a longer
    // TestAnswer matches nothing.
    QVERIFY(!isRightReading(QStringLiteral("ZZ(1,2)"), {1, 1}, QStringLiteral("ZZ")));
    QVERIFY(!isRightReading(QStringLiteral("Z"), {1, 1}, {}));
}

// Only points, sizes and strings are used here, nothing is painted, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestCoordinatesRules)
#include "test_coordinates_rules.moc"
