// The angles room's rules: the sizes drawn in each room, the window of 10 degrees, the outcome,
// and the drawing: the second ray lies in the direction of the angle judged.
#include "platform/random.h"
#include "rooms/geometry/angles/angles_rules.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace game::angles;

// Functions ending in _data supply rows to the test of the same name. Where random sizes matter, a
// test seeds the shared generator before building its AnglesRound, so a failing run repeats. A
// round is then driven in a fixed order: nextTask, judge, and after the sixth task done and leave.
class TestAnglesRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizesDrawn_data();
    void sizesDrawn();
    void window_data();
    void window();
    void testAnswer();
    void outcome_data();
    void outcome();
    void rayLiesAtTheAngle();
    void outlineRunsBetweenTheRays();
};

// The expected ends fit d * largest / 360 cut to a whole number: 21 * 90 / 360 = 5.25 gives 5, and
// 21 * 180 / 360 = 10.5 gives 10.
void TestAnglesRules::sizesDrawn_data() {
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("smallest");
    QTest::newRow("room 19") << 90 << 5;
    QTest::newRow("room 50") << 180 << 10;
}

void TestAnglesRules::sizesDrawn() {
    QFETCH(int, largest);
    QFETCH(int, smallest);
    // Every draw d of 21..360.
    QCOMPARE(AnglesRound::angleFromDraw(21, largest), smallest);
    QCOMPARE(AnglesRound::angleFromDraw(360, largest), largest);
    // Both start outside the range of sizes, so the first draw replaces them. Equality with
    // smallest and largest at the end shows that no draw left the range and that both ends were
    // reached.
    int low = 1000;
    int high = -1;
    platform::Random::seed(5);
    AnglesRound round(largest, QString());
    for (int i = 0; i < 3000; ++i) {
        const int a = round.nextTask();
        QCOMPARE(round.angle(), a);
        low = std::min(low, a);
        high = std::max(high, a);
    }
    QCOMPARE(low, smallest);
    QCOMPARE(high, largest);
}

// The window includes its edges: for 45, both 35 and 55 are right, while 34 and 56 are wrong. It
// isn't cut at zero or at 180, so -5 passes for 5 and 190 passes for 180.
void TestAnglesRules::window_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("45: 35") << 45 << "35" << true;
    QTest::newRow("45: 55") << 45 << "55" << true;
    QTest::newRow("45: 34") << 45 << "34" << false;
    QTest::newRow("45: 56") << 45 << "56" << false;
    QTest::newRow("45: 45") << 45 << "45" << true;
    QTest::newRow("5: 0") << 5 << "0" << true;
    QTest::newRow("5: -5") << 5 << "-5" << true;
    QTest::newRow("10: 0") << 10 << "0" << true;
    QTest::newRow("11: 0") << 11 << "0" << false;
    QTest::newRow("90: 80") << 90 << "80" << true;
    QTest::newRow("90: 100") << 90 << "100" << true;
    QTest::newRow("90: 101") << 90 << "101" << false;
    QTest::newRow("90: 79") << 90 << "79" << false;
    QTest::newRow("180: 170") << 180 << "170" << true;
    QTest::newRow("180: 190") << 180 << "190" << true;
    QTest::newRow("180: 169") << 180 << "169" << false;
    QTest::newRow("180: 191") << 180 << "191" << false;
    // A blank after the number is ignored, but one inside it or a stray sign makes the answer
    // wrong.
    QTest::newRow("with a blank after") << 60 << "60 " << true;
    QTest::newRow("blank inside") << 60 << "6 0" << false;
    QTest::newRow("with a degree sign") << 60 << "60*" << false;
    QTest::newRow("signs only") << 60 << "!!" << false;
    QTest::newRow("empty") << 60 << "" << false;
}

void TestAnglesRules::window() {
    QFETCH(int, angle);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(AnglesRound::withinWindow(typed, angle), right);
}

// The round's second argument is an answer accepted whatever the angle is. It is compared with
// case, so "q" fails, and accepting "Q" counts as a right answer.
void TestAnglesRules::testAnswer() {
    platform::Random::seed(1);
    AnglesRound round(90, QStringLiteral("Q"));
    round.nextTask();
    QVERIFY(round.judge(QStringLiteral("Q")));
    round.nextTask();
    QVERIFY(!round.judge(QStringLiteral("q")));
    QCOMPARE(round.rightAnswers(), 1);
    AnglesRound none(90, QString());
    none.nextTask();
    QVERIFY(!none.judge(QString()));
}

void TestAnglesRules::outcome_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("exit");
    QTest::newRow("6") << 6 << "up";
    QTest::newRow("5") << 5 << "left";
    QTest::newRow("4") << 4 << "down";
    QTest::newRow("0") << 0 << "down";
}

void TestAnglesRules::outcome() {
    QFETCH(int, right);
    QFETCH(QString, exit);
    platform::Random::seed(9);
    AnglesRound round(180, QString());
    for (int task = 1; task <= 6; ++task) {
        QVERIFY(!round.done());
        const int a = round.nextTask();
        QCOMPARE(round.taskNumber(), task);
        // The right answers come first, each on the very edge of the window, and the rest miss it
        // by one degree. With right = 5, tasks 1 to 5 answer a + 10 and task 6 answers a + 11.
        const int guess = task <= right ? a + 10 : a + 11;
        QCOMPARE(round.judge(QString::number(guess)), task <= right);
    }
    QVERIFY(round.done());
    QCOMPARE(game::exitWord(round.leave()), exit);
}

// The second ray ends on the outline in the direction of the angle judged, for every size the
// rooms draw, and inside the picture.
void TestAnglesRules::rayLiesAtTheAngle() {
    for (int a = 0; a <= 180; ++a) {
        const QPointF end = AngleDrawing::outlinePoint(a);
        const double dx = end.x() - AngleDrawing::vertex.x();
        // Picture y grows downwards, so the difference is turned round to make angles above the
        // first ray positive. At 180 an end point slightly below the vertex would measure close to
        // -180 and fail.
        const double dy = AngleDrawing::vertex.y() - end.y();
        const double measured = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        QVERIFY2(std::abs(measured - a) < 1e-6, qPrintable(QString::number(a)));
        QVERIFY(end.x() >= 0 && end.x() < 378 && end.y() >= 0 && end.y() < 338);
    }
    // A right angle stands straight up.
    QVERIFY(std::abs(AngleDrawing::outlinePoint(90).x() - 190) < 1e-9);
}

void TestAnglesRules::outlineRunsBetweenTheRays() {
    const auto points = AngleDrawing::outline(120);
    // At least one point for each degree from 0 to 120, both ends included. The reach is 155
    // sideways but 140 upwards (170 - 30), so the outline is no circle and the distance from the
    // vertex changes with the angle.
    QVERIFY(points.size() >= 121);
    QCOMPARE(points.front(), QPointF(190 + 155, 170));
    const QPointF top = AngleDrawing::outlinePoint(90);
    QVERIFY(std::abs(top.x() - 190) < 1e-9 && std::abs(top.y() - 30) < 1e-9);
    const QPointF last = points.back();
    const double measured = std::atan2(170 - last.y(), last.x() - 190) * 180.0 / std::numbers::pi;
    QVERIFY(std::abs(measured - 120) < 1e-6);
}

QTEST_GUILESS_MAIN(TestAnglesRules)
#include "test_angles_rules.moc"
