#pragma once

#include "rooms/kit/card_table.h"
#include "rooms/logic/pairs/pairs_rules.h"

#include <memory>
#include <vector>

class QPushButton;

namespace game {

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
class TFPara : public CardTableForm {
    Q_OBJECT
public:
    TFPara(RoomServices& services, const RoomEntry& entry);
    ~TFPara() override;

    QPushButton* Button2 = nullptr;               // "Win 2"
    QPushButton* Button3 = nullptr;               // "Win 1"
    std::vector<std::unique_ptr<TMemCard>> cards; // 0 is never shown

    const pairs::PairsGame& game() const { return game_; }

    void memImageMouseDown(int card);
    // The result line in front of everything: line 0 of "RTleave" when solved, else line 2.
    void showResult(bool solved) override;

protected:
    void start() override;
    void roomClosing() override;
    CardWidgets cardWidgets(int card) const override;
    void turnBack(int card) override { unMark(card); }
    Outcome outcome() const override;

private:
    void mark(int card);
    void unMark(int card);

    pairs::PairsGame game_;
    QString key_;
    int tries_ = 10;
    int count_ = 16;
};

} // namespace game
