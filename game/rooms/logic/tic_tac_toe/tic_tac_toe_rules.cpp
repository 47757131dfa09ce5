/*
 * Plays three in a row as arithmetic on a nine-cell board: the piece values let the sum of a line
 * tell what stands on it. Game holds the board, the turn and the counts, and its two move methods
 * alternate: pupilActs hands the turn over, computerMoves asks chooseComputerMove for a decision,
 * applies it and hands the turn back. Both finish through completeMove, which decides whether the
 * game has ended.
 */
#include "rooms/logic/tic_tac_toe/tic_tac_toe_rules.h"

#include "platform/random.h"

#include <cstddef>
#include <vector>

namespace game::tic_tac_toe {

namespace {

using Line = std::array<int, 3>; // cells 1..9

constexpr std::array<Line, 3> Rows{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
constexpr std::array<Line, 3> Columns{{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}};
constexpr Line MainDiagonal{1, 5, 9};
constexpr Line OtherDiagonal{3, 5, 7};

// With 0, 1 and 10 as values a sum has one meaning: 2 is two computer pieces and a gap, 20 two
// pupil pieces and a gap, 21 two pupil pieces and a computer piece. A lifted piece adds 99, so its
// lines match none of the sums asked for.
int sum(const Board& b, const Line& line) {
    return b[line[0] - 1] + b[line[1] - 1] + b[line[2] - 1];
}

int cellHolding(const Board& b, const Line& line, int piece) {
    for (int c : line) {
        if (b[c - 1] == piece) {
            return c;
        }
    }
    return 0;
}

// The lines looked at for a sum, in order: rows, columns, and the one diagonal that matches.
std::vector<Line> matchingLines(const Board& b, int wanted) {
    std::vector<Line> found;
    for (const Line& l : Rows) {
        if (sum(b, l) == wanted) {
            found.push_back(l);
        }
    }
    for (const Line& l : Columns) {
        if (sum(b, l) == wanted) {
            found.push_back(l);
        }
    }
    if (sum(b, MainDiagonal) == wanted) {
        found.push_back(MainDiagonal);
    } else if (sum(b, OtherDiagonal) == wanted) {
        found.push_back(OtherDiagonal);
    }
    return found;
}

int randomEmptyCell(const Board& b) {
    std::vector<int> empty;
    for (int c = 1; c <= CellCount; ++c) {
        if (b[c - 1] == Empty) {
            empty.push_back(c);
        }
    }
    if (empty.empty()) {
        return 0;
    }
    return empty[std::size_t(platform::Random::below(int(empty.size())))];
}

bool isCornerOrCentre(int cell) {
    return cell % 2 == 1;
}

} // namespace

Plan winOrBlock(const Board& board) {
    Plan plan;
    const std::vector<Line> wins = matchingLines(board, 2 * ComputerPiece);
    if (!wins.empty()) {
        const Line& l = wins.front();
        plan.target = cellHolding(board, l, Empty);
        // A sum of 2 means exactly two computer pieces, so k stops at 2 and kept cannot overflow.
        int k = 0;
        for (int c : l) {
            if (board[c - 1] == ComputerPiece) {
                plan.kept[std::size_t(k++)] = c;
            }
        }
        return plan;
    }
    const std::vector<Line> blocks = matchingLines(board, 2 * PupilPiece);
    if (!blocks.empty()) {
        plan.target = cellHolding(board, blocks.back(), Empty);
    }
    const std::vector<Line> guards = matchingLines(board, 2 * PupilPiece + ComputerPiece);
    if (!guards.empty()) {
        // With a single such line front and back are the same, and both slots name one cell.
        plan.kept[0] = cellHolding(board, guards.front(), ComputerPiece);
        plan.kept[1] = cellHolding(board, guards.back(), ComputerPiece);
    }
    return plan;
}

int nextEmptyEdge(const Board& board, int cell) {
    int c = cell;
    // Nine steps go once round the board and end on the starting cell itself. From 5 with 6 taken
    // it passes 7 and returns 8 if that is empty.
    for (int step = 0; step < CellCount; ++step) {
        c = c >= CellCount ? 1 : c + 1;
        if (c % 2 == 0 && board[c - 1] == Empty) {
            return c;
        }
    }
    return 0;
}

ComputerMove chooseComputerMove(const Board& board, int level, int movesMade, bool movingPhase) {
    ComputerMove move;
    move.target = level >= 2 && board[4] == Empty ? 5 : randomEmptyCell(board);
    if (move.target == 0) {
        return move;
    }
    const Plan plan = winOrBlock(board);
    if (plan.target != 0) {
        move.target = plan.target;
    }
    // One move made means a lone pupil piece is on the board, so there is no win or block target
    // yet that the twist could overwrite.
    if (movesMade == 1) {
        if (level >= 2) {
            if (platform::Random::unit() < 0.6) {
                if (board[4] == Empty) {
                    move.target = 5;
                } else if (board[4] == PupilPiece && board[2] == Empty) {
                    move.target = 3;
                }
            }
        } else if (isCornerOrCentre(move.target) && platform::Random::unit() < 0.3) {
            if (const int edge = nextEmptyEdge(board, move.target)) {
                move.target = edge;
            }
        }
    }
    // The board still shows the position before the move. Three computer pieces minus at most two
    // kept ones leave at least one to take away.
    if (movingPhase) {
        std::vector<int> removable;
        for (int c = 1; c <= CellCount; ++c) {
            if (board[c - 1] == ComputerPiece && c != move.target && c != plan.kept[0] &&
                c != plan.kept[1]) {
                removable.push_back(c);
            }
        }
        if (!removable.empty()) {
            move.removed = removable[std::size_t(platform::Random::below(int(removable.size())))];
        }
    }
    return move;
}

bool hasLine(const Board& board, int piece) {
    const auto full = [&](const Line& l) { return sum(board, l) == 3 * piece; };
    for (const Line& l : Rows) {
        if (full(l)) {
            return true;
        }
    }
    for (const Line& l : Columns) {
        if (full(l)) {
            return true;
        }
    }
    return full(MainDiagonal) || full(OtherDiagonal);
}

void Game::newGame() {
    board_.fill(Empty);
    placed_ = 0;
    moves_ = 0;
    liftedCell_ = 0;
    computersTurn_ = false;
    end_ = End::None;
}

Game::PupilAct Game::pupilActs(int cell) {
    if (over() || computersTurn_ || cell < 1 || cell > CellCount) {
        return PupilAct::Nothing;
    }
    int& here = board_[cell - 1];
    if (here == Empty && (!movingPhase() || pieceLifted())) {
        if (pieceLifted()) {
            board_[liftedCell_ - 1] = Empty;
            liftedCell_ = 0;
        }
        here = PupilPiece;
        if (!movingPhase()) {
            ++placed_;
        }
        // completeMove has to run before the turn is passed, because over() reads the end it sets;
        // after a winning move the turn is not handed over.
        completeMove(false);
        computersTurn_ = !over();
        return PupilAct::Moved;
    }
    if (here == PupilPiece && movingPhase() && !pieceLifted()) {
        // The mark keeps the cell from counting as empty, so clicking it again puts the piece
        // back, with no move counted and the turn still the pupil's.
        here = LiftedPiece;
        liftedCell_ = cell;
        return PupilAct::Lifted;
    }
    if (here == LiftedPiece) {
        here = PupilPiece;
        liftedCell_ = 0;
        return PupilAct::PutDown;
    }
    return PupilAct::Nothing;
}

ComputerMove Game::computerMoves() {
    if (over() || !computersTurn_) {
        return {};
    }
    const ComputerMove move = chooseComputerMove(board_, level_, moves_, movingPhase());
    if (move.target == 0) {
        return move;
    }
    board_[move.target - 1] = ComputerPiece;
    if (move.removed != 0) {
        board_[move.removed - 1] = Empty;
    } else if (!movingPhase()) {
        ++placed_;
    }
    completeMove(true);
    computersTurn_ = false;
    return move;
}

void Game::completeMove(bool byComputer) {
    if (moves_ >= MaxMoves || over()) {
        return;
    }
    ++moves_;
    // The line is tested before the limit, so a twelfth move that completes a line wins instead of
    // counting as a draw. The first two draws set Draw and the next ThirdDraw, as newGame leaves
    // draws_ alone.
    if (hasLine(board_, byComputer ? ComputerPiece : PupilPiece)) {
        end_ = byComputer ? End::ComputerWon : End::PupilWon;
    } else if (moves_ == MaxMoves) {
        ++draws_;
        end_ = draws_ >= 3 ? End::ThirdDraw : End::Draw;
    }
}

} // namespace game::tic_tac_toe
