// The inequalities drill's points, countdown and outcome for tables of click sequences and
// times, and the gauge's scale, zone and needle geometry.
#include "platform/random.h"
#include "rooms/geometry/inequalities/gauge_geometry.h"
#include "rooms/geometry/inequalities/inequalities_rules.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace game::inequalities;

namespace {

// Returns a sign that rightSign() does not give for the pair. Where " <" is right it takes " >",
// otherwise " <", so an equal pair such as 12 and 12 also gets a wrong sign, " <". The signs carry
// a leading blank, and the comparison would miss without it.
QString wrongSign(int a, int b) {
    return rightSign(a, b) == " <" ? " >" : " <";
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Renaming one without the other breaks that pair.
class TestInequalitiesRules : public QObject {
    Q_OBJECT

private slots:
    // The expected texts fix the width at four characters with the number at the right: 7 gets
    // three blanks, -45 one, and -100 fills the width with none.
    void signsAndNumbers_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("shownA");
        QTest::newRow("less") << -45 << 7 << " <"
                              << " -45";
        QTest::newRow("greater") << 7 << -45 << " >"
                                 << "   7";
        QTest::newRow("equal") << 12 << 12 << " ="
                               << "  12";
        QTest::newRow("lowest") << -100 << 99 << " <"
                                << "-100";
    }
    void signsAndNumbers() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, sign);
        QFETCH(QString, shownA);
        QCOMPARE(rightSign(a, b), sign);
        QCOMPARE(tableNumber(a), shownA);
    }

    // Draws 40000 numbers, two for each question, and wants both ends of the range to turn up, so
    // a range cut short by one at either end fails as well as one too wide. The fixed seed makes
    // each run draw the same numbers.
    void numbersStayInRange() {
        platform::Random::seed(5);
        InequalitiesDrill drill(10);
        bool low = false;
        bool high = false;
        for (int i = 0; i < 20000; ++i) {
            drill.nextQuestion();
            for (int v : {drill.a(), drill.b()}) {
                QVERIFY(v >= -100 && v <= 99);
                low = low || v == -100;
                high = high || v == 99;
            }
        }
        QVERIFY(low && high);
        // The question number counts calls of nextQuestion(); no click was needed to move on.
        QCOMPARE(drill.questionNumber(), 20000);
    }

    // A visit as a string of clicks: 'r' right, 'w' wrong, a number the seconds that pass
    // before the next click; "G" the go-on button, "T" letting the time run out.
    void visits_data() {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<bool>("ladder");
        QTest::addColumn<int>("gits");
        QTest::newRow("10 right with 45 s left, go on")
            << "45 rrrrrrrrrr G" << 10 << "up" << true << 1;
        // The clock starts at 91, so 61 ticks leave exactly 30 seconds, which still earns the
        // ladder. The next row ticks once more, leaves 29 and gets none.
        QTest::newRow("10 right with exactly 30 s left")
            << "61 rrrrrrrrrr G" << 10 << "up" << true << 1;
        QTest::newRow("10 right with 29 s left") << "62 rrrrrrrrrr G" << 10 << "up" << false << 1;
        // Wrong clicks take points away even above the target: 12 - 2 = 10, which is still enough
        // for the way up.
        QTest::newRow("12 right, 2 wrong, time out")
            << "10 rrrrrrrrrrrrww T" << 10 << "up" << false << 1;
        QTest::newRow("target reached early, time out: no ladder")
            << "10 rrrrrrrrrr T" << 10 << "up" << false << 1;
        // The points run 10, 9, 10, 11. The target is reached a second time on the way, but
        // firstTimeAtTarget may be set only once, hence one git.
        QTest::newRow("right after the target plays git no more")
            << "10 rrrrrrrrrr w r r G" << 11 << "up" << true << 1;
        QTest::newRow("5 points at time-out") << "rrrrr T" << 5 << "left" << false << 0;
        QTest::newRow("0 points at time-out") << "T" << 0 << "down" << false << 0;
        // Three wrong clicks leave the points at 0, so the one right click gives 1. Without the
        // floor the visit would end at -2.
        QTest::newRow("never below 0") << "wwwr T" << 1 << "left" << false << 0;
        // The points run 1, 2, 1, 0, 0; the last wrong click has nothing left to take.
        QTest::newRow("wrong back to 0") << "rrwww T" << 0 << "down" << false << 0;
        QTest::newRow("go on at once") << "G" << 0 << "down" << false << 0;
    }
    void visits() {
        QFETCH(QString, plan);
        QFETCH(int, points);
        QFETCH(QString, exit);
        QFETCH(bool, ladder);
        QFETCH(int, gits);
        // The seed only makes the run repeatable. The signs to click are worked out from the
        // numbers drawn, so the expected results do not depend on them.
        platform::Random::seed(9);
        InequalitiesDrill drill(10);
        drill.nextQuestion();
        int gitCount = 0;
        std::optional<InequalitiesDrill::Outcome> outcome;
        // A step is a number, "G", "T" or a run of clicks. Runs may be split freely: "w r r" plays
        // the same as "wrr".
        for (const QString& step : plan.split(u' ', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int seconds = step.toInt(&isNumber);
            if (isNumber) {
                for (int i = 0; i < seconds; ++i) {
                    // A plan's seconds must stop short of the end of the countdown. The 91st tick
                    // asks to leave and would fail here; running out of time is what "T" is for.
                    QVERIFY(!drill.tick()->leave);
                }
            } else if (step == "G") {
                outcome = drill.leave();
            } else if (step == "T") {
                // Ticks until the drill asks to leave, then takes the outcome. A tick that returns
                // nothing fails the check and ends the test, so the loop cannot spin on a finished
                // drill.
                while (!outcome) {
                    const auto t = drill.tick();
                    QVERIFY(t);
                    if (t->leave) {
                        outcome = drill.leave();
                    }
                }
            } else {
                for (QChar c : step) {
                    const QString sign = c == u'r' ? rightSign(drill.a(), drill.b())
                                                   : wrongSign(drill.a(), drill.b());
                    const auto j = drill.click(sign);
                    QVERIFY(j);
                    QCOMPARE(j->right, c == u'r');
                    // Adds 1 when the flag is true, so a flag raised twice would show up as 2 and
                    // not pass unnoticed.
                    gitCount += j->firstTimeAtTarget;
                    // A question takes one sign only, so a new one has to be drawn before the next
                    // click can count.
                    drill.nextQuestion();
                }
            }
        }
        QVERIFY(outcome);
        QCOMPARE(drill.points(), points);
        QCOMPARE(game::exitWord(outcome->exitDirection), exit);
        QCOMPARE(outcome->ladder, ladder);
        // The result line goes with the exit: 0 for up, 6 for left and 2 for down.
        QCOMPARE(outcome->resultLine, exit == "up" ? 0 : exit == "left" ? 6 : 2);
        QCOMPARE(gitCount, gits);
        // Once the outcome is handed out the drill is closed, and leave(), click() and tick() all
        // return nothing.
        QVERIFY(!drill.leave()); // once only
        QVERIFY(!drill.click(" <"));
        QVERIFY(!drill.tick());
    }

    // Walks the whole clock: 89 ticks show 90 down to 2, the 90th finishes the drill without
    // leaving, and the 91st asks to leave. Clicks are thus refused one tick before the room is
    // left.
    void countdown() {
        InequalitiesDrill drill(10);
        drill.nextQuestion();
        QCOMPARE(drill.timeLeft(), 91);
        for (int shown = 90; shown >= 2; --shown) {
            const auto t = drill.tick();
            QCOMPARE(t->timeLeft, shown);
            // The display turns red at 10 and stays red below it; 11 is still plain.
            QCOMPARE(t->red, shown <= 10);
            QVERIFY(!drill.finished());
        }
        // The last second: clicks no longer count.
        QVERIFY(!drill.tick()->leave);
        QVERIFY(drill.finished());
        // Even the right sign is refused here, so the refusal comes from the clock and not from
        // the answer.
        QVERIFY(!drill.click(rightSign(drill.a(), drill.b())));
        QVERIFY(drill.tick()->leave);
    }

    void oneSignPerQuestion() {
        InequalitiesDrill drill(10);
        drill.nextQuestion();
        QVERIFY(drill.click(rightSign(drill.a(), drill.b())));
        // The second click is just as right as the first, yet it returns nothing and the points
        // stay at 1.
        QVERIFY(!drill.click(rightSign(drill.a(), drill.b())));
        QCOMPARE(drill.points(), 1);
    }
};

class TestGaugeGeometry : public QObject {
    Q_OBJECT

private slots:
    // Number i on the scale is maxValue * i / marks with i from 0 to marks, which gives one number
    // more than there are marks: 12 in 6 makes seven, two apart. Values that are not whole are
    // shown with 15 significant digits, as 10 in 3 shows.
    void scaleNumbers_data() {
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("marks");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("room: 12 in 6")
            << 12 << 6 << QStringList{"0", "2", "4", "6", "8", "10", "12"};
        QTest::newRow("default: 70 in 7")
            << 70 << 7 << QStringList{"0", "10", "20", "30", "40", "50", "60", "70"};
        QTest::newRow("10 in 3") << 10 << 3
                                 << QStringList{"0", "3.33333333333333", "6.66666666666667", "10"};
        QTest::newRow("no scale") << 0 << 6 << QStringList{};
        QTest::newRow("no marks") << 12 << 0 << QStringList{};
    }
    void scaleNumbers() {
        QFETCH(int, maxValue);
        QFETCH(int, marks);
        QFETCH(QStringList, numbers);
        GaugeScale s;
        s.maxValue = maxValue;
        s.marks = marks;
        const GaugeGeometry g(s);
        QStringList got;
        for (const auto& n : g.numbers()) {
            got << n.text;
        }
        QCOMPARE(got, numbers);
        // A major mark stands at each number and a minor one in each interval between them: 12 in
        // 6 has 7 major and 6 minor marks. Without numbers there are no marks of either kind.
        QCOMPARE(g.majorMarks().size(), numbers.size());
        QCOMPARE(g.minorMarks().size(), numbers.isEmpty() ? 0 : marks);
        // The needle depends on maxValue alone, so the row with 12 and no marks still has one.
        QCOMPARE(g.hasNeedle(), maxValue > 0);
    }

    // The scale runs 270 degrees from the lower left over the top to the lower right.
    void needle_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("shownAs");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("6, straight up") << 6.0 << 6.0;
        QTest::newRow("12") << 12.0 << 12.0;
        QTest::newRow("above the scale") << 20.0 << 12.0;
        QTest::newRow("below the scale") << -3.0 << 0.0;
    }
    void needle() {
        QFETCH(double, position);
        QFETCH(double, shownAs);
        GaugeScale s;
        s.width = 217;
        s.height = 195;
        s.maxValue = 12;
        s.marks = 6;
        const GaugeGeometry g(s);
        QCOMPARE(g.radius(), 93);
        QCOMPARE(g.centre(), QPoint(108, 97));
        QCOMPARE(g.limited(position), shownAs);
        // The position is limited before it becomes an angle: 20 is drawn as 12 and -3 as 0, so
        // the needle stays within the scale.
        const GaugeLine line = g.needle(g.limited(position));
        // On the screen y grows downwards, so 135 degrees points to the lower left and larger
        // angles turn clockwise. Position 6 gives 135 + 135 = 270 degrees, straight up, with the
        // tip at 0.85 * 93 = 79 pixels above the centre: (108, 18).
        const double angle = (135.0 + shownAs * 270.0 / 12.0) * std::numbers::pi / 180.0;
        const QPoint tip(108 + int(std::lround(std::cos(angle) * 0.85 * 93)),
                         97 + int(std::lround(std::sin(angle) * 0.85 * 93)));
        // One pixel of difference is allowed, as the expected tip is rounded separately here.
        QVERIFY2((line.from - tip).manhattanLength() <= 1,
                 qPrintable(QString("%1,%2").arg(line.from.x()).arg(line.from.y())));
        if (shownAs == 6.0) {
            QCOMPARE(line.from.x(), 108);
            QVERIFY(line.from.y() < line.to.y());
        }
        // The needle's foot sits on the hub's edge.
        const QPoint foot = line.to - g.centre();
        // The foot lies on whole pixels, so its distance from the centre can only come near the
        // hub's radius.
        QVERIFY(std::abs(std::hypot(foot.x(), foot.y()) - g.hubRadius()) <= 1.5);
    }

    // Each one-degree step gives a point on the outer arc and one on the inner arc, so the room's
    // 46 steps make 92 points. A zone that is off, has no length or runs backwards gives an empty
    // polygon.
    void zone_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("points");
        // The room: 10 to 12 of 12 is 225 to 270 degrees of the scale, 46 one-degree steps.
        QTest::newRow("room zone") << true << 10.0 << 12.0 << 92;
        QTest::newRow("off") << false << 10.0 << 12.0 << 0;
        QTest::newRow("start at the end of the scale") << true << 12.0 << 12.0 << 0;
        QTest::newRow("end before start") << true << 8.0 << 6.0 << 0;
    }
    void zone() {
        QFETCH(bool, on);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, points);
        GaugeScale s;
        s.maxValue = 12;
        s.marks = 6;
        s.dangerZone = on;
        s.dangerZoneMin = from;
        s.dangerZoneMax = to;
        const GaugeGeometry g(s);
        const QList<QPoint> poly = g.zonePolygon();
        QCOMPARE(poly.size(), points);
        for (int i = 0; i < poly.size(); ++i) {
            const QPoint d = poly.at(i) - g.centre();
            const double radius = std::hypot(d.x(), d.y());
            // The first half of the points follows the outer arc at the full radius, the second
            // half the inner arc at 0.85 of it. With 92 points, 0 to 45 are outer and 46 to 91
            // inner.
            const double want = i < points / 2 ? g.radius() : 0.85 * g.radius();
            QVERIFY(std::abs(radius - want) <= 1.0);
        }
    }

    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. std::lround would turn 2.5
    // into 3 and -2.5 into -3, so it cannot stand in for roundEven().
    void roundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("2.6") << 2.6 << 3;
        QTest::newRow("-0.4") << -0.4 << 0;
    }
    void roundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(roundEven(value), rounded);
    }
};

// Written by hand because the file holds two test classes. Both run even if the first fails, and
// the results are joined with |=, so a failure in either leaves a status other than 0.
int main(int argc, char** argv) {
    int status = 0;
    {
        TestInequalitiesRules t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestGaugeGeometry t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "test_inequalities_rules.moc"
