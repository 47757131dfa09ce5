/*
 * Runs a falling-blocks well as plain state with callbacks, so it needs no widget. Text
 * definitions are parsed into pieces when a game starts; one piece falls at a time, while resting
 * blocks live in a grid of numbers. Moves go through one routine that tests the fit and reports
 * the cells to repaint. When a step down fails, the piece is written into the grid, full rows go,
 * the end of the game is checked and the next piece comes. Grid cells hold a piece's index + 1, so
 * they have meaning only together with the piece list loaded for that game.
 */
#include "rooms/logic/tetris/tetris_well.h"

#include "platform/random.h"

#include <algorithm>
#include <map>

namespace game::tetris {

// The lookup ignores spaces around the name but not the case of its letters: " clRed " is found,
// "clred" is not.
std::optional<Rgb> colourFromName(const QString& name) {
    static const std::map<QString, Rgb> names{
        {"clBlack", 0x000000}, {"clMaroon", 0x800000},  {"clGreen", 0x008000},
        {"clOlive", 0x808000}, {"clNavy", 0x000080},    {"clPurple", 0x800080},
        {"clTeal", 0x008080},  {"clGray", 0x808080},    {"clSilver", 0xC0C0C0},
        {"clRed", 0xFF0000},   {"clLime", 0x00FF00},    {"clYellow", 0xFFFF00},
        {"clBlue", 0x0000FF},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},
        {"clWhite", 0xFFFFFF}};
    const auto it = names.find(name.trimmed());
    if (it == names.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Blocks move within the size x size corner, so the piece keeps its matrix and x_, y_ stay valid.
// For size 3 the block at column 0, row 0 goes clockwise to column 2, row 0, and counter-clockwise
// to column 0, row 2. The other members, `point` included, are copied unturned.
TPiece TPiece::rotated(bool clockwise) const {
    TPiece turned = *this;
    turned.cells = {};
    const int n = size;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!block(c, r)) {
                continue;
            }
            const int toColumn = clockwise ? n - 1 - r : r;
            const int toRow = clockwise ? c : n - 1 - c;
            turned.cells[std::size_t(toRow)][std::size_t(toColumn)] = true;
        }
    }
    return turned;
}

TPiece::Box TPiece::box() const {
    Box b;
    bool any = false;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (!block(c, r)) {
                continue;
            }
            if (!any) {
                // The first block sets all four edges; starting from the zeros of an empty Box
                // would pin left and top at 0.
                b = {c + 1, c + 1, r + 1, r + 1};
                any = true;
            }
            b.left = std::min(b.left, c + 1);
            b.right = std::max(b.right, c + 1);
            b.top = std::min(b.top, r + 1);
            b.bottom = std::max(b.bottom, r + 1);
        }
    }
    return b;
}

// Missing fields read as empty text, so a short definition falls back to defaults: white for an
// unknown colour, size 4 for a size that is no number. Other sizes are clamped to 1..5, which
// keeps the cells inside the 5 x 5 matrix.
std::optional<TPiece> parsePiece(const QString& definition, Rgb background) {
    const QStringList fields = definition.split(u';');
    TPiece piece;
    piece.name = fields.value(0);
    piece.colour = colourFromName(fields.value(1)).value_or(0xFFFFFF);
    while (piece.colour == background) {
        piece.colour = Rgb(platform::Random::below(0x1000000));
    }
    bool ok = false;
    const int size = fields.value(2).trimmed().toInt(&ok);
    piece.size = std::clamp(ok ? size : 4, 1, 5);
    QString cells = fields.value(3).trimmed();
    const int n = piece.size;
    // Short cell text is filled with "0" and long text is cut, so at(i) below stays in range. "11"
    // with size 2 becomes "1100", two blocks side by side.
    cells = cells.leftJustified(n * n, u'0', true);
    bool anyBlock = false;
    for (int i = 0; i < n * n; ++i) {
        const bool on = cells.at(i) == u'1';
        piece.cells[std::size_t(i / n)][std::size_t(i % n)] = on;
        anyBlock = anyBlock || on;
    }
    if (!anyBlock) {
        return std::nullopt;
    }
    if (fields.size() > 4) {
        const QStringList numbers = fields.at(4).split(u',');
        bool okA = false;
        bool okB = false;
        const int a = numbers.value(0).trimmed().toInt(&okA);
        const int b = numbers.value(1).trimmed().toInt(&okB);
        // Both numbers must parse, otherwise `point` stays unset and the piece is still accepted.
        if (okA && okB) {
            piece.point = std::array<int, 2>{std::clamp(a, 0, 5), std::clamp(b, 0, 5)};
        }
    }
    return piece;
}

QStringList defaultPieceDefinitions() {
    return {QStringLiteral("Stick;clWhite;4;0100010001000100"),
            QStringLiteral("Block;clRed;2;1111"),
            QStringLiteral("Z;clLime;3;110011000"),
            QStringLiteral("S;clAqua;3;011110000"),
            QStringLiteral("T;clFuchsia;3;010111000"),
            QStringLiteral("L;clBlue;3;010010011"),
            QStringLiteral("Inverse L;clYellow;3;010010110")};
}

QStringList roomPieceDefinitions() {
    return {QStringLiteral("Stick;clWhite;4;0100010001000100"),
            QStringLiteral("Block;clSilver;2;1111"),
            QStringLiteral("Z;clLime;3;110011000"),
            QStringLiteral("S;clAqua;3;011110000"),
            QStringLiteral("T;clPurple;3;010111000"),
            QStringLiteral("L;clBlue;3;010010011"),
            QStringLiteral("Inverse L;clYellow;3;010010110"),
            QStringLiteral("BigBlock;clRed;3;111111100"),
            QStringLiteral("StickL;clGreen;3;011011001"),
            QStringLiteral("SmallBlock;clMaroon;2;11")};
}

TetrisWell::TetrisWell() = default;

// The upper limits here and in setColumns() are the dimensions of the well_ array; raising one
// means enlarging the array too.
void TetrisWell::setRows(int rows) {
    if (!running_) {
        rows_ = std::clamp(rows, 2, 50);
    }
}

void TetrisWell::setColumns(int columns) {
    if (!running_) {
        columns_ = std::clamp(columns, 2, 30);
    }
}

void TetrisWell::setBlockSize(int size) {
    if (!running_) {
        blockSize_ = std::clamp(size, 1, 255);
    }
}

void TetrisWell::setPieces(const QStringList& definitions) {
    if (!running_) {
        definitions_ = definitions;
    }
}

// The new list is built aside and replaces loaded_ only once it is complete, so an error leaves
// the earlier pieces in place. Blank definitions are skipped, which means an index into loaded_
// can be lower than the one in the definitions; the number in the error text counts the
// definitions from 0.
std::optional<QString> TetrisWell::loadPieces() {
    const QStringList& source = useDefault_ ? defaultPieceDefinitions() : definitions_;
    QList<TPiece> loaded;
    for (int i = 0; i < source.size(); ++i) {
        if (source.at(i).trimmed().isEmpty()) {
            continue;
        }
        const auto piece = parsePiece(source.at(i), background_);
        if (!piece) {
            return QStringLiteral("Piece %1 defines an empty matrix: \"%2\".")
                .arg(i)
                .arg(source.at(i).split(u';').value(3));
        }
        loaded.append(*piece);
    }
    if (loaded.isEmpty()) {
        return QStringLiteral("No pieces to initialize.");
    }
    loaded_ = loaded;
    return std::nullopt;
}

std::optional<QString> TetrisWell::NewGame() {
    Stop();
    well_ = {};
    fallingIndex_ = -1;
    // With no next piece left over from the last game, newPiece() draws both the falling and the
    // next one at random.
    nextIndex_ = -1;
    if (onWellChanged) {
        onWellChanged();
    }
    if (loadPieces()) {
        return QStringLiteral("Piece initialization failure; could not start a new game.");
    }
    // Set before newPiece(), so that a handler of onNewPiece already sees a running game.
    running_ = true;
    newPiece(std::nullopt);
    if (onWellChanged) {
        onWellChanged();
    }
    return std::nullopt;
}

int TetrisWell::cell(int column, int row) const {
    if (column < 1 || column > columns_ || row < 1 || row > rows_) {
        return 0;
    }
    return well_[std::size_t(row - 1)][std::size_t(column - 1)];
}

void TetrisWell::setCell(int column, int row, int value) {
    if (column < 1 || column > columns_ || row < 1 || row > rows_) {
        return;
    }
    well_[std::size_t(row - 1)][std::size_t(column - 1)] = value;
}

// Rows above the well count as free, because new pieces start partly up there, but the side walls
// hold at that height too. Empty matrix cells are not tested and may hang over a wall or the
// floor.
bool TetrisWell::fits(const TPiece& piece, int x, int y) const {
    for (int r = 0; r < piece.size; ++r) {
        for (int c = 0; c < piece.size; ++c) {
            if (!piece.block(c, r)) {
                continue;
            }
            const int column = x + c;
            const int row = y + r;
            if (column < 1 || column > columns_ || row > rows_) {
                return false;
            }
            if (row >= 1 && cell(column, row) != 0) {
                return false;
            }
        }
    }
    return true;
}

QList<Cell> TetrisWell::fallingCells() const {
    QList<Cell> out;
    if (fallingIndex_ < 0) {
        return out;
    }
    for (int r = 0; r < falling_.size; ++r) {
        for (int c = 0; c < falling_.size; ++c) {
            if (falling_.block(c, r)) {
                out.append({x_ + c, y_ + r});
            }
        }
    }
    return out;
}

// The path for shifts, turns and single steps: either the whole move fits or nothing changes. The
// old cells are collected before the piece is replaced, since fallingCells() reads the members
// about to be overwritten.
bool TetrisWell::moveTo(const TPiece& piece, int x, int y) {
    if (!running_ || fallingIndex_ < 0 || !fits(piece, x, y)) {
        return false;
    }
    const QList<Cell> before = fallingCells();
    falling_ = piece;
    x_ = x;
    y_ = y;
    if (onPieceMoved) {
        onPieceMoved(before, fallingCells());
    }
    return true;
}

bool TetrisWell::MoveLeft() {
    return moveTo(falling_, x_ - 1, y_);
}

bool TetrisWell::MoveRight() {
    return moveTo(falling_, x_ + 1, y_);
}

// The turn is tried at the present place only; a piece that would hit a wall or a block is not
// shifted aside and stays as it was.
bool TetrisWell::Rotate(int direction) {
    return moveTo(falling_.rotated(direction == 1), x_, y_);
}

bool TetrisWell::StepDown() {
    if (!running_ || fallingIndex_ < 0) {
        return false;
    }
    if (moveTo(falling_, x_, y_ + 1)) {
        return true;
    }
    comeToRest();
    return false;
}

// Finds the lowest free place first and goes there in a single move, so onPieceMoved fires once
// for the whole fall. The StepDown() that follows cannot move any more and brings the piece to
// rest.
void TetrisWell::Drop() {
    if (!running_ || fallingIndex_ < 0) {
        return;
    }
    int y = y_;
    while (fits(falling_, x_, y + 1)) {
        ++y;
    }
    moveTo(falling_, x_, y);
    StepDown();
}

bool TetrisWell::placeFalling(int x, int y) {
    return moveTo(falling_, x, y);
}

void TetrisWell::comeToRest() {
    // y_ is the top row of the matrix, whether or not that row holds a block; 0 or less means it
    // is still above the well, which ends the game.
    const bool over = y_ <= 0;
    for (const Cell& c : fallingCells()) {
        if (c.row >= 1) {
            setCell(c.column, c.row, fallingIndex_ + 1);
        }
    }
    // The rows this piece completed are scored before the game ends, so that the game's last
    // points count in its result.
    const int removed = removeFullRows();
    if (removed > 0 && onLineFull) {
        onLineFull(removed);
    }
    // A handler of onLineFull may have stopped the game; then onGameEnd is not called.
    if (over && running_) {
        running_ = false;
        if (onGameEnd) {
            onGameEnd();
        }
    }
    // A piece is brought even after the end of the game, so onNewPiece fires once more; with
    // running_ false that piece cannot be moved.
    newPiece(std::nullopt);
    if (onWellChanged) {
        onWellChanged();
    }
}

// Works from the bottom up. After a removal `row` stays put, because the row above has just moved
// into it: with rows 19 and 20 full, row 20 is removed twice and the result is 2. Row 1 is emptied
// each time, so the loop comes to an end.
int TetrisWell::removeFullRows() {
    int removed = 0;
    int row = rows_;
    while (row >= 1) {
        bool full = true;
        for (int c = 1; c <= columns_ && full; ++c) {
            full = cell(c, row) != 0;
        }
        if (!full) {
            --row;
            continue;
        }
        for (int r = row; r > 1; --r) {
            well_[std::size_t(r - 1)] = well_[std::size_t(r - 2)];
        }
        well_[0] = {};
        ++removed;
    }
    return removed;
}

// Only resting blocks count, not the falling piece. Within onLineFull the full rows are already
// gone, so a highest block in row 15 gives 14 for the well after removal.
int TetrisWell::EmptyRowsOnTop() const {
    for (int row = 1; row <= rows_; ++row) {
        for (int c = 1; c <= columns_; ++c) {
            if (cell(c, row) != 0) {
                return row - 1;
            }
        }
    }
    return rows_;
}

void TetrisWell::bringPiece(int index) {
    if (loaded_.isEmpty()) {
        return;
    }
    newPiece(std::clamp(index, 0, int(loaded_.size()) - 1));
}

// A chosen index takes the place of the waiting next piece, which is then drawn anew. The order of
// the random draws, falling before next, decides the sequence a given seed yields.
void TetrisWell::newPiece(std::optional<int> chosen) {
    if (loaded_.isEmpty()) {
        return;
    }
    const int count = int(loaded_.size());
    if (chosen) {
        fallingIndex_ = *chosen;
    } else {
        fallingIndex_ = nextIndex_ >= 0 ? nextIndex_ : platform::Random::below(count);
    }
    nextIndex_ = platform::Random::below(count);
    falling_ = loaded_.at(fallingIndex_);
    const TPiece::Box b = falling_.box();
    // Centres the blocks, not the matrix: the leftmost block lands in column columns_ / 2 - width
    // / 2 + 1. For the stick in 9 columns (left 2, width 1) x_ is 4 - 0 + 2 - 2 = 4, and its
    // blocks stand in column 5.
    x_ = columns_ / 2 - b.width() / 2 + 2 - b.left;
    // For a piece whose blocks begin in the matrix's first row, the lowest block starts in row 1.
    // The stick, 4 high, gets y_ = -2 and covers rows -2 to 1.
    y_ = 2 - b.height();
    if (onNewPiece) {
        onNewPiece(fallingIndex_);
    }
}

} // namespace game::tetris
