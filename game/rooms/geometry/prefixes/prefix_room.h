#pragma once

#include "prefix_rules.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;

namespace platform {
class AnimStrip;
}

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The prefixes and sequences rooms: one item a task on the large display, a reward beside it
// for every right answer.
class TFPrefix : public RoomForm {
    Q_OBJECT
public:
    TFPrefix(RoomServices& services, const RoomEntry& entry);
    ~TFPrefix() override;

    static TFPrefix* open(RoomServices& services, const RoomEntry& entry);

    QLabel* LVisa = nullptr;
    QLabel* LQuest1 = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LQuest3 = nullptr;
    QLabel* LSvar = nullptr;
    std::array<platform::AnimStrip*, 6> Animates{}; // Animate1..Animate6
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    const prefixes::PrefixRound& round() const { return *round_; }

protected:
    void start() override;

private:
    void nextTask();
    void ESvarKeyDown(int virtualKey);
    void rett();
    void fel();
    void leave();
    void raiseTexts();

    prefixes::Kind kind_ = prefixes::Kind::Prefix1;
    std::unique_ptr<prefixes::PrefixRound> round_;
    TaskSeries* tasks_ = nullptr;
    QPixmap reward_;
    bool ending_ = false; // a solved room's closing show is playing
};

} // namespace game
