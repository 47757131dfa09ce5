/*
 * Declares the form that ties the well widget, the score keeping and the panels of the
 * falling-blocks room together. Its widgets are public, so other code such as the prepared scenes
 * can reach the well directly. The handlers are public too and may be called without a real event;
 * they rely on the round that start() creates.
 */
#pragma once

#include "rooms/kit/room_form.h"
#include "rooms/logic/tetris/tetris_rules.h"

#include <QStringList>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace platform {
class PictureButton;
}

namespace game {

class AnswerBox;

namespace tetris {
class TZuzeTetris;
}

// The falling-blocks room: five games in a 12 x 19 well to reach the points needed.
class TFTetris : public RoomForm {
    Q_OBJECT
public:
    TFTetris(RoomServices& services, const RoomEntry& entry);
    ~TFTetris() override;

    static TFTetris* open(RoomServices& services, const RoomEntry& entry);

    QLabel* IBack = nullptr;
    QFrame* PTetris = nullptr;
    tetris::TZuzeTetris* KTetris = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* LDemand = nullptr;
    QLabel* LnKrav = nullptr;
    QLabel* LMaxPoints = nullptr;
    QLabel* LnMaxPoints = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* LPoints = nullptr;
    QLabel* LnPoints = nullptr;
    QLabel* LTrials = nullptr;
    QLabel* LnTrials = nullptr;
    QFrame* PNext = nullptr;
    QLabel* LNext = nullptr;
    QLabel* NextWin = nullptr;
    QFrame* PCurrent = nullptr;
    QLabel* LCurrent = nullptr;
    QLabel* CurrWin = nullptr;
    QFrame* PStyr = nullptr;
    QLabel* IStyr = nullptr;
    QLabel* LHoger = nullptr;
    QLabel* LVenster = nullptr;
    QLabel* LDown = nullptr;
    QLabel* LRotate1 = nullptr;
    QLabel* LRotate2 = nullptr;
    QLabel* LSlepp = nullptr;
    QLabel* LEnd = nullptr;
    QLabel* LSpace = nullptr;
    platform::PictureButton* BStart = nullptr;
    platform::PictureButton* BGoOn = nullptr;
    QLabel* LChance = nullptr;
    AnswerBox* EKeysensor = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // Valid only after start(), because it dereferences round_ without a test.
    const tetris::TetrisRound& round() const { return *round_; }

    void nystart();
    void BGoOnClick();
    void Timer1Timer();
    void Timer2Timer();
    void KTetrisLineFull(int lines);
    void KTetrisGameEnd();
    // The index is ignored; both previews are read from the well.
    void KTetrisNewPiece(int pieceIndex);
    // A room key (virtual code): the moves of the falling piece.
    void EKeysensorKeyDown(int virtualKey);

protected:
    void start() override;
    void roomClosing() override;
    void languageChanged() override;

private:
    void fillTexts();
    void showNumbers();
    void setGamePanelsVisible(bool on);

    // The room's texts from games.txt, kept because the reward and game-end messages need them
    // long after fillTexts().
    QStringList lines_;
    // Null until start(); one round spans all the games of a visit, holding the best score and the
    // games left.
    std::unique_ptr<tetris::TetrisRound> round_;
};

} // namespace game
