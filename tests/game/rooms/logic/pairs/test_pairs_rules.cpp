// The pairs room's rules: the deal of "RTpara100" over many seeds against sums the test works
// out from the card numbers, the slot layout, the tries, the outcome and the debug buttons.
#include "platform/random.h"
#include "rooms/logic/pairs/pairs_rules.h"

#include <QRect>
#include <QSet>
#include <QTest>

using namespace game::pairs;

namespace {

const QString Key = QStringLiteral("RTpara100");

int cardWith(const PairsGame& game, const char* text) {
    for (int a = 1; a <= game.count(); ++a) {
        if (game.card(a).text == QLatin1String(text))
            return a;
    }
    return 0;
}

Pick pick(PairsGame& game, const char* a, const char* b) {
    game.click(cardWith(game, a), nullptr);
    return game.click(cardWith(game, b), nullptr);
}

const char* const Pairs[8][2] = {{"36", "64"}, {"25", "75"}, {"20", "80"}, {"49", "51"},
                                 {"16", "84"}, {"33", "67"}, {"17", "83"}, {"44", "56"}};

} // namespace

class TestPairsRules : public QObject {
    Q_OBJECT

private slots:
    void dealPairsEveryCardWithExactlyOneOther() {
        QSet<QString> layouts;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            platform::Random::seed(seed);
            PairsGame game;
            game.start(Key, 10, 16);
            QCOMPARE(game.count(), 16);
            int pairs = 0;
            QString layout;
            QSet<int> places;
            for (int a = 1; a <= 16; ++a) {
                bool ok = false;
                const int n = game.card(a).text.toInt(&ok);
                QVERIFY(ok && n > 0 && n < 100);
                int partners = 0;
                for (int b = 1; b <= 16; ++b) {
                    if (b == a)
                        continue;
                    const bool sums = n + game.card(b).text.toInt() == 100;
                    partners += sums;
                    // Equal values exactly when the two add up to 100.
                    QCOMPARE(game.card(a).value == game.card(b).value, sums);
                }
                QCOMPARE(partners, 1); // one partner, never two ways
                pairs += partners;
                places.insert(game.slotOf(a));
                layout += QString::number(game.slotOf(a)) + QLatin1Char(',');
            }
            QCOMPARE(pairs / 2, 8);
            QCOMPARE(places.size(), 16);
            QVERIFY(!places.contains(0) && !places.contains(17));
            layouts.insert(layout);
        }
        QVERIFY(layouts.size() > 290);
    }

    void slotsFillTheGridWithoutOverlap() {
        QList<QRect> cards;
        for (int b = 1; b <= 16; ++b) {
            const QPoint p = cardPosition(b, 16, Key);
            const QRect r(p, QSize(CardWidth, CardHeight));
            QVERIFY2(QRect(0, 40, 640, 400).contains(r), qPrintable(QString::number(b)));
            for (const QRect& other : cards)
                QVERIFY(!other.intersects(r));
            cards.append(r);
            // The label lies on its card, its top by the font size above the row's middle.
            const QPoint l = labelPosition(b, 16, Key);
            QCOMPARE(l.x(), p.x());
            QCOMPARE(l.y(), ((b - 1) / 4) * 100 + 90 - LabelFontSize);
        }
        // Slot 1 stands in the second column of the first row; slot 4 in the first.
        QCOMPARE(cardPosition(1, 16, Key), QPoint(169, 48));
        QCOMPARE(cardPosition(4, 16, Key), QPoint(32, 48));
        QCOMPARE(cardPosition(16, 16, Key), QPoint(32, 348));
    }

    void picks_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("pair");
        QTest::newRow("36 + 64") << "36"
                                 << "64" << true;
        QTest::newRow("83 + 17") << "83"
                                 << "17" << true;
        QTest::newRow("36 + 75") << "36"
                                 << "75" << false;
        QTest::newRow("49 + 56") << "49"
                                 << "56" << false;
    }
    void picks() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, pair);
        platform::Random::seed(4);
        PairsGame game;
        game.start(Key, 10, 16);
        QCOMPARE(pick(game, qPrintable(a), qPrintable(b)), pair ? Pick::Pair : Pick::NoPair);
        QCOMPARE(game.triesLeft(), 9);
        QCOMPARE(game.found(), pair ? 2 : 0);
        Released r;
        game.click(cardWith(game, "44"), &r); // a card of neither pick
        QVERIFY(r.released);
        QCOMPARE(r.wasPair, pair);
        QCOMPARE(game.card(cardWith(game, qPrintable(b))).gone, pair);
    }

    void firstPickAgainDoesNothing() {
        // Also after a miss: the first pick stays marked until another card is clicked.
        platform::Random::seed(6);
        PairsGame game;
        game.start(Key, 10, 16);
        QCOMPARE(game.click(cardWith(game, "36"), nullptr), Pick::First);
        QCOMPARE(game.click(cardWith(game, "36"), nullptr), Pick::Ignored);
        QCOMPARE(game.triesLeft(), 10);
        QCOMPARE(game.click(cardWith(game, "75"), nullptr), Pick::NoPair);
        QCOMPARE(game.click(cardWith(game, "36"), nullptr), Pick::Ignored);
        QCOMPARE(game.first(), cardWith(game, "36"));
        QCOMPARE(game.second(), cardWith(game, "75"));
        QCOMPARE(game.triesLeft(), 9);
        // Another card releases the miss and starts the next attempt.
        QCOMPARE(game.click(cardWith(game, "64"), nullptr), Pick::First);
        QCOMPARE(game.click(cardWith(game, "36"), nullptr), Pick::Pair);
    }

    void outcome_data() {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("direction");
        QTest::newRow("no miss") << 0 << "up";
        QTest::newRow("two misses: the last try finds the last pair") << 2 << "up";
        QTest::newRow("three misses: out of tries") << 3 << "down";
    }
    void outcome() {
        QFETCH(int, misses);
        QFETCH(QString, direction);
        platform::Random::seed(8);
        PairsGame game;
        game.start(Key, 10, 16);
        // Each miss starts with a card other than the last attempt's first pick, which a click
        // would leave alone.
        const char* const wrong[3][2] = {{"36", "75"}, {"20", "51"}, {"16", "67"}};
        for (int i = 0; i < misses; ++i)
            QCOMPARE(pick(game, wrong[i][0], wrong[i][1]), Pick::NoPair);
        for (const auto& p : Pairs) {
            if (game.finished())
                break;
            pick(game, p[0], p[1]);
        }
        QVERIFY(game.finished());
        QCOMPARE(game.exitDirection(), direction);
        QVERIFY(!game.ladderEarned()); // never a ladder in this variant
        QCOMPARE(game.click(cardWith(game, "44"), nullptr), Pick::Ignored);
    }

    void debugButtons() {
        platform::Random::seed(1);
        PairsGame solved;
        solved.start(Key, 10, 16);
        solved.winSolved();
        QVERIFY(solved.finished());
        QCOMPARE(solved.exitDirection(), QStringLiteral("up"));
        QVERIFY(!solved.ladderEarned());
        PairsGame unsolved;
        unsolved.start(Key, 10, 16);
        unsolved.winUnsolved();
        QVERIFY(unsolved.finished());
        QCOMPARE(unsolved.exitDirection(), QStringLiteral("down"));
    }
};

QTEST_GUILESS_MAIN(TestPairsRules)
#include "test_pairs_rules.moc"
