/*
 * Links an answer box and a continue box into a cycle of tasks, with `answered_` as the switch
 * between them. The room calls `beginTask`, judges keys through `entered` and calls `setAnswered`;
 * only then does `goOn` run the next task. The series is a child of the room, which therefore
 * frees it.
 */
#include "task_series.h"

#include "platform/virtual_keys.h"
#include "room_form.h"

#include <QLabel>

namespace game {

TaskSeries::TaskSeries(RoomForm& room, QWidget* parent, QLabel* label,
                       std::function<void(int, unsigned)> keyDown, std::function<void()> nextTask,
                       TaskSeriesOptions options)
    : QObject(&room), room_(room), label_(label), nextTask_(std::move(nextTask)),
      options_(std::move(options)) {
    AnswerBoxOptions box = options_.box;
    // Replaces whatever `leftKeepsEnd` the box options carried: the series' own option decides.
    box.leftKeepsEnd = options_.leftKeepsEnd ? options_.leftKeepsEnd : [] { return true; };
    answer_ = AnswerBox::forRoom(room_.services(), parent, std::move(box));
    connect(answer_, &AnswerBox::keyDown, this,
            [keyDown = std::move(keyDown)](int virtualKey, unsigned shift) {
                keyDown(virtualKey, shift);
            });
    connect(answer_, &AnswerBox::keyUp, this, [this](const QString& text) {
        if (room_.finished() || (options_.echoUntilAnswered && answered_)) {
            return;
        }
        if (options_.echo) {
            options_.echo(text);
        } else {
            label_->setText(text);
        }
    });
    continue_ = room_.addContinueBox(parent, [this] { goOn(); });
}

void TaskSeries::beginTask() {
    answered_ = false;
    answer_->clear();
    label_->clear();
}

bool TaskSeries::entered(int virtualKey, bool altToo) const {
    const bool enter =
        virtualKey == platform::vk::Return || (altToo && virtualKey == platform::vk::Menu);
    return enter && !answer_->text().isEmpty();
}

// Leaves `answered_` set, so `nextTask_` has to reach `beginTask`; otherwise the continue key
// would skip on past an unanswered task.
void TaskSeries::goOn() {
    if (room_.finished() || !answered_ || (options_.mayGoOn && !options_.mayGoOn())) {
        return;
    }
    answer_->clear();
    label_->clear();
    nextTask_();
}

} // namespace game
