// The prefixes and sequences rooms: every task of the four keys in Swedish and English against
// the shipped texts and answer tables, judging (blanks, commas, TestAnswer) and the outcome.
#include "family_data.h"
#include "journey/answer_tables.h"
#include "rooms/geometry/prefixes/prefix_rules.h"

#include <QRegularExpression>
#include <QTest>

using namespace game::prefixes;

namespace {

// Plays PrefixRound through its tasks and checks that the answers it accepts follow from what the
// pupil reads. The expected values come from a second source: continueSequence works out the next
// number from the display, and prefixesByTask holds each prefix's name and value. The lines are
// read from the shipped texts by entry, and the answers come from the built-in tables through the
// lookup that tables makes. Where a test plays a whole round, each task is drawn with nextTask,
// tried with isRight where needed and judged last, since a judged task's expected answer no longer
// counts; the exit direction is read at the end.
QStringList languages() {
    return {QStringLiteral("swe"), QStringLiteral("eng")};
}

QStringList entry(const QString& lang, const QString& key) {
    return test_support::entryLines(
        QStringLiteral("data/text/%1/rooms/prefixes/geom.txt").arg(lang), key);
}

// The tables the game ships, in one language.
AnswerLookup tables(const QString& lang) {
    // The lambda keeps its own copy of lang, so the lookup still works when the caller's string is
    // gone.
    return
        [lang](int type, int sub) { return game::AnswerTables::builtIn().lookup(lang, type, sub); };
}

// The next number of a sequence by the first rule that explains every step of it.
std::optional<qint64> continueSequence(const QList<qint64>& n) {
    const qsizetype k = n.size();
    // Checks a rule that gives a number straight from its index, counted from 0, against the whole
    // sequence.
    auto all = [&](auto rule) {
        for (qsizetype i = 0; i < k; ++i) {
            if (rule(i) != n[i])
                return false;
        }
        return true;
    };
    // Two numbers always fit a constant step, so at least three are needed before a rule says
    // anything.
    if (k < 3)
        return std::nullopt;
    const qint64 d = n[1] - n[0];
    // A constant step: 4 8 12 16 has d = 4 and continues with 4 + 4 * 4 = 20. It is tried first,
    // so it wins where a later rule would fit too.
    if (all([&](qsizetype i) { return n[0] + d * i; }))
        return n[0] + d * k;
    // A constant whole factor: 2 6 18 has r = 3 and continues with 54. The first number is the
    // divisor, so it must not be 0.
    if (n[0] != 0 && n[1] % n[0] == 0) {
        const qint64 r = n[1] / n[0];
        qint64 v = n[0];
        bool ok = true;
        // v grows by the factor at each step and is compared at once; the first mismatch ends the
        // loop.
        for (qsizetype i = 1; i < k && ok; ++i)
            ok = (v *= r) == n[i];
        if (ok)
            return n[k - 1] * r;
    }
    if (n[0] != 0 && n[0] % n[1] == 0) { // halving and the like
        const qint64 r = n[0] / n[1];
        bool ok = true;
        for (qsizetype i = 1; i < k && ok; ++i)
            ok = n[i - 1] == n[i] * r;
        // The next number must be whole: 80 40 20 gives 10, but 12 6 3 is not continued by this
        // rule, as 3 does not divide by 2.
        if (ok && n[k - 1] % r == 0)
            return n[k - 1] / r;
    }
    // Squares: the index starts at 0, so the number after k shown ones is (k + 1) squared; 1 4 9
    // 16 gives 25.
    if (all([](qsizetype i) { return (i + 1) * (i + 1); }))
        return (k + 1) * (k + 1);
    // Cubes in the same way: 1 8 27 gives 64.
    if (all([](qsizetype i) { return (i + 1) * (i + 1) * (i + 1); }))
        return (k + 1) * (k + 1) * (k + 1);
    // Triangular numbers: 1 3 6 10 has k = 4 and gives 5 * 6 / 2 = 15.
    if (all([](qsizetype i) { return (i + 1) * (i + 2) / 2; }))
        return (k + 1) * (k + 2) / 2;
    // Each number from the third on is the sum of the two before it. The start 1 1 is required as
    // well, so 1 1 2 3 5 gives 8, while the same rule from another start is not accepted.
    bool fibonacci = true;
    for (qsizetype i = 2; i < k; ++i)
        fibonacci = fibonacci && n[i] == n[i - 1] + n[i - 2];
    if (fibonacci && n[0] == 1 && n[1] == 1)
        return n[k - 1] + n[k - 2];
    // The factor grows by one at each step: 1 2 6 24 continues with 24 * 5 = 120.
    bool factorial = true;
    for (qsizetype i = 1; i < k; ++i)
        factorial = factorial && n[i] == n[i - 1] * (i + 1);
    if (factorial && n[0] == 1)
        return n[k - 1] * (k + 1);
    // No rule fits; the sequence test then fails and prints the display.
    return std::nullopt;
}

// What each prefix is, independently of the tables: its name and its value as a fraction.
struct Prefix {
    QString symbol;
    QString name;
    QString fraction; // "1000", "1/1000", ...
};
// Entry task - 1 belongs to that task, so the order must follow the rooms' tasks. The names are
// the English ones; the Swedish spelling is made in the test. The lists are static, so the
// returned reference stays valid.
const QList<Prefix>& prefixesByTask(Kind kind) {
    static const QList<Prefix> first{{"k", "KILO", "1000"},   {"m", "MILLI", "1/1000"},
                                     {"c", "CENTI", "1/100"}, {"h", "HECTO", "100"},
                                     {"d", "DECI", "1/10"},   {"da", "DECA", "10"}};
    // Each prefix stands twice because two tasks in a row show the same symbol.
    static const QList<Prefix> second{{"M", "MEGA", "1000000"},
                                      {"M", "MEGA", "1000000"},
                                      {"G", "GIGA", "1000000000"},
                                      {"G", "GIGA", "1000000000"},
                                      {QStringLiteral("\u00b5"), "MICRO", "1/1000000"},
                                      {QStringLiteral("\u00b5"), "MICRO", "1/1000000"}};
    return kind == Kind::Prefix1 ? first : second;
}

// Turns a power of ten written as 1/10, 1/100 and so on into its decimal number; whole numbers
// come back unchanged.
QString decimalOf(const QString& fraction) {
    if (!fraction.startsWith(QLatin1String("1/")))
        return fraction;
    // The size less "1/1" is the number of zeros: "1/1000" has 6 - 3 = 3, which gives "0.", two
    // zeros and a 1, so 0.001.
    const int zeros = int(fraction.size()) - 3;
    return QStringLiteral("0.") + QString(zeros - 1, u'0') + u'1';
}

} // namespace

// Qt Test runs each private slot as a test, apart from those ending in _data, which fill the rows
// for their partner. The class has no fields, so every test builds its own round.
class TestPrefixRules : public QObject {
    Q_OBJECT
private slots:
    void keys() {
        QCOMPARE(kindForKey("RTprefix1"), Kind::Prefix1);
        QCOMPARE(kindForKey("RTprefix2"), Kind::Prefix2);
        QCOMPARE(kindForKey("RTfoljd1"), Kind::Sequence1);
        QCOMPARE(kindForKey("RTfoljd2"), Kind::Sequence2);
        // An unknown key gives no kind at all rather than a default one.
        QVERIFY(!kindForKey("RTfoljd3"));
        // The number of tasks depends on both kind and language: Norwegian has five in the second
        // prefix room but six in the first.
        QCOMPARE(taskCount(Kind::Prefix2, "nor"), 5);
        QCOMPARE(taskCount(Kind::Prefix1, "nor"), 6);
        QCOMPARE(taskCount(Kind::Prefix2, "swe"), 6);
    }

    // Every sequence task: the shown numbers continue by a rule to the room's fixed answer.
    void sequencesLeadToTheirAnswers_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("kind");
        for (const QString& lang : languages()) {
            // The kind travels as an int and is cast back to Kind in the test.
            QTest::addRow("%s first", qPrintable(lang)) << lang << int(Kind::Sequence1);
            QTest::addRow("%s second", qPrintable(lang)) << lang << int(Kind::Sequence2);
        }
    }
    void sequencesLeadToTheirAnswers() {
        QFETCH(QString, lang);
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        const QStringList lines = entry(lang, k == Kind::Sequence1 ? "RTfoljd1" : "RTfoljd2");
        QCOMPARE(lines.size(), 7);
        PrefixRound round(k, lang, tables(lang));
        for (int task = 1; task <= 6; ++task) {
            const PrefixTask& t = round.nextTask(lines);
            // Only the first task carries a quest1 text; in later tasks it has no value.
            QCOMPARE(t.quest1.has_value(), task == 1);
            QVERIFY(t.display.endsWith(u'?'));
            QList<qint64> numbers;
            // "4 8 12 16 ?" loses its question mark and is split at the blanks. The blank left at
            // the end would give an empty part, which toLongLong reads as 0, so empty parts are
            // skipped.
            for (const QString& part : t.display.chopped(1).split(u' ', Qt::SkipEmptyParts)) {
                numbers << part.toLongLong();
            }
            const auto next = continueSequence(numbers);
            QVERIFY2(next.has_value(), qPrintable(t.display));
            // The number worked out from the display must match the fixed answer here and the
            // answer table in the judgement below.
            QCOMPARE(QString::number(*next), sequenceAnswer(k, task));
            // Only this task's answer counts: the next task's answer is wrong here.
            if (task < 6) {
                QVERIFY(!isRight(sequenceAnswer(k, task + 1), t.answers, {}));
            }
            // Blanks around the number do not count.
            QVERIFY(round.judge(" " + QString::number(*next) + " ", {}));
        }
        QVERIFY(round.over());
        QCOMPARE(game::exitWord(round.exitDirection()), QStringLiteral("up"));
    }

    // Every prefix task in both languages: the display shows the prefix's symbol; a task that
    // asks for the name accepts the name, one that asks for the value accepts the fraction and
    // the decimal number (typed with a comma too); the neighbouring prefixes are wrong.
    void prefixTasksAgainstTheirTables_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("kind");
        for (const QString& lang : languages()) {
            QTest::addRow("%s 506", qPrintable(lang)) << lang << int(Kind::Prefix1);
            QTest::addRow("%s 507", qPrintable(lang)) << lang << int(Kind::Prefix2);
        }
    }
    void prefixTasksAgainstTheirTables() {
        QFETCH(QString, lang);
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        const QStringList lines = entry(lang, k == Kind::Prefix1 ? "RTprefix1" : "RTprefix2");
        QCOMPARE(lines.size(), 14);
        const QList<Prefix>& prefixes = prefixesByTask(k);
        PrefixRound round(k, lang, tables(lang));
        for (int task = 1; task <= 6; ++task) {
            const PrefixTask& t = round.nextTask(lines);
            const Prefix& p = prefixes[task - 1];
            QCOMPARE(t.display, p.symbol);
            QVERIFY(t.quest3.has_value());
            QCOMPARE(t.quest1.has_value(), task == 1);
            QVERIFY(game::AnswerTables::builtIn().hasEntry(lang, answerTableType(k), task));
            // Swedish spells hecto and deca with k, micro with k.
            auto spelt = [&](QString name) {
                // name is a copy, as replace changes it in place; in other languages it comes back
                // as it was.
                if (lang == QLatin1String("swe")) {
                    name.replace(QLatin1String("HECTO"), QLatin1String("HEKTO"));
                    name.replace(QLatin1String("DECA"), QLatin1String("DEKA"));
                    name.replace(QLatin1String("MICRO"), QLatin1String("MIKRO"));
                }
                return name;
            };
            // The test does not know beforehand what a task asks for: it tries both the name and
            // the value, and exactly one must be accepted. Both or neither means that the table
            // and the question do not belong together.
            const bool asksName = isRight(spelt(p.name), t.answers, {});
            const bool asksValue = isRight(p.fraction, t.answers, {});
            QVERIFY2(asksName != asksValue, qPrintable(t.display + " " + *t.quest3));
            if (asksValue) {
                QVERIFY(isRight(decimalOf(p.fraction), t.answers, {}));
                // replace works in place, so it is given a fresh copy of the decimal number.
                QVERIFY(isRight(QString(decimalOf(p.fraction)).replace(u'.', u','), t.answers, {}));
                // Only whole numbers of more than four digits are tried with blanks, so 1000 and
                // all fractions are left out.
                if (p.fraction.size() > 4 && !p.fraction.contains(u'/')) {
                    // Thousands written with blanks, as a pupil may: 1 000 000.
                    QString spaced = p.fraction;
                    // Working from the right keeps the positions still to come correct: 1000000
                    // gets a blank at 4, then at 1, and reads 1 000 000.
                    for (qsizetype at = spaced.size() - 3; at > 0; at -= 3)
                        spaced.insert(at, u' ');
                    QVERIFY2(isRight(spaced, t.answers, {}), qPrintable(spaced));
                }
            }
            for (const Prefix& other : prefixes) {
                // Compared by symbol and not by index, since the second list holds each prefix
                // twice and the twin's name and value are right answers too.
                if (other.symbol != p.symbol) {
                    QVERIFY(!isRight(spelt(other.name), t.answers, {}));
                    QVERIFY(!isRight(other.fraction, t.answers, {}));
                }
            }
            QVERIFY(round.judge(asksName ? spelt(p.name) : p.fraction, {}));
        }
        // The way up needs every task right, so this also confirms the six judgements.
        QCOMPARE(game::exitWord(round.exitDirection()), QStringLiteral("up"));
    }

    // The answers a pupil writes as a sentence would, with the article, count.
    void articleFormsAreRight_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        const struct {
            const char* lang;
            Kind kind;
            int task;
            const char* typed;
        } rows[] = {
            {"swe", Kind::Prefix1, 2, "EN TUSENDEL"},    {"swe", Kind::Prefix1, 4, "ETT HUNDRA"},
            {"swe", Kind::Prefix1, 5, "EN TIONDEL"},     {"swe", Kind::Prefix2, 2, "EN MILJON"},
            {"swe", Kind::Prefix2, 4, "EN MILJARD"},     {"swe", Kind::Prefix2, 6, "EN MILJONDEL"},
            {"eng", Kind::Prefix1, 2, "ONE THOUSANDTH"}, {"eng", Kind::Prefix1, 2, "A THOUSANDTH"},
            {"eng", Kind::Prefix1, 4, "A HUNDRED"},      {"eng", Kind::Prefix1, 4, "ONE HUNDRED"},
            {"eng", Kind::Prefix1, 5, "A TENTH"},        {"eng", Kind::Prefix1, 5, "ONE TENTH"},
            {"eng", Kind::Prefix2, 2, "A MILLION"},      {"eng", Kind::Prefix2, 4, "ONE BILLION"},
            {"eng", Kind::Prefix2, 6, "A MILLIONTH"},    {"eng", Kind::Prefix2, 6, "ONE MILLIONTH"},
        };
        for (const auto& r : rows) {
            // Language and typed text together name the row, so a failure shows which form was
            // refused.
            QTest::addRow("%s %s", r.lang, r.typed)
                << QString::fromLatin1(r.lang) << int(r.kind) << r.task << QString::fromLatin1(r.typed);
        }
    }
    void articleFormsAreRight() {
        QFETCH(QString, lang);
        QFETCH(int, kind);
        QFETCH(int, task);
        QFETCH(QString, typed);
        const Kind k = Kind(kind);
        const QStringList lines = entry(lang, k == Kind::Prefix1 ? "RTprefix1" : "RTprefix2");
        PrefixRound round(k, lang, tables(lang));
        // A round gives its tasks only in order, so the earlier ones are drawn and left unjudged;
        // for task 4 the loop runs three times.
        for (int i = 1; i < task; ++i) {
            round.nextTask(lines);
        }
        QVERIFY(isRight(typed, round.nextTask(lines).answers, {}));
    }

    void judging_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("fraction") << "1/1000" << true;
        QTest::newRow("decimal comma") << "0,001" << true;
        QTest::newRow("decimal point") << "0.001" << true;
        // Blanks are dropped wherever they stand and the comma counts as a point, so this reads as
        // 0.001.
        QTest::newRow("blanks") << " 0, 0 01 " << true;
        QTest::newRow("word") << "TUSENDEL" << true;
        // The word stands in the fifth slot of the answers below; it is refused because that slot
        // is not compared.
        QTest::newRow("fifth slot does not count") << "FIFTH" << false;
        QTest::newRow("the untypeable x") << "x" << false;
        // Q is in none of the slots; it is right only because it is passed as the test answer.
        QTest::newRow("test answer") << "Q" << true;
        // With its blank dropped nothing is left, and nothing typed is no answer.
        QTest::newRow("blank only") << " " << false;
    }
    void judging() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        game::AnswerSlots answers{"TUSENDEL", "TUSENDELAR", "1/1000", "0.001", "FIFTH", "x", "x"};
        QCOMPARE(isRight(typed, answers, QStringLiteral("Q")), right);
    }

    // A task is judged once: after the judgement its expected answer no longer counts.
    void expectedAnswerEmptiedAfterJudging() {
        PrefixRound round(Kind::Sequence1, "eng", tables("eng"));
        round.nextTask(entry("eng", "RTfoljd1"));
        QVERIFY(!round.judge("19", {}));
        // The second try comes after the judgement, so it neither turns the task right nor adds to
        // the score.
        QVERIFY(!round.judge("20", {}));
        QCOMPARE(round.rightAnswers(), 0);
    }

    void outcome_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("wrong"); // how many tasks the pupil gets wrong
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("direction");
        QTest::newRow("six right") << "eng" << int(Kind::Sequence1) << 0 << 6 << "up";
        QTest::newRow("five right") << "eng" << int(Kind::Sequence2) << 1 << 6 << "left";
        QTest::newRow("four right") << "swe" << int(Kind::Sequence1) << 2 << 6 << "down";
        // The direction follows the number of misses and not of right answers: five right of five
        // leads up, five of six leads left.
        QTest::newRow("Norwegian five right") << "nor" << int(Kind::Prefix2) << 0 << 5 << "up";
        QTest::newRow("Norwegian four right") << "nor" << int(Kind::Prefix2) << 1 << 5 << "left";
    }
    void outcome() {
        QFETCH(QString, lang);
        QFETCH(int, kind);
        QFETCH(int, wrong);
        QFETCH(int, tasks);
        QFETCH(QString, direction);
        // Norwegian has no texts yet: the rule is the same with any lines and TestAnswer.
        PrefixRound round(Kind(kind), lang, tables(lang));
        int played = 0;
        // The round itself decides when it is over, so played measures its length and can be
        // compared with the expected number of tasks.
        while (!round.over()) {
            // Fourteen lines are as many as a prefix entry has, and more than the seven of a
            // sequence entry, so one list serves all kinds.
            round.nextTask(QStringList(14, QStringLiteral("line")));
            ++played;
            // The misses come first: with wrong = 2, tasks 1 and 2 get WRONG and tasks 3 to 6 the
            // test answer, which is right whatever the tables hold.
            round.judge(played <= wrong ? QStringLiteral("WRONG") : QStringLiteral("Q"),
                        QStringLiteral("Q"));
        }
        QCOMPARE(played, tasks);
        QCOMPARE(game::exitWord(round.exitDirection()), direction);
    }
};

QTEST_GUILESS_MAIN(TestPrefixRules)
#include "test_prefix_rules.moc"
