#pragma once

// The magic square without any widget: a 3 x 3 grid to be filled with 1..9 so that every row,
// column and diagonal sums to 15; a highlighted cell receives the next number.

#include <array>

namespace game::magic_square {

constexpr int CellCount = 9;
constexpr int MagicSum = 15;

class Square {
public:
    enum class Direction { Left, Right, Up, Down };

    Square() { reset(); }
    void reset();

    // Cells 1..9 row by row from the top left; 0 = empty.
    int cell(int k) const { return valid(k) ? cells_[k - 1] : 0; }
    int current() const { return current_; }
    // Whether number k stands in no cell (its tile shows it).
    bool onTile(int k) const;

    // Makes cell k current and takes its number out of the grid; returns that number, 0 when
    // the cell was empty.
    int select(int k);
    // Moves the highlight: Left and Right wrap round the nine cells, Up and Down stop at the
    // edge of the grid. Moving empties nothing.
    void move(Direction d);
    // Puts number k (1..9) in the current cell: the number that stood there goes back to its
    // tile, and k leaves the cell it stood in. Returns false (and changes nothing) for any
    // other k.
    bool place(int k);

    // Every row, column and both diagonals sum to 15. In test mode a 6 in the centre counts as
    // right too.
    bool right(bool testMode = false) const;

private:
    static bool valid(int k) { return k >= 1 && k <= CellCount; }
    std::array<int, CellCount> cells_{};
    int current_ = 5;
};

} // namespace game::magic_square
