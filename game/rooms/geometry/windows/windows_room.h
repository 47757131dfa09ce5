#pragma once

#include "rooms/kit/answer_slots.h"
#include "rooms/kit/room_form.h"
#include "windows_rules.h"

#include <QPixmap>
#include <array>
#include <optional>

class QFrame;
class QLabel;

namespace platform {
class MediaBox;
}

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The windows and market rooms: five picture questions, each answered once, a mark for each
// in a column at the left; the windows room ends with a closing picture, the market with a
// movie when solved.
class TFWind : public RoomForm {
    Q_OBJECT
public:
    TFWind(RoomServices& services, const RoomEntry& entry);
    ~TFWind() override;

    static TFWind* open(RoomServices& services, const RoomEntry& entry);

    // The room's controls by their names.
    QLabel* LQuest1 = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LQuest3 = nullptr;
    QLabel* LSvar = nullptr;
    platform::MediaBox* MB1 = nullptr;
    QFrame* PHide = nullptr;
    std::array<QFrame*, 6> Panel{}; // Panel1..Panel6
    std::array<QLabel*, 6> Image{}; // Image1..Image6
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    windows::Variant variant() const { return round_.variant(); }
    const std::optional<windows::Task>& task() const { return task_; }
    int rightAnswers() const { return right_; }

    void rett();
    void fel();

    // As a pupil does it: types `text` and presses Enter, then any key to go on (the screen
    // renderer's states use these); the answer the task now shown takes.
    void answer(const QString& text);
    void goOn();
    QString rightAnswer() const;

protected:
    void start() override;
    void roomClosing() override;

private:
    void nextTask();
    void ESvarKeyDown(int virtualKey, unsigned shift);
    void EReturnKeyDown();
    void leave();

    windows::WindowsRound round_;
    std::optional<windows::Task> task_;
    AnswerSlots slots_{};
    QPixmap rightMark_;
    QPixmap wrongMark_;
    int right_ = 0;
    TaskSeries* tasks_ = nullptr;
    bool leaving_ = false;
};

} // namespace game
