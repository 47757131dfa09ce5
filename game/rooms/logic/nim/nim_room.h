#pragma once

#include "nim_rules.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;
class QTimer;

namespace game {

class AnswerBox;

// The Nim room: three heaps A, B and C against the computer; whoever takes the last piece wins.
class TFNim : public RoomForm {
    Q_OBJECT
public:
    TFNim(RoomServices& services, const RoomEntry& entry);
    ~TFNim() override;

    static TFNim* open(RoomServices& services, const RoomEntry& entry);

    QLabel* Image1 = nullptr;
    std::array<QLabel*, 19> B{};      // B1..B19: heap A B1..B7, heap B B8..B14, heap C B15..B19
    std::array<QLabel*, 3> Letters{}; // LabelA, LabelB, LabelC
    QLabel* LQuest1 = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LFel = nullptr;
    QLabel* LabelHog = nullptr;
    QLabel* LabelAntal = nullptr;
    QLabel* LGradText = nullptr;
    QLabel* LGrad = nullptr;
    AnswerBox* EFing1 = nullptr;
    AnswerBox* EFing2 = nullptr;
    AnswerBox* EPaus = nullptr;
    QTimer* TMove = nullptr;
    QTimer* Timer1 = nullptr;

    const nim::Game& game() const { return *game_; }
    int level() const { return level_; }
    // The panel of piece k (1-based, bottom first) of a heap.
    QLabel* piece(int heap, int k) const;

    // Chooses a heap by its letter, as typing it or clicking a piece of it does.
    void Click(QChar letter);
    // The final line across the panel: line 8 when the pupil won, line 7 when the computer did.
    void showOutcome(bool pupilWon);

protected:
    void start() override;
    void languageChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetInputs();
    void refuse();
    void takeNumber(const QString& typed);
    void TMoveTimer();
    void Timer1Timer();
    void leave();
    QString line(int n) const;

    int level_ = 1;
    std::unique_ptr<nim::Game> game_;
    QStringList lines_;
    int chosenHeap_ = -1;
    int toTake_ = 0;
    bool moving_ = false;
};

} // namespace game
