#pragma once

#include "areas_rules.h"
#include "rooms/kit/answer_slots.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace platform {
class AnimStrip;
class MediaBox;
} // namespace platform

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The areas room: a fixed series of shape tasks; every right answer adds a piece to a fuse
// that, when all were right, burns to the bomb that blasts the wall open.
class TFArea : public RoomForm {
    Q_OBJECT
public:
    TFArea(RoomServices& services, const RoomEntry& entry);
    ~TFArea() override;

    static TFArea* open(RoomServices& services, const RoomEntry& entry);

    // The room's controls by their names.
    QLabel* IBild = nullptr;
    QLabel* LQuest = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LQuest3 = nullptr;
    QLabel* LSvar = nullptr;
    std::array<QLabel*, 5> LTriang{}; // LTriang1..LTriang5
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;
    ContinueBox* ELeave = nullptr; // takes the focus when the room may be left
    platform::AnimStrip* Abomb = nullptr;
    platform::AnimStrip* ASten = nullptr;
    platform::MediaBox* MB1 = nullptr;
    std::array<platform::AnimStrip*, areas::FuseSlots> fuse{}; // slots 1..6

    const std::optional<areas::Task>& task() const { return task_; }
    int rightAnswers() const { return right_; }
    int taskCount() const { return round_.taskCount(); }
    bool blastStarted() const { return blastStarted_; }

    void rett();
    void leave();

    // As a pupil does it: types `text` and presses Enter, then any key to go on (the screen
    // renderer's states and tests use these).
    void answer(const QString& text);
    void goOn();
    // The answer the task now shown takes (its expected text or its table's first word).
    QString rightAnswer() const;

protected:
    void start() override;
    void roomClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextTask();
    void showFigure();
    void ESvarKeyDown(int virtualKey, unsigned shift);
    void ESvarKeyUp(const QString& text);
    void EReturnEnter();
    void prepareEnding();
    void lightFuse();
    void AnimFrameChange(int slot, int frame);
    void AbombFrameChange(int frame);
    void EDoStenEnter();
    void AStenFrameChange(int frame);
    void ELeaveEnter();
    void centreAnswer();

    areas::AreasRound round_;
    std::optional<areas::Task> task_;
    AnswerSlots slots_{};
    int right_ = 0;
    TaskSeries* tasks_ = nullptr;
    bool tasksDone_ = false; // the room's finished flag: the last task is answered
    bool endingShown_ = false;
    bool blastStarted_ = false;
    bool wallStarted_ = false;
    bool mayLeave_ = false;
    int fusePosition_ = 0;
    std::array<bool, areas::FuseSlots> earned_{};
};

} // namespace game
