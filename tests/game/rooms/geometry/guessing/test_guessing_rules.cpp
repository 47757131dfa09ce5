// The guessing room: every hint kind's text against its value, hints for every pair of bounds a
// game can reach, guesses moving the bounds, and the end after twelve rows.
#include "platform/random.h"
#include "rooms/geometry/guessing/guessing_rules.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

using namespace game::guessing;

namespace {

// The list has no keys, so the place of each line is its meaning and the order must stay. The
// facts follow the eight fixed lines, and the Italian lead-in comes last. The patterns in
// valueOfText expect these exact wordings, so change both together.
QStringList entryLines() {
    QStringList lines{"leave",        "Guess",         "Sign",        "X is greater",
                      "X is smaller", "the square of", "the cube of", "the square root of"};
    for (int e = 1; e <= 7; ++e) {
        lines << QStringLiteral("fact %1").arg(e);
    }
    lines << "ita";
    return lines;
}

// The value a pupil works out from a hint's text alone.
std::optional<int> valueOfText(const QString& text) {
    // The patterns are anchored at both ends, so a text must match as a whole. "3 + 4 - 2" is not
    // taken for the sum "3 + 4", and the order of the tests below does not matter.
    static const QRegularExpression number(QStringLiteral("^(\\d+)$"));
    static const QRegularExpression sum(QStringLiteral("^(\\d+) \\+ (\\d+)$"));
    static const QRegularExpression sumMinus(QStringLiteral("^(\\d+) \\+ (\\d+) - (\\d+)$"));
    // "x", or the dot of a language that writes it for times.
    static const QRegularExpression times(QStringLiteral("^(\\d+) [x\u2022] (\\d+)$"));
    static const QRegularExpression pi(QStringLiteral("^pi [x\u2022] (\\d+)$"));
    static const QRegularExpression square(QStringLiteral("^the square of (\\d+)$"));
    static const QRegularExpression cube(QStringLiteral("^the cube of (\\d+)$"));
    static const QRegularExpression root(QStringLiteral("^the square root of (\\d+)$"));
    static const QRegularExpression fact(QStringLiteral("^fact (\\d)$"));
    auto n = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).toInt(); };
    QRegularExpressionMatch m;
    if ((m = number.match(text)).hasMatch())
        return n(m, 1);
    if ((m = sum.match(text)).hasMatch())
        return n(m, 1) + n(m, 2);
    if ((m = sumMinus.match(text)).hasMatch())
        return n(m, 1) + n(m, 2) - n(m, 3);
    if ((m = times.match(text)).hasMatch())
        return n(m, 1) * n(m, 2);
    // The product is rounded to the nearest whole number: 7 times pi is 21.99 and counts as 22.
    if ((m = pi.match(text)).hasMatch())
        return int(std::lround(n(m, 1) * 3.14159265358979));
    if ((m = square.match(text)).hasMatch())
        return n(m, 1) * n(m, 1);
    if ((m = cube.match(text)).hasMatch())
        return n(m, 1) * n(m, 1) * n(m, 1);
    if ((m = root.match(text)).hasMatch()) {
        // Squaring the rounded root shows whether the number was a perfect square. 144 gives 12,
        // but 150 also rounds to 12 and 12 * 12 is not 150, so that text has no value.
        const int r = int(std::lround(std::sqrt(n(m, 1))));
        return r * r == n(m, 1) ? std::optional<int>(r) : std::nullopt;
    }
    if ((m = fact.match(text)).hasMatch()) {
        // The values stand in the order of the fact lines, which count from 1, so "fact 3" reads
        // index 2 and gives 212.
        static const int facts[] = {340, 100, 212, 146, 1000, 100, 57};
        return facts[n(m, 1) - 1];
    }
    // A text of no known form has no value, and the caller turns that into a failure that shows
    // the text.
    return std::nullopt;
}

} // namespace

// The tests work at two levels. Some draw single candidates and read their texts back through
// valueOfText, an independent calculation of the value. The others play on a GuessingGame, where
// setState replaces the drawn number and bounds with known ones.
class TestGuessingRules : public QObject {
    Q_OBJECT
private slots:
    // Every kind, over many draws: the text says the value, and its numbers stay in the kind's
    // ranges at the bounds of the draw.
    void candidatesMatchTheirTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        // Each kind is tried with a wide range, a narrow one far from zero and a very low one,
        // which makes 42 rows of 300 draws.
        for (int kind = 1; kind <= 14; ++kind) {
            QTest::addRow("kind %d wide", kind) << kind << 0 << 1000;
            QTest::addRow("kind %d narrow", kind) << kind << 400 << 410;
            QTest::addRow("kind %d low", kind) << kind << 0 << 5;
        }
    }
    void candidatesMatchTheirTexts() {
        QFETCH(int, kind);
        QFETCH(int, lower);
        QFETCH(int, upper);
        for (int seed = 0; seed < 300; ++seed) {
            platform::Random::seed(std::uint32_t(seed));
            const Candidate c = drawCandidate(kind, lower, upper, entryLines(), "eng");
            const auto v = valueOfText(c.text);
            QVERIFY2(v.has_value(), qPrintable(c.text));
            QCOMPARE(*v, c.value);
            // Only the first kind is held to the bounds here, and it may still hit the upper one.
            // The other kinds can give values outside them, so a candidate is not yet a usable
            // hint.
            if (kind == 1) {
                QVERIFY(c.value > lower && c.value <= upper);
            }
        }
    }

    // The pi hint names pi as the language does; its value is the same in every language.
    // Its sign for times too: the dot where the language writes it in every room.
    void piInTheLanguage_data() {
        // The entry lines are the same for every row, so a difference in the text can come only
        // from the language argument.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pi");
        QTest::addColumn<QString>("times");
        const QString dot = QString::fromUtf8(" • ");
        QTest::newRow("eng") << "eng" << "pi" << " x ";
        QTest::newRow("swe") << "swe" << "pi" << " x ";
        QTest::newRow("fin") << "fin" << "pii" << " x ";
        QTest::newRow("ger") << "ger" << "Pi" << " x ";
        QTest::newRow("isl") << "isl" << QString::fromUtf8("pí") << " x ";
        QTest::newRow("dan") << "dan" << "pi" << dot;
        QTest::newRow("nor") << "nor" << "pi" << dot;
    }
    void piInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, pi);
        QFETCH(QString, times);
        platform::Random::seed(5);
        const Candidate c = drawCandidate(11, 0, 1000, entryLines(), language);
        QVERIFY2(c.text.startsWith(pi + times), qPrintable(c.text));
        // The language's own word for pi is replaced by "pi", the one spelling the reader knows:
        // "pii x 7" is read as "pi x 7".
        QCOMPARE(valueOfText(QStringLiteral("pi") + c.text.mid(pi.size())), c.value);
        // The product hint writes the same sign.
        const Candidate product = drawCandidate(5, 0, 1000, entryLines(), language);
        QVERIFY2(product.text.contains(times), qPrintable(product.text));
        QCOMPARE(valueOfText(product.text), product.value);
    }

    void italianLeadIn() {
        for (int kind = 1; kind <= 14; ++kind) {
            platform::Random::seed(3);
            const Candidate c = drawCandidate(kind, 0, 1000, entryLines(), "ita");
            // The comparison works both ways: these eight kinds must start with the lead-in, and
            // kinds 7 to 10, 13 and 14 must not.
            const bool arithmetic = kind <= 6 || kind == 11 || kind == 12;
            QCOMPARE(c.text.startsWith(QLatin1String("ita ")), arithmetic);
        }
    }

    // Every pair of bounds a game can reach (0 <= L <= X < H <= 1000, L = X only at 0): the
    // hint lies strictly inside, moves the bound on its side of X, and the draw always ends.
    void hintsForEveryReachableBounds() {
        platform::Random::seed(11);
        int drawn = 0;
        // Small numbers and narrow gaps are tried one by one, and the rest in steps of 7 and 13,
        // which keeps the run short while the edges are covered fully.
        for (int lower = 0; lower < 1000; lower += (lower < 40 ? 1 : 7)) {
            for (int upper = lower + 1; upper <= 1000; upper += (upper - lower < 40 ? 1 : 13)) {
                // X is tried just above the lower bound, in the middle and just below the upper
                // one. At a lower bound of 0 the first choice is 0 itself.
                for (int hidden : {lower + (lower == 0 ? 0 : 1), (lower + upper) / 2, upper - 1}) {
                    // Narrow gaps can give an X that no game reaches. With bounds 5 and 6 the
                    // three choices are 6, 5 and 5, and all are skipped. With 0 and 1 they are all
                    // 0, which is allowed.
                    if (hidden < lower || hidden >= upper || (hidden == lower && lower != 0)) {
                        continue;
                    }
                    GuessingGame game;
                    game.setState(lower, upper, hidden);
                    const Hint h = game.drawHint();
                    ++drawn;
                    // Neighbouring bounds have no whole number between them, so the hint is a
                    // question mark and must leave both bounds alone.
                    if (upper - lower < 2) {
                        QCOMPARE(h.text, QStringLiteral("?"));
                        QCOMPARE(game.lower(), lower);
                        QCOMPARE(game.upper(), upper);
                        continue;
                    }
                    QVERIFY(h.value > lower && h.value < upper);
                    // The relation tells where X lies as seen from the hint's value. With X = 300,
                    // a value of 250 gives XAbove and becomes the lower bound, while 400 gives
                    // XBelow and becomes the upper one.
                    switch (h.relation) {
                    case Relation::XAbove:
                        QVERIFY(h.value < hidden);
                        QCOMPARE(game.lower(), h.value);
                        QCOMPARE(game.upper(), upper);
                        break;
                    case Relation::XBelow:
                        QVERIFY(h.value > hidden);
                        QCOMPARE(game.upper(), h.value);
                        QCOMPARE(game.lower(), lower);
                        break;
                    // A hint that hits X would give the answer away, so its text is replaced by a
                    // question mark and neither bound moves.
                    case Relation::Equal:
                        QCOMPARE(h.value, hidden);
                        QCOMPARE(h.text, QStringLiteral("?"));
                        QCOMPARE(game.lower(), lower);
                        QCOMPARE(game.upper(), upper);
                        break;
                    }
                }
            }
        }
        // This guards against a change to the steps or the skipping that would leave the loops
        // with little to check.
        QVERIFY(drawn > 10000);
    }

    // The bounds 0 and 1 (X = 0 after a guess of 1): drawing candidates until one lies strictly
    // between them, as a plain loop would, finds none in a great many draws; the room's hint
    // comes at once.
    void noWholeNumberBetweenTheBounds() {
        platform::Random::seed(5);
        int inside = 0;
        for (int i = 0; i < 20000; ++i) {
            const Candidate c =
                drawCandidate(platform::Random::between(1, 14), 0, 1, entryLines(), "eng");
            inside += c.value > 0 && c.value < 1;
        }
        QCOMPARE(inside, 0);
        // Bounds 0 and 2 leave room for exactly one number, 1, so they are the narrowest pair that
        // can have a real hint.
        QVERIFY(!roomBetween(0, 1));
        QVERIFY(roomBetween(0, 2));

        GuessingGame game;
        game.start(1000, entryLines(), "eng");
        // The order matters: start draws a number of its own, and setState must come after it to
        // put 0 in its place.
        game.setState(0, 1000, 0);
        QCOMPARE(game.guess("1", {}), Relation::XBelow);
        QCOMPARE(game.upper(), 1);
        const Hint h = game.drawHint();
        QCOMPARE(h.text, QStringLiteral("?"));
        QCOMPARE(h.relation, Relation::Equal);
        QCOMPARE(game.guess("0", {}), Relation::Equal);
        QVERIFY(game.found());
    }

    void guesses_data() {
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QList<int>>("lowers"); // after each guess
        QTest::addColumn<QList<int>>("uppers");
        QTest::addColumn<QString>("signs");
        QTest::addColumn<QString>("direction");
        // The signs are read with the guess on the left, so 500 against 300 shows "> X". A guess
        // above X becomes the upper bound and one below it the lower bound. The right guess moves
        // neither, so the last pair stays at 250 and 375.
        QTest::newRow("halving") << 300 << QStringList{"500", "250", "375", "300"}
                                 << QList<int>{0, 250, 250, 250} << QList<int>{500, 500, 375, 375}
                                 << "> X,< X,> X,= X"
                                 << "up";
        // A guess sets its bound even when that widens the range: after 250 a guess of 100 takes
        // the lower bound back to 100. The empty direction means that the game is still open after
        // the last guess.
        QTest::newRow("guess lowers L") << 300 << QStringList{"250", "100"} << QList<int>{250, 100}
                                        << QList<int>{1000, 1000} << "< X,< X"
                                        << "";
        QTest::newRow("guess raises H") << 300 << QStringList{"400", "900"} << QList<int>{0, 0}
                                        << QList<int>{400, 900} << "> X,> X"
                                        << "";
        // "42A" is read as 42 and ends the game, so "A42" is never guessed and only one sign is
        // expected.
        QTest::newRow("leading digits") << 42 << QStringList{"42A", "A42"} << QList<int>{0, 0}
                                        << QList<int>{1000, 1000} << "= X"
                                        << "up";
        QTest::newRow("no digits is 0") << 7 << QStringList{"ABC", "7"} << QList<int>{0, 0}
                                        << QList<int>{1000, 1000} << "< X,= X"
                                        << "up";
        QTest::newRow("test answer")
            << 613 << QStringList{"Q"} << QList<int>{0} << QList<int>{1000} << "= X"
            << "up";
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << "1";
        // Each guess of 1 is too low and sets the lower bound to 1 again. The twelfth uses up the
        // last row, and the game ends without the number found.
        QTest::newRow("twelve wrong") << 613 << twelve << QList<int>(12, 1) << QList<int>(12, 1000)
                                      << QStringList(12, "< X").join(u',') << "down";
    }
    void guesses() {
        QFETCH(int, hidden);
        QFETCH(QStringList, guesses);
        QFETCH(QList<int>, lowers);
        QFETCH(QList<int>, uppers);
        QFETCH(QString, signs);
        QFETCH(QString, direction);
        GuessingGame game;
        game.start(1000, entryLines(), "eng");
        game.setState(0, 1000, hidden);
        QStringList shown;
        // The loop also stops when the game ends, so a row may list more guesses than are used.
        // The row number counts the guesses made so far, from 0.
        for (int i = 0; i < guesses.size() && !game.over(); ++i) {
            QCOMPARE(game.row(), i);
            shown << signText(game.guess(guesses[i], QStringLiteral("Q")));
            QCOMPARE(game.lower(), lowers[i]);
            QCOMPARE(game.upper(), uppers[i]);
        }
        QCOMPARE(shown.join(u','), signs);
        QCOMPARE(game.over(), !direction.isEmpty());
        if (game.over()) {
            QCOMPARE(game::exitWord(game.exitDirection()), direction);
        }
    }

    // A whole game played by halving always finds X within twelve rows, whatever X is; the
    // hints drawn on the way always lie between the bounds.
    void halvingFindsEveryNumber() {
        for (int hidden = 0; hidden < 1000; ++hidden) {
            platform::Random::seed(std::uint32_t(hidden));
            GuessingGame game;
            game.start(1000, entryLines(), "eng");
            game.setState(0, 1000, hidden);
            game.drawHint();
            while (!game.over()) {
                // Halving alone needs at most ten guesses for 1000 numbers. For X = 0 they are
                // 500, 250, 125, 62, 31, 15, 7, 3, 1 and 0. A hint can only narrow the range
                // further, so the twelve rows are enough.
                const int guess = (game.lower() + game.upper()) / 2;
                game.guess(QString::number(guess), {});
                if (!game.over()) {
                    // The bounds must be read before the hint is drawn, because drawing it moves
                    // one of them onto the hint's own value. Compared with the new bounds, a
                    // correct hint would fail.
                    const int lo = game.lower();
                    const int hi = game.upper();
                    const Hint h = game.drawHint();
                    QVERIFY(h.text == QLatin1String("?") || (h.value > lo && h.value < hi));
                }
            }
            QVERIFY2(game.found(), qPrintable(QString::number(hidden)));
            QVERIFY(game.row() < RowCount);
        }
    }

    void hiddenNumberBelowTheBound() {
        QSet<int> seen;
        for (int seed = 0; seed < 2000; ++seed) {
            platform::Random::seed(std::uint32_t(seed));
            GuessingGame game;
            game.start(10, entryLines(), "eng");
            // The number given to start is itself excluded: with 10 the hidden number is 0 to 9,
            // while 10 serves as the first upper bound.
            QVERIFY(game.hidden() >= 0 && game.hidden() < 10);
            QCOMPARE(game.lower(), 0);
            QCOMPARE(game.upper(), 10);
            seen.insert(game.hidden());
        }
        // All ten numbers must turn up over the 2000 seeds, so a draw that could never give 0 or 9
        // would fail here.
        QCOMPARE(seen.size(), 10);
    }
};

QTEST_GUILESS_MAIN(TestGuessingRules)
#include "test_guessing_rules.moc"
