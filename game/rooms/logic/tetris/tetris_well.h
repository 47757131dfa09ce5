#pragma once

// The falling-blocks well without any widget: the piece definitions, the falling piece, moving,
// rotating, resting, removing full rows, and the events the room listens to. The widget
// TZuzeTetris draws this state; tests drive it directly.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace game::tetris {

using Rgb = std::uint32_t; // 0xRRGGBB

// A colour name of the form library ("clRed", "clSilver" ...); nullopt for any other text.
std::optional<Rgb> colourFromName(const QString& name);

// One piece: a name, a colour and the top-left size x size part of a 5 x 5 matrix.
struct TPiece {
    QString name;
    Rgb colour = 0xFFFFFF;
    int size = 4;
    std::array<std::array<bool, 5>, 5> cells{}; // [row][column], 0-based
    std::optional<std::array<int, 2>> point;    // read, not used

    bool block(int column, int row) const { return cells[std::size_t(row)][std::size_t(column)]; }
    // The piece turned a quarter: clockwise when `clockwise`, else counter-clockwise.
    TPiece rotated(bool clockwise) const;
    // 1-based bounding box of the blocks within the matrix; all 0 for an empty matrix.
    struct Box {
        int left = 0, right = 0, top = 0, bottom = 0;
        int width() const { return right - left + 1; }
        int height() const { return bottom - top + 1; }
    };
    Box box() const;
};

// Reads one definition "name;colour;size;cells[;a,b]". A colour equal to `background` is
// replaced by random colours until it differs. Returns nullopt for a matrix without a block.
std::optional<TPiece> parsePiece(const QString& definition, Rgb background);

// The built-in definitions, and the ten the room uses.
QStringList defaultPieceDefinitions();
QStringList roomPieceDefinitions();

// A well cell (1-based column and row) and its content.
struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

class TetrisWell {
public:
    TetrisWell();

    // Ignored while a game runs; clamped to 2..50 rows, 2..30 columns.
    void setRows(int rows);
    void setColumns(int columns);
    void setBlockSize(int size);
    void setPieces(const QStringList& definitions);
    void setUseDefaultPieces(bool on) { useDefault_ = on; }
    void setBackground(Rgb colour) { background_ = colour; }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int blockSize() const { return blockSize_; }
    Rgb background() const { return background_; }
    bool running() const { return running_; }
    const QList<TPiece>& pieces() const { return loaded_; }

    // Reads the definitions (the built-in ones or `Pieces`); the error text when none can be
    // used or one has no block.
    std::optional<QString> loadPieces();
    // Stops, empties the well, loads the pieces ("Piece initialization failure; could not
    // start a new game." when that fails), sets running and brings the first piece. The caller
    // reseeds the random service beforehand.
    std::optional<QString> NewGame();
    void Stop() { running_ = false; }

    // The moves answer whether the piece moved; they do nothing while no game runs.
    bool MoveLeft();
    bool MoveRight();
    // One row down; a piece that cannot go down comes to rest. Answers whether it moved.
    bool StepDown();
    void Drop();
    // direction 1 clockwise, 0 counter-clockwise.
    bool Rotate(int direction);

    int EmptyRowsOnTop() const;

    // 0 empty, else the index + 1 of the piece whose block lies there.
    int cell(int column, int row) const;
    void setCell(int column, int row, int value);

    // The falling piece, its index and place (x of the matrix's left column, y of its top row).
    const TPiece& falling() const { return falling_; }
    int fallingIndex() const { return fallingIndex_; }
    int nextIndex() const { return nextIndex_; }
    int x() const { return x_; }
    int y() const { return y_; }
    // The well cells the falling piece covers (rows above the well included).
    QList<Cell> fallingCells() const;
    // Puts piece `index` in play at its starting place, as a new piece comes (events included).
    void bringPiece(int index);
    // Puts the falling piece at (x, y) when it fits there; answers whether it did.
    bool placeFalling(int x, int y);

    bool fits(const TPiece& piece, int x, int y) const;

    // Events (may be empty).
    std::function<void(int lines)> onLineFull;
    std::function<void()> onGameEnd;
    std::function<void(int pieceIndex)> onNewPiece;
    // The falling piece moved or turned: repaint these cells only.
    std::function<void(const QList<Cell>& before, const QList<Cell>& after)> onPieceMoved;
    // The well itself changed (a piece came to rest, rows went, a new game).
    std::function<void()> onWellChanged;

private:
    bool moveTo(const TPiece& piece, int x, int y);
    void comeToRest();
    int removeFullRows();
    void newPiece(std::optional<int> chosen);

    int rows_ = 20;
    int columns_ = 9;
    int blockSize_ = 16;
    Rgb background_ = 0x000000;
    bool useDefault_ = true;
    QStringList definitions_;
    QList<TPiece> loaded_;
    std::array<std::array<int, 30>, 50> well_{}; // [row - 1][column - 1]
    TPiece falling_;
    int fallingIndex_ = -1;
    int nextIndex_ = -1;
    int x_ = 0;
    int y_ = 0;
    bool running_ = false;
};

} // namespace game::tetris
