#pragma once

#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_form.h"
#include "rooms/logic/pairs/pairs_rules.h"

#include <QLabel>
#include <memory>
#include <vector>

class QPushButton;
class QTimer;

namespace game {

// A label that reports a press of the left mouse button (a card's picture or its number).
class CardLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// One card of the pairs room: its picture and its number, both on the room's back panel.
class TMemCard {
public:
    TMemCard(QWidget* back, const QPixmap& picture);
    ~TMemCard();
    TMemCard(const TMemCard&) = delete;
    TMemCard& operator=(const TMemCard&) = delete;

    CardLabel* image = nullptr;
    CardLabel* label = nullptr;
};

// The pairs room: sixteen cards face up, picked two by two so that each two add up to 100.
class TFPara : public RoomForm {
    Q_OBJECT
public:
    TFPara(RoomServices& services, const RoomEntry& entry);
    ~TFPara() override;

    QLabel* IBack = nullptr;
    QLabel* PTrials = nullptr;
    QLabel* LTrials = nullptr;
    QLabel* LRTrials = nullptr;
    QLabel* LResultat = nullptr;
    AnswerBox* EDrag = nullptr;
    QPushButton* Button2 = nullptr;               // "Win 2"
    QPushButton* Button3 = nullptr;               // "Win 1"
    std::vector<std::unique_ptr<TMemCard>> cards; // 0 is never shown

    const pairs::PairsGame& game() const { return game_; }

    void memImageMouseDown(int card);
    void leave();
    // The result line in front of everything: line 0 of "RTleave" when solved, else line 2.
    void showResult(bool solved);

protected:
    void start() override;
    void roomClosing() override;

private:
    void mark(int card);
    void unMark(int card);
    void hidePair(int first, int second);
    void TBlinkTimer();
    void TrettTimer();

    pairs::PairsGame game_;
    QString key_;
    int tries_ = 10;
    int count_ = 16;
    QTimer* TBlink = nullptr;
    QTimer* Trett = nullptr;
    bool shrunk_ = false;
};

} // namespace game
