// The camel cinema's five questions: what each accepts, how the typed text is cut, and how the
// count of right answers ends the room.
#include "journey/camel_cinema/camel_cinema_rules.h"
#include "platform/random.h"

#include <QSet>
#include <QTest>

using namespace game::camel_cinema;

namespace {

// Entry lines 0..8 as a language file gives them, each naming itself.
QStringList entryLines() {
    QStringList lines;
    for (int i = 0; i <= 8; ++i) {
        lines << QStringLiteral("L%1").arg(i);
    }
    return lines;
}

} // namespace

// The tests climb from the small parts to the whole. First the cutting of typed text, then each
// task with its accepted answers, then the random draw, and last a full CinemaRound, in which
// nextTask and judge alternate until over() and exitDirection gives the result.
class TestCamelCinemaRules : public QObject {
    Q_OBJECT
private slots:
    // The text is cut at the last blank or capital P, whichever stands further right, and what
    // follows is dropped. "6P 7" is cut at the blank and keeps its P, while "6 7P" is cut at the P
    // and keeps its blank. A leading blank therefore leaves nothing of " 6".
    void cutting_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("plain") << "6"
                               << "6";
        QTest::newRow("blank after") << "6 "
                                     << "6";
        QTest::newRow("blank before") << " 6"
                                      << "";
        QTest::newRow("thousands blank") << "400 000"
                                         << "400";
        QTest::newRow("last blank wins") << "4 5 6"
                                         << "4 5";
        QTest::newRow("capital P") << "60P"
                                   << "60";
        QTest::newRow("P then blank") << "6P 7"
                                      << "6P";
        QTest::newRow("blank then P") << "6 7P"
                                      << "6 7";
        QTest::newRow("lower p stays") << "6p"
                                       << "6p";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only 50 characters")
            << QString(50, u'1') + QStringLiteral(" 2") << QString(50, u'1');
    }
    void cutting() {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QCOMPARE(cutAnswer(typed), answer);
    }

    void tasks_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<QStringList>("shown"); // quest, quest2, quest3 ("-" hidden)
        QTest::newRow("1 camels") << 1 << 0 << "zor216" << QStringList{"6"}
                                  << QStringList{"06", "5", "6.", ""}
                                  << QStringList{"-", "L0", "-"};
        QTest::newRow("2") << 2 << 0 << "zor115a" << QStringList{"5"} << QStringList{"6", "05"}
                           << QStringList{"-", "L1", "-"};
        QTest::newRow("3") << 3 << 0 << "zor215" << QStringList{"1"} << QStringList{"01", "6"}
                           << QStringList{"-", "L2", "-"};
        // Both ways of writing the number are listed, since the comparison is exact. "400" has to
        // be wrong here because it is what cutAnswer leaves of "400 000".
        QTest::newRow("4 large number")
            << 4 << 0 << "zor213" << QStringList{"400000", "400.000"}
            << QStringList{"400", "400,000", "40000", "4000000"} << QStringList{"-", "L3", "L4"};
        // The right answer is 20 times the drawn number, so 2 gives 40, 3 gives 60 and 5 gives
        // 100. The answers belonging to the other draws must be refused.
        QTest::newRow("5 a=2") << 5 << 2 << "zor216" << QStringList{"40"}
                               << QStringList{"60", "80", "100", "20"}
                               << QStringList{"L5 2 L6", "L7", "L8"};
        QTest::newRow("5 a=3") << 5 << 3 << "zor216" << QStringList{"60"}
                               << QStringList{"40", "80", "100"}
                               << QStringList{"L5 3 L6", "L7", "L8"};
        QTest::newRow("5 a=5") << 5 << 5 << "zor216" << QStringList{"100"}
                               << QStringList{"40", "60", "80", "0100"}
                               << QStringList{"L5 5 L6", "L7", "L8"};
    }
    void tasks() {
        QFETCH(int, number);
        QFETCH(int, a);
        QFETCH(QString, picture);
        QFETCH(QStringList, right);
        QFETCH(QStringList, wrong);
        QFETCH(QStringList, shown);
        // The number is passed in instead of drawn, which keeps these rows free of chance. The
        // rows for tasks 1 to 4 pass 0.
        const CinemaTask t = taskFor(number, entryLines(), a);
        QCOMPARE(t.picture, picture);
        for (const QString& r : right) {
            QVERIFY2(isRight(r, t.answers, {}), qPrintable(r));
        }
        for (const QString& w : wrong) {
            QVERIFY2(!isRight(w, t.answers, {}), qPrintable(w));
        }
        const QuestionLine lines[3] = {t.quest, t.quest2, t.quest3};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lines[i].shown ? lines[i].text : QStringLiteral("-"), shown[i]);
        }
        // The unused slots hold "x", which no answer box can produce.
        int filled = 0;
        // The comparison adds 1 for each slot that holds a real answer. Comparing the count with
        // the size of "right" catches an extra accepted answer that no row tries.
        for (const QString& s : t.answers) {
            filled += s != QLatin1String("x");
        }
        QCOMPARE(filled, right.size());
    }

    void testAnswerCountsInEveryTask() {
        for (int n = 1; n <= TaskCount; ++n) {
            const CinemaTask t = taskFor(n, entryLines(), 3);
            QVERIFY(isRight(QStringLiteral("Q"), t.answers, QStringLiteral("Q")));
            QVERIFY(!isRight(QStringLiteral("Q"), t.answers, QString()));
            // An empty TestAnswer matches nothing, not even an empty answer.
            QVERIFY(!isRight(QString(), t.answers, QString()));
        }
    }

    // Comparing the whole set checks both ends of the range and that no value between them is left
    // out. One seed could not show this, so 200 are tried.
    void taskFiveDrawsEveryNumberFromTwoToFive() {
        QSet<int> seen;
        for (int seed = 0; seed < 200; ++seed) {
            platform::Random::seed(static_cast<std::uint32_t>(seed));
            const int a = drawTaskFiveNumber();
            QVERIFY(a >= 2 && a <= 5);
            seen.insert(a);
        }
        QCOMPARE(seen, (QSet<int>{2, 3, 4, 5}));
    }

    void outcome_data() {
        QTest::addColumn<QStringList>("typed"); // what the pupil types, task by task
        QTest::addColumn<int>("tasksPlayed");
        QTest::addColumn<QString>("direction");
        // Five right answers lead up and four lead left. The rows with three and with none lead
        // down.
        QTest::newRow("all right") << QStringList{"6", "5", "1", "400000", "A"} << 5 << "up";
        QTest::newRow("one wrong") << QStringList{"6", "4", "1", "400.000", "A"} << 5 << "left";
        // "0" is wrong for every draw, since the smallest right answer to task 5 is 20 * 2 = 40.
        QTest::newRow("last wrong") << QStringList{"6", "5", "1", "400000", "0"} << 5 << "left";
        // "6 " still counts, because the cut removes the blank. "6" fails task 2 and "400 000" is
        // cut to "400", which fails task 4, so three answers are right.
        QTest::newRow("two wrong") << QStringList{"6 ", "6", "1", "400 000", "A"} << 5 << "down";
        QTest::newRow("none right") << QStringList{"1", "1", "6", "4", "1"} << 5 << "down";
    }
    void outcome() {
        QFETCH(QStringList, typed);
        QFETCH(int, tasksPlayed);
        QFETCH(QString, direction);
        // A fixed seed makes the drawn number the same on each run.
        platform::Random::seed(7);
        CinemaRound round;
        int played = 0;
        while (!round.over()) {
            // This stands before nextTask and before typed[played], so a round that does not end
            // fails here instead of reading past the five typed answers.
            QVERIFY(played < TaskCount); // a sixth task never starts
            const CinemaTask& t = round.nextTask(entryLines());
            QCOMPARE(t.number, played + 1);
            // "A" stands for the right answer of task 5, which depends on the drawn number.
            QString answer = typed[played];
            if (answer == QLatin1String("A")) {
                // The number is read only after nextTask has started task 5, and the expected
                // answer is worked out from it in the same way as in the task rows.
                answer = QString::number(20 * round.a());
            }
            round.judge(answer, QStringLiteral("TEST"));
            ++played;
        }
        QCOMPARE(played, tasksPlayed);
        QCOMPARE(game::exitWord(round.exitDirection()), direction);
    }

    // A new visit starts from the first task with no right answers and draws a new number.
    void everyVisitStartsAfresh() {
        QSet<int> numbers;
        for (int visit = 0; visit < 40; ++visit) {
            platform::Random::seed(static_cast<std::uint32_t>(100 + visit));
            CinemaRound round;
            QCOMPARE(round.rightAnswers(), 0);
            QCOMPARE(round.nextTask(entryLines()).number, 1);
            // The round is led on to task 5 before its number is read. No answer is judged on the
            // way, so nextTask has to advance without one.
            for (int n = 2; n <= TaskCount; ++n) {
                round.nextTask(entryLines());
            }
            numbers.insert(round.a());
        }
        // The draws need not differ from one visit to the next. The test fails only if all 40
        // seeds give the same number.
        QVERIFY(numbers.size() > 1);
    }
};

QTEST_GUILESS_MAIN(TestCamelCinemaRules)
#include "test_camel_cinema_rules.moc"
