// Nim's rules: the heaps drawn, the pupil's inputs, and the computer's choice at both levels,
// from fixed draws and over every position with random draws.
#include "platform/random.h"
#include "rooms/logic/nim/nim_rules.h"

#include <QTest>
#include <algorithm>

using namespace game::nim;

// The test tables store these types in QVariant, which needs them registered. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Heaps)
Q_DECLARE_METATYPE(Move)

namespace {

// Returns the size of the largest heap, not its index, so with a tie a caller can accept either
// heap.
int largest(const Heaps& h) {
    return *std::max_element(h.begin(), h.end());
}

} // namespace

// choose() is tested with a draw given by hand, which makes each case exact, while computerMove()
// draws for itself and is tested by what must hold for any draw.
class TestNimRules : public QObject {
    Q_OBJECT

private slots:
    void drawnHeaps() {
        // Indexed by heap size, so 8 entries cover 0 to 7. The range checks below return on
        // failure, before a size outside them could be used as an index.
        bool seenA[8] = {};
        for (int seed = 1; seed <= 400; ++seed) {
            platform::Random::seed(seed);
            const Heaps h = drawHeaps();
            QVERIFY(h[0] >= 4 && h[0] <= 7);
            QVERIFY(h[1] >= 4 && h[1] <= 7);
            QCOMPARE(h[2], 5);
            seenA[h[0]] = true;
        }
        // Range checks alone would pass if heap A were always 4, so each size from 4 to 7 must
        // also turn up.
        QVERIFY(seenA[4] && seenA[5] && seenA[6] && seenA[7]);
    }

    // The level's choice from one draw, as the room's computer makes it.
    void choiceFromDraw_data() {
        // A Move is the heap's index from 0, then the count: Move{2, 4} takes four pieces from the
        // third heap.
        QTest::addColumn<Heaps>("heaps");
        QTest::addColumn<int>("level");
        QTest::addColumn<Move>("draw");
        QTest::addColumn<Move>("expected");
        QTest::addColumn<bool>("isLegal");
        // One heap left: the whole drawn heap, illegal when the draw hit an empty heap.
        QTest::newRow("1 heap, level 1") << Heaps{0, 0, 4} << 1 << Move{2, 2} << Move{2, 4} << true;
        // Only the heap of the draw matters here: its count of 1 is replaced by the full 6.
        QTest::newRow("1 heap, level 2") << Heaps{0, 6, 0} << 2 << Move{1, 1} << Move{1, 6} << true;
        // The drawn heap is kept even though it is empty, so the move takes 0 pieces and legal()
        // refuses it. choose() can therefore return a move that must not be played as it stands.
        QTest::newRow("1 heap, empty drawn")
            << Heaps{0, 6, 0} << 2 << Move{0, 0} << Move{0, 0} << false;
        // Two heaps left.
        QTest::newRow("5 and 2, level 1")
            << Heaps{5, 2, 0} << 1 << Move{1, 2} << Move{0, 1} << true;
        // Level 2 leaves one piece in the larger heap, so 5 gives a count of 4, whatever heap was
        // drawn.
        QTest::newRow("5 and 2, level 2")
            << Heaps{5, 2, 0} << 2 << Move{1, 2} << Move{0, 4} << true;
        QTest::newRow("2 and 5, level 2")
            << Heaps{0, 2, 5} << 2 << Move{0, 0} << Move{2, 4} << true;
        // Between equal heaps level 2 takes the last one, here index 2, although the draw named
        // heap 0.
        QTest::newRow("3 and 3 (A, C), level 2")
            << Heaps{3, 0, 3} << 2 << Move{0, 1} << Move{2, 2} << true;
        QTest::newRow("3 and 3 (A, B), level 2")
            << Heaps{3, 3, 0} << 2 << Move{2, 0} << Move{1, 2} << true;
        // Leaving one piece would mean taking none from a heap of 1, so the count is raised to 1.
        QTest::newRow("1 and 1, level 2 takes one")
            << Heaps{1, 0, 1} << 2 << Move{0, 1} << Move{2, 1} << true;
        // On a tie level 1 keeps the drawn heap, but its count still becomes 1. The next row draws
        // the other heap and gets that one.
        QTest::newRow("3 and 3, level 1, A drawn")
            << Heaps{3, 3, 0} << 1 << Move{0, 2} << Move{0, 1} << true;
        QTest::newRow("3 and 3, level 1, B drawn")
            << Heaps{3, 3, 0} << 1 << Move{1, 3} << Move{1, 1} << true;
        // The empty heap is not among the largest, so the draw is dropped and the first of the
        // equal heaps is taken.
        QTest::newRow("3 and 3, level 1, empty drawn")
            << Heaps{3, 3, 0} << 1 << Move{2, 0} << Move{0, 1} << true;
        QTest::newRow("4 and 7, level 1, small drawn")
            << Heaps{4, 0, 7} << 1 << Move{0, 3} << Move{2, 1} << true;
        // Three heaps left: the draw stands.
        QTest::newRow("3 heaps, level 1")
            << Heaps{7, 4, 5} << 1 << Move{1, 3} << Move{1, 3} << true;
        // Even level 2 keeps the draw while three heaps stand; its own rule begins at two.
        QTest::newRow("3 heaps, level 2")
            << Heaps{1, 1, 1} << 2 << Move{2, 1} << Move{2, 1} << true;
    }
    void choiceFromDraw() {
        QFETCH(Heaps, heaps);
        QFETCH(int, level);
        QFETCH(Move, draw);
        QFETCH(Move, expected);
        QFETCH(bool, isLegal);
        const Move move = choose(heaps, level, draw);
        QCOMPARE(move.heap, expected.heap);
        QCOMPARE(move.count, expected.count);
        QCOMPARE(legal(heaps, move), isLegal);
    }

    // Every position up to 7, 7, 5 with random draws: always a legal move, and what the level
    // does with one or two heaps left, worked out here on its own.
    void computerOverEveryPosition() {
        for (int level = 1; level <= 2; ++level) {
            for (int a = 0; a <= 7; ++a) {
                for (int b = 0; b <= 7; ++b) {
                    for (int c = 0; c <= 5; ++c) {
                        const Heaps h{a, b, c};
                        const int left = heapsLeft(h);
                        if (left == 0) {
                            continue;
                        }
                        for (int seed = 1; seed <= 12; ++seed) {
                            // The position part is at most 7 * 64 + 7 * 8 + 5 = 509, below 7919,
                            // so no two positions or rounds share a seed. Both levels see the same
                            // seeds.
                            platform::Random::seed(seed * 7919 + a * 64 + b * 8 + c);
                            const Move m = computerMove(h, level);
                            const QString where =
                                QString("level %1 heaps %2 %3 %4").arg(level).arg(a).arg(b).arg(c);
                            // Legality comes first, so the checks below can rely on a heap that
                            // exists and a count it can give. The message names the position,
                            // which the loops would otherwise hide.
                            QVERIFY2(legal(h, m), qPrintable(where));
                            if (left == 1) {
                                QVERIFY2(m.count == h[m.heap], qPrintable(where));
                            } else if (left == 2 && level == 1) {
                                // Comparing sizes and not indexes lets either heap pass when the
                                // two are equal, since level 1 then follows the draw.
                                QVERIFY2(h[m.heap] == largest(h) && m.count == 1,
                                         qPrintable(where));
                            } else if (left == 2) {
                                // The loop keeps overwriting, so a tie ends on the later heap: 3,
                                // 3, 0 gives index 1. An empty heap never matches, because the
                                // largest here is at least 1.
                                int last = 0;
                                for (int i = 0; i < HeapCount; ++i) {
                                    if (h[i] == largest(h)) {
                                        last = i;
                                    }
                                }
                                QVERIFY2(m.heap == last, qPrintable(where));
                                // All but one piece is taken, 5 giving 4, and a heap of 1 still
                                // gives 1 and not 0.
                                QVERIFY2(m.count == std::max(h[last] - 1, 1), qPrintable(where));
                            }
                        }
                    }
                }
            }
        }
    }

    void threeHeapsAreRandom() {
        const Heaps h{7, 7, 5};
        bool heapSeen[3] = {};
        bool countSeen[8] = {};
        for (int seed = 1; seed <= 300; ++seed) {
            platform::Random::seed(seed);
            // Level 2 is used because it plays by a fixed rule with fewer heaps, so this shows
            // that the rule stays out of the way with three.
            const Move m = computerMove(h, 2);
            heapSeen[m.heap] = true;
            countSeen[m.count] = true;
        }
        QVERIFY(heapSeen[0] && heapSeen[1] && heapSeen[2]);
        // Counts 6 and 7 can come only from heaps A and B, as C holds five, so the drawn count has
        // to follow the size of the drawn heap.
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(countSeen[n]);
        }
    }

    void pupilInputs_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("heap");  // -1: refused
        QTest::addColumn<int>("taken"); // 0: refused
        // Heaps are 6, 0, 5.
        QTest::newRow("A 3") << "A"
                             << "3" << 0 << 3;
        QTest::newRow("a 6, lower case") << "a"
                                         << "6" << 0 << 6;
        QTest::newRow("C 5") << "C"
                             << "5" << 2 << 5;
        // The heap is accepted and only the count refused, so the row expects index 2 with 0
        // taken. Taking all five, as in the row above, is still allowed.
        QTest::newRow("C 6, more than the heap") << "C"
                                                 << "6" << 2 << 0;
        QTest::newRow("A 0") << "A"
                             << "0" << 0 << 0;
        QTest::newRow("A x") << "A"
                             << "x" << 0 << 0;
        QTest::newRow("A 12") << "A"
                              << "12" << 0 << 0;
        QTest::newRow("A empty") << "A"
                                 << "" << 0 << 0;
        // B is a proper letter, but its heap is empty, so it is refused at the first input like D
        // and the count is never looked at.
        QTest::newRow("B, empty heap") << "B"
                                       << "1" << -1 << 0;
        QTest::newRow("D") << "D"
                           << "1" << -1 << 0;
        QTest::newRow("digit as heap") << "1"
                                       << "1" << -1 << 0;
        QTest::newRow("blank") << " "
                               << "1" << -1 << 0;
    }
    void pupilInputs() {
        QFETCH(QString, letter);
        QFETCH(QString, count);
        QFETCH(int, heap);
        QFETCH(int, taken);
        const Heaps h{6, 0, 5};
        const auto chosen = chosenHeap(h, letter[0]);
        // A refused letter gives an empty optional, which value_or() turns into the -1 of the
        // table. The count is tested only after an accepted letter, since it needs a heap to be
        // measured against.
        QCOMPARE(chosen.value_or(-1), heap);
        if (chosen) {
            QCOMPARE(chosenCount(h, *chosen, count).value_or(0), taken);
        }
    }

    void gameTurnsAndWinner() {
        Game game({1, 0, 2});
        QVERIFY(game.pupilsTurn());
        // takeOne() removes a piece without changing the turn, so a move is one or more calls
        // followed by a single passTurn().
        game.takeOne(2);
        game.passTurn(); // pupil took 1 of C
        QVERIFY(!game.over());
        game.takeOne(2);
        game.passTurn(); // computer took the rest of C
        QVERIFY(game.pupilsTurn());
        game.takeOne(0);
        game.takeOne(0); // an empty heap stays empty
        QCOMPARE(game.heaps()[0], 0);
        game.passTurn();
        QVERIFY(game.over());
        // The pupil emptied the last heap before passing the turn, and whoever takes the last
        // piece wins.
        QVERIFY(game.pupilWon());

        Game lost({0, 1, 0});
        // Passing without taking hands the single piece to the computer, which gives the opposite
        // result with the shortest possible game.
        lost.passTurn(); // the pupil has moved elsewhere; the computer takes the last
        lost.takeOne(1);
        lost.passTurn();
        QVERIFY(lost.over());
        QVERIFY(!lost.pupilWon());
    }
};

QTEST_GUILESS_MAIN(TestNimRules)
#include "test_nim_rules.moc"
