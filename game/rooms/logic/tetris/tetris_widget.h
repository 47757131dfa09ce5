#pragma once

#include "rooms/logic/tetris/tetris_well.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace game::tetris {

// The falling-blocks well as a reusable control: it paints a TetrisWell and passes its events
// on. Moves repaint only the cells the falling piece left and entered.
class TZuzeTetris : public QWidget {
    Q_OBJECT
public:
    explicit TZuzeTetris(QWidget* parent = nullptr);

    void setColor(const QColor& colour);
    QColor color() const { return colour_; }
    void setGridColor(const QColor& colour);
    QColor gridColor() const { return grid_; }
    void setDrawGrid(bool on);
    bool drawGrid() const { return drawGrid_; }
    // Ignored while a game runs (the well keeps its size).
    void setBlockSize(int size);
    void setRows(int rows);
    void setColumns(int columns);
    void setPieces(const QStringList& definitions) { well_.setPieces(definitions); }
    void setUseDefaultPieces(bool on) { well_.setUseDefaultPieces(on); }

    int blockSize() const { return well_.blockSize(); }
    int rows() const { return well_.rows(); }
    int columns() const { return well_.columns(); }

    // The error text when the pieces cannot be loaded.
    std::optional<QString> NewGame();
    void Stop() { well_.Stop(); }
    bool MoveLeft() { return well_.MoveLeft(); }
    bool MoveRight() { return well_.MoveRight(); }
    bool StepDown() { return well_.StepDown(); }
    void Drop() { well_.Drop(); }
    bool Rotate(int direction) { return well_.Rotate(direction); }
    int EmptyRowsOnTop() const { return well_.EmptyRowsOnTop(); }
    bool running() const { return well_.running(); }

    // Draws piece `index` of the loaded list with its matrix's top-left cell at cell (x, y)
    // (1-based) of a canvas of this block size.
    void DrawPieceAt(QPainter& painter, int x, int index, int y) const;

    TetrisWell& well() { return well_; }
    const TetrisWell& well() const { return well_; }

    QSize sizeHint() const override;

    // One block, as the well and the previews draw it.
    static void paintBlock(QPainter& painter, const QRect& square, const QColor& colour);

signals:
    void OnLineFull(int lines);
    void OnGameEnd();
    void OnNewPiece(int pieceIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitSize();
    QRect cellRect(int column, int row) const;
    QRect cellsRect(const QList<Cell>& cells) const;

    TetrisWell well_;
    QColor colour_{Qt::black};
    QColor grid_{Qt::white};
    bool drawGrid_ = false;
};

} // namespace game::tetris
