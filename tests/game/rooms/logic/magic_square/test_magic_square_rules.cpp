// The magic square's rules: of all 9! fillings exactly the eight magic squares are accepted;
// placing, taking back and moving the highlight; the test-mode centre rule.
#include "rooms/logic/magic_square/magic_square_rules.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <set>

using game::magic_square::Square;
using Dir = Square::Direction;
using Grid = std::array<int, 9>;
// Lets a Grid travel in a QVariant, which addColumn<Grid> and QFETCH need. The alias matters here:
// the comma in std::array<int, 9> would split the macro's argument in two.
Q_DECLARE_METATYPE(Grid)

namespace {

// The eight magic squares of 1..9, written out: the one with 8 1 6 on top, its rotations and
// its mirror images.
const std::set<Grid> MagicSquares{{8, 1, 6, 3, 5, 7, 4, 9, 2}, {6, 7, 2, 1, 5, 9, 8, 3, 4},
                                  {2, 9, 4, 7, 5, 3, 6, 1, 8}, {4, 3, 8, 9, 5, 1, 2, 7, 6},
                                  {6, 1, 8, 7, 5, 3, 2, 9, 4}, {2, 7, 6, 9, 5, 1, 4, 3, 8},
                                  {4, 9, 2, 3, 5, 7, 8, 1, 6}, {8, 3, 4, 1, 5, 9, 6, 7, 2}};

// Expects nine different numbers from 1 to 9: a repeated one would move out of its earlier cell
// and leave that cell empty. Each cell is still empty when selected, so select() only sets where
// place() puts the number. Cell 9 is the current one afterwards.
Square filled(const Grid& g) {
    Square s;
    for (int k = 1; k <= 9; ++k) {
        s.select(k);
        s.place(g[size_t(k - 1)]);
    }
    return s;
}

} // namespace

// Each test builds its own Square, so no state passes from one test to the next.
class TestMagicSquareRules : public QObject {
    Q_OBJECT

private slots:
    void everyFilling() {
        // Must start in ascending order: next_permutation goes on in lexicographic order and
        // returns false after the last one, so a later start would skip fillings. From here the
        // loop sees all 362880.
        Grid g{1, 2, 3, 4, 5, 6, 7, 8, 9};
        int accepted = 0;
        do {
            const Square s = filled(g);
            for (int k = 1; k <= 9; ++k) {
                QCOMPARE(s.cell(k), g[size_t(k - 1)]);
            }
            const bool magic = MagicSquares.count(g) == 1;
            if (s.right() != magic) {
                QFAIL(qPrintable(QString("wrongly judged: %1%2%3 %4%5%6 %7%8%9")
                                     .arg(g[0])
                                     .arg(g[1])
                                     .arg(g[2])
                                     .arg(g[3])
                                     .arg(g[4])
                                     .arg(g[5])
                                     .arg(g[6])
                                     .arg(g[7])
                                     .arg(g[8])));
            }
            accepted += s.right() ? 1 : 0;
        } while (std::next_permutation(g.begin(), g.end()));
        // With every verdict already matched against MagicSquares, this count also checks the
        // table: a duplicate or an entry that is not a permutation of 1..9 would leave fewer than
        // eight.
        QCOMPARE(accepted, 8);
    }

    void linesRightButOneDiagonal_data() {
        QTest::addColumn<Grid>("grid");
        // Rows and columns 15 each, one diagonal 15, the other 6.
        QTest::newRow("main diagonal wrong") << Grid{1, 6, 8, 9, 2, 4, 5, 7, 3};
        // Rows and columns 15 each, neither diagonal.
        QTest::newRow("both diagonals wrong") << Grid{1, 5, 9, 6, 7, 2, 8, 3, 4};
    }
    void linesRightButOneDiagonal() {
        QFETCH(Grid, grid);
        QVERIFY(!filled(grid).right());
    }

    void partialGridIsNotRight() {
        Square s = filled({8, 1, 6, 3, 5, 7, 4, 9, 2});
        // Selecting a full cell empties it, even the current one, so eight numbers stay in their
        // places and the 2 is back on its tile.
        QCOMPARE(s.select(9), 2);
        QVERIFY(s.onTile(2));
        QVERIFY(!s.right());
    }

    void placing() {
        Square s;
        QCOMPARE(s.current(), 5);
        QVERIFY(s.place(5));
        QCOMPARE(s.cell(5), 5);
        QVERIFY(!s.onTile(5));
        s.select(1);
        QVERIFY(s.place(5)); // the 5 moves to cell 1 and leaves the centre
        QCOMPARE(s.cell(1), 5);
        QCOMPARE(s.cell(5), 0);
        QVERIFY(s.place(7)); // the 5 goes back to its tile
        QCOMPARE(s.cell(1), 7);
        QVERIFY(s.onTile(5));
        QVERIFY(!s.place(0));
        QVERIFY(!s.place(10));
        QCOMPARE(s.cell(1), 7);
        QCOMPARE(s.select(1), 7); // selecting a full cell takes its number out
        QCOMPARE(s.cell(1), 0);
        QCOMPARE(s.select(1), 0);
    }

    // Left and right step through the cells in reading order and wrap between 1 and 9; up and down
    // change the cell by 3 and stay put at the edge. The direction is stored as an int and cast
    // back in moving().
    void moving_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("dir");
        QTest::addColumn<int>("to");
        QTest::newRow("left from 1 wraps") << 1 << int(Dir::Left) << 9;
        QTest::newRow("left from 4") << 4 << int(Dir::Left) << 3;
        QTest::newRow("right from 9 wraps") << 9 << int(Dir::Right) << 1;
        QTest::newRow("right from 3") << 3 << int(Dir::Right) << 4;
        QTest::newRow("up from 2 stays") << 2 << int(Dir::Up) << 2;
        QTest::newRow("up from 4") << 4 << int(Dir::Up) << 1;
        QTest::newRow("up from 9") << 9 << int(Dir::Up) << 6;
        QTest::newRow("down from 8 stays") << 8 << int(Dir::Down) << 8;
        QTest::newRow("down from 7 stays") << 7 << int(Dir::Down) << 7;
        QTest::newRow("down from 6") << 6 << int(Dir::Down) << 9;
        QTest::newRow("down from 1") << 1 << int(Dir::Down) << 4;
    }
    void moving() {
        QFETCH(int, from);
        QFETCH(int, dir);
        QFETCH(int, to);
        Square s;
        s.select(from);
        // Gives the starting cell a number, so that a move that emptied cells as select() does
        // would show.
        s.place(3);
        s.move(Dir(dir));
        QCOMPARE(s.current(), to);
        QCOMPARE(s.cell(from), 3); // moving empties nothing
    }

    void testModeCentreSix() {
        Square s;
        QVERIFY(s.place(6));
        QVERIFY(s.right(true));
        QVERIFY(!s.right(false));
        // The centre is still the current cell, so the 5 replaces the 6 and the shortcut no longer
        // applies.
        s.place(5);
        QVERIFY(!s.right(true));
        QVERIFY(filled({8, 1, 6, 3, 5, 7, 4, 9, 2}).right(true));
    }
};

QTEST_GUILESS_MAIN(TestMagicSquareRules)
#include "test_magic_square_rules.moc"
