#pragma once

#include "rooms/kit/card_table.h"
#include "rooms/logic/memory/memory_rules.h"

#include <QPixmap>
#include <array>

class QPushButton;

namespace game {

// The memory room: 24 face-down calculations, turned two at a time to find equal values.
class TFMem : public CardTableForm {
    Q_OBJECT
public:
    TFMem(RoomServices& services, const RoomEntry& entry);
    ~TFMem() override;

    std::array<CardLabel*, memory::CardCount> Images{}; // Image1..Image24
    std::array<QLabel*, memory::CardCount> Labels{};    // Label1..Label24
    QPushButton* Button1 = nullptr;                     // "Win 1"
    QPushButton* Button2 = nullptr;                     // "Win 2"

    const memory::MemoryGame& game() const { return game_; }

    // A click on card k (0..23).
    void ImageMouseDown(int k);
    // The result line: line 1 of the entry when solved, else line 2.
    void showResult(bool solved) override;

protected:
    void start() override;
    void roomClosing() override;
    CardWidgets cardWidgets(int k) const override;
    void turnBack(int k) override { showBack(k); }
    Outcome outcome() const override;

private:
    void vend(int k);
    void showBack(int k);
    QRect cardPlace(int k) const;

    memory::MemoryGame game_;
    QPixmap back_;
    QPixmap front_;
};

} // namespace game
