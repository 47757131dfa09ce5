#pragma once

// How a pupil who has thought the game through plays three in a row against the computer, on
// nothing but the board it sees (cells 1..9 row by row: 0 empty, 1 the computer's piece, 2 its
// own) and the count of moves made. It assumes the worst of the computer (any cell, any piece
// taken away) and looks to the twelfth move: it never loses when that can be avoided, and among
// its safe moves takes a win at once, else the one that leaves the computer most ways to go
// wrong. To fail on purpose it leaves the computer a line to finish and never makes one itself.

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport::three_in_a_row {

using Board = std::array<int, 9>;
constexpr int None = 0, Computer = 1, Pupil = 2;
constexpr int MaxMoves = 12;

inline bool line(const Board& b, int who) {
    static constexpr int L[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                    {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (const auto& l : L) {
        if (b[size_t(l[0])] == who && b[size_t(l[1])] == who && b[size_t(l[2])] == who) {
            return true;
        }
    }
    return false;
}

// Lines of two of `who` and an empty cell.
inline int openLines(const Board& b, int who) {
    static constexpr int L[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                    {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    int n = 0;
    for (const auto& l : L) {
        int mine = 0, empty = 0;
        for (int c : l) {
            mine += b[size_t(c)] == who;
            empty += b[size_t(c)] == None;
        }
        n += mine == 2 && empty == 1;
    }
    return n;
}

// A move as the board changes: a piece from `from` (-1 while placing) to `to` (0-based), and
// for the computer in the moving phase the piece it takes away (-1 for none).
struct Move {
    int from = -1;
    int to = -1;
    int removed = -1;
};

inline std::vector<Move> movesOf(const Board& b, int who) {
    int pieces = 0;
    for (int v : b) {
        pieces += v != None;
    }
    std::vector<Move> out;
    for (int to = 0; to < 9; ++to) {
        if (b[size_t(to)] != None) {
            continue;
        }
        if (pieces < 6) {
            out.push_back({-1, to, -1});
        } else if (who == Pupil) {
            for (int from = 0; from < 9; ++from) {
                if (b[size_t(from)] == Pupil) {
                    out.push_back({from, to, -1});
                }
            }
        } else {
            for (int removed = 0; removed < 9; ++removed) {
                if (b[size_t(removed)] == Computer) {
                    out.push_back({-1, to, removed});
                }
            }
        }
    }
    return out;
}

inline Board after(Board b, const Move& m, int who) {
    if (m.from >= 0) {
        b[size_t(m.from)] = None;
    }
    b[size_t(m.to)] = who;
    if (m.removed >= 0) {
        b[size_t(m.removed)] = None;
    }
    return b;
}

class Player {
public:
    Player() : memo_(19683 * (MaxMoves + 1), Unknown) {}

    // The best move for the pupil on `b` after `movesMade` moves (the pupil's turn).
    Move choose(const Board& b, int movesMade, bool toLose = false) {
        Move best;
        int bestValue = -2, bestChances = -1;
        for (const Move& m : movesOf(b, Pupil)) {
            const Board next = after(b, m, Pupil);
            const bool wins = line(next, Pupil);
            if (toLose) {
                const int score = (wins ? -100 : 0) + (openLines(next, Computer) > 0 ? 10 : 0);
                if (score > bestValue) {
                    bestValue = score;
                    best = m;
                }
                continue;
            }
            if (wins) {
                return m;
            }
            const int v = value(next, movesMade + 1);
            // Tie-break: the computer's answers after which the pupil can force a win.
            int chances = 0;
            if (movesMade + 1 < MaxMoves) {
                for (const Move& c : movesOf(next, Computer)) {
                    const Board reply = after(next, c, Computer);
                    if (!line(reply, Computer) && value(reply, movesMade + 2) > 0) {
                        ++chances;
                    }
                }
            }
            if (v > bestValue || (v == bestValue && chances > bestChances)) {
                bestValue = v;
                bestChances = chances;
                best = m;
            }
        }
        return best;
    }

    // The result for the pupil with the best play of both from here: 1 win, 0 draw, -1 loss.
    int value(const Board& b, int movesMade) {
        if (line(b, Pupil)) {
            return 1;
        }
        if (line(b, Computer)) {
            return -1;
        }
        if (movesMade >= MaxMoves) {
            return 0;
        }
        int key = 0;
        for (int v : b) {
            key = key * 3 + v;
        }
        key = key * (MaxMoves + 1) + movesMade;
        if (memo_[size_t(key)] != Unknown) {
            return memo_[size_t(key)];
        }
        const bool pupils = movesMade % 2 == 0;
        int result = pupils ? -1 : 1;
        for (const Move& m : movesOf(b, pupils ? Pupil : Computer)) {
            const int v = value(after(b, m, pupils ? Pupil : Computer), movesMade + 1);
            result = pupils ? std::max(result, v) : std::min(result, v);
            if (result == (pupils ? 1 : -1)) {
                break;
            }
        }
        memo_[size_t(key)] = std::int8_t(result);
        return result;
    }

private:
    static constexpr std::int8_t Unknown = 9;
    std::vector<std::int8_t> memo_;
};

} // namespace testsupport::three_in_a_row
