#pragma once

#include "code_breaking_rules.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;

namespace game {

class AnswerBox;

// The code breaker: a hidden code of two or three digits found in at most fifteen guesses.
class TFMast : public RoomForm {
    Q_OBJECT
public:
    TFMast(RoomServices& services, const RoomEntry& entry);
    ~TFMast() override;

    static TFMast* open(RoomServices& services, const RoomEntry& entry);

    QLabel* Image1 = nullptr;
    std::array<AnswerBox*, code_breaking::GuessCount> Edits{}; // Edit1..Edit15
    // The three grey columns (guess number, right place, wrong place), one line a guess.
    std::array<QWidget*, 3> Memos{};
    std::array<std::array<QLabel*, code_breaking::GuessCount>, 3> MemoLines{};
    QLabel* LnGiss = nullptr;
    QLabel* Lnhelt = nullptr;
    QLabel* LnSiff = nullptr;
    QLabel* LX = nullptr;
    QLabel* LLast = nullptr;
    QLabel* LLeave = nullptr;

    const code_breaking::Round& round() const { return *round_; }

protected:
    void start() override;
    void languageChanged() override;

private:
    void Edit1KeyDown(int index, int virtualKey);
    void ChangeAktEdit();
    void leave();

    int length_ = 2;
    std::unique_ptr<code_breaking::Round> round_;
};

} // namespace game
