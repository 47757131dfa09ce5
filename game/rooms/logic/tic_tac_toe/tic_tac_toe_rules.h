#pragma once

// Three in a row without any widget: three pieces each, the pupil first; once six pieces stand,
// a move lifts one of one's own pieces onto an empty cell. A game has at most twelve moves; the
// third drawn game lets the pupil pass.

#include <array>

namespace game::tic_tac_toe {

constexpr int CellCount = 9;
constexpr int MaxMoves = 12;
constexpr int PiecesEach = 3;

// What a cell holds.
constexpr int Empty = 0;
constexpr int ComputerPiece = 1;
constexpr int PupilPiece = 10;
constexpr int LiftedPiece = 99; // a pupil piece lifted for moving

// Cells 1..9 row by row from the top left, stored at index cell - 1.
using Board = std::array<int, CellCount>;

// The computer's reasoned target and the pieces of its own it must keep this move (cells 1..9,
// 0 for none).
struct Plan {
    int target = 0;
    std::array<int, 2> kept{0, 0};
};

// Win, else block. Win: the first line (rows, then columns, then one diagonal) holding two
// computer pieces and an empty cell; its two pieces are kept. Block: of the lines holding two
// pupil pieces and an empty cell the last one found; the computer pieces on the first and the
// last line holding two pupil pieces and a computer piece are kept. Of the diagonals only the
// main one (1-5-9) is looked at when it matches, otherwise the other (3-5-7).
Plan winOrBlock(const Board& board);

// The next edge cell (2, 4, 6, 8) after `cell` that is empty, counting on and wrapping from 9
// to 2; 0 when every edge is taken.
int nextEmptyEdge(const Board& board, int cell);

struct ComputerMove {
    int target = 0;  // where the new piece goes
    int removed = 0; // the piece taken away in the moving phase, 0 while placing
};

// The computer's move on the board, drawing from platform::Random: a random empty cell (at
// level 2 the centre whenever it is empty), replaced by a win or block target; on the first
// move of a game a twist (level 1: 30 % of corners and the centre become the next empty edge;
// level 2: 60 % become the centre, or cell 3 when the pupil holds it); in the moving phase one
// of its other, unkept pieces is taken away at random.
ComputerMove chooseComputerMove(const Board& board, int level, int movesMade, bool movingPhase);

// Whether three equal pieces of that kind fill a row, column or diagonal.
bool hasLine(const Board& board, int piece);

class Game {
public:
    enum class PupilAct { Nothing, Moved, Lifted, PutDown };
    enum class End { None, PupilWon, ComputerWon, Draw, ThirdDraw };

    explicit Game(int level) : level_(level) { newGame(); }

    // A fresh board; the count of draws stays.
    void newGame();

    // A click on cell 1..9, taken only while the game runs and it is the pupil's turn.
    PupilAct pupilActs(int cell);
    // The computer's answer, taken only on its turn; returns what it did (target 0: nothing).
    ComputerMove computerMoves();

    int level() const { return level_; }
    int cell(int k) const { return k >= 1 && k <= CellCount ? board_[k - 1] : Empty; }
    const Board& board() const { return board_; }
    bool computersTurn() const { return computersTurn_; }
    bool pieceLifted() const { return liftedCell_ != 0; }
    int liftedCell() const { return liftedCell_; }
    int piecesPlaced() const { return placed_; }
    bool movingPhase() const { return placed_ >= 2 * PiecesEach; }
    int movesMade() const { return moves_; }
    int movesLeft() const { return MaxMoves - moves_; }
    int draws() const { return draws_; }
    bool over() const { return end_ != End::None; }
    End end() const { return end_; }

private:
    void completeMove(bool byComputer);

    int level_;
    Board board_{};
    int placed_ = 0;
    int moves_ = 0;
    int draws_ = 0;
    int liftedCell_ = 0;
    bool computersTurn_ = false;
    End end_ = End::None;
};

} // namespace game::tic_tac_toe
