// The flash-number rooms' tasks over many seeds against answers the test works out itself, the
// answers accepted, the clock room's questions against time arithmetic, and the stopwatch.
#include "common/language_rules.h"
#include "platform/random.h"
#include "rooms/logic/flash_numbers/flash_numbers_rules.h"

#include <QSet>
#include <QTest>
#include <QTime>

using namespace game::flash;

namespace {

// The drawing tests walk seeds 1 to 400 and seed the shared generator before each draw, so a
// failing task can be drawn again from its seed. The count must stay large enough for each
// operation to turn up, because both tests compare the set of operations met at their end.
constexpr int Seeds = 400;

// Works the answer out from the flashed values alone and never reads t.expected, so the comparison
// with the drawn task is a real one. The operation number depends on the variant: 2 subtracts with
// two numbers but multiplies with three, so 2, 3, 4 gives 24. The task must already hold two
// flashes, or three for ThreeNumbers.
int expectedOf(const FlashTask& t) {
    const int p = t.flashes.at(0).value;
    const int q = t.flashes.at(1).value;
    if (t.variant == Variant::ThreeNumbers) {
        const int r = t.flashes.at(2).value;
        return t.operation == 1 ? p + q + r : p * q * r;
    }
    switch (t.operation) {
    case 1:
        return p + q;
    case 2:
        return p - q;
    case 3:
        return p * q;
    // Operation 4. The whole-number division loses nothing, as twoNumberTasks has by then checked
    // that q is at least 2 and divides p. A number outside 1 to 4 would land here too, and shows
    // up in the set of operations compared at the end.
    default:
        return p / q;
    }
}

} // namespace

// Qt Test runs a slot whose name ends in _data first and then calls the slot of the same name once
// for each row. A failed QVERIFY or QCOMPARE returns from the slot at once, so later checks may
// rely on earlier ones.
class TestFlashNumbersRules : public QObject {
    Q_OBJECT

private slots:
    void twoNumberTasks() {
        QSet<int> operations;
        for (int seed = 1; seed <= Seeds; ++seed) {
            platform::Random::seed(seed);
            const FlashTask t = drawTwoNumberTask();
            operations.insert(t.operation);
            QCOMPARE(t.flashes.size(), 2);
            const int p = t.flashes.at(0).value;
            const int q = t.flashes.at(1).value;
            // Factors stop at 12, which keeps a product to 144 at most; the other operations go up
            // to 18.
            const int limit = t.operation == 3 ? 12 : 18;
            QVERIFY(q >= 2 && q <= limit);
            if (t.operation == 4) {
                // The dividend has a range of its own: even, from 4 to 36, and a multiple of the
                // divisor. 18 and 6 pass; 18 and 4 fail on the remainder.
                QVERIFY2(p % 2 == 0 && p >= 4 && p <= 2 * limit, qPrintable(QString::number(p)));
                QCOMPARE(p % q, 0);
            } else {
                QVERIFY(p >= 2 && p <= limit);
            }
            QCOMPARE(t.expected, QString::number(expectedOf(t)));
            // Only a subtraction accepts the difference taken the other way round: 5 and 9 expect
            // "-4" and also take "4". For the other operations the field must be empty, and
            // QString() compares equal to an empty string as well as to a null one.
            QCOMPARE(t.secondAccepted, t.operation == 2 ? QString::number(q - p) : QString());
            QCOMPARE(t.questionLine, t.operation - 1);
            const Flash& a = t.flashes.at(0);
            const Flash& b = t.flashes.at(1);
            // Both flashes have a range 320 wide and 180 high, but the second one's starts 60
            // further to the right.
            QVERIFY(a.left >= 120 && a.left <= 439 && a.top >= 100 && a.top <= 279);
            QVERIFY(b.left >= 180 && b.left <= 499 && b.top >= 100 && b.top <= 279);
            // The first flash lasts exactly 2000 or 3000 ms, while the second may last anything
            // from 1000 to 3000.
            QVERIFY(a.showMs == 2000 || a.showMs == 3000);
            QVERIFY(b.showMs >= 1000 && b.showMs <= 3000);
            QVERIFY(a.sound && b.sound);
        }
        // Equality works both ways: each of the four operations was drawn at least once, and no
        // other number ever was.
        QCOMPARE(operations, (QSet<int>{1, 2, 3, 4}));
    }

    // With three numbers there is just adding (1) and multiplying (2), and one range, 2 to 10,
    // serves both, so the largest product is 1000.
    void threeNumberTasks() {
        QSet<int> operations;
        for (int seed = 1; seed <= Seeds; ++seed) {
            platform::Random::seed(seed);
            const FlashTask t = drawThreeNumberTask();
            operations.insert(t.operation);
            QCOMPARE(t.flashes.size(), 3);
            for (const Flash& f : t.flashes) {
                QVERIFY(f.value >= 2 && f.value <= 10);
            }
            QCOMPARE(t.expected, QString::number(expectedOf(t)));
            // The order of the numbers changes neither a sum nor a product, so there is no second
            // answer to accept.
            QVERIFY(t.secondAccepted.isEmpty());
            QVERIFY(t.flashes.at(1).pauseBeforeMs >= 1000 && t.flashes.at(1).pauseBeforeMs <= 3000);
            QVERIFY(t.flashes.at(2).showMs == 1000 || t.flashes.at(2).showMs == 2000);
            QVERIFY(!t.flashes.at(2).sound);
            QCOMPARE(t.flashes.at(2).label, 3);
        }
        QCOMPARE(operations, (QSet<int>{1, 2}));
    }

    // The variant column is a plain number: 0 stands for two numbers and 1 for three. The rows
    // with the dot show that it replaces just the times sign, between each pair of factors; a
    // division keeps its slash.
    void workedCalculation_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("times");
        QTest::addColumn<QString>("text");
        const QString x = QStringLiteral("x");
        // Where the language writes the dot for times (Danish), the worked calculation has it.
        const QString dot = common::languageRules(QStringLiteral("dan")).timesSign();
        QTest::newRow("add") << 0 << 1 << QList<int>{5, 9} << "14" << x << "5 + 9 = 14";
        QTest::newRow("subtract") << 0 << 2 << QList<int>{5, 9} << "-4" << x << "5 - 9 = -4";
        QTest::newRow("multiply") << 0 << 3 << QList<int>{3, 4} << "12" << x << "3 x 4 = 12";
        QTest::newRow("divide") << 0 << 4 << QList<int>{18, 6} << "3" << x << "18 / 6 = 3";
        QTest::newRow("three added") << 1 << 1 << QList<int>{2, 3, 4} << "9" << x
                                     << "2 + 3 + 4 = 9";
        QTest::newRow("three multiplied") << 1 << 2 << QList<int>{2, 3, 4} << "24" << x
                                          << "2 x 3 x 4 = 24";
        QTest::newRow("multiply, dot") << 0 << 3 << QList<int>{3, 4} << "12" << dot
                                       << QString::fromUtf8("3 • 4 = 12");
        QTest::newRow("divide, dot") << 0 << 4 << QList<int>{18, 6} << "3" << dot << "18 / 6 = 3";
        QTest::newRow("three multiplied, dot") << 1 << 2 << QList<int>{2, 3, 4} << "24" << dot
                                               << QString::fromUtf8("2 • 3 • 4 = 24");
    }
    void workedCalculation() {
        QFETCH(int, variant);
        QFETCH(int, operation);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, expected);
        QFETCH(QString, times);
        QFETCH(QString, text);
        // Built by hand rather than drawn, with only the variant, the operation, the values and
        // the expected answer set. The text must come out right from these, with the other fields
        // at their defaults.
        FlashTask t;
        t.variant = variant == 0 ? Variant::TwoNumbers : Variant::ThreeNumbers;
        t.operation = operation;
        for (int n : numbers) {
            Flash f;
            f.value = n;
            t.flashes.append(f);
        }
        t.expected = expected;
        QCOMPARE(t.workedCalculation(times), text);
    }

    // Each row goes through both steps: answerFromBox cuts the typed text at a blank, then isRight
    // compares what is left with the expected answer, the second answer and the TestAnswer.
    void answers_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("testAnswer");
        QTest::addColumn<bool>("right");
        QTest::newRow("plain") << "14"
                               << "14"
                               << ""
                               << "" << true;
        QTest::newRow("wrong") << "15"
                               << "14"
                               << ""
                               << "" << false;
        QTest::newRow("trailing blank") << "12 "
                                        << "12"
                                        << ""
                                        << "" << true;
        QTest::newRow("cut before the last blank") << "1 2"
                                                   << "1"
                                                   << ""
                                                   << "" << true;
        QTest::newRow("1 2 is not 12") << "1 2"
                                       << "12"
                                       << ""
                                       << "" << false;
        // The cut falls at the very start, so nothing is left to compare and the 12 behind the
        // blank does not count.
        QTest::newRow("a blank first reads empty") << " 12"
                                                   << "12"
                                                   << ""
                                                   << "" << false;
        QTest::newRow("subtraction 5 and 9 as -4") << "-4"
                                                   << "-4"
                                                   << "4"
                                                   << "" << true;
        QTest::newRow("subtraction 5 and 9 as 4") << "4"
                                                  << "-4"
                                                  << "4"
                                                  << "" << true;
        QTest::newRow("no second answer outside subtraction") << "4"
                                                              << "-4"
                                                              << ""
                                                              << "" << false;
        QTest::newRow("TestAnswer") << "X"
                                    << "14"
                                    << ""
                                    << "X" << true;
        QTest::newRow("TestAnswer as typed only") << "x"
                                                  << "14"
                                                  << ""
                                                  << "X" << false;
        // The blank is cut to an empty string, which equals both the empty second answer and the
        // empty TestAnswer. Empty must therefore mean "none" in isRight; a bare comparison would
        // accept an empty box.
        QTest::newRow("empty answer, empty TestAnswer") << " "
                                                        << "14"
                                                        << ""
                                                        << "" << false;
    }
    void answers() {
        QFETCH(QString, box);
        QFETCH(QString, expected);
        QFETCH(QString, second);
        QFETCH(QString, testAnswer);
        QFETCH(bool, right);
        QCOMPARE(isRight(answerFromBox(box), expected, second, testAnswer), right);
    }

    // A subtraction's second answer belongs to its task only.
    void secondAnswerDoesNotLeak() {
        // Built before the seeding below, whereas each probe is built after it. The two rounds
        // draw the same tasks only as long as constructing a round, and judging an answer, take no
        // random numbers.
        FlashRound round(Variant::TwoNumbers);
        int seed = 1;
        // Find a seed whose first task is a subtraction and whose second is not.
        for (;; ++seed) {
            platform::Random::seed(seed);
            FlashRound probe(Variant::TwoNumbers);
            probe.nextTask();
            // Copied, since the next nextTask() moves the probe on to another task.
            const FlashTask first = probe.flashTask();
            probe.nextTask();
            const FlashTask second = probe.flashTask();
            // The last condition keeps chance out: after 5 - 9 the old second answer is "4", and a
            // following 2 + 2 would rightly accept it. The loop has no upper limit and ends only
            // when a seed meets all three conditions.
            if (first.operation == 2 && second.operation != 2 &&
                first.secondAccepted != second.expected) {
                break;
            }
        }
        platform::Random::seed(seed);
        round.nextTask();
        const QString oldSecond = round.flashTask().secondAccepted;
        QVERIFY(round.judge(oldSecond, "")->right);
        round.nextTask();
        QVERIFY(!round.judge(oldSecond, "")->right);
    }

    // The clock room's answers, worked out with time arithmetic from what the questions ask:
    // seconds in a minute and in an hour, the minutes from 9.45 to 12.00, one and a half hours
    // in minutes, and the minutes from 10.12 to 12.00.
    void clockQuestions_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("secondLine");
        QTest::newRow("1") << 1 << QTime(0, 0).secsTo(QTime(0, 1)) << 0 << -1;
        QTest::newRow("2") << 2 << QTime(0, 0).secsTo(QTime(1, 0)) << 1 << -1;
        QTest::newRow("3") << 3 << QTime(9, 45).secsTo(QTime(12, 0)) / 60 << 2 << 3;
        QTest::newRow("4") << 4 << QTime(0, 0).secsTo(QTime(1, 30)) / 60 << 4 << -1;
        QTest::newRow("5") << 5 << QTime(10, 12).secsTo(QTime(12, 0)) / 60 << 5 << -1;
    }
    void clockQuestions() {
        QFETCH(int, task);
        QFETCH(int, answer);
        QFETCH(int, line);
        QFETCH(int, secondLine);
        const ClockQuestion q = clockQuestion(task);
        QCOMPARE(q.expected, QString::number(answer));
        QCOMPARE(q.line, line);
        QCOMPARE(q.secondLine, secondLine);
    }

    // The watch measures the time passed. The time-of-day seconds field would count 70 seconds
    // as 10 and a minute's turn as a negative time.
    void stopwatch_data() {
        QTest::addColumn<double>("startSecond"); // seconds into the day at START
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<int>("shown");
        QTest::newRow("ten seconds") << 100.0 << 10.0 << 10;
        QTest::newRow("from 58 s across the minute") << 58.0 << 10.0 << 10;
        QTest::newRow("from :55 to :05") << 55.0 << 10.0 << 10;
        QTest::newRow("seventy seconds") << 120.0 << 70.0 << 70;
        QTest::newRow("seventy seconds across a minute") << 55.0 << 70.0 << 70;
        QTest::newRow("a whole minute") << 30.0 << 60.0 << 60;
        // These two rows pin down what is rounded. Cutting off the fraction would turn 9.6 into 9.
        // Rounding start and stop separately would turn 9.4 into 10, as 10.2 becomes 10 and 19.6
        // becomes 20.
        QTest::newRow("9.6 rounds to 10") << 10.2 << 9.6 << 10;
        QTest::newRow("9.4 rounds to 9") << 10.2 << 9.4 << 9;
        QTest::newRow("across midnight") << 86395.0 << 10.0 << 10;
    }
    void stopwatch() {
        QFETCH(double, startSecond);
        QFETCH(double, elapsed);
        QFETCH(int, shown);
        // Times are days with the time of day as the fraction, hence the division by 86400. Across
        // midnight 86395 + 10 seconds simply runs into the next whole day. At this size a double
        // still resolves less than a microsecond.
        const double day = 46000.0; // any date
        Stopwatch watch;
        watch.start(day + startSecond / 86400.0);
        QVERIFY(watch.running());
        QCOMPARE(watch.stop(day + (startSecond + elapsed) / 86400.0), shown);
        QVERIFY(!watch.running());
        QCOMPARE(watch.stop(day + 1), 0); // stopped twice: nothing
    }

    // The watch counts as the sixth task, and only a reading of exactly 10 is right. Six right
    // leads up, five left and four down, whichever task was missed. A miss costs one of five tries
    // and a hit costs none, so 8, 12, 10 leaves 3.
    void clockVisit_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("stops");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("triesLeft");
        const QStringList right{"60", "3600", "135", "90", "108"};
        QTest::newRow("five right, watch at 10") << right << QList<int>{10} << "up" << 5;
        QTest::newRow("five right, watch on the third try")
            << right << QList<int>{8, 12, 10} << "up" << 3;
        QTest::newRow("five right, watch missed")
            << right << QList<int>{9, 11, 8, 12, 70} << "left" << 0;
        QTest::newRow("four right, watch at 10")
            << QStringList{"60", "3600", "135", "91", "108"} << QList<int>{10} << "left" << 5;
        QTest::newRow("four right, watch missed") << QStringList{"60", "3600", "135", "91", "108"}
                                                  << QList<int>{1, 2, 3, 4, 5} << "down" << 0;
    }
    void clockVisit() {
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, stops);
        QFETCH(QString, exit);
        QFETCH(int, triesLeft);
        FlashRound round(Variant::Clock);
        for (const QString& a : answers) {
            QVERIFY(round.nextTask());
            QVERIFY(!round.stopwatchStopped(10)); // no watch before the sixth task
            const auto j = round.judge(a, "");
            QVERIFY(j && !j->leave);
            QVERIFY(!round.judge(a, "")); // one judgement per task
        }
        QVERIFY(round.nextTask());
        QVERIFY(round.stopwatchTask());
        QVERIFY(!round.judge("60", "")); // the box judges nothing in the stopwatch task
        for (int i = 0; i < stops.size(); ++i) {
            const auto s = round.stopwatchStopped(stops.at(i));
            QVERIFY(s);
            // Only a hit or the fifth miss ends the visit, so the last reading in a row must be
            // one of these and no earlier one may be.
            QCOMPARE(s->leave, i == stops.size() - 1);
        }
        QCOMPARE(round.triesLeft(), triesLeft);
        QCOMPARE(game::exitWord(round.leave()), exit);
        QVERIFY(!round.stopwatchStopped(10)); // finished: nothing counts
        QVERIFY(!round.nextTask());
    }

    void flashVisit_data() {
        QTest::addColumn<int>("wrong"); // how many of the six answers are wrong
        QTest::addColumn<QString>("exit");
        QTest::newRow("six right") << 0 << "up";
        QTest::newRow("five right") << 1 << "left";
        QTest::newRow("four right") << 2 << "down";
        QTest::newRow("none right") << 6 << "down";
    }
    // The wrong answers are given first, and the round must still run through all six tasks: leave
    // is set on the last judgement only, however many were missed.
    void flashVisit() {
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        for (Variant v : {Variant::TwoNumbers, Variant::ThreeNumbers}) {
            platform::Random::seed(11);
            FlashRound round(v);
            for (int task = 1; task <= TaskCount; ++task) {
                QVERIFY(round.nextTask());
                QCOMPARE(round.taskNumber(), task);
                const FlashTask& t = round.flashTask();
                // An added digit makes a wrong answer for a subtraction too: "-4" becomes "-41",
                // which is neither the expected answer nor the second one, "4".
                const QString answer = task <= wrong ? t.expected + "1" : t.expected;
                const auto j = round.judge(answer, "");
                QVERIFY(j);
                QCOMPARE(j->right, task > wrong);
                QCOMPARE(j->leave, task == TaskCount);
            }
            QVERIFY(!round.nextTask());
            QCOMPARE(game::exitWord(round.leave()), exit);
        }
    }

    // Comparing with a filled std::optional makes a key that is not recognised fail the check,
    // with no need to look inside an empty result.
    void keys() {
        QCOMPARE(variantForKey("RTminnas2"), std::optional(Variant::TwoNumbers));
        QCOMPARE(variantForKey("RTminnas3"), std::optional(Variant::ThreeNumbers));
        QCOMPARE(variantForKey("RTklockan"), std::optional(Variant::Clock));
        QVERIFY(!variantForKey("RTnim"));
    }
};

// Runs without a GUI application, so these tests must not create widgets.
QTEST_GUILESS_MAIN(TestFlashNumbersRules)
#include "test_flash_numbers_rules.moc"
