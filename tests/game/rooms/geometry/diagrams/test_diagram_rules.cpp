// The diagrams room: drawing the four values, the percentages, every task's accepted answers
// and windows for the three charts, judging, and the outcome with its closing sound.
#include "family_data.h"
#include "journey/answer_tables.h"
#include "platform/random.h"
#include "rooms/geometry/diagrams/diagram_rules.h"

#include <QTest>
#include <cmath>

using namespace game::diagrams;

namespace {

// The text comes from the data tree of the named language, so a test that uses it also proves that
// the language's geom.txt holds the key.
QStringList entry(const QString& lang, const QString& key) {
    return test_support::entryLines(
        QStringLiteral("data/text/%1/rooms/diagrams/geom.txt").arg(lang), key);
}

// The tables the game ships, in one language.
AnswerLookup tables(const QString& lang) {
    // The lambda keeps its own copy of the language, so the lookup stays usable after the caller's
    // string is gone.
    return
        [lang](int type, int sub) { return game::AnswerTables::builtIn().lookup(lang, type, sub); };
}

QString keyOf(Chart c) {
    // There is no default branch, so a compiler that checks enum switches can warn about a new
    // chart. Line leaves the switch by its break and takes the return below, which also gives
    // every path a value.
    switch (c) {
    case Chart::Bar:
        return QStringLiteral("RTdiastapel");
    case Chart::Pie:
        return QStringLiteral("RTdiacirkel");
    case Chart::Line:
        break;
    }
    return QStringLiteral("RTdialinje");
}

} // namespace

// Most tests come in pairs: Qt Test runs a slot once for each row that its partner ending in _data
// adds. The fixed rows go through finishValues, which draws nothing, and the random ones seed the
// generator first, so a failure can be repeated.
class TestDiagramRules : public QObject {
    Q_OBJECT
private slots:
    // The drawn column goes in and the others are expected back. The largest value is raised: 300
    // becomes 311, while 24 becomes 25. The total and the percentages are taken after the raise,
    // as in 100 + 200 + 311 + 150 = 761. The position counts from 1.
    void finishing_data() {
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("percent");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("position");
        QTest::newRow("pie example")
            << QList<int>{100, 200, 300, 150} << QList<int>{100, 200, 311, 150}
            << QList<int>{13, 26, 41, 20} << 761 << 100 << 3;
        // With two equal maxima the first one is raised, so 24, 4, 24, 10 becomes 25, 4, 24, 10
        // and the largest is at position 1.
        QTest::newRow("bar equal maxima") << QList<int>{24, 4, 24, 10} << QList<int>{25, 4, 24, 10}
                                          << QList<int>{40, 6, 38, 16} << 63 << 4 << 1;
        QTest::newRow("raised past 100")
            << QList<int>{100, 20, 30, 40} << QList<int>{111, 20, 30, 40}
            << QList<int>{55, 10, 15, 20} << 201 << 20 << 1;
        // 12.5 rounds to the even 12, 37.5 to 38.
        QTest::newRow("halves to even") << QList<int>{4, 12, 7, 9} << QList<int>{4, 13, 7, 9}
                                        << QList<int>{12, 39, 21, 28} << 33 << 4 << 2;
    }
    void finishing() {
        QFETCH(QList<int>, drawn);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, percent);
        QFETCH(int, total);
        QFETCH(int, smallest);
        QFETCH(int, position);
        const Values v = finishValues({drawn[0], drawn[1], drawn[2], drawn[3]});
        QCOMPARE(QList<int>(v.a.begin(), v.a.end()), values);
        // Three percentages are rounded and the fourth is what remains of 100. In the last row 9
        // of 33 is 27.27 percent, yet 28 is expected, because 100 - 12 - 39 - 21 = 28.
        QCOMPARE(QList<int>(v.percent.begin(), v.percent.end()), percent);
        QCOMPARE(v.total, total);
        QCOMPARE(v.smallest, smallest);
        QCOMPARE(v.largestPosition, position);
    }

    // Over many draws: the values lie in the key's range, the largest is unique and never the
    // fourth, the percentages sum to 100.
    void drawsKeepTheirRanges_data() {
        // The range columns hold for the numbers before the raise, and the raise column tells how
        // much the largest one gains. A pie value can therefore reach 350 + 11 = 361.
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("raise");
        QTest::newRow("bar") << int(Chart::Bar) << 4 << 24 << 1;
        QTest::newRow("pie") << int(Chart::Pie) << 100 << 350 << 11;
        QTest::newRow("line") << int(Chart::Line) << 100 << 700 << 11;
    }
    void drawsKeepTheirRanges() {
        QFETCH(int, chart);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, raise);
        for (int seed = 0; seed < 500; ++seed) {
            // Each round has its own seed, so a failing draw comes back on the next run.
            platform::Random::seed(std::uint32_t(seed));
            const Values v = drawValues(Chart(chart));
            QVERIFY(v.largestPosition >= 1 && v.largestPosition <= 3);
            int others = 0;
            for (int i = 0; i < 4; ++i) {
                // The position counts from 1 and the index from 0. Taking the raise off the
                // largest value gives back the number that was drawn, and that number must lie in
                // the range.
                if (i + 1 == v.largestPosition) {
                    QVERIFY(v.a[i] - raise >= low && v.a[i] - raise <= high);
                } else {
                    QVERIFY(v.a[i] >= low && v.a[i] <= high);
                    // The strict comparison is what makes the largest value unique; an equal
                    // second value would fail here.
                    QVERIFY(v.a[i] < v.largest);
                    ++others;
                }
            }
            QCOMPARE(others, 3);
            QCOMPARE(v.a[0] + v.a[1] + v.a[2] + v.a[3], v.total);
            QCOMPARE(v.percent[0] + v.percent[1] + v.percent[2] + v.percent[3], 100);
            // The fourth percentage is left out because it takes up the rounding errors of the
            // other three and may be more than half a percent off. The limit of 0.5 is inclusive,
            // so a share that ends in exactly one half may round either way.
            for (int i = 0; i < 3; ++i) {
                QVERIFY(std::abs(v.percent[i] - v.a[i] * 100.0 / v.total) <= 0.5);
            }
        }
    }

    // Each task of each chart, in both languages, with the values of a known draw.
    void tasks_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<int>("task");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<bool>("letters");
        for (const QString& lang : {QStringLiteral("swe"), QStringLiteral("eng")}) {
            const bool swe = lang == QLatin1String("swe");
            // The row names are built from a char pointer, so the bytes need a named owner that
            // lives through the whole pass of the loop.
            const QByteArray l = lang.toLatin1();
            // These become 25, 4, 24, 10 with the sum 63. The right answers are the largest value,
            // its position, the smallest value, the sum and the chart's name. The wrong 24 is the
            // largest value before its raise, and "2 5" shows that a space inside a number does no
            // harm.
            const QList<int> bars{24, 4, 24, 10};
            QTest::addRow("%s bar 1", l.data())
                << lang << 1 << bars << 1 << QStringList{"25", "2 5"}
                << QStringList{"24", "26", "A"} << false;
            QTest::addRow("%s bar 2", l.data())
                << lang << 1 << bars << 2 << QStringList{"1"} << QStringList{"3", "25"} << false;
            QTest::addRow("%s bar 3", l.data())
                << lang << 1 << bars << 3 << QStringList{"4"} << QStringList{"5", "10"} << false;
            QTest::addRow("%s bar 4", l.data())
                << lang << 1 << bars << 4 << QStringList{"63"} << QStringList{"62", "64"} << false;
            QTest::addRow("%s bar 5", l.data())
                << lang << 1 << bars << 5
                << (swe ? QStringList{"STAPELDIAGRAM", "STAPEL DIAGRAM"}
                        : QStringList{"BAR CHART", "BARGRAPH"})
                << QStringList{"PIECHART", "CIRKELDIAGRAM", "25"} << true;
            // The third value becomes 311 of 761, or 41 percent. Task 2 takes the colour or the
            // position 3, but not the percentage 41. One percent sign after a number is accepted
            // and two are not.
            const QList<int> pie{100, 200, 300, 150};
            QTest::addRow("%s pie 1", l.data())
                << lang << 2 << pie << 1 << QStringList{"100", "100%", "100 %"}
                << QStringList{"99", "100%%"} << false;
            QTest::addRow("%s pie 2", l.data())
                << lang << 2 << pie << 2 << QStringList{swe ? "RÖD" : "RED", "3"}
                << QStringList{swe ? "GUL" : "YELLOW", swe ? "BLÅ" : "BLUE", swe ? "GRÖN" : "GREEN",
                               "1", "41"}
                << true;
            // Both ends of the window are accepted and their outer neighbours refused. Letters
            // after the digits do no harm, as in "290st", but a letter before them makes the
            // answer wrong.
            QTest::addRow("%s pie 3", l.data())
                << lang << 2 << pie << 3 << QStringList{"272", "286", "300", "290st"}
                << QStringList{"271", "301", "x286"} << false;
            QTest::addRow("%s pie 4", l.data())
                << lang << 2 << pie << 4
                << (swe ? QStringList{"CIRKELDIAGRAM", "TÅRTDIAGRAM"}
                        : QStringList{"PIE CHART", "PIE"})
                << QStringList{"LINECHART", "LINJEDIAGRAM", "RÖD"} << true;
            // The second value becomes 311. Task 1 takes it with 25 either side, 286 to 336. Task
            // 3 takes the difference 311 - 250 = 61 with 30 either side, 31 to 91.
            const QList<int> line{250, 300, 250, 200};
            QTest::addRow("%s line 1", l.data())
                << lang << 3 << line << 1 << QStringList{"311", "286", "336"}
                << QStringList{"285", "337", "400"} << false;
            QTest::addRow("%s line 2", l.data())
                << lang << 3 << line << 2 << QStringList{"2"} << QStringList{"4", "1"} << false;
            QTest::addRow("%s line 3", l.data())
                << lang << 3 << line << 3 << QStringList{"61", "31", "91"}
                << QStringList{"30", "92", "!"} << false;
            QTest::addRow("%s line 4", l.data())
                << lang << 3 << line << 4
                << (swe ? QStringList{"LINJEDIAGRAM"} : QStringList{"LINE CHART", "LINEGRAPH"})
                << QStringList{"BARCHART", "250"} << true;
        }
    }
    void tasks() {
        QFETCH(QString, lang);
        QFETCH(int, chart);
        QFETCH(QList<int>, drawn);
        QFETCH(int, task);
        QFETCH(QStringList, right);
        QFETCH(QStringList, wrong);
        QFETCH(bool, letters);
        const Chart c = Chart(chart);
        const QStringList lines = entry(lang, keyOf(c));
        // A missing entry stops the row here, before the task is built from its lines.
        QVERIFY(!lines.isEmpty());
        const Values v = finishValues({drawn[0], drawn[1], drawn[2], drawn[3]});
        const DiagramTask t = taskFor(c, task, v, lines, lang, tables(lang));
        QCOMPARE(t.lettersAllowed, letters);
        for (const QString& s : t.text) {
            QVERIFY2(s.size() <= 27, qPrintable(s)); // fits the 219-pixel text box
        }
        // An empty text would pass the length check above, so at least one line must hold
        // something other than spaces.
        QVERIFY(!t.text.join(QString()).trimmed().isEmpty());
        for (const QString& r : right) {
            QVERIFY2(isRight(r, t, {}), qPrintable(r));
        }
        for (const QString& w : wrong) {
            QVERIFY2(!isRight(w, t, {}), qPrintable(w));
        }
        // The third argument is one more accepted answer. "Q" is right for every task through it,
        // whatever the task's own answers or window are.
        QVERIFY(isRight(QStringLiteral("Q"), t, QStringLiteral("Q")));
    }

    void pieTaskThreeNamesTheRoundedTotal() {
        const Values v = finishValues({100, 200, 300, 150});
        const DiagramTask t =
            taskFor(Chart::Pie, 3, v, entry("eng", "RTdiacirkel"), "eng", tables("eng"));
        // The total 761 is shown as 700, not as 800. The share 311 of 761 comes to about 286 of
        // 700, and the window reaches 14 either side of it.
        QVERIFY(t.text.first().endsWith(QLatin1String(" 700 ")));
        QCOMPARE(t.window.lower, 272);
        QCOMPARE(t.window.upper, 300);
    }

    // The Danish line chart's last task asks for the smallest value: it takes that value and 35
    // either side, and none of the table's names of the chart.
    void danishLineChartLastTask() {
        // The table is given both chart names, so their refusal below comes from the task and not
        // from a lack of entries. The lookup refers to this object, which must outlive its use.
        game::AnswerTables danish;
        danish.addLanguage("dan", "513 4: LINIEDIAGRAM | KURVE");
        // The fourth value is the largest here and is raised, which leaves 180 as the smallest.
        // The window is then 145 to 215, and 216 is the first number above it.
        const Values v = finishValues({250, 300, 180, 400});
        const DiagramTask t =
            taskFor(Chart::Line, 4, v, QStringList(13), "dan",
                    [&danish](int type, int sub) { return danish.lookup("dan", type, sub); });
        QVERIFY(isRight("180", t, {}));
        QVERIFY(isRight("145", t, {}));
        QVERIFY(isRight("215", t, {}));
        QVERIFY(!isRight("216", t, {}));
        QVERIFY(!isRight("LINIEDIAGRAM", t, {}));
        QVERIFY(!isRight("KURVE", t, {}));
    }

    // No wrong answer leads up, one leads left, and two or more lead down. The bar and pie charts
    // have a sound of their own for a faultless round, while the line chart closes with the same
    // sound either way.
    void outcome_data() {
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("sound");
        QTest::newRow("bar all right") << 1 << 0 << 5 << "up"
                                       << "zorvhaha";
        QTest::newRow("bar one wrong") << 1 << 1 << 5 << "left"
                                       << "haha";
        QTest::newRow("pie two wrong") << 2 << 2 << 4 << "down"
                                       << "haha";
        QTest::newRow("pie all right") << 2 << 0 << 4 << "up"
                                       << "zorvhaha";
        QTest::newRow("line all right") << 3 << 0 << 4 << "up"
                                        << "pond";
        QTest::newRow("line all wrong") << 3 << 4 << 4 << "down"
                                        << "pond";
    }
    void outcome() {
        QFETCH(int, chart);
        QFETCH(int, wrong);
        QFETCH(int, tasks);
        QFETCH(QString, direction);
        QFETCH(QString, sound);
        platform::Random::seed(9);
        DiagramRound round(Chart(chart), "eng", tables("eng"));
        const QStringList lines = entry("eng", keyOf(Chart(chart)));
        int played = 0;
        Values first;
        // A new task must be fetched before each judgement. The number of tasks depends on the
        // chart alone: a wrong answer uses up its task and is not asked again.
        while (!round.over()) {
            round.nextTask(lines);
            // The values are read after the first task has been fetched, and each later task is
            // compared with them.
            if (played == 0) {
                first = round.values();
            }
            QCOMPARE(round.values().a, first.a); // drawn once, for the whole visit
            ++played;
            // The counter has already gone up, so the wrong answers come first. With one wrong of
            // five, task 1 gets "!" and tasks 2 to 5 get "Q", which is right because it is also
            // passed as the extra answer.
            round.judge(played <= wrong ? QStringLiteral("!") : QStringLiteral("Q"),
                        QStringLiteral("Q"));
        }
        QCOMPARE(played, tasks);
        QCOMPARE(game::exitWord(round.exitDirection()), direction);
        QCOMPARE(round.closingSound(), sound);
    }
};

// The rules need no window, so the test runs without a GUI application. The moc file is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestDiagramRules)
#include "test_diagram_rules.moc"
