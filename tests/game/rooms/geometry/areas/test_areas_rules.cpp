// The areas rooms' tasks: over many seeds, every figure's drawn lengths agree with the measures
// its labels show, and every expected answer agrees with what the test works out itself from
// the drawn geometry and the labels; judging, the fuse, and the answer tables' shape names.
#include "journey/answer_tables.h"
#include "platform/random.h"
#include "rooms/geometry/areas/areas_rules.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>

using namespace game::areas;

namespace {

// The measures are drawn at random, so the figure tests replay seeds 1 to 300 to meet many
// different draws. A failure can be repeated by playing its seed again.
constexpr int SeedCount = 300;

// Plays one whole round without a pupil: next() is asked until it returns nothing. The seed is set
// before the round is built, so one shape and one seed give the same tasks at each call. The list
// counts from 0 while tasks count from 1, so t[3] is task 4.
QList<Task> playRound(Shape shape, std::uint32_t seed) {
    platform::Random::seed(seed);
    AreasRound round(shape);
    QList<Task> tasks;
    while (auto t = round.next())
        tasks.append(*t);
    return tasks;
}

// The first whole number of a label as a pupil reads it ("13 m", "D = 12 cm").
int readNumber(const QString& text) {
    // Static, so the pattern is compiled once and not for each of the many labels read. It takes
    // the first run of digits and leaves out what stands around it.
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const auto m = number.match(text);
    // -1 stands for a text without digits. No measure is negative, so it cannot pass for a real
    // one.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Labels are found by their number, not by their place in the list. A missing label gives -1,
// which then fails the comparison with the drawn length.
int labelValue(const Figure& f, int label) {
    for (const SideLabel& l : f.labels)
        if (l.label == label)
            return readNumber(l.text);
    return -1;
}

// The pointer leads into the figure's own stroke list, so it holds only as long as that figure
// lives and is unchanged. It is null when no polygon is drawn, and callers check that before they
// use it.
const Stroke* firstPolygon(const Figure& f) {
    for (const Stroke& s : f.strokes)
        if (s.kind == Stroke::Kind::Polygon)
            return &s;
    return nullptr;
}

// Edge i runs from point i to the next one, and the last edge wraps round to point 0: with four
// points, edge 3 joins points 3 and 0. The tests below name sides by these indexes, so they depend
// on the order in which the figure lists its corners.
double edge(const QList<QPointF>& p, int i) {
    const QPointF a = p[i];
    const QPointF b = p[(i + 1) % p.size()];
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// The closing side is counted too, since edge() wraps round; the first point need not be repeated
// at the end.
double perimeterOf(const QList<QPointF>& p) {
    double sum = 0;
    for (int i = 0; i < p.size(); ++i)
        sum += edge(p, i);
    return sum;
}

// The sign of the sum depends on which way round the corners are listed, so the absolute value is
// taken. Corners (0,0), (4,0), (4,3), (0,3) give 0 + 12 + 12 + 0 = 24, halved to 12. It holds only
// for outlines that do not cross themselves.
double areaOf(const QList<QPointF>& p) { // shoelace
    double twice = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i];
        const QPointF b = p[(i + 1) % p.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// Rounds to the nearest whole number, where a plain cast would cut off: a perimeter computed as
// 41.9999 must count as 42, not 41.
int rounded(double v) {
    return int(std::lround(v));
}

// Whether a length in pixels shows `units` at the figure's scale (to a pixel).
bool showsUnits(double pixels, int units, double scale) {
    // The tolerance is in pixels, not units. At 10 pixels per unit, a side labelled 13 must be
    // more than 129 and less than 131 pixels long.
    return std::abs(pixels - units * scale) < 1.0;
}

// Reads the answer table from the source tree, through a path fixed when the test is built, so the
// test checks the data file itself and does not depend on the directory it is started from.
QString table(const QString& lang) {
    QFile f(QStringLiteral(ZORVATH_SOURCE_DIR "/data/answers/rooms/areas/") + lang +
            QStringLiteral(".txt"));
    // A file that cannot be opened gives an empty text and no failure here; noticing it is left to
    // the caller's checks.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// An "x" marks a slot without an answer. It is dropped here because judging refuses it, so it must
// not be among the words that are expected to be right.
QStringList slotWords(const game::AnswerSlots& filled) {
    QStringList words;
    for (const QString& s : filled)
        if (s != QLatin1String("x"))
            words.append(s);
    return words;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. The tests that draw set their own seed first, so none depends on what ran
// before it. Since Q_OBJECT stands in a .cpp file, the .moc include at the end is needed.
class TestAreasRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysAndTaskCounts();
    void upperHalfDrawCoversItsRange_data();
    void upperHalfDrawCoversItsRange();
    void rectangleFiguresShowTheirMeasures();
    void triangleFiguresShowTheirMeasures();
    void circleFiguresShowTheirMeasures();
    void compositeFiguresShowTheirMeasures();
    void knownDraws_data();
    void knownDraws();
    void labelsStayOnThePanelApart();
    void judging_data();
    void judging();
    void fuseSlots_data();
    void fuseSlots();
    void burning_data();
    void burning();
    void answerTablesNameTheDrawnShapes_data();
    void answerTablesNameTheDrawnShapes();
};

void TestAreasRules::keysAndTaskCounts() {
    const struct {
        const char* key;
        Shape shape;
        int tasks;
    } rows[] = {{"RTfyrkant", Shape::Rectangle, 6},
                {"RTtrekant", Shape::Triangle, 5},
                {"RTpusselbit", Shape::Composite, 4},
                {"RTcirk", Shape::Circle, 5}};
    // The count is checked twice, as the rule states it and as a played round delivers it, so the
    // two cannot drift apart. The key must also lead to the shape and back.
    for (const auto& r : rows) {
        QCOMPARE(shapeForKey(QString::fromLatin1(r.key)), std::optional<Shape>(r.shape));
        QCOMPARE(keyForShape(r.shape), QString::fromLatin1(r.key));
        QCOMPARE(taskCountFor(r.shape), r.tasks);
        QCOMPARE(playRound(r.shape, 1).size(), r.tasks);
    }
    // An unknown key gives no shape at all, not a default one.
    QCOMPARE(shapeForKey(QStringLiteral("RTnim")), std::nullopt);
}

// The lowest value allowed is n / 2 + 1: 6 for 10, 7 for 12 and 51 for 100.
void TestAreasRules::upperHalfDrawCoversItsRange_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("low");
    QTest::newRow("R(10)") << 10 << 6;
    QTest::newRow("R(12)") << 12 << 7;
    QTest::newRow("R(100)") << 100 << 51;
}

void TestAreasRules::upperHalfDrawCoversItsRange() {
    QFETCH(int, n);
    QFETCH(int, low);
    // With a fixed seed the 5000 draws are the same at each run, so the coverage check below
    // cannot fail by chance now and then.
    platform::Random::seed(7);
    QSet<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = drawUpperHalf(n);
        QVERIFY2(v >= low && v <= n, qPrintable(QString::number(v)));
        seen.insert(v);
    }
    // Every value seen was in range, so a set as large as the range means that each value came up.
    // For R(10) that is 10 - 6 + 1 = 5 values, 6 to 10.
    QCOMPARE(int(seen.size()), n - low + 1);
}

// Indexes 0 to 2 are about the rectangle and 3 to 5 about the square. In each group the first task
// asks for the name, the second for the perimeter and the third for the area.
void TestAreasRules::rectangleFiguresShowTheirMeasures() {
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        const QList<Task> t = playRound(Shape::Rectangle, seed);
        // Naming tasks: letters, the table's words, the shape drawn but not measured.
        for (int i : {0, 3}) {
            // A lookup type other than 0 sends judging to the answer table, which is why such a
            // task carries no expected text of its own.
            QCOMPARE(t[i].lookupType, 502);
            QVERIFY(t[i].lettersAllowed);
            QVERIFY(t[i].expected.isEmpty());
            QVERIFY(t[i].figure.labels.isEmpty());
        }
        for (int i : {1, 2, 4, 5}) {
            const Figure& f = t[i].figure;
            QVERIFY(!t[i].lettersAllowed);
            QCOMPARE(t[i].lookupType, 0);
            const Stroke* s = firstPolygon(f);
            // The null check comes first in the condition. A failed QVERIFY returns from the test,
            // so the lines below can use s freely.
            QVERIFY(s && s->points.size() == 4);
            const int across = labelValue(f, 1);
            const int down = labelValue(f, 2);
            QVERIFY(f.labels[0].text.endsWith(QLatin1String(" m")));
            // Edge 2 is a horizontal side and edge 1 a vertical one; opposite sides are covered by
            // the comparison of perimeter or area further down.
            QVERIFY(showsUnits(edge(s->points, 2), across, f.pixelsPerUnit));
            QVERIFY(showsUnits(edge(s->points, 1), down, f.pixelsPerUnit));
            const bool square = i >= 4;
            QCOMPARE(s->ink, square ? Ink::Yellow : Ink::Red);
            if (square) {
                QCOMPARE(across, down);
                QVERIFY(across >= 6 && across <= 10);
            } else {
                QVERIFY(across >= 11 && across <= 15);
                // Whole-number division, as in the task itself: 13 across gives 26 / 3 = 8 down,
                // and 11 gives 22 / 3 = 7.
                QCOMPARE(down, across * 2 / 3);
            }
            const double k = f.pixelsPerUnit;
            const bool perimeterTask = i == 1 || i == 4;
            // A length is divided by the scale once and an area twice, because an area in pixels
            // grows with the square of the scale. For 13 by 8 this gives a perimeter of 42 or an
            // area of 104.
            const int fromDrawing = perimeterTask ? rounded(perimeterOf(s->points) / k)
                                                  : rounded(areaOf(s->points) / (k * k));
            QCOMPARE(t[i].expected, QString::number(fromDrawing));
        }
        // The same rectangle and the same square stay on screen while they are asked about.
        QCOMPARE(t[0].figure.strokes[0].points, t[1].figure.strokes[0].points);
        QCOMPARE(t[3].figure.strokes[0].points, t[5].figure.strokes[0].points);
    }
}

// The tasks in order: name the triangle, give the letter of two of its parts, then work out the
// perimeter (index 3) and the area (index 4).
void TestAreasRules::triangleFiguresShowTheirMeasures() {
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        const QList<Task> t = playRound(Shape::Triangle, seed);
        QCOMPARE(t[0].lookupType, 503);
        QCOMPARE(t[1].expected, QStringLiteral("D"));
        QCOMPARE(t[2].expected, QStringLiteral("A"));
        QVERIFY(t[1].lettersAllowed && t[2].lettersAllowed);
        // The letters name the parts the questions ask for: A on the base, D beside the height.
        const Figure& lettered = t[1].figure;
        const Stroke* tri = firstPolygon(lettered);
        QVERIFY(tri && tri->points.size() == 3);
        // In picture coordinates y grows downwards, so a larger y than the base's corner means
        // below the base.
        for (const SideLabel& l : lettered.labels) {
            if (l.text == QLatin1String("A"))
                QVERIFY(l.centre.y() > tri->points[0].y()); // under the base line
        }
        for (int i : {3, 4}) {
            const Figure& f = t[i].figure;
            QVERIFY(!t[i].lettersAllowed);
            const Stroke* s = firstPolygon(f);
            QVERIFY(s);
            const int base = labelValue(f, 1);
            const int left = labelValue(f, 2);
            const int right = labelValue(f, 3);
            const int height = labelValue(f, 4);
            // An even base keeps base * height / 2 a whole number whatever the height is, so the
            // area answer loses nothing in the division.
            QVERIFY(base >= 12 && base <= 20 && base % 2 == 0);
            const double k = f.pixelsPerUnit;
            // Base and height are drawn at their measures, so the area asked for is the area
            // drawn; the slanted sides are labelled with their drawn lengths in whole cm.
            QVERIFY(showsUnits(edge(s->points, 0), base, k));
            // Height found from the area, as twice the area over the base, then brought from
            // pixels to units. This needs no knowledge of where the top corner stands along the
            // base.
            const double drawnHeight = 2 * areaOf(s->points) / edge(s->points, 0) / k;
            QVERIFY2(std::abs(drawnHeight - height) < 0.01,
                     qPrintable(QStringLiteral("%1 vs %2").arg(drawnHeight).arg(height)));
            // The height is cut to a whole number: base 14 gives 98 / 10 = 9.
            QCOMPARE(height, base * 7 / 10);
            // Rounding to whole cm moves a length by half a unit at most, hence the 0.5. Edge 1 is
            // the right side, and edge 2 closes the outline on the left.
            QVERIFY(std::abs(edge(s->points, 1) / k - right) <= 0.5);
            QVERIFY(std::abs(edge(s->points, 2) / k - left) <= 0.5);
            // The perimeter is summed from the labels, not from the drawing, because a pupil adds
            // the rounded sides; rounding the drawn total could give another number. The area for
            // base 14 and height 9 is 14 * 9 / 2 = 63.
            const int expected = i == 3 ? base + left + right : base * height / 2;
            QCOMPARE(t[i].expected, QString::number(expected));
        }
    }
}

// The tasks in order: name the circle, then give its radius, circumference and area from the
// labelled diameter, and last find a diameter from a circumference. Pi counts as 3 throughout, so
// the answers are whole numbers.
void TestAreasRules::circleFiguresShowTheirMeasures() {
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        const QList<Task> t = playRound(Shape::Circle, seed);
        QCOMPARE(t[0].lookupType, 505);
        QVERIFY(t[0].lettersAllowed);
        for (int i : {1, 2, 3}) {
            const Figure& f = t[i].figure;
            const int d = labelValue(f, 4);
            QVERIFY(f.labels[0].text.startsWith(QLatin1String("D = ")));
            // The diameter has to be even, or the radius d / 2 would lose its half.
            QVERIFY(d >= 12 && d <= 20 && d % 2 == 0);
            const Stroke& circle = f.strokes[0];
            QCOMPARE(circle.kind, Stroke::Kind::Ellipse);
            // Width and height are both held to the same number, so an ellipse that is not round
            // fails.
            QVERIFY(showsUnits(circle.box.width(), d, f.pixelsPerUnit));
            QVERIFY(showsUnits(circle.box.height(), d, f.pixelsPerUnit));
            // The label stands well inside the circle, so its line never crosses it: a label
            // of about 100 px around its centre keeps clear of the rim.
            const QPointF fromCentre = f.labels[0].centre - circle.box.center();
            // The sum inside hypot is the distance from the circle's centre to the farthest corner
            // of the label's box. If that corner is inside the radius, the other three are too. A
            // label right at the centre needs a radius above about 51.4 pixels.
            QVERIFY(std::hypot(std::abs(fromCentre.x()) + 50, std::abs(fromCentre.y()) + 12) <
                    circle.box.width() / 2);
            // For d = 12 the radius is 6, the circumference 3 * 12 = 36 and the area 3 * 6 * 6 =
            // 108.
            const int r = d / 2;
            const int expected = i == 1 ? r : i == 2 ? 3 * d : 3 * r * r;
            QCOMPARE(t[i].expected, QString::number(expected));
        }
        // Task 5 names a circumference in its question; the diameter is a third of it.
        const Task& last = t[4];
        QCOMPARE(last.questions[1].line, 8);
        const int u = readNumber(last.questions[1].suffix);
        QVERIFY(last.questions[1].suffix.endsWith(QLatin1String(" m?")));
        // The circumference must divide by 3 without a remainder for the answer to be exact.
        // Answers from 51 to 100 mean that 153 to 300 is shown.
        QCOMPARE(u % 3, 0);
        QCOMPARE(last.expected, QString::number(u / 3));
        QVERIFY(u / 3 >= 51 && u / 3 <= 100);
        QVERIFY(last.figure.labels.isEmpty());
    }
}

// Indexes 0 and 1 are a shape with one step (six corners), 2 and 3 one with a notch (eight
// corners). In each pair the perimeter is asked first, then the area.
void TestAreasRules::compositeFiguresShowTheirMeasures() {
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        const QList<Task> t = playRound(Shape::Composite, seed);
        for (int i = 0; i < 4; ++i) {
            const Figure& f = t[i].figure;
            QCOMPARE(f.background, QStringLiteral("bblack"));
            QVERIFY(!t[i].lettersAllowed);
            const Stroke* s = firstPolygon(f);
            QVERIFY(s && s->filled);
            const double k = f.pixelsPerUnit;
            const int w = labelValue(f, 1);
            const int H = labelValue(f, 4);
            // Bottom and right side are counted from the end of the corner list, so the same two
            // lines serve both shapes: edges 5 and 4 of six, edges 7 and 6 of eight.
            QVERIFY(showsUnits(edge(s->points, int(s->points.size()) - 1), w, k)); // bottom
            QVERIFY(showsUnits(edge(s->points, int(s->points.size()) - 2), H, k)); // right side
            if (i < 2) {
                QCOMPARE(s->points.size(), 6);
                // Label 3 depends on the shape: here it is the height of the left side, in the
                // notched shape the depth of the notch.
                QVERIFY(showsUnits(edge(s->points, 0), labelValue(f, 3), k)); // left height
                QVERIFY(showsUnits(edge(s->points, 1), labelValue(f, 2), k)); // step width
            } else {
                QCOMPARE(s->points.size(), 8);
                QVERIFY(showsUnits(edge(s->points, 1), labelValue(f, 2), k)); // column top
                QVERIFY(showsUnits(edge(s->points, 2), labelValue(f, 3), k)); // notch depth
                QVERIFY(showsUnits(edge(s->points, 3), labelValue(f, 5), k)); // notch width
                QCOMPARE(labelValue(f, 3), labelValue(f, 5));                 // a square notch
            }
            const bool perimeterTask = i == 0 || i == 2;
            const int fromDrawing = perimeterTask ? rounded(perimeterOf(s->points) / k)
                                                  : rounded(areaOf(s->points) / (k * k));
            QCOMPARE(t[i].expected, QString::number(fromDrawing));
        }
    }
}

// Answers worked out by hand, as a check that does not lean on the helpers above. The task column
// counts from 1.
void TestAreasRules::knownDraws_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("label");    // the measure that picks the draw, as labelled
    QTest::addColumn<QString>("expected"); // what the task then expects
    const int rect = int(Shape::Rectangle), tri = int(Shape::Triangle);
    const int circ = int(Shape::Circle), comp = int(Shape::Composite);
    // 13 across gives 8 down, and 2 * (13 + 8) = 42.
    QTest::newRow("rectangle a=13: perimeter 42") << rect << 2 << "13 m"
                                                  << "42";
    QTest::newRow("rectangle a=11: area 77") << rect << 3 << "11 m"
                                             << "77";
    // The two slanted sides, in whole cm, make up the 23 that is added to the base of 14.
    QTest::newRow("triangle g=14: perimeter 37") << tri << 4 << "14 cm"
                                                 << "37";
    QTest::newRow("triangle g=14: area 63") << tri << 5 << "14 cm"
                                            << "63";
    QTest::newRow("circle d=12: area 108") << circ << 4 << "D = 12 cm"
                                           << "108";
    // An outline 14 wide and 8 high with one step has the perimeter of its full box, 2 * (14 + 8)
    // = 44, since a step at a corner adds no length.
    QTest::newRow("composite w=14: perimeter 44") << comp << 1 << "14 cm"
                                                  << "44";
    QTest::newRow("composite w=14: area 80") << comp << 2 << "14 cm"
                                             << "80";
    // A 5 by 5 notch in a 14 by 8 box adds its two upright sides: 44 + 2 * 5 = 54.
    QTest::newRow("notched w=14: perimeter 54") << comp << 3 << "14 cm"
                                                << "54";
    // The same notch is taken away from the full box: 14 * 8 - 5 * 5 = 87.
    QTest::newRow("notched w=14: area 87") << comp << 4 << "14 cm"
                                           << "87";
}

void TestAreasRules::knownDraws() {
    QFETCH(int, shape);
    QFETCH(int, task);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    // The measure cannot be set from outside, so rounds are played seed by seed until one draws
    // it. The first match decides the row and ends the search.
    for (std::uint32_t seed = 1; seed < 20000; ++seed) {
        const QList<Task> t = playRound(Shape(shape), seed);
        const Task& it = t[task - 1];
        // The first label must be the one that carries the drawn measure, as the whole text is
        // compared. A figure without labels gives an empty text, which avoids reading past the end
        // of the list.
        const QString shown = it.figure.labels.isEmpty() ? QString() : it.figure.labels[0].text;
        if (shown == label) {
            QCOMPARE(it.expected, expected);
            return;
        }
    }
    // Reached when no seed up to 19999 showed the label. Without this the row would pass with
    // nothing compared.
    QFAIL("no seed drew the measure");
}

void TestAreasRules::labelsStayOnThePanelApart() {
    for (Shape shape : {Shape::Rectangle, Shape::Triangle, Shape::Composite, Shape::Circle}) {
        // Label centres are given within the picture; this is added to x to place them on the
        // panel, and it differs for the rectangle room.
        const double pictureLeft = shape == Shape::Rectangle ? 101 : 98;
        for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
            for (const Task& t : playRound(shape, seed)) {
                // Started afresh for each task, since only labels shown together can cover each
                // other.
                QList<QRectF> boxes;
                for (const SideLabel& l : t.figure.labels) {
                    // About as wide as the label's text in the room's large face.
                    const double w = 13.0 * double(l.text.size()) + 6;
                    // The width is an estimate from the number of characters, so no font is
                    // needed: "13 m" has four, giving 4 * 13 + 6 = 58 pixels by 26.
                    const QRectF box(pictureLeft + l.centre.x() - w / 2, l.centre.y() - 13, w, 26);
                    // On a slate (all but the composite shapes' plain black), inside its rim.
                    const QRectF slate = QRectF(14, 14, 410, 332).translated(pictureLeft, 0);
                    const bool onSlate = shape != Shape::Composite;
                    QVERIFY2(box.left() >= 70 && box.right() <= 640 && box.top() >= 0 &&
                                 box.bottom() <= 356 && (!onSlate || slate.contains(box)),
                             qPrintable(QStringLiteral("%1 task %2: %3")
                                            .arg(keyForShape(shape))
                                            .arg(t.number)
                                            .arg(l.text)));
                    // Boxes that merely touch at an edge do not count as overlapping.
                    for (const QRectF& other : boxes)
                        QVERIFY2(!other.intersects(box),
                                 qPrintable(QStringLiteral("%1 task %2: %3 overlaps")
                                                .arg(keyForShape(shape))
                                                .arg(t.number)
                                                .arg(l.text)));
                    // Added only after the comparison, or the label would be found to overlap
                    // itself.
                    boxes.append(box);
                }
            }
        }
    }
}

void TestAreasRules::judging_data() {
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("lookupType");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("testAnswer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Two accepted spellings, with the unused slots filled by "x" as in a looked-up answer.
    const QStringList shapes{"TRIANGLE", "TRIANGEL", "x", "x", "x", "x", "x"};
    QTest::newRow("digits") << "42" << 0 << QStringList() << ""
                            << "42" << true;
    QTest::newRow("blank between digits") << "42" << 0 << QStringList() << ""
                                          << "4 2" << true;
    QTest::newRow("blanks around") << "42" << 0 << QStringList() << ""
                                   << " 42 " << true;
    QTest::newRow("other number") << "42" << 0 << QStringList() << ""
                                  << "41" << false;
    // Answers are compared as text, not as numbers, so 042 is not 42.
    QTest::newRow("leading zero") << "42" << 0 << QStringList() << ""
                                  << "042" << false;
    QTest::newRow("only blanks") << "42" << 0 << QStringList() << ""
                                 << "  " << false;
    QTest::newRow("table word") << "" << 503 << shapes << ""
                                << "TRIANGEL" << true;
    QTest::newRow("table word, blank inside") << "" << 503 << shapes << ""
                                              << "TRI ANGLE" << true;
    // The typed "x" does stand in the list, yet it must not count, or a pupil could answer with
    // the filler.
    QTest::newRow("empty slot never matches") << "" << 503 << shapes << ""
                                              << "x" << false;
    // With lookup type 0 the table is left aside even when one is passed, so a right name does not
    // answer a question about a letter.
    QTest::newRow("name where a letter is asked") << "D" << 0 << shapes << ""
                                                  << "TRIANGLE" << false;
    QTest::newRow("the letter") << "D" << 0 << shapes << ""
                                << "D" << true;
    // Accepted by way of the testAnswer column, although the task expects 42.
    QTest::newRow("TestAnswer") << "42" << 0 << QStringList() << "Z"
                                << "Z" << true;
    QTest::newRow("no TestAnswer set") << "42" << 0 << QStringList() << ""
                                       << "Z" << false;
}

void TestAreasRules::judging() {
    QFETCH(QString, expected);
    QFETCH(int, lookupType);
    QFETCH(QStringList, table);
    QFETCH(QString, testAnswer);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // Only the two fields set here differ from a default task. If judging comes to read another
    // field, it has to be set here too.
    Task t;
    t.expected = expected;
    t.lookupType = lookupType;
    QCOMPARE(isRight(t, typed, table, testAnswer), right);
}

// The fuse has six slots and a shorter round uses the last ones, so the first slot in use is 7 -
// tasks: 1, 2 and 3 for six, five and four tasks.
void TestAreasRules::fuseSlots_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("first");
    QTest::newRow("rectangle") << 6 << 1;
    QTest::newRow("triangle, circle") << 5 << 2;
    QTest::newRow("composite") << 4 << 3;
}

void TestAreasRules::fuseSlots() {
    QFETCH(int, tasks);
    QFETCH(int, first);
    QCOMPARE(firstFuseSlot(tasks), first);
    // The first right answer takes the first slot and a full round ends at slot 6, however many
    // tasks it has.
    QCOMPARE(fuseSlotForRightAnswer(tasks, 1), first);
    QCOMPARE(fuseSlotForRightAnswer(tasks, tasks), 6);
    // Slot 1 has the letter a, so the first slots 1, 2 and 3 give a, b and c.
    QCOMPARE(fusePiecePicture(first), QStringLiteral("zor406") + QChar(u'a' + first - 1));
    QCOMPARE(fusePiecePicture(6), QStringLiteral("zor406f"));
    // Slots outside 1 to 6 have no picture; both neighbours of the range are tried.
    QVERIFY(fusePiecePicture(0).isEmpty() && fusePiecePicture(7).isEmpty());
}

void TestAreasRules::burning_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("lastSlot");
    QTest::addColumn<bool>("bomb");
    QTest::newRow("6 of 6") << 6 << 6 << 6 << true;
    QTest::newRow("5 of 6") << 6 << 5 << 5 << false;
    // Four right answers are enough here, since they fill slots 3 to 6. What counts is an unbroken
    // fuse from the first slot in use, not the number of pieces.
    QTest::newRow("4 of 4") << 4 << 4 << 6 << true;
    QTest::newRow("3 of 4") << 4 << 3 << 5 << false;
    // With five tasks the fuse starts at slot 2, so one right answer burns to slot 2, not 1.
    QTest::newRow("1 of 5") << 5 << 1 << 2 << false;
    QTest::newRow("none") << 5 << 0 << 0 << false;
}

void TestAreasRules::burning() {
    QFETCH(int, tasks);
    QFETCH(int, right);
    QFETCH(int, lastSlot);
    QFETCH(bool, bomb);
    // Right answers earn slots by the room's rule, whichever tasks they were.
    std::array<bool, FuseSlots> earned{};
    // Slots count from 1 and the array from 0, hence the - 1. With no right answers the loop is
    // skipped and all pieces stay unearned.
    for (int r = 1; r <= right; ++r)
        earned[static_cast<size_t>(fuseSlotForRightAnswer(tasks, r) - 1)] = true;
    // The burn must be told where to start: with four tasks slots 1 and 2 are never earned, and
    // starting at slot 1 would stop the flame at once.
    const Burn b = burnFuse(earned, firstFuseSlot(tasks));
    QCOMPARE(b.lastSlot, lastSlot);
    QCOMPARE(b.reachesBomb, bomb);
}

// Task 1 names the shape in each room; the square comes as task 4 of the rectangle room.
void TestAreasRules::answerTablesNameTheDrawnShapes_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("name");
    const int rect = int(Shape::Rectangle), tri = int(Shape::Triangle);
    const int circ = int(Shape::Circle);
    QTest::newRow("eng rectangle") << "eng" << rect << 1 << "RECTANGLE";
    QTest::newRow("eng square") << "eng" << rect << 4 << "SQUARE";
    QTest::newRow("eng triangle") << "eng" << tri << 1 << "TRIANGLE";
    QTest::newRow("eng circle") << "eng" << circ << 1 << "CIRCLE";
    QTest::newRow("swe rectangle") << "swe" << rect << 1 << "REKTANGEL";
    QTest::newRow("swe square") << "swe" << rect << 4 << "KVADRAT";
    QTest::newRow("swe triangle") << "swe" << tri << 1 << "TRIANGEL";
    QTest::newRow("swe circle") << "swe" << circ << 1 << "CIRKEL";
}

void TestAreasRules::answerTablesNameTheDrawnShapes() {
    QFETCH(QString, lang);
    QFETCH(int, shape);
    QFETCH(int, task);
    QFETCH(QString, name);
    game::AnswerTables tables;
    QStringList errors;
    tables.addLanguage(lang, table(lang), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    const Task t = playRound(Shape(shape), 3)[task - 1];
    // The task number is part of the lookup because rectangle and square share type 502 and differ
    // only in it.
    const game::AnswerSlots answerSlots = tables.lookup(lang, t.lookupType, t.number);
    QCOMPARE(answerSlots[0], name); // the main answer first
    const QStringList words = slotWords(answerSlots);
    // Every accepted word is judged, not just the main one, so a spelling in the data file that
    // judging would refuse shows up here.
    for (const QString& w : words)
        QVERIFY2(isRight(t, w, QStringList(answerSlots.begin(), answerSlots.end()), {}),
                 qPrintable(w));
    // Another shape's name is not this one.
    const QString other = name == QLatin1String("SQUARE") ? "RECTANGLE" : "SQUARE";
    QVERIFY(!isRight(t, other, QStringList(answerSlots.begin(), answerSlots.end()), {}));
    // The next task asks for a number or a letter: the names are wrong there.
    const Task after = playRound(Shape(shape), 3)[task];
    // The table of the naming task is passed on purpose: the words are still in it, and only the
    // next task's own lookup type keeps them from being accepted.
    for (const QString& w : words)
        QVERIFY(!isRight(after, w, QStringList(answerSlots.begin(), answerSlots.end()), {}));
}

// No window system is needed, since figures are checked here as lists of points and boxes and are
// not painted.
QTEST_GUILESS_MAIN(TestAreasRules)
#include "test_areas_rules.moc"
