/*
 * Paints the falling-blocks well onto a fixed-size widget and turns the well's callbacks into Qt
 * signals and repaints. The setters hand values to the well, which may clamp or ignore them, and
 * the widget then takes its size from what the well reports. A moved piece invalidates only the
 * cells it left and entered, while a change of the well or of a colour repaints everything.
 * Painting goes background, resting blocks, grid dots, falling piece.
 */
#include "rooms/logic/tetris/tetris_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace game::tetris {

namespace {

// Rgb has no alpha byte, so the top byte is filled to make the colour opaque: 0x00FF00 becomes
// 0xFF00FF00.
QColor toColor(Rgb rgb) {
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

} // namespace

TZuzeTetris::TZuzeTetris(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background with this set, so paintEvent must fill the whole dirty
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    well_.setBackground(0x000000);
    well_.onLineFull = [this](int lines) { emit OnLineFull(lines); };
    well_.onGameEnd = [this] { emit OnGameEnd(); };
    well_.onNewPiece = [this](int index) { emit OnNewPiece(index); };
    well_.onPieceMoved = [this](const QList<Cell>& before, const QList<Cell>& after) {
        update(cellsRect(before).united(cellsRect(after)));
    };
    well_.onWellChanged = [this] { update(); };
    fitSize();
}

void TZuzeTetris::setColor(const QColor& colour) {
    colour_ = colour;
    // The well's Rgb is 0xRRGGBB, so the alpha byte is masked off.
    well_.setBackground(Rgb(colour.rgb() & 0xFFFFFF));
    update();
}

void TZuzeTetris::setGridColor(const QColor& colour) {
    grid_ = colour;
    update();
}

void TZuzeTetris::setDrawGrid(bool on) {
    drawGrid_ = on;
    update();
}

void TZuzeTetris::setBlockSize(int size) {
    well_.setBlockSize(size);
    fitSize();
}

void TZuzeTetris::setRows(int rows) {
    well_.setRows(rows);
    fitSize();
}

void TZuzeTetris::setColumns(int columns) {
    well_.setColumns(columns);
    fitSize();
}

void TZuzeTetris::fitSize() {
    setFixedSize(sizeHint());
}

QSize TZuzeTetris::sizeHint() const {
    // The extra pixel closes the last line at the right and bottom: 9 columns of 16 give 145.
    return {well_.columns() * well_.blockSize() + 1, well_.rows() * well_.blockSize() + 1};
}

std::optional<QString> TZuzeTetris::NewGame() {
    auto error = well_.NewGame();
    // Repaints on failure too, since the well may already have been emptied.
    update();
    return error;
}

QRect TZuzeTetris::cellRect(int column, int row) const {
    const int b = well_.blockSize();
    // Leaves one pixel free between cells: with blocks of 16, column 2 covers x 17 to 31, and 16
    // and 32 stay free.
    return {(column - 1) * b + 1, (row - 1) * b + 1, b - 1, b - 1};
}

QRect TZuzeTetris::cellsRect(const QList<Cell>& cells) const {
    // Starts null, which united() ignores; if no cell lies inside the well it stays null.
    QRect r;
    for (const Cell& c : cells) {
        if (c.row >= 1) {
            r = r.united(cellRect(c.column, c.row).adjusted(-1, -1, 1, 1));
        }
    }
    return r;
}

void TZuzeTetris::paintBlock(QPainter& painter, const QRect& square, const QColor& colour) {
    painter.fillRect(square, colour);
    if (square.width() < 6) {
        return;
    }
    // A soft bevel: light along the top and left, shade along the bottom and right.
    const int e = std::max(2, square.width() / 8);
    const QColor light = colour.lighter(150);
    const QColor shade = colour.darker(170);
    painter.fillRect(QRect(square.left(), square.top(), square.width(), e), light);
    painter.fillRect(QRect(square.left(), square.top(), e, square.height()), light);
    // QRect::bottom() is the last pixel inside, hence the + 1.
    painter.fillRect(QRect(square.left(), square.bottom() - e + 1, square.width(), e), shade);
    painter.fillRect(QRect(square.right() - e + 1, square.top(), e, square.height()), shade);
}

void TZuzeTetris::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    p.fillRect(dirty, colour_);
    const auto& pieces = well_.pieces();
    for (int row = 1; row <= well_.rows(); ++row) {
        for (int column = 1; column <= well_.columns(); ++column) {
            const QRect r = cellRect(column, row);
            if (!r.intersects(dirty)) {
                continue;
            }
            // A cell holds piece index + 1, so 0 is empty; a value beyond the loaded list is drawn
            // gray.
            const int v = well_.cell(column, row);
            if (v > 0) {
                const QColor c =
                    v <= pieces.size() ? toColor(pieces.at(v - 1).colour) : QColor(Qt::gray);
                paintBlock(p, r, c);
            }
        }
    }
    if (drawGrid_) {
        const int b = well_.blockSize();
        for (int row = 1; row < well_.rows(); ++row) {
            for (int column = 1; column < well_.columns(); ++column) {
                // Inner cell corners fall in the free pixels, so blocks don't cover the dots.
                const QPoint dot(column * b, row * b);
                if (dirty.contains(dot)) {
                    p.fillRect(QRect(dot, QSize(1, 1)), grid_);
                }
            }
        }
    }
    if (well_.running() && well_.fallingIndex() >= 0) {
        const QColor c = toColor(well_.falling().colour);
        for (const Cell& cell : well_.fallingCells()) {
            if (cell.row >= 1) {
                paintBlock(p, cellRect(cell.column, cell.row), c);
            }
        }
    }
}

void TZuzeTetris::DrawPieceAt(QPainter& painter, int x, int index, int y) const {
    const auto& pieces = well_.pieces();
    // Also covers the -1 that the well's indices start with.
    if (index < 0 || index >= pieces.size()) {
        return;
    }
    const TPiece& piece = pieces.at(index);
    const int b = well_.blockSize();
    for (int r = 0; r < piece.size; ++r) {
        for (int c = 0; c < piece.size; ++c) {
            if (piece.block(c, r)) {
                // Same formula as cellRect, with the matrix's first cell landing on (x, y).
                paintBlock(painter, QRect((x - 1 + c) * b + 1, (y - 1 + r) * b + 1, b - 1, b - 1),
                           toColor(piece.colour));
            }
        }
    }
}

} // namespace game::tetris

#include "moc_tetris_widget.cpp"
