#pragma once

#include "percent_rules.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;

namespace platform {
class MediaBox;
}

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;
class RoomServices;

// The percent room: a board of red and black squares, and six questions on the share that is
// red.
class TFProcen : public RoomForm {
    Q_OBJECT
public:
    TFProcen(RoomServices& services, const RoomEntry& entry);
    ~TFProcen() override;

    QLabel* LQuest = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LSvar = nullptr;
    std::array<QLabel*, percent::PercentRound::MaxSquares> Panels{}; // Panel1..Panel20
    std::array<QLabel*, percent::PercentRound::TaskCount> Images{};  // Image1..Image6 in P11..P16
    platform::MediaBox* MB1 = nullptr;
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    const percent::PercentRound& round() const { return *round_; }
    // A click on square i (1..20), as the pupil's mouse gives it.
    void PanelClick(int square);
    // A key in the answer box after the global keys, and any key in the continue box.
    void ESvarKeyDown(int virtualKey);
    void EReturnKeyDown();

protected:
    void start() override;
    void roomClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextTask();
    void paintBoard();
    void judge();
    void leaveRoom();
    void rett();
    void fel();

    int size_ = 10;
    TaskSeries* tasks_ = nullptr;
    std::unique_ptr<percent::PercentRound> round_;
    QPixmap right_;
    QPixmap wrong_;
};

} // namespace game
