#pragma once

#include "rooms/kit/key_cursor.h"
#include "rooms/kit/room_form.h"
#include "tic_tac_toe_rules.h"

#include <QPixmap>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace game {

class AnswerBox;

// Three in a row against the computer, three pieces each, moved about once all six stand.
class TFTic : public RoomForm {
    Q_OBJECT
public:
    TFTic(RoomServices& services, const RoomEntry& entry);
    ~TFTic() override;

    // The room's entry with the level of the room table's row: always under the key "RTtic".
    static TFTic* open(RoomServices& services, const RoomEntry& entry);

    QLabel* IBack = nullptr; // the chamber "zor401"
    QFrame* Panel10 = nullptr;
    std::array<QFrame*, tic_tac_toe::CellCount> Panel{}; // Panel1..Panel9
    std::array<QLabel*, tic_tac_toe::CellCount> Image{}; // Image1..Image9 on them, the pieces
    QLabel* LDrag = nullptr;
    QLabel* LnDrag = nullptr;
    QLabel* LGrad = nullptr;
    QLabel* LnGrad = nullptr;
    QLabel* LLika = nullptr;
    QLabel* LnLika = nullptr;
    QLabel* LQuest = nullptr;
    AnswerBox* MESvar = nullptr;
    KeyCursor* keyCursor = nullptr; // over the cells: Return or space is a click
    QTimer* TThink = nullptr;       // the computer's second of thought
    QTimer* TNewGame = nullptr;     // the wait after a draw before the next game
    QTimer* TLeave = nullptr;       // the wait after the last game before the room closes

    const tic_tac_toe::Game& game() const { return *game_; }
    // The computer is thinking: clicks do nothing.
    bool thinking() const { return thinking_; }
    // A drawn game is shown; a key or the wait starts the next.
    bool betweenGames() const { return betweenGames_; }

    // A mouse press on cell 1..9 (its panel or its piece), and the release that follows.
    void cellDown(int cell);
    void cellUp();

protected:
    void start() override;
    void languageChanged() override;
    void roomClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newGame();
    void showBoard();
    void startThinking();
    void TThinkTimer();
    void endOfGame();
    void showResult();
    void setPointerHidden(bool hidden);
    QString line(int n) const;

    std::unique_ptr<tic_tac_toe::Game> game_;
    QStringList lines_;
    QPixmap computerPiece_, pupilPiece_, liftedPiece_, emptyCell_;
    QWidget* resultBand_ = nullptr;
    bool thinking_ = false;
    bool betweenGames_ = false;
};

} // namespace game
