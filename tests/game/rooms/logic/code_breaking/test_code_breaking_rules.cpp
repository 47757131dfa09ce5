// The code-breaking room's rules: every pair of codes of length 2 and 3 scored against a count
// of the test's own, the drawn codes, and how a round of fifteen guesses ends.
#include "platform/random.h"
#include "rooms/logic/code_breaking/code_breaking_rules.h"

#include <QTest>
#include <array>

using namespace game::code_breaking;

namespace {

// Zeros fill the front, so codeOf(7, 3) is "007" and the numbers below 100 or 1000 give each digit
// string of their length once. A value with more digits than length would keep them, as
// rightJustified cuts nothing by default.
QString codeOf(int value, int length) {
    return QString::number(value).rightJustified(length, u'0');
}

// In place: equal positions. Elsewhere: for each digit, as many as both hold, less those in
// place.
Score independentScore(const QString& guess, const QString& code) {
    // Both counts are built up from this fresh Score, so its fields have to start at zero.
    Score s;
    std::array<int, 10> inGuess{}, inCode{};
    for (int i = 0; i < code.size(); ++i) {
        if (guess[i] == code[i]) {
            ++s.inPlace;
        }
        // digitValue() is -1 for a character that is no digit and would index before the array, so
        // both strings must be digits only, with the guess at least as long as the code. codeOf
        // gives just that; examples with letters go through fixed rows instead.
        ++inGuess[guess[i].digitValue()];
        ++inCode[code[i].digitValue()];
    }
    int both = 0;
    for (int d = 0; d < 10; ++d) {
        // The smaller count is what both strings share. Code 112 and guess 121 share two 1s and
        // one 2, so both is 3; one position is equal, which leaves 2 as digitOnly.
        both += std::min(inGuess[d], inCode[d]);
    }
    s.digitOnly = both - s.inPlace;
    return s;
}

} // namespace

// The scoring is tested twice, exhaustively against independentScore and by fixed rows; the draw
// and the round are then tested on their own.
class TestCodeBreakingRules : public QObject {
    Q_OBJECT

private slots:
    void everyPair_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("2 digits") << 2;
        QTest::newRow("3 digits") << 3;
    }
    void everyPair() {
        QFETCH(int, length);
        // All strings of the length: 100 codes give 10,000 pairs, 1000 codes give 1,000,000.
        const int count = length == 2 ? 100 : 1000;
        for (int c = 0; c < count; ++c) {
            const QString code = codeOf(c, length);
            for (int g = 0; g < count; ++g) {
                const QString guess = codeOf(g, length);
                const Score got = score(guess, code);
                const Score want = independentScore(guess, code);
                // The text is built only on a mismatch. QFAIL leaves the test at the first one and
                // names the pair, which a bare comparison of scores would not.
                if (!(got == want)) {
                    QFAIL(qPrintable(QString("code %1 guess %2: %3/%4, expected %5/%6")
                                         .arg(code, guess)
                                         .arg(got.inPlace)
                                         .arg(got.digitOnly)
                                         .arg(want.inPlace)
                                         .arg(want.digitOnly)));
                }
            }
        }
    }

    void examples_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("inPlace");
        QTest::addColumn<int>("digitOnly");
        // The guess has a single 3 and it is used up in place, so the second 3 of the code earns
        // nothing.
        QTest::newRow("33 / 35") << "33"
                                 << "35" << 1 << 0;
        QTest::newRow("12 / 21") << "12"
                                 << "21" << 0 << 2;
        QTest::newRow("112 / 121") << "112"
                                   << "121" << 1 << 2;
        QTest::newRow("44 / 44") << "44"
                                 << "44" << 2 << 0;
        QTest::newRow("letters match nothing") << "12"
                                               << "ab" << 0 << 0;
        QTest::newRow("a letter and a digit") << "12"
                                              << "x1" << 0 << 1;
        // The code's only 1 is matched in place; the other two 1s of the guess find no partner and
        // do not count as elsewhere.
        QTest::newRow("repeated guess digit") << "123"
                                              << "111" << 1 << 0;
        // The middle 1 is in place. The guess's first 1 pairs with the code's last 1, and the 3s
        // pair across, which makes 2 elsewhere.
        QTest::newRow("repeated code digit") << "311"
                                             << "113" << 1 << 2;
    }
    void examples() {
        QFETCH(QString, code);
        QFETCH(QString, guess);
        QFETCH(int, inPlace);
        QFETCH(int, digitOnly);
        // score takes the guess first, while the rows above name the code first.
        const Score s = score(guess, code);
        QCOMPARE(s.inPlace, inPlace);
        QCOMPARE(s.digitOnly, digitOnly);
    }

    void drawnCodes() {
        std::array<int, 10> seen{};
        for (int seed = 1; seed <= 300; ++seed) {
            // Fixed seeds make the draws the same on each run. The seed is set once for both
            // lengths, so the three-digit code continues from where the two-digit draw left the
            // generator.
            platform::Random::seed(seed);
            for (int length : {2, 3}) {
                const QString code = drawCode(length);
                QCOMPARE(code.size(), length);
                for (QChar c : code) {
                    // Checked before the next line uses the digit as an index.
                    QVERIFY(c.isDigit());
                    ++seen[c.digitValue()];
                }
            }
        }
        for (int d = 0; d < 10; ++d) {
            // 300 seeds with 2 + 3 digits each give 1500 digits, about 150 of each if drawn
            // evenly. The bound of 100 allows for chance but catches a digit that is left out or
            // rare.
            QVERIFY2(seen[d] > 100,
                     qPrintable(QString("digit %1 drawn %2 times").arg(d).arg(seen[d])));
        }
    }

    // Fourteen wrong guesses, then the fifteenth decides.
    void fifteenthGuess_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("result");
        QTest::newRow("2 digits, one in place") << "47"
                                                << "40" << int(Result::NearlySolved);
        // Digits held elsewhere do not help at the end: 74 has both digits of 47, none in place,
        // and is not solved.
        QTest::newRow("2 digits, none in place") << "47"
                                                 << "74" << int(Result::NotSolved);
        QTest::newRow("2 digits, solved last") << "47"
                                               << "47" << int(Result::Solved);
        QTest::newRow("3 digits, two in place") << "470"
                                                << "471" << int(Result::NearlySolved);
        // Only the 4 is in place. Nearly solved takes all places but one, so two for three digits
        // and one for two digits.
        QTest::newRow("3 digits, one in place") << "470"
                                                << "407" << int(Result::NotSolved);
    }
    void fifteenthGuess() {
        QFETCH(QString, code);
        QFETCH(QString, last);
        QFETCH(int, result);
        Round round(code);
        // No code in the rows holds a 9, so this guess can neither solve the round nor score.
        const QString wrong(code.size(), u'9');
        for (int i = 0; i < GuessCount - 1; ++i) {
            // The index counts from 0 and equals the number of guesses already made.
            QCOMPARE(round.guessIndex(), i);
            QVERIFY(round.takes(wrong));
            round.guess(wrong);
            QVERIFY(!round.over());
        }
        QVERIFY(round.lastGuess());
        round.guess(last);
        QVERIFY(round.over());
        QCOMPARE(int(round.result()), result);
        QVERIFY(!round.takes(code));
        // The index stays on the last guess instead of moving past it, so it can still pick an
        // element from a list of GuessCount.
        QCOMPARE(round.guessIndex(), GuessCount - 1);
    }

    void solvedAtOnce() {
        Round round("44");
        // A guess has to have exactly the length of the code; shorter and longer ones are both
        // refused.
        QVERIFY(!round.takes("4"));
        QVERIFY(!round.takes("444"));
        QCOMPARE(round.guess("4"), Score{}); // too short: nothing happens
        QCOMPARE(round.guessIndex(), 0);
        QCOMPARE(round.guess("44"), (Score{2, 0}));
        QVERIFY(round.over());
        QCOMPARE(round.result(), Result::Solved);
    }
};

QTEST_GUILESS_MAIN(TestCodeBreakingRules)
#include "test_code_breaking_rules.moc"
