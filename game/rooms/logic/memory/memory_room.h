#pragma once

#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_form.h"
#include "rooms/logic/memory/memory_rules.h"

#include <QLabel>
#include <QPixmap>
#include <array>

class QPushButton;
class QTimer;

namespace game {

namespace memory {
// A card's picture: reports a press of the left mouse button.
class CardImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
} // namespace memory

// The memory room: 24 face-down calculations, turned two at a time to find equal values.
class TFMem : public RoomForm {
    Q_OBJECT
public:
    TFMem(RoomServices& services, const RoomEntry& entry);
    ~TFMem() override;

    QLabel* IBack = nullptr;
    std::array<memory::CardImage*, memory::CardCount> Images{}; // Image1..Image24
    std::array<QLabel*, memory::CardCount> Labels{};            // Label1..Label24
    QLabel* PTrials = nullptr;
    QLabel* LTrials = nullptr;
    QLabel* LRTrials = nullptr;
    QLabel* LResultat = nullptr;
    AnswerBox* EDrag = nullptr;
    QPushButton* Button1 = nullptr; // "Win 1"
    QPushButton* Button2 = nullptr; // "Win 2"

    const memory::MemoryGame& game() const { return game_; }

    // A click on card k (0..23).
    void ImageMouseDown(int k);
    void leave();
    // The result line: line 1 of the entry when solved, else line 2.
    void showResult(bool solved);

protected:
    void start() override;
    void roomClosing() override;

private:
    void vend(int k);
    void showBack(int k);
    void TBlinkTimer();
    void TrettTimer();
    QRect cardPlace(int k) const;

    memory::MemoryGame game_;
    QPixmap back_;
    QPixmap front_;
    QTimer* TBlink = nullptr;
    QTimer* Trett = nullptr;
    bool shrunk_ = false;
};

} // namespace game
