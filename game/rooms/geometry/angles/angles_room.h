#pragma once

#include "angles_rules.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;
class QFrame;

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The angles room: an angle drawn on the picture, its size estimated in degrees.
class TFVink : public RoomForm {
    Q_OBJECT
public:
    TFVink(RoomServices& services, const RoomEntry& entry);
    ~TFVink() override;

    QFrame* PBig = nullptr;
    QLabel* IBig = nullptr;
    QLabel* LFacVerde = nullptr;
    QLabel* LQuest1 = nullptr;
    QLabel* LSvar = nullptr;
    std::array<QLabel*, 4> IVinkFig{}; // IVinkFig1..IVinkFig4 in PVinkFig1..PVinkFig4
    std::array<QLabel*, 4> Labels{};   // Label1..Label4, the captions
    std::array<QLabel*, angles::AnglesRound::TaskCount> Images{}; // Image1..Image6 in Panel1..6
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    const angles::AnglesRound& round() const { return *round_; }
    // A key in the answer box after the global keys, and any key in the continue box.
    void ESvarKeyDown(int virtualKey);
    void EReturnKeyDown();

protected:
    void start() override;

private:
    void nextTask();
    void judge();
    void rett();
    void fel();
    void leaveRoom();

    std::unique_ptr<angles::AnglesRound> round_;
    TaskSeries* tasks_ = nullptr;
    QPixmap right_;
    QPixmap wrong_;
};

} // namespace game
