#pragma once

#include "guessing_rules.h"
#include "rooms/kit/room_form.h"

#include <array>

class QLabel;

namespace game {

class AnswerBox;

// The guessing room: find the hidden number below 1000 in twelve guesses, one hint a row.
class TFGis : public RoomForm {
    Q_OBJECT
public:
    TFGis(RoomServices& services, const RoomEntry& entry);
    ~TFGis() override;

    static TFGis* open(RoomServices& services, const RoomEntry& entry);

    QLabel* Image1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* LGiss = nullptr;
    QLabel* LStorlek = nullptr;
    std::array<QLabel*, guessing::RowCount> Labels{};   // Label1..Label12: the hints
    std::array<AnswerBox*, guessing::RowCount> Edits{}; // Edit1..Edit12: the guesses
    std::array<QLabel*, guessing::RowCount> Signs{};    // S1..S12
    QLabel* LLeave = nullptr;

    const guessing::GuessingGame& game() const { return game_; }

protected:
    void start() override;

private:
    void ChangeAktRow();
    void drawHint();
    void Edit1KeyDown(int row, int virtualKey);
    void finish();

    guessing::GuessingGame game_;
    QStringList lines_;
};

} // namespace game
