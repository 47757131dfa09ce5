// The memory room's rules: the deal over many seeds against values the test works out from the
// card texts, the tries, the outcome, the ladder and the test-mode buttons.
#include "platform/random.h"
#include "rooms/logic/memory/memory_rules.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace game::memory;

namespace {

// The value of a card text such as "5x9x2", "100/4" or "55-11", worked out left to right (the
// texts hold one kind of sign each, so the order does not matter); -1 when it is not a whole
// number.
int evaluate(const QString& text) {
    // The sign is optional, so the first number can stand without one. A character that fits
    // neither group is skipped by the search, not reported, so the lengths are added up below.
    static const QRegularExpression token(QStringLiteral("([x/+\\-]?)(\\d+)"));
    long value = 0;
    bool first = true;
    auto it = token.globalMatch(text);
    qsizetype consumed = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        consumed += m.capturedLength();
        const long n = m.captured(2).toLong();
        const QString op = m.captured(1);
        if (first) {
            // A leading sign, as in "-5", is refused: the first number has nothing to be joined
            // to.
            if (!op.isEmpty())
                return -1;
            value = n;
            first = false;
        } else if (op == QLatin1String("x")) {
            value *= n;
        } else if (op == QLatin1String("+")) {
            value += n;
        } else if (op == QLatin1String("-")) {
            value -= n;
        } else if (op == QLatin1String("/")) {
            // The rest is tested before dividing, because integer division would hide it: "75/3"
            // gives 25, while "75/4" gives -1 instead of 18. The zero test comes first, since a
            // rest by zero is undefined.
            if (n == 0 || value % n != 0)
                return -1;
            value /= n;
        } else {
            return -1;
        }
    }
    // If the matches do not cover the text, something between them was skipped, as in "5 x 5", and
    // the result is -1. Empty text also gives -1, because no number was ever read.
    return consumed == text.size() && !first ? int(value) : -1;
}

// Finds a card by its text, since its place changes with the seed. Cards that have left the table
// are passed over, and -1 means no such card is lying there.
int cardWith(const MemoryGame& game, const char* text, int skip = -1) {
    for (int k = 0; k < CardCount; ++k) {
        if (k != skip && game.card(k).text == QLatin1String(text) && !game.card(k).gone)
            return k;
    }
    return -1;
}

// Turns two cards as a click each does: the previous attempt is taken back first.
Turn play(MemoryGame& game, int a, int b) {
    // clearAttempt() does nothing while a single card is up, so the second call below leaves card
    // a face up and b completes the attempt.
    game.clearAttempt();
    game.turn(a);
    game.clearAttempt();
    return game.turn(b);
}

// Plays all twelve pairs without a miss.
void playAllPairs(MemoryGame& game) {
    // Grouping by worked value finds partners without asking the game for its own values, so a
    // wrong pairing in the game would show up as a miss here.
    QMap<int, QList<int>> byValue;
    for (int k = 0; k < CardCount; ++k)
        byValue[evaluate(game.card(k).text)].append(k);
    for (const QList<int>& cards : byValue) {
        // Steps of two split a value held by four cards, such as 22, into two attempts. If the
        // tries run out on the way, the remaining turns are ignored by the finished game.
        for (qsizetype i = 0; i + 1 < cards.size(); i += 2)
            play(game, cards[i], cards[i + 1]);
    }
}

} // namespace

// Each test seeds the random source before start(), so its deal is the same on each run and does
// not depend on which tests ran earlier.
class TestMemoryRules : public QObject {
    Q_OBJECT

private slots:
    void dealHoldsTwelvePairsOfEqualValue() {
        QSet<QString> layouts;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            platform::Random::seed(seed);
            MemoryGame game;
            game.start(32);
            QMap<int, int> perValue;
            QSet<QString> texts;
            QString layout;
            for (int k = 0; k < CardCount; ++k) {
                const Card& c = game.card(k);
                const int worked = evaluate(c.text);
                // A positive value is demanded first, so a text that evaluate() refuses with -1 is
                // reported by its text and not as a puzzling difference of values.
                QVERIFY2(worked > 0, qPrintable(c.text));
                QCOMPARE(c.value, worked);
                QVERIFY(c.text.size() <= 5);
                ++perValue[worked];
                texts.insert(c.text);
                layout += c.text + QLatin1Char(',');
            }
            QCOMPARE(texts.size(), CardCount); // every calculation once
            int pairs = 0;
            // Looping over a QMap yields its values, here the number of cards per result and not
            // the results themselves. A count of 4 adds two pairs.
            for (int n : perValue) {
                QVERIFY2(n % 2 == 0, "a value with an odd number of cards leaves one unpaired");
                pairs += n / 2;
            }
            QCOMPARE(pairs, PairCount);
            // The layout string joins the texts in order of place, so two deals give the same
            // string only when each card lies in the same spot.
            layouts.insert(layout);
        }
        // A few equal deals among the 300 seeds are tolerated; a shuffle that ignored the seed
        // would leave a single layout.
        QVERIFY(layouts.size() > 290); // the places are drawn, not fixed
    }

    void dealPlacesEveryCalculationAnywhere() {
        // Over many seeds the first and the last calculation reach every place.
        QSet<int> first, last;
        // With 24 places, 2000 deals make it practically impossible for a fair shuffle to miss
        // one. A card that was not found would add -1 to the set and spoil the count too.
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            platform::Random::seed(seed);
            MemoryGame game;
            game.start(32);
            first.insert(cardWith(game, "6x7"));
            last.insert(cardWith(game, "110/5"));
        }
        QCOMPARE(first.size(), CardCount);
        QCOMPARE(last.size(), CardCount);
    }

    void attempts_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("pair");
        QTest::newRow("25 and 25") << "5x5"
                                   << "75/3" << true;
        QTest::newRow("18 alone and 9+9") << "18"
                                          << "9+9" << true;
        // Both come to 22, 110 / 5 and 29 - 7. Four cards share this value, and any two of them
        // must count as a pair, not just one fixed partner.
        QTest::newRow("22 of four") << "110/5"
                                    << "29-7" << true;
        QTest::newRow("90") << "10x9"
                            << "5x9x2" << true;
        // The misses use values close to each other, 42 against 44 here and 15 against 25 below,
        // so a pair has to rest on exact equality.
        QTest::newRow("42 and 44") << "6x7"
                                   << "4x11" << false;
        QTest::newRow("15 and 25") << "30/2"
                                   << "50/2" << false;
    }
    void attempts() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, pair);
        platform::Random::seed(7);
        MemoryGame game;
        game.start(32);
        const int ka = cardWith(game, qPrintable(a));
        const int kb = cardWith(game, qPrintable(b));
        QCOMPARE(play(game, ka, kb), pair ? Turn::Pair : Turn::NoPair);
        // The second card costs the try, whether it matches or not: 32 becomes 31 in all rows.
        QCOMPARE(game.triesLeft(), 31);
        // Found cards are counted singly, so one pair gives 2, and they count as soon as the pair
        // is turned, before clearAttempt() removes them.
        QCOMPARE(game.cardsFound(), pair ? 2 : 0);
        // The next click takes the attempt back: a pair leaves the table, a miss turns back.
        const Cleared c = game.clearAttempt();
        QVERIFY(c.cleared);
        QCOMPARE(c.wasPair, pair);
        QCOMPARE(game.card(ka).gone, pair);
        QCOMPARE(game.card(kb).gone, pair);
        // This shows the state after clearing: a card of a pair can no longer be turned, while a
        // card of a miss opens a new attempt.
        QCOMPARE(game.turn(ka), pair ? Turn::Ignored : Turn::First);
    }

    void sameCardTwiceDoesNothing() {
        platform::Random::seed(3);
        MemoryGame game;
        game.start(32);
        QCOMPARE(game.turn(4), Turn::First);
        QVERIFY(!game.clearAttempt().cleared); // one card is no attempt to take back
        // Clicking the open card again must neither close it nor complete an attempt with itself,
        // so no try is spent and it stays the first card.
        QCOMPARE(game.turn(4), Turn::Ignored);
        QCOMPARE(game.triesLeft(), 32);
        QCOMPARE(game.firstCard(), 4);
    }

    // Tries left are the start minus the misses minus twelve pairs: 32 - 15 - 12 = 5 still earns
    // the ladder, 32 - 16 - 12 = 4 does not. With 26 tries, 14 misses leave exactly twelve, enough
    // for the last pair; 15 leave eleven, so one pair stays on the table.
    void outcome_data() {
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("ladder");
        QTest::addColumn<int>("left");
        QTest::newRow("32, no miss: 20 left") << 32 << 0 << "up" << true << 20;
        QTest::newRow("32, 15 misses: 5 left") << 32 << 15 << "up" << true << 5;
        QTest::newRow("32, 16 misses: 4 left") << 32 << 16 << "up" << false << 4;
        QTest::newRow("26, 14 misses: last try the last pair") << 26 << 14 << "up" << false << 0;
        QTest::newRow("26, 15 misses: out of tries") << 26 << 15 << "down" << false << 0;
    }
    void outcome() {
        QFETCH(int, tries);
        QFETCH(int, misses);
        QFETCH(QString, direction);
        QFETCH(bool, ladder);
        QFETCH(int, left);
        platform::Random::seed(11);
        MemoryGame game;
        game.start(tries);
        const int a = cardWith(game, "6x7");
        const int b = cardWith(game, "3x5");
        // 42 and 15 never match, and a miss turns both cards back, so the same two can be missed
        // again and again.
        for (int i = 0; i < misses && !game.finished(); ++i)
            play(game, a, b);
        if (!game.finished())
            playAllPairs(game);
        QVERIFY(game.finished());
        QCOMPARE(game.exitDirection(), direction);
        QCOMPARE(game.ladderEarned(), ladder);
        QCOMPARE(game.triesLeft(), left);
        // A finished room takes no more cards.
        QCOMPARE(game.turn(cardWith(game, "18")), Turn::Ignored);
    }

    void lastTryOnAMissEndsAtOnce() {
        platform::Random::seed(5);
        MemoryGame game;
        // With a single try, the miss itself must finish the game inside turn(); no later
        // clearAttempt() or click is needed.
        game.start(1);
        QCOMPARE(play(game, cardWith(game, "6x7"), cardWith(game, "3x5")), Turn::NoPair);
        QVERIFY(game.finished());
        QCOMPARE(game.exitDirection(), QStringLiteral("down"));
    }

    void testModeButtons() {
        platform::Random::seed(9);
        MemoryGame unsolved;
        unsolved.start(32);
        unsolved.winUnsolved();
        QVERIFY(unsolved.finished());
        QCOMPARE(unsolved.exitDirection(), QStringLiteral("down"));
        QVERIFY(!unsolved.ladderEarned());

        MemoryGame solved;
        solved.start(32);
        solved.winSolved();
        QVERIFY(solved.finished());
        QCOMPARE(solved.exitDirection(), QStringLiteral("up"));
        QVERIFY(solved.ladderEarned());
        // Five is the fewest tries that still earn the ladder, as the outcome rows show, so this
        // button lands right on that limit.
        QCOMPARE(solved.triesLeft(), 5);
    }

    void aNewVisitStartsAfresh() {
        platform::Random::seed(2);
        MemoryGame game;
        game.start(26);
        playAllPairs(game);
        QVERIFY(game.finished());
        // The same object is started again after its cards have gone and twelve tries were spent,
        // so anything start() failed to reset would show below.
        game.start(26);
        QVERIFY(!game.finished());
        QCOMPARE(game.cardsFound(), 0);
        QCOMPARE(game.triesLeft(), 26);
        for (int k = 0; k < CardCount; ++k)
            QVERIFY(!game.card(k).gone);
    }
};

// The rules need no window, so the test runs without a GUI application. The moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMemoryRules)
#include "test_memory_rules.moc"
