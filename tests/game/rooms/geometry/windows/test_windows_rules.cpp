// The windows and market rooms' tasks: the fixed answers of the windows pictures, the market's
// weight and price worked out again here, judging with the first four table slots only, the
// closing line, and the currency's names in the answer tables.
#include "journey/answer_tables.h"
#include "platform/random.h"
#include "rooms/geometry/windows/windows_rules.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace game::windows;

namespace {

// Plays a whole round and returns its tasks. Seeding comes before the round is built, so the same
// seed gives the same draws, and tests can compare two rounds that differ only in language.
QList<Task> playRound(Variant v, std::uint32_t seed, int* weight = nullptr,
                      const QString& lang = QString()) {
    platform::Random::seed(seed);
    WindowsRound round(v, lang);
    QList<Task> tasks;
    while (auto t = round.next())
        tasks.append(*t);
    // The weight is an extra result for callers that pass a pointer, and is left out on null.
    if (weight)
        *weight = round.weight();
    return tasks;
}

// Reads the language's table from the source tree. If it cannot be opened the text is empty, and
// the comparison of the first name then fails.
QString table(const QString& lang) {
    QFile f(QStringLiteral(ZORVATH_SOURCE_DIR "/data/answers/rooms/windows/") + lang +
            QStringLiteral(".txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestWindowsRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysAndMarks();
    void windowsTasks();
    void weightsAreEightToFifteen();
    void marketPriceAndChange();
    void judging_data();
    void judging();
    void closingLines();
    void currencyNames_data();
    void currencyNames();
};

void TestWindowsRules::keysAndMarks() {
    QCOMPARE(variantForKey(QStringLiteral("RTwindows")), std::optional(Variant::Windows));
    QCOMPARE(variantForKey(QStringLiteral("RTmark")), std::optional(Variant::Market));
    // Keys must match exactly: the longer form gives no variant, although it begins with a valid
    // key.
    QCOMPARE(variantForKey(QStringLiteral("RTmarket")), std::nullopt);
    QCOMPARE(rightMark(Variant::Windows), QStringLiteral("zor503"));
    QCOMPARE(wrongMark(Variant::Windows), QStringLiteral("zor503g"));
    QCOMPARE(rightMark(Variant::Market), QStringLiteral("zor516"));
    QCOMPARE(wrongMark(Variant::Market), QStringLiteral("zor516g"));
}

void TestWindowsRules::windowsTasks() {
    const QList<Task> t = playRound(Variant::Windows, 1);
    QCOMPARE(t.size(), TaskCount);
    const struct {
        const char* picture;
        QStringList accepted;
    } rows[] = {{"zor204a", {"110"}},
                {"zor204b", {"7", "6"}},
                {"zor204c", {"13"}},
                {"zor204c", {"180"}},
                {"zor204d", {"7200"}}};
    for (int i = 0; i < TaskCount; ++i) {
        QCOMPARE(t[i].picture, QString::fromLatin1(rows[i].picture));
        QCOMPARE(t[i].accepted, rows[i].accepted);
        QCOMPARE(t[i].transition, QChar(u'h'));
        QCOMPARE(t[i].speed, 180);
        QVERIFY(!t[i].lettersAllowed);
        QCOMPARE(t[i].lookupType, 0);
        for (int q = 0; q < 3; ++q)
            QCOMPARE(t[i].questions[static_cast<size_t>(q)].line, 3 * i + q);
    }
}

void TestWindowsRules::weightsAreEightToFifteen() {
    platform::Random::seed(3);
    QSet<int> seen;
    // With eight possible weights, 4000 draws leave practically no chance of missing one, and the
    // fixed seed makes each run the same. Eight different values within 8 to 15 mean that both
    // ends are drawn.
    for (int i = 0; i < 4000; ++i) {
        const int w = drawWeight();
        QVERIFY(w >= 8 && w <= 15);
        seen.insert(w);
    }
    QCOMPARE(int(seen.size()), 8);
}

void TestWindowsRules::marketPriceAndChange() {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        int w = 0;
        const QList<Task> t = playRound(Variant::Market, seed, &w);
        // The first task's answers come from table entry 501, so its own accepted list is empty.
        // It is also the one market task that allows letters and hides the panel.
        QCOMPARE(t[0].lookupType, 501);
        QVERIFY(t[0].hidePanel && t[0].lettersAllowed && t[0].accepted.isEmpty());
        QCOMPARE(t[0].questions[0].line, -1); // LQuest1 hidden
        // The weight the pupil reads is the one at the end of the third line.
        const QString suffix = t[1].questions[2].suffix;
        QVERIFY(suffix.endsWith(QLatin1String(" g?")));
        // Dropping the last three characters leaves the number: "12 g?" becomes 12. At 5 a gram
        // the price is then 60, and the change from 100 is 40.
        const int shown = suffix.chopped(3).toInt();
        QCOMPARE(shown, w);
        QCOMPARE(t[1].accepted, QStringList{QString::number(5 * shown)});
        QCOMPARE(t[2].accepted, QStringList{QString::number(100 - 5 * shown)});
        // The heaviest weight, 15, costs 75, so at least 25 is left and the change cannot become
        // zero or negative.
        QVERIFY((100 - 5 * shown) >= 25);
        QCOMPARE(t[3].accepted, QStringList{"20"});
        QCOMPARE(t[4].accepted, QStringList{"120"});
        // French sets a space before the question mark; the weight is the same.
        const QList<Task> french = playRound(Variant::Market, seed, nullptr, QStringLiteral("fre"));
        // The space before the French question mark is a no-break one, so it must be compared as
        // such; an ordinary space would not be equal. The same seed gives the same weight.
        QCOMPARE(french[1].questions[2].suffix,
                 QStringLiteral("%1 g\u00a0?").arg(shown));
        for (int i = 1; i < TaskCount; ++i)
            QVERIFY(!t[i].lettersAllowed && !t[i].hidePanel && t[i].lookupType == 0);
        for (const Task& task : t)
            QVERIFY(task.transition == u'f' && task.speed == 200);
    }
}

void TestWindowsRules::judging_data() {
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<int>("lookup");
    QTest::addColumn<QStringList>("tableSlots");
    QTest::addColumn<QString>("testAnswer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Five slots are filled and two are marked unused. The fifth holds a real word on purpose, to
    // show that comparing stops after the fourth.
    const QStringList currency{"POUND", "POUNDS", "EGYPTIANPOUND", "QUID", "FIFTHSLOT", "x", "x"};
    QTest::newRow("fixed") << QStringList{"110"} << 0 << QStringList() << ""
                           << "110" << true;
    // Blanks inside a number are dropped, so 7 200 equals 7200.
    QTest::newRow("blanks") << QStringList{"7200"} << 0 << QStringList() << ""
                            << "7 200" << true;
    QTest::newRow("second of two") << QStringList{"7", "6"} << 0 << QStringList() << ""
                                   << "6" << true;
    QTest::newRow("neither") << QStringList{"7", "6"} << 0 << QStringList() << ""
                             << "8" << false;
    QTest::newRow("first slot") << QStringList() << 501 << currency << ""
                                << "POUND" << true;
    QTest::newRow("typed with a blank") << QStringList() << 501 << currency << ""
                                        << "EGYPTIAN POUND" << true;
    QTest::newRow("fourth slot") << QStringList() << 501 << currency << ""
                                 << "QUID" << true;
    QTest::newRow("fifth slot is not compared") << QStringList() << 501 << currency << ""
                                                << "FIFTHSLOT" << false;
    // An x in a slot means that there is no answer there, so typing x must not match it.
    QTest::newRow("empty slot") << QStringList() << 501 << currency << ""
                                << "x" << false;
    // With lookup type 0 the table is ignored even when slots are handed in, and only the task's
    // own list counts.
    QTest::newRow("slots of a task without lookup") << QStringList{"60"} << 0 << currency << ""
                                                    << "POUND" << false;
    QTest::newRow("TestAnswer") << QStringList{"60"} << 0 << QStringList() << "Z"
                                << "Z" << true;
    // A lone blank becomes an empty text after cleaning, and that must not count as an answer.
    QTest::newRow("empty") << QStringList{"60"} << 0 << QStringList() << ""
                           << " " << false;
}

void TestWindowsRules::judging() {
    QFETCH(QStringList, accepted);
    QFETCH(int, lookup);
    QFETCH(QStringList, tableSlots);
    QFETCH(QString, testAnswer);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // The task is filled by hand with just the two fields that decide the verdict, so no round and
    // no random draw are involved.
    Task t;
    t.accepted = accepted;
    t.lookupType = lookup;
    QCOMPARE(isRight(t, typed, tableSlots, testAnswer), right);
}

void TestWindowsRules::closingLines() {
    QCOMPARE(leaveLine(game::Exit::up), 5);
    QCOMPARE(leaveLine(game::Exit::left), 1);
    QCOMPARE(leaveLine(game::Exit::down), 2);
    // Five of five leads up, exactly one short leads left, and anything lower, from 3 down, leads
    // down.
    QCOMPARE(game::standardOutcome(5, TaskCount), game::Exit::up);
    QCOMPARE(game::standardOutcome(4, TaskCount), game::Exit::left);
    QCOMPARE(game::standardOutcome(3, TaskCount), game::Exit::down);
}

void TestWindowsRules::currencyNames_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("name");
    QTest::newRow("eng") << "eng"
                         << "POUND";
    QTest::newRow("swe") << "swe"
                         << "PUND";
}

void TestWindowsRules::currencyNames() {
    QFETCH(QString, lang);
    QFETCH(QString, name);
    // A new table object holds only what the file adds, so the names found below come from the
    // file and not from the built-in tables.
    game::AnswerTables tables;
    QStringList errors;
    tables.addLanguage(lang, table(lang), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    const game::AnswerSlots filled = tables.lookup(lang, 501, 1);
    QCOMPARE(filled[0], name);
    const QStringList all(filled.begin(), filled.end());
    // The first market task carries the lookup type that makes isRight read the slots. The weight
    // drawn for this seed has no part in it.
    const Task first = playRound(Variant::Market, 1)[0];
    int words = 0;
    for (const QString& w : all.mid(0, 4))
        if (w != QLatin1String("x")) {
            QVERIFY2(isRight(first, w, all, {}), qPrintable(w));
            QVERIFY(!w.contains(u' ')); // blanks are removed before comparing
            ++words;
        }
    // At least three of the four slots must hold a real name. Without this count a table full of x
    // marks would pass the loop unchecked.
    QVERIFY(words >= 3);
    // Nothing is left beyond the four slots that count.
    for (const QString& w : all.mid(4))
        QCOMPARE(w, QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(TestWindowsRules)
#include "test_windows_rules.moc"
