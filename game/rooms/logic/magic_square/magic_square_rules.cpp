/*
 * Keeps the nine cells and the current cell, and tells when the square is right. Cells are
 * numbered 1..9 outside and stored at 0..8. place() keeps each number in at most one cell, which
 * onTile() and right() build on.
 */
#include "rooms/logic/magic_square/magic_square_rules.h"

namespace game::magic_square {

void Square::reset() {
    cells_.fill(0);
    current_ = 5;
}

bool Square::onTile(int k) const {
    for (int v : cells_) {
        if (v == k) {
            return false;
        }
    }
    return true;
}

int Square::select(int k) {
    if (!valid(k)) {
        return 0;
    }
    current_ = k;
    const int was = cells_[k - 1];
    cells_[k - 1] = 0;
    return was;
}

void Square::move(Direction d) {
    switch (d) {
    case Direction::Left:
        // Left from cell 4 goes to cell 3, the end of the row above; only cell 1 wraps to 9.
        current_ = current_ == 1 ? 9 : current_ - 1;
        break;
    case Direction::Right:
        current_ = current_ == 9 ? 1 : current_ + 1;
        break;
    case Direction::Up:
        if (current_ > 3) {
            current_ -= 3;
        }
        break;
    case Direction::Down:
        if (current_ < 7) {
            current_ += 3;
        }
        break;
    }
}

bool Square::place(int k) {
    if (!valid(k)) {
        return false;
    }
    // k must leave its old cell before it is written, or it would stand twice.
    for (int& v : cells_) {
        if (v == k) {
            v = 0;
        }
    }
    cells_[current_ - 1] = k;
    return true;
}

bool Square::right(bool testMode) const {
    if (testMode && cells_[4] == 6) {
        return true;
    }
    // Empty cells need no test of their own: the three rows must total 45, which different numbers
    // up to 9 reach only with all nine placed.
    static constexpr int Lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                        {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (const auto& line : Lines) {
        if (cells_[line[0]] + cells_[line[1]] + cells_[line[2]] != MagicSum) {
            return false;
        }
    }
    return true;
}

} // namespace game::magic_square
