#pragma once

#include "magic_square_rules.h"
#include "rooms/kit/key_cursor.h"
#include "rooms/kit/room_form.h"

#include <array>

class QLabel;
class QTimer;

namespace game {

class AnswerBox;

// The magic square: the numbers 1 to 9 placed in a 3 x 3 grid so that every line sums to 15.
class TFMag : public RoomForm {
    Q_OBJECT
public:
    TFMag(RoomServices& services, const RoomEntry& entry);
    ~TFMag() override;

    static TFMag* open(RoomServices& services, const RoomEntry& entry);

    QLabel* Image1 = nullptr; // the chamber "zor403"
    QWidget* Panel10 = nullptr;
    std::array<QLabel*, magic_square::CellCount> Panel{}; // Panel1..Panel9, the cells
    std::array<QLabel*, magic_square::CellCount> LNr{};   // LNr1..LNr9, the number tiles
    QLabel* LQuest = nullptr;
    AnswerBox* MESvar = nullptr;
    // The gold frame on the current cell, which the arrow keys move; Return or space there is
    // a click on the cell.
    KeyCursor* keyCursor = nullptr;
    QTimer* TRight = nullptr; // from the knock to the message
    QTimer* TLeave = nullptr; // from the message to the closing

    const magic_square::Square& square() const { return square_; }

    // A click on cell 1..9: it becomes the current cell and gives its number back to its tile.
    void PanelMouseDown(int cell);
    // A press on tile k puts k in the current cell; the release over any tile checks the square.
    void LNrMouseDown(int k);
    void LNrMouseUp();

protected:
    void start() override;
    void languageChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MESvarKeyDown(int virtualKey);
    void MESvarKeyUp();
    void place(int k);
    void check();
    void leave();
    void showSquare();

    QWidget* resultBand_ = nullptr;
    magic_square::Square square_;
    int pendingDigit_ = 0; // the number key pressed, placed when it is released
};

} // namespace game
