// The percent room's rules: the board's counts and shares for many seeds, the recolouring tasks,
// the cutting of a typed "%" and the outcome.
#include "platform/random.h"
#include "rooms/geometry/percent/percent_rules.h"

#include <QSet>
#include <QTest>

using namespace game::percent;

// Plays rounds of six tasks on PercentRound and checks its expected answers and verdicts against
// values worked out from the board. Tasks 1 to 3 use the large board and tasks 4 to 6 the small
// one; in each three the pupil gives the red share, then the share that is not red, then recolours
// to a target. The random generator is shared state, so a test that builds a round seeds it first.
// After that the order is nextTask, then clicks or a typed text, then judge, and leave once the
// sixth task is judged.
class TestPercentRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridPlacesFillTheMiddleFirst();
    void boardsAndSharesForManySeeds_data();
    void boardsAndSharesForManySeeds();
    void typedAnswers_data();
    void typedAnswers();
    void recolouringCountsTheBoard();
    void clicksOnlyActInRecolouringTasks();
    void outcome_data();
    void outcome();
};

void TestPercentRules::gridPlacesFillTheMiddleFirst() {
    QSet<int> cells;
    for (int i = 1; i <= 20; ++i) {
        const GridPlace p = gridPlace(i);
        QVERIFY(p.column >= 1 && p.column <= 5 && p.row >= 1 && p.row <= 4);
        // Columns stay below 10, so each cell has its own key: row 2, column 3 gives 23.
        cells.insert(p.row * 10 + p.column);
        if (i <= 4) { // the 2 x 2 block in the middle
            QVERIFY(p.column >= 2 && p.column <= 3 && p.row >= 2 && p.row <= 3);
        }
        // With the distinct keys counted below, ten places in rows 2 and 3 must fill both rows of
        // five.
        if (i <= 10) { // two full rows
            QVERIFY(p.row == 2 || p.row == 3);
        }
    }
    QCOMPARE(cells.size(), 20);
    // Numbers just outside 1 to 20 get column 0, which no real place has.
    QCOMPARE(gridPlace(0).column, 0);
    QCOMPARE(gridPlace(21).column, 0);
}

void TestPercentRules::boardsAndSharesForManySeeds_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("smallSize");
    // All board sizes used here divide 100, so each share is a whole percentage.
    QTest::newRow("room 11") << 10 << 4;
    QTest::newRow("room 33") << 20 << 5;
}

// For every seed the expected answers are worked out again from the board the pupil sees.
void TestPercentRules::boardsAndSharesForManySeeds() {
    QFETCH(int, size);
    QFETCH(int, smallSize);
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // Seeding comes before the constructor and the first task, so that a failing seed gives
        // the same boards when run again.
        platform::Random::seed(seed);
        PercentRound round(size, QString());
        for (int task = 1; task <= 6; ++task) {
            const PercentTask t = round.nextTask();
            QCOMPARE(t.number, task);
            const int n = task <= 3 ? size : smallSize;
            QCOMPARE(round.boardSize(), n);
            int red = 0;
            for (int i = 1; i <= n; ++i) {
                red += round.isRed(i) ? 1 : 0;
            }
            if (task == 1 || task == 4) {
                QVERIFY(red >= 1 && red <= n - 1);
                QCOMPARE(red, round.redAtStart());
                // The red squares are the first ones.
                for (int i = 1; i <= n; ++i) {
                    QCOMPARE(round.isRed(i), i <= red);
                }
                // Multiplying both sides avoids a rounded division: 3 red squares of 10 give 30 *
                // 10 == 3 * 100.
                QCOMPARE(round.expected().toInt() * n, red * 100);
            } else if (task == 2 || task == 5) {
                QCOMPARE(round.expected().toInt() * n, (n - red) * 100);
            } else {
                QVERIFY(t.recolour);
                // The smallest target is one square's share, so 0 is never asked for; with 20
                // squares targets are the multiples of 5 from 5 to 100.
                QVERIFY(t.target >= 100 / n && t.target <= 100);
                QCOMPARE(t.target % (100 / n), 0);
                QVERIFY2(t.target * n != red * 100, "the target is already on the board");
                QCOMPARE(round.expected(), QString::number(t.target));
            }
            // judge stands first, so it runs in every task; its verdict may be false in a
            // recolouring task, where the colours and not the text decide.
            QVERIFY(round.judge(round.expected()) || t.recolour);
        }
    }
}

void TestPercentRules::typedAnswers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("testAnswer");
    QTest::addColumn<bool>("right");
    // Seed chosen so task 1 of room 11 asks for 30 (k = 3); found below in the test.
    QTest::newRow("30") << "30"
                        << "" << true;
    QTest::newRow("30%") << "30%"
                         << "" << true;
    QTest::newRow("30 blank") << "30 "
                              << "" << true;
    // A blank before the sign, as Swedish writes it.
    QTest::newRow("30 %") << "30 %"
                          << "" << true;
    QTest::newRow("30 % blank") << "30 % "
                                << "" << true;
    // A blank is forgiven at the end or before the sign, but not between the digits.
    QTest::newRow("3 0") << "3 0"
                         << "" << false;
    // This would be right for task 2 on the same board, but not for task 1.
    QTest::newRow("70") << "70"
                        << "" << false;
    // A leading zero makes the answer wrong, though its number is 30.
    QTest::newRow("030") << "030"
                         << "" << false;
    QTest::newRow("test answer") << "Q"
                                 << "Q" << true;
    // An unset test answer must not make an empty input right.
    QTest::newRow("empty test answer") << ""
                                       << "" << false;
}

void TestPercentRules::typedAnswers() {
    QFETCH(QString, typed);
    QFETCH(QString, testAnswer);
    QFETCH(bool, right);
    // The loop has no upper limit; it ends at the first seed whose first board has three red
    // squares.
    for (std::uint32_t seed = 1;; ++seed) {
        platform::Random::seed(seed);
        PercentRound probe(10, QString());
        probe.nextTask();
        if (probe.redAtStart() != 3) {
            continue;
        }
        // The probe has drawn from the generator, so the seed is set again to give the real round
        // the same board.
        platform::Random::seed(seed);
        PercentRound round(10, testAnswer);
        round.nextTask();
        QCOMPARE(round.expected(), QStringLiteral("30"));
        QCOMPARE(round.judge(typed), right);
        round.nextTask();
        QCOMPARE(round.expected(), QStringLiteral("70"));
        return;
    }
}

void TestPercentRules::recolouringCountsTheBoard() {
    platform::Random::seed(7);
    PercentRound round(10, QStringLiteral("Q"));
    round.nextTask();
    round.nextTask();
    const PercentTask t = round.nextTask();
    QVERIFY(t.recolour);
    // Each of the ten squares is worth 10 percent, so a target of 40 needs 4 red ones.
    const int wanted = t.target / 10;
    // Make exactly `wanted` squares red by clicks, as a pupil would.
    for (int i = 1; i <= 10; ++i) {
        // A click flips a square, so only those with the wrong colour are clicked; if squares 1 to
        // 3 are red and 4 are wanted, just square 4 is.
        if (round.isRed(i) != (i <= wanted)) {
            QVERIFY(round.click(i));
        }
    }
    QCOMPARE(round.redCount(), wanted);
    // The typed text (a blank, or the test answer) plays no part but for TestAnswer.
    QVERIFY(round.judge(QStringLiteral(" ")));
    // Task 4 on the 2 x 2 block: the large board's colours are gone.
    round.nextTask();
    QCOMPARE(round.boardSize(), 4);
    QCOMPARE(round.redCount(), round.redAtStart());
    round.nextTask();
    const PercentTask six = round.nextTask();
    // One square too many is wrong.
    for (int i = 1; i <= 4; ++i) {
        // A square is worth 25 here: a target of 50 gives 50 / 25 + 1 = 3 red squares.
        if (round.isRed(i) != (i <= six.target / 25 + 1)) {
            round.click(i);
        }
    }
    // A target of 100 already needs all four squares, so one too many cannot be made.
    if (six.target < 100) {
        QVERIFY(!round.judge(QStringLiteral(" ")));
    }
}

void TestPercentRules::clicksOnlyActInRecolouringTasks() {
    platform::Random::seed(3);
    PercentRound round(20, QString());
    round.nextTask();
    const bool before = round.isRed(5);
    QVERIFY(!round.click(5));
    QCOMPARE(round.isRed(5), before);
    round.nextTask();
    round.nextTask();
    QVERIFY(!round.click(0));
    QVERIFY(!round.click(21));
    QVERIFY(round.click(20));
    QVERIFY(round.click(20)); // and back
    round.judge(QStringLiteral(" "));
    round.nextTask();
    QCOMPARE(round.boardSize(), 5);
    round.nextTask();
    round.nextTask();
    QVERIFY(!round.click(6)); // hidden squares of the small board
    round.judge(QStringLiteral(" "));
    // Tasks may be passed over unjudged: only the third and sixth were judged here.
    QVERIFY(round.done());
    round.leave();
    QVERIFY(!round.click(1)); // the room has finished
}

void TestPercentRules::outcome_data() {
    // The first `right` tasks are answered rightly and the rest wrongly.
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("exit");
    QTest::newRow("6 right") << 6 << "up";
    QTest::newRow("5 right") << 5 << "left";
    QTest::newRow("4 right") << 4 << "down";
    QTest::newRow("none right") << 0 << "down";
}

void TestPercentRules::outcome() {
    QFETCH(int, right);
    QFETCH(QString, exit);
    platform::Random::seed(11);
    PercentRound round(10, QString());
    for (int task = 1; task <= 6; ++task) {
        // Drawing the sixth task is not enough; the round is done only when it has been judged.
        QVERIFY(!round.done());
        const PercentTask t = round.nextTask();
        if (t.recolour) {
            const int per = 100 / round.boardSize();
            // The wrong count always differs from the right one and stays on the board: of 10
            // squares, 3 becomes 4, and 10 becomes 10 % 10 + 1 = 1.
            const int wanted =
                task <= right ? t.target / per : (t.target / per) % round.boardSize() + 1;
            for (int i = 1; i <= round.boardSize(); ++i) {
                if (round.isRed(i) != (i <= wanted)) {
                    round.click(i);
                }
            }
            QCOMPARE(round.judge(QStringLiteral(" ")), task <= right);
        } else {
            // No share exceeds 100, so 101 is wrong in every typed task.
            QCOMPARE(round.judge(task <= right ? round.expected() : QStringLiteral("101")),
                     task <= right);
        }
    }
    QVERIFY(round.done());
    QCOMPARE(round.rightAnswers(), right);
    // leave gives the exit direction and also finishes the round, so it comes after the checks of
    // done and the score.
    QCOMPARE(game::exitWord(round.leave()), exit);
    QVERIFY(round.finished());
}

QTEST_GUILESS_MAIN(TestPercentRules)
#include "test_percent_rules.moc"
