// The falling-blocks well and the room's score keeping, on small pictures of the well drawn as
// text: moves, turns at the walls and against blocks, rows removed and scored, game over.
#include "platform/random.h"
#include "rooms/logic/tetris/tetris_rules.h"
#include "rooms/logic/tetris/tetris_well.h"

#include <QTest>

using namespace game::tetris;

namespace {

// Room piece indices.
enum Piece { Stick, Block, Z, S, T, L, InverseL, BigBlock, StickL, SmallBlock };

// A room well (12 x 19) with a game running, the bottom rows given as text ('X' a block), the
// last text being row 19.
void setUp(TetrisWell& well, const QStringList& bottomRows = {}) {
    well.setColumns(12);
    well.setRows(19);
    well.setBackground(0x000040);
    well.setUseDefaultPieces(false);
    well.setPieces(roomPieceDefinitions());
    // The seed is set before NewGame, so whatever the well draws at random from there on is the
    // same in each run.
    platform::Random::seed(7);
    // NewGame returns an optional error text, so an empty result means that the game is running.
    QVERIFY(!well.NewGame());
    // Two strings give first = 18, so they land in rows 18 and 19. With no strings first is 20 and
    // the loop does nothing.
    const int first = 19 - int(bottomRows.size()) + 1;
    for (int i = 0; i < bottomRows.size(); ++i) {
        for (int c = 0; c < bottomRows.at(i).size(); ++c) {
            if (bottomRows.at(i).at(c) == u'X') {
                // Text positions count from 0 and well columns from 1, hence c + 1. An empty
                // string leaves its row untouched, which the tables use for rows without blocks.
                well.setCell(c + 1, first + i, 99);
            }
        }
    }
}

// Draws one row in the notation setUp reads. The text is as long as the well is wide, so an
// expected row written shorter has to be padded before it is compared.
QString rowText(const TetrisWell& well, int row) {
    QString s;
    for (int c = 1; c <= well.columns(); ++c) {
        s += well.cell(c, row) ? u'X' : u'.';
    }
    return s;
}

} // namespace

// Each test that needs a well builds its own, so nothing carries over from one table row to the
// next. The callbacks (onNewPiece, onLineFull, onGameEnd) are how the tests learn what a move set
// off inside the well.
class TestTetrisWell : public QObject {
    Q_OBJECT

private slots:
    void piecesComeIntoPlayAtTheTopMiddle_data() {
        QTest::addColumn<int>("piece");
        // Runs over the indices 0 to 9, which relies on the Piece enum having no gaps and keeping
        // the order of roomPieceDefinitions().
        for (int i = Stick; i <= SmallBlock; ++i) {
            QTest::addRow("%d", i) << i;
        }
    }
    void piecesComeIntoPlayAtTheTopMiddle() {
        QFETCH(int, piece);
        TetrisWell well;
        setUp(well);
        int newPieces = 0;
        // Hooked up after setUp, so that only the piece brought in below is counted and nothing
        // that happened during NewGame.
        well.onNewPiece = [&](int) { ++newPieces; };
        well.bringPiece(piece);
        QCOMPARE(newPieces, 1);
        // The start value lies far below 0 because blocks of a taller piece enter above the well,
        // in rows 0 and less.
        int lowest = -100;
        for (const Cell& c : well.fallingCells()) {
            QVERIFY2(c.column >= 6 && c.column <= 8, qPrintable(QString::number(c.column)));
            lowest = std::max(lowest, c.row);
        }
        // Only the lowest block has reached row 1. The gameOver test depends on this: what does
        // not fit into row 1 is still outside the well.
        QCOMPARE(lowest, 1);
    }

    // x and y place the top left corner of the piece's matrix, not a block: matrix column i (from
    // 0) stands in well column x + i. A toX of -1 marks a move that ends with the piece at rest,
    // where no target position is compared.
    void moves_data() {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("bottom");
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("toY");
        // The block of a 2 x 2 piece fills its matrix; the stick's bar is its second column.
        QTest::newRow("left in the open")
            << int(Block) << 5 << 5 << QStringList{} << "left" << true << 4 << 5;
        QTest::newRow("left at the wall")
            << int(Block) << 1 << 5 << QStringList{} << "left" << false << 1 << 5;
        // At x = 11 the block fills columns 11 and 12, and 12 is the last one.
        QTest::newRow("right at the wall")
            << int(Block) << 11 << 5 << QStringList{} << "right" << false << 11 << 5;
        // The stick's matrix may stand out over the wall where it has no block.
        QTest::newRow("stick's empty column over the wall")
            << int(Stick) << 1 << 5 << QStringList{} << "left" << true << 0 << 5;
        // At x = 0 the bar, matrix column 1, already stands in well column 1.
        QTest::newRow("stick's bar at the wall")
            << int(Stick) << 0 << 5 << QStringList{} << "left" << false << 0 << 5;
        // The two strings are rows 18 and 19, so the X is column 7 of row 18. The piece fills
        // columns 5 and 6 of rows 17 and 18, so only its lower half is stopped, and that must be
        // enough.
        QTest::newRow("right against a block")
            << int(Block) << 5 << 17 << QStringList{"......X.....", "............"} << "right"
            << false << 5 << 17;
        QTest::newRow("down in the open")
            << int(T) << 5 << 5 << QStringList{} << "down" << true << 5 << 6;
        QTest::newRow("down onto the floor rests")
            << int(Block) << 5 << 18 << QStringList{} << "down" << false << -1 << -1;
        // The X is column 5 of row 19, right under the left half of a piece that fills rows 17 and
        // 18.
        QTest::newRow("down onto a block rests")
            << int(Block) << 5 << 17 << QStringList{"....X......."} << "down" << false << -1 << -1;
        // The X is column 4 of row 19. The piece is one row high and still in row 18, so it may
        // slide over the X; in the next case it is in row 19 itself and may not.
        QTest::newRow("left above a block's row, beside it")
            << int(SmallBlock) << 5 << 18 << QStringList{"...X........"} << "left" << true << 4
            << 18;
        QTest::newRow("left into a block")
            << int(SmallBlock) << 5 << 19 << QStringList{"...X........"} << "left" << false << 5
            << 19;
    }
    void moves() {
        QFETCH(int, piece);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QStringList, bottom);
        QFETCH(QString, move);
        QFETCH(bool, moved);
        QFETCH(int, toX);
        QFETCH(int, toY);
        TetrisWell well;
        setUp(well, bottom);
        well.bringPiece(piece);
        // Placing needs a piece in play, so bringPiece comes first. The check makes a table row
        // with an impossible start fail here and not look like a refused move.
        QVERIFY(well.placeFalling(x, y));
        int rested = 0;
        // Set only now because bringPiece itself reports a new piece, which would be counted as a
        // rest.
        well.onNewPiece = [&](int) { ++rested; };
        bool did = false;
        if (move == "left") {
            did = well.MoveLeft();
        } else if (move == "right") {
            did = well.MoveRight();
        } else {
            did = well.StepDown();
        }
        QCOMPARE(did, moved);
        // After a rest x() and y() belong to the next piece, so the report of that piece is
        // checked and not the position.
        if (toX < 0) {
            QCOMPARE(rested, 1); // came to rest and the next piece is in play
        } else {
            // A refused move to the side must leave the piece falling; only a blocked step down
            // lays it.
            QCOMPARE(rested, 0);
            QCOMPARE(well.x(), toX);
            QCOMPARE(well.y(), toY);
        }
    }

    // Cells are {column, row} in the well, and direction 1 is clockwise, 0 counter-clockwise.
    // Where the turn is refused, the cells listed are those of the unturned piece.
    void rotation_data() {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("bottom");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QList<Cell>>("cells");
        // A vertical stick in column 2 of its matrix turns clockwise into row 2 (0-based 1).
        QTest::newRow("stick in the open, clockwise")
            << int(Stick) << 4 << 5 << QStringList{} << 1 << true
            << QList<Cell>{{4, 6}, {5, 6}, {6, 6}, {7, 6}};
        // The matrix covers rows 5 to 8. Its second column becomes the third row when turned this
        // way, so the bar lies in row 7 and not in row 6 as after a clockwise turn.
        QTest::newRow("stick in the open, counter-clockwise")
            << int(Stick) << 4 << 5 << QStringList{} << 0 << true
            << QList<Cell>{{4, 7}, {5, 7}, {6, 7}, {7, 7}};
        // Turned, the bar would need columns 0 to 3, and column 0 is outside. The piece is not
        // pushed away from the wall to make room; the turn is simply refused.
        QTest::newRow("stick against the left wall")
            << int(Stick) << 0 << 5 << QStringList{} << 1 << false
            << QList<Cell>{{1, 5}, {1, 6}, {1, 7}, {1, 8}};
        // Turned, the bar would need columns 10 to 13, one more than the well has.
        QTest::newRow("stick against the right wall")
            << int(Stick) << 10 << 5 << QStringList{} << 1 << false
            << QList<Cell>{{11, 5}, {11, 6}, {11, 7}, {11, 8}};
        // Four strings start at row 16, so the X is column 7 of row 16. The turned bar would lie
        // in row 16 over columns 4 to 7 and meet it with its last block.
        QTest::newRow("stick against a block")
            << int(Stick) << 4 << 15 << QStringList{"......X.....", "", "", ""} << 1 << false
            << QList<Cell>{{5, 15}, {5, 16}, {5, 17}, {5, 18}};
        QTest::newRow("T clockwise") << int(T) << 5 << 5 << QStringList{} << 1 << true
                                     << QList<Cell>{{6, 5}, {6, 6}, {7, 6}, {6, 7}};
        // Unturned, the T leaves the third row of its matrix empty, so that row may hang below the
        // floor as row 20. The turn would put a block there.
        QTest::newRow("T on the floor cannot turn down")
            << int(T) << 5 << 18 << QStringList{} << 1 << false
            << QList<Cell>{{6, 18}, {5, 19}, {6, 19}, {7, 19}};
    }
    void rotation() {
        QFETCH(int, piece);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QStringList, bottom);
        QFETCH(int, direction);
        QFETCH(bool, turned);
        QFETCH(QList<Cell>, cells);
        TetrisWell well;
        setUp(well, bottom);
        well.bringPiece(piece);
        QVERIFY(well.placeFalling(x, y));
        QCOMPARE(well.Rotate(direction), turned);
        // Read after refused turns too, to show that a failed turn leaves the piece as it was.
        QList<Cell> got = well.fallingCells();
        // Sorting both lists by row and then column keeps the test independent of the order in
        // which fallingCells lists the blocks.
        auto order = [](const Cell& a, const Cell& b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        };
        std::sort(got.begin(), got.end(), order);
        std::sort(cells.begin(), cells.end(), order);
        QCOMPARE(got, cells);
    }

    void fourTurnsComeBack() {
        for (const QString& def : roomPieceDefinitions()) {
            // The second argument is the background colour, which does not matter here since only
            // cells are compared.
            const TPiece p = *parsePiece(def, 0);
            for (bool cw : {true, false}) {
                TPiece q = p;
                for (int i = 0; i < 4; ++i) {
                    q = q.rotated(cw);
                }
                QVERIFY2(q.cells == p.cells, qPrintable(def));
                // A turn and its opposite must cancel out. Four equal turns alone would not show
                // that the two directions are opposites.
                QVERIFY(p.rotated(cw).rotated(!cw).cells == p.cells);
            }
        }
    }

    // Points are written as two terms: the empty rows on top after the removal, then 4, 9, 14 or
    // 19 for one to four rows at once, which is 5 * rows - 1. Example: one row with 16 rows empty
    // gives 16 + 4 = 20.
    void fullRowsAreRemovedAndScored_data() {
        QTest::addColumn<QStringList>("bottom");
        QTest::addColumn<int>("column"); // where the vertical stick's bar is dropped
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("after"); // the bottom rows afterwards
        // The only hole is column 6, so a stick whose bar falls there completes each row built
        // from this text.
        const QString gap = "XXXXX.XXXXXX";
        // The bar fills column 6 of rows 16 to 19 and only row 19 becomes full. The three rows
        // above move down by one, each keeping its piece of the bar, and rows 1 to 16 are empty.
        QTest::newRow("one") << QStringList{"X...........", "X...........", "X...........", gap}
                             << 6 << 1 << (16 + 4)
                             << QStringList{"", "X....X......", "X....X......", "X....X......"};
        QTest::newRow("two") << QStringList{"X...........", "X...........", gap, gap} << 6 << 2
                             << (17 + 9) << QStringList{"", "", "X....X......", "X....X......"};
        QTest::newRow("three") << QStringList{"X...........", gap, gap, gap} << 6 << 3 << (18 + 14)
                               << QStringList{"", "", "", "X....X......"};
        QTest::newRow("four, well empty after") << QStringList{gap, gap, gap, gap} << 6 << 4
                                                << (19 + 19) << QStringList{"", "", "", ""};
        // Rows 16 and 18 go. Row 17 drops by one, for the one removed row below it, and row 19
        // stays in place.
        QTest::newRow("two apart, one between stays")
            << QStringList{gap, "X...........", gap, "XX..........", } << 6 << 2 << (17 + 9)
            << QStringList{"", "", "X....X......", "XX...X......"};
    }
    void fullRowsAreRemovedAndScored() {
        QFETCH(QStringList, bottom);
        QFETCH(int, column);
        QFETCH(int, rows);
        QFETCH(int, points);
        QFETCH(QStringList, after);
        TetrisWell well;
        setUp(well, bottom);
        int lines = 0;
        int empty = -1;
        // The empty rows are read inside the callback because the score uses the well at that
        // moment. The expected numbers also fix the order: in the first case the well has 15 empty
        // rows before the removal and 16 after it, and 16 is scored.
        well.onLineFull = [&](int k) {
            lines = k;
            empty = well.EmptyRowsOnTop();
        };
        well.bringPiece(Stick);
        // The bar is the second column of the matrix, so the matrix goes one column to the left of
        // the target.
        QVERIFY(well.placeFalling(column - 1, 1));
        well.Drop();
        QCOMPARE(lines, rows);
        QCOMPARE(pointsForRows(lines, empty), points);
        for (int i = 0; i < after.size(); ++i) {
            // With four expected rows this reads rows 16 to 19. Short texts are filled up with
            // dots to the full width.
            QCOMPARE(rowText(well, 19 - int(after.size()) + 1 + i),
                     after.at(i).leftJustified(12, u'.'));
        }
        QVERIFY(well.running());
    }

    void sixSmallBlocksFillTheBottomRow() {
        TetrisWell well;
        setUp(well);
        int lines = 0;
        int empty = -1;
        well.onLineFull = [&](int k) {
            lines = k;
            empty = well.EmptyRowsOnTop();
        };
        for (int i = 0; i < 6; ++i) {
            well.bringPiece(SmallBlock);
            // The left edges are 1, 3, 5, 7, 9 and 11, so the two-wide pieces cover the twelve
            // columns without overlap and only the sixth completes the row.
            QVERIFY(well.placeFalling(1 + 2 * i, 1));
            well.Drop();
        }
        QCOMPARE(lines, 1);
        QCOMPARE(empty, 19);
        // The removed row was the only one with blocks: 19 empty rows + 4 for one row = 23.
        QCOMPARE(pointsForRows(lines, empty), 23);
    }

    void gameOver_data() {
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("over");
        // Rows 1 and 2 blocked under the entry columns.
        QTest::newRow("stick blocked above the well ends the game") << int(Stick) << true;
        QTest::newRow("T blocked above the well ends the game") << int(T) << true;
        QTest::newRow("small block in row 1 only rests") << int(SmallBlock) << false;
    }
    void gameOver() {
        QFETCH(int, piece);
        QFETCH(bool, over);
        TetrisWell well;
        setUp(well);
        // Row 1 stays free and the rows below it are blocked under the entry columns 6 to 8.
        // Columns 1 to 3, 11 and 12 stay open, so no row is full and none is removed.
        for (int row = 2; row <= 19; ++row) {
            for (int c = 4; c <= 10; ++c) {
                well.setCell(c, row, 99);
            }
        }
        int ends = 0;
        well.onGameEnd = [&] { ++ends; };
        well.bringPiece(piece);
        // The piece enters with its lowest block in row 1, so its first step down is blocked and
        // it comes to rest there. The stick and the T still have blocks above the well, which ends
        // the game; the small block lies wholly in row 1.
        QCOMPARE(well.StepDown(), false);
        QCOMPARE(ends, over ? 1 : 0);
        QCOMPARE(well.running(), !over);
        // Blocks inside the well are written in either case.
        QCOMPARE(well.cell(7, 1) != 0, true);
        // A stopped game takes no more moves and no more game ends.
        if (over) {
            QVERIFY(!well.MoveLeft());
            QVERIFY(!well.StepDown());
            QCOMPARE(ends, 1);
        }
    }

    // A definition is a list of fields split by semicolons: a name, a colour name, the edge of the
    // square matrix, its cells row by row with 1 for a block, and optionally a point. Colours are
    // compared as red, green, blue from the high byte down.
    void definitions_data() {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blocks");
        QTest::newRow("room stick")
            << "Stick;clWhite;4;0100010001000100" << true << quint32(0xFFFFFF) << 4 << 4;
        QTest::newRow("bad colour gives white")
            << "X;clNoSuch;2;1111" << true << quint32(0xFFFFFF) << 2 << 4;
        QTest::newRow("bad size gives 4") << "X;clRed;big;1" << true << quint32(0xFF0000) << 4 << 1;
        // The five cells given fill just the first row of the 5 x 5 matrix.
        QTest::newRow("size clamped to 5")
            << "X;clRed;9;11111" << true << quint32(0xFF0000) << 5 << 5;
        QTest::newRow("short cells filled with 0")
            << "X;clRed;3;11" << true << quint32(0xFF0000) << 3 << 2;
        QTest::newRow("with a point") << "X;clRed;2;11;1,2" << true << quint32(0xFF0000) << 2 << 2;
        // Without a block there is no piece at all, so the last three columns are only fillers
        // that the test does not reach.
        QTest::newRow("no block") << "X;clRed;2;0000" << false << quint32(0) << 0 << 0;
    }
    void definitions() {
        QFETCH(QString, definition);
        QFETCH(bool, valid);
        QFETCH(quint32, colour);
        QFETCH(int, size);
        QFETCH(int, blocks);
        // This background differs from the colours in the table, so the replacement of a piece in
        // the background colour does not disturb the comparison.
        const auto piece = parsePiece(definition, 0x000040);
        QCOMPARE(piece.has_value(), valid);
        if (!piece) {
            return;
        }
        QCOMPARE(piece->colour, colour);
        QCOMPARE(piece->size, size);
        int count = 0;
        // Goes over the largest matrix whatever the size of the piece, so block() must also answer
        // for cells outside a smaller one, and must not count them as blocks.
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                count += piece->block(c, r);
            }
        }
        QCOMPARE(count, blocks);
    }

    void colourOfTheBackgroundIsReplaced() {
        platform::Random::seed(3);
        const auto piece = parsePiece("X;clNavy;1;1", 0x000080);
        QVERIFY(piece);
        // clNavy is 0x000080, the same as the background given, and such a piece would be
        // invisible. Only the difference is checked, not which colour takes its place.
        QVERIFY(piece->colour != 0x000080);
    }

    void loadErrors_data() {
        QTest::addColumn<QStringList>("definitions");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{} << "No pieces to initialize.";
        QTest::newRow("blank lines only") << QStringList{"", "  "} << "No pieces to initialize.";
        // Pieces are counted from 0 in the message, so the second definition is piece 1, and its
        // cell text is quoted.
        QTest::newRow("an empty matrix") << QStringList{"A;clRed;1;1", "B;clRed;2;0000"}
                                         << "Piece 1 defines an empty matrix: \"0000\".";
    }
    void loadErrors() {
        QFETCH(QStringList, definitions);
        QFETCH(QString, error);
        TetrisWell well;
        // Needed because a well left as it is plays with the built-in pieces, and the bad list
        // would go unnoticed.
        well.setUseDefaultPieces(false);
        well.setPieces(definitions);
        // loadPieces names the exact cause, while NewGame below gives one general text for each of
        // these causes. An absent error becomes an empty text, so a missing error shows as a
        // failed comparison.
        QCOMPARE(well.loadPieces().value_or(QString()), error);
        QCOMPARE(well.NewGame().value_or(QString()),
                 QString("Piece initialization failure; could not start a new game."));
        QVERIFY(!well.running());
    }

    void sizesAreClampedAndKeptWhileRunning() {
        TetrisWell well;
        well.setRows(1);
        well.setColumns(99);
        QCOMPARE(well.rows(), 2);
        QCOMPARE(well.columns(), 30);
        platform::Random::seed(1);
        QVERIFY(!well.NewGame()); // the built-in pieces
        QCOMPARE(well.pieces().size(), 7);
        // The size is fixed while a game runs: the call is ignored and the well keeps its 2 rows.
        well.setRows(10);
        QCOMPARE(well.rows(), 2);
    }
};

// Tests the score keeping without a well: linesFull is given the number of rows removed and the
// empty rows on top directly, and scores them as in the well tests.
class TestTetrisRound : public QObject {
    Q_OBJECT

private slots:
    // An interval above 180 ms is multiplied by 0.9, one of 180 or less by 0.95, and exact halves
    // round to the even number.
    void speedUp_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("1000") << 1000 << 900;
        QTest::newRow("800") << 800 << 720;
        // 162.9 rounds to 163. With 0.95 it would be 172, so this row and the one for 180 pin the
        // limit from both sides.
        QTest::newRow("181 still by 0.9") << 181 << 163;
        QTest::newRow("185: 166.5 to the even 166") << 185 << 166;
        QTest::newRow("180 by 0.95") << 180 << 171;
        QTest::newRow("30: 28.5 to the even 28") << 30 << 28;
        QTest::newRow("11") << 11 << 10;
        // 9.5 rounds to the even 10, so the interval comes to a stand here.
        QTest::newRow("10 stays") << 10 << 10;
    }
    void speedUp() {
        QFETCH(int, before);
        QFETCH(int, after);
        QCOMPARE(spedUp(before), after);
    }

    void speedUpNeverGoesBelowTen() {
        int ms = 1000;
        for (int i = 0; i < 500; ++i) {
            ms = spedUp(ms);
        }
        QCOMPARE(ms, 10);
    }

    void outcomeAndLadder() {
        // Room 15: 100 points needed, 5 games.
        TetrisRound round(100, 5, 1000);
        round.newGame();
        auto s = round.linesFull(4, 19); // 38
        QVERIFY(!s.reachedFirstTime);
        QCOMPARE(round.exitDirection(), game::Exit::down);
        round.linesFull(4, 19);     // 76
        s = round.linesFull(4, 19); // 114
        // The flag is set only by the rows that carry the points over the need, here from 76 to
        // 114; the next call must not set it again.
        QVERIFY(s.reachedFirstTime);
        QCOMPARE(round.exitDirection(), game::Exit::up);
        s = round.linesFull(4, 19); // 152
        QVERIFY(!s.reachedFirstTime);
        QVERIFY(!s.ladderInReach);
        QVERIFY(!round.ladderOnGoOn());
        s = round.linesFull(4, 19); // 190
        s = round.linesFull(1, 9);  // 203
        // The ladder takes twice the need: 190 is short of 200, and 190 + 9 + 4 = 203 is enough.
        QVERIFY(s.ladderInReach);
        QVERIFY(round.ladderOnGoOn());
        // The game ends: the points stay shown until a new game, and still earn the ladder.
        round.gameEnded();
        QCOMPARE(round.bestPoints(), 203);
        QCOMPARE(round.gamesLeft(), 4);
        QVERIFY(round.ladderOnGoOn());
        // A new game: no ladder unless it reaches 200 too, but the room stays passed.
        round.newGame();
        // The ladder depends on the points of the current game, which start again from 0, while
        // having passed the room is kept across games.
        QVERIFY(!round.ladderOnGoOn());
        QCOMPARE(round.exitDirection(), game::Exit::up);
        QCOMPARE(round.intervalMs(), 1000);
        // Above twice the need plus 50 the ladder text no longer changes, the ladder stays.
        for (int i = 0; i < 7; ++i) {
            s = round.linesFull(4, 19);
        }
        QCOMPARE(round.points(), 266);
        QVERIFY(!s.ladderInReach);
        QVERIFY(round.ladderOnGoOn());
    }

    void fiveGamesThenNoMore() {
        TetrisRound round(200, 5, 800);
        for (int g = 0; g < 5; ++g) {
            round.newGame();
            // The games score 14, 15, 16, 17 and 18 points, so the best is the last one and still
            // far below the 200 needed.
            round.linesFull(1, 10 + g);
            round.gameEnded();
            round.gameEnded(); // a second end of the same game changes nothing
        }
        QCOMPARE(round.gamesLeft(), 0);
        QCOMPARE(round.bestPoints(), 18);
        QCOMPARE(round.exitDirection(), game::Exit::down);
    }
};

// Written out because two test classes share this program. The results are joined with |=, so a
// failure in either class gives a non-zero exit status, and the second class runs even if the
// first has failed.
int main(int argc, char** argv) {
    int status = 0;
    {
        TestTetrisWell t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestTetrisRound t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "test_tetris_well.moc"
