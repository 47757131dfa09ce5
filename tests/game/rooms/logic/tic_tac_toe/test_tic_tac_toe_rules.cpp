// Three in a row: the computer's win and block on a table of boards, its first-move habits at
// both levels, the moving phase, the pupil's clicks, and whole games to a win, a loss and draws.
#include "platform/random.h"
#include "rooms/logic/tic_tac_toe/tic_tac_toe_rules.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace game::tic_tac_toe;
using End = Game::End;
using Act = Game::PupilAct;

Q_DECLARE_METATYPE(Board)

namespace {

constexpr int C = ComputerPiece;
constexpr int P = PupilPiece;

int count(const Board& b, int piece) {
    return int(std::count(b.begin(), b.end(), piece));
}

// A pupil who wins when a line is open, else blocks the computer, else plays at random; in the
// moving phase moves a random piece of its own to the chosen cell.
int pupilTarget(const Board& b) {
    for (int want : {2 * P, 2 * C}) {
        static const int Lines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                        {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
        for (const auto& l : Lines) {
            if (b[l[0] - 1] + b[l[1] - 1] + b[l[2] - 1] == want) {
                for (int c : l) {
                    if (b[c - 1] == Empty) {
                        return c;
                    }
                }
            }
        }
    }
    std::vector<int> empty;
    for (int c = 1; c <= 9; ++c) {
        if (b[c - 1] == Empty) {
            empty.push_back(c);
        }
    }
    return empty[size_t(platform::Random::below(int(empty.size())))];
}

void pupilMoves(Game& game) {
    const int target = pupilTarget(game.board());
    if (game.movingPhase()) {
        std::vector<int> own;
        for (int c = 1; c <= 9; ++c) {
            if (game.cell(c) == P) {
                own.push_back(c);
            }
        }
        const int from = own[size_t(platform::Random::below(int(own.size())))];
        QCOMPARE(game.pupilActs(from), Act::Lifted);
    }
    QCOMPARE(game.pupilActs(target), Act::Moved);
}

// Plays one game to its end and checks every step against the rules.
void playOut(Game& game) {
    while (!game.over() && !QTest::currentTestFailed()) {
        pupilMoves(game);
        if (game.over()) {
            break;
        }
        QVERIFY(game.computersTurn());
        QCOMPARE(game.pupilActs(1), Act::Nothing); // clicks wait for the computer
        const Board before = game.board();
        const ComputerMove m = game.computerMoves();
        if (m.target == 0 || before[m.target - 1] != Empty) {
            qFatal("computer moved to a taken cell");
        }
        if (m.removed != 0 && (before[m.removed - 1] != C || m.removed == m.target)) {
            qFatal("computer took away what was not its own piece");
        }
        if (count(game.board(), C) > PiecesEach || count(game.board(), P) > PiecesEach) {
            qFatal("more than three pieces of one player");
        }
    }
}

} // namespace

class TestTicTacToeRules : public QObject {
    Q_OBJECT

private slots:
    void winOrBlock_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("kept1");
        QTest::addColumn<int>("kept2");
        QTest::newRow("win in a row") << Board{C, C, 0, P, P, 0, P, 0, 0} << 3 << 1 << 2;
        QTest::newRow("row win before column win")
            << Board{0, C, C, P, P, C, P, 0, 0} << 1 << 2 << 3;
        QTest::newRow("win on the main diagonal")
            << Board{C, P, 0, P, C, 0, P, 0, 0} << 9 << 1 << 5;
        QTest::newRow("win on the other diagonal")
            << Board{P, P, C, 0, C, 0, 0, P, 0} << 7 << 3 << 5;
        QTest::newRow("block a row") << Board{P, P, 0, 0, C, 0, 0, 0, 0} << 3 << 0 << 0;
        // Threats in the first row and the first column: the column, found last, is blocked.
        QTest::newRow("row and column: the column")
            << Board{P, P, 0, P, C, 0, 0, 0, C} << 7 << 0 << 0;
        // Both diagonals threaten: only the main one is looked at.
        QTest::newRow("both diagonals: the main one")
            << Board{P, C, P, C, P, 0, 0, 0, 0} << 9 << 2 << 2;
        // Two lines of two pupil pieces guarded by computer pieces: both guards are kept.
        QTest::newRow("two guards kept") << Board{P, C, P, C, 0, 0, P, 0, C} << 5 << 2 << 4;
        QTest::newRow("nothing to do") << Board{P, 0, 0, 0, C, 0, 0, 0, 0} << 0 << 0 << 0;
    }
    void winOrBlock() {
        QFETCH(Board, board);
        QFETCH(int, target);
        QFETCH(int, kept1);
        QFETCH(int, kept2);
        const Plan plan = game::tic_tac_toe::winOrBlock(board);
        QCOMPARE(plan.target, target);
        QCOMPARE(plan.kept[0], kept1);
        QCOMPARE(plan.kept[1], kept2);
    }

    void nextEdge_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("edge");
        QTest::newRow("9 wraps to 2") << Board{P, 0, 0, 0, 0, 0, 0, 0, 0} << 9 << 2;
        QTest::newRow("1 to 2") << Board{0, 0, 0, 0, P, 0, 0, 0, 0} << 1 << 2;
        QTest::newRow("5 past a taken 6") << Board{0, 0, 0, 0, 0, P, 0, 0, 0} << 5 << 8;
        QTest::newRow("7 past a taken 8 wraps") << Board{0, 0, 0, 0, 0, 0, 0, P, 0} << 7 << 2;
        QTest::newRow("every edge taken") << Board{0, P, 0, C, 0, P, 0, C, 0} << 3 << 0;
    }
    void nextEdge() {
        QFETCH(Board, board);
        QFETCH(int, from);
        QFETCH(int, edge);
        QCOMPARE(nextEmptyEdge(board, from), edge);
    }

    // Fixed boards whose move the rules settle alone, whatever the draws.
    void computerMoves_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("movesMade");
        QTest::addColumn<bool>("moving");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("removed"); // -1: any unkept piece of its own
        QTest::newRow("level 2 takes the empty centre")
            << Board{P, C, 0, 0, 0, 0, 0, P, 0} << 2 << 3 << false << 5 << 0;
        QTest::newRow("block beats the centre")
            << Board{P, P, 0, 0, 0, 0, 0, 0, C} << 2 << 3 << false << 3 << 0;
        // Moving phase: the winning line's pieces stay, the third piece goes.
        QTest::newRow("moving: win in a row, the other piece goes")
            << Board{C, C, 0, P, P, 0, P, 0, C} << 1 << 6 << true << 3 << 9;
        QTest::newRow("moving: win on a diagonal")
            << Board{C, P, C, P, C, 0, P, 0, 0} << 1 << 8 << true << 9 << 3;
        // Moving phase, blocking the last threat found (the diagonal after the row); the guard
        // of the column of two pupil pieces stays.
        QTest::newRow("moving: block keeps its guard")
            << Board{P, P, 0, C, P, C, 0, C, 0} << 1 << 6 << true << 9 << -1;
    }
    void computerMoves() {
        QFETCH(Board, board);
        QFETCH(int, level);
        QFETCH(int, movesMade);
        QFETCH(bool, moving);
        QFETCH(int, target);
        QFETCH(int, removed);
        const Plan plan = game::tic_tac_toe::winOrBlock(board);
        for (int seed = 1; seed <= 50; ++seed) {
            platform::Random::seed(seed);
            const ComputerMove m = chooseComputerMove(board, level, movesMade, moving);
            QCOMPARE(m.target, target);
            if (removed >= 0) {
                QCOMPARE(m.removed, removed);
            } else {
                QVERIFY(board[m.removed - 1] == C);
                QVERIFY(m.removed != plan.kept[0] && m.removed != plan.kept[1]);
            }
        }
    }

    // The first move's twists, counted over many seeds (each seed gives a fixed result).
    void firstMoveHabits_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pupilCell");
        QTest::addColumn<QList<int>>("counted"); // the targets whose share is measured
        QTest::addColumn<double>("share");
        // Level 1, pupil on an edge: 3 of 8 random targets are edges, and 30 % of the other 5.
        QTest::newRow("level 1 edges") << 1 << 2 << QList<int>{4, 6, 8} << (3.0 + 5 * 0.3) / 8;
        // Level 1, pupil in the centre: 4 of 8 edges, and 30 % of the four corners.
        QTest::newRow("level 1 edges, centre taken")
            << 1 << 5 << QList<int>{2, 4, 6, 8} << (4.0 + 4 * 0.3) / 8;
        // Level 2, pupil in the centre: 60 % cell 3, else one of 8 at random.
        QTest::newRow("level 2 cell 3") << 2 << 5 << QList<int>{3} << 0.6 + 0.4 / 8;
        // Level 2, pupil elsewhere: always the centre.
        QTest::newRow("level 2 centre") << 2 << 1 << QList<int>{5} << 1.0;
    }
    void firstMoveHabits() {
        QFETCH(int, level);
        QFETCH(int, pupilCell);
        QFETCH(QList<int>, counted);
        QFETCH(double, share);
        Board b{};
        b[pupilCell - 1] = P;
        constexpr int Runs = 4000;
        int hits = 0;
        for (int seed = 1; seed <= Runs; ++seed) {
            platform::Random::seed(seed);
            const ComputerMove m = chooseComputerMove(b, level, 1, false);
            QVERIFY(m.target >= 1 && m.target <= 9 && b[m.target - 1] == Empty);
            hits += counted.contains(m.target) ? 1 : 0;
        }
        const double got = double(hits) / Runs;
        QVERIFY2(std::abs(got - share) < 0.03,
                 qPrintable(QString("share %1, expected %2").arg(got).arg(share)));
    }

    void pupilClicks() {
        Game g(1);
        QCOMPARE(g.pupilActs(5), Act::Moved);
        QVERIFY(g.computersTurn());
        QCOMPARE(g.pupilActs(1), Act::Nothing);
        QCOMPARE(g.piecesPlaced(), 1);
        QCOMPARE(g.movesLeft(), 11);
        g.computerMoves();
        QVERIFY(!g.computersTurn());
        QCOMPARE(g.pupilActs(5), Act::Nothing); // own piece while placing
        QCOMPARE(g.pupilActs(0), Act::Nothing);
        QCOMPARE(g.pupilActs(10), Act::Nothing);
    }

    // In the moving phase: lift, a computer piece does nothing, an empty cell takes the piece;
    // lifting and clicking the lifted piece puts it back without a move.
    void movingPhaseClicks() {
        for (int seed = 1; seed <= 200; ++seed) {
            platform::Random::seed(seed);
            Game g(1);
            while (!g.over() && !g.movingPhase()) {
                pupilMoves(g);
                if (!g.over()) {
                    g.computerMoves();
                }
            }
            if (g.over()) {
                continue;
            }
            int own = 0, theirs = 0, empty = 0;
            for (int c = 1; c <= 9; ++c) {
                (g.cell(c) == P ? own : g.cell(c) == C ? theirs : empty) = c;
            }
            QCOMPARE(g.pupilActs(empty), Act::Nothing); // nothing lifted
            QCOMPARE(g.pupilActs(own), Act::Lifted);
            QCOMPARE(g.cell(own), LiftedPiece);
            QCOMPARE(g.pupilActs(own), Act::PutDown);
            QCOMPARE(g.cell(own), P);
            const int moves = g.movesMade();
            QCOMPARE(g.pupilActs(own), Act::Lifted);
            QCOMPARE(g.pupilActs(theirs), Act::Nothing);
            QCOMPARE(g.cell(theirs), C);
            QCOMPARE(g.pupilActs(empty), Act::Moved);
            QCOMPARE(g.cell(empty), P);
            QCOMPARE(g.cell(own), Empty);
            QCOMPARE(g.movesMade(), moves + 1);
            QCOMPARE(g.piecesPlaced(), 6);
            return;
        }
        QFAIL("no game reached the moving phase");
    }

    // Whole games: each end is reached over the seeds and agrees with the board.
    void wholeGames_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }
    void wholeGames() {
        QFETCH(int, level);
        int seen[5] = {};
        for (int seed = 1; seed <= 300; ++seed) {
            platform::Random::seed(seed);
            Game g(level);
            playOut(g);
            const End end = g.end();
            ++seen[int(end)];
            switch (end) {
            case End::PupilWon:
                QVERIFY(hasLine(g.board(), P));
                QCOMPARE(g.movesMade() % 2, 1);
                break;
            case End::ComputerWon:
                QVERIFY(hasLine(g.board(), C));
                QCOMPARE(g.movesMade() % 2, 0);
                break;
            case End::Draw:
                QVERIFY(!hasLine(g.board(), P) && !hasLine(g.board(), C));
                QCOMPARE(g.movesMade(), MaxMoves);
                QCOMPARE(g.draws(), 1);
                break;
            default:
                QFAIL("a first game cannot end otherwise");
            }
            QVERIFY(!g.computersTurn());
            QCOMPARE(g.pupilActs(1), Act::Nothing); // a finished game takes no clicks
        }
        QVERIFY(seen[int(End::PupilWon)] > 0);
        QVERIFY(seen[int(End::ComputerWon)] > 0);
        QVERIFY(seen[int(End::Draw)] > 0);
    }

    // Draws are counted across new games; the third lets the pupil pass.
    void thirdDraw() {
        for (int seed = 1; seed <= 2000; ++seed) {
            platform::Random::seed(seed);
            Game g(1);
            int draws = 0;
            for (;;) {
                playOut(g);
                const End end = g.end();
                if (end != End::Draw && end != End::ThirdDraw) {
                    break;
                }
                ++draws;
                QCOMPARE(g.draws(), draws);
                if (draws == 3) {
                    QCOMPARE(end, End::ThirdDraw);
                    return;
                }
                QCOMPARE(end, End::Draw);
                g.newGame();
                QCOMPARE(g.movesLeft(), MaxMoves);
                QVERIFY(!g.over());
                QCOMPARE(g.draws(), draws);
            }
        }
        QFAIL("no seed gave three draws in a row");
    }

    // The pupil takes the centre and threatens through it: the computer always blocks, so
    // with two pieces the pupil cannot win yet; only a double threat later can.
    void centreThreatIsBlocked_data() { wholeGames_data(); }
    void centreThreatIsBlocked() {
        QFETCH(int, level);
        for (int seed = 1; seed <= 300; ++seed) {
            platform::Random::seed(seed);
            Game g(level);
            QCOMPARE(g.pupilActs(5), Act::Moved);
            g.computerMoves();
            int threat = 0;
            for (int c = 1; c <= 9 && threat == 0; ++c) {
                if (c != 5 && g.cell(c) == Empty && g.cell(10 - c) == Empty) {
                    threat = c;
                }
            }
            QCOMPARE(g.pupilActs(threat), Act::Moved);
            const ComputerMove m = g.computerMoves();
            QCOMPARE(m.target, 10 - threat);
            QVERIFY(!g.over());
        }
    }
};

QTEST_GUILESS_MAIN(TestTicTacToeRules)
#include "test_tic_tac_toe_rules.moc"
