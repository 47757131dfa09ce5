#pragma once

// The typed tasks of a room asked one after another. The answer box (ESvar) holds the keyboard
// while a task waits for its answer and shows what is typed on the room's answer label; Left
// keeps its caret at the end. Once the task is answered the continue box (EReturn) holds the
// keyboard, and its key clears the answer and starts the next task.

#include "answer_box.h"

#include <QObject>
#include <functional>

class QLabel;

namespace game {

class ContinueBox;
class RoomForm;

struct TaskSeriesOptions {
    // The answer box's own filter or limit, when the protocol's does not serve.
    AnswerBoxOptions box;
    // The answer label follows the typing only until the task is answered, so that a label the
    // judging filled (the right answer beside a wrong one) keeps what it shows.
    bool echoUntilAnswered = false;
    // Whether Left keeps the caret at the end now (none: always); else Left is the room's.
    std::function<bool()> leftKeepsEnd;
    // Whether the room takes the next task now, besides the task being answered (none: always).
    std::function<bool()> mayGoOn;
    // The room's own echo of the typed text in place of the label's (none: the label shows it).
    std::function<void(const QString&)> echo;
};

class TaskSeries : public QObject {
    Q_OBJECT
public:
    // The two boxes on `parent`. Every key the global keys leave goes to `keyDown` while the room
    // plays; `nextTask` runs from the continue box once the task is answered.
    TaskSeries(RoomForm& room, QWidget* parent, QLabel* label,
               std::function<void(int virtualKey, unsigned shift)> keyDown,
               std::function<void()> nextTask, TaskSeriesOptions options = {});

    AnswerBox* answerBox() const { return answer_; }
    ContinueBox* continueBox() const { return continue_; }

    // A new task: not answered, the box and the label empty.
    void beginTask();
    // The task in front has its answer: the box judges nothing more until the next task.
    bool answered() const { return answered_; }
    void setAnswered() { answered_ = true; }
    // Enter with an answer typed (Alt too, in the rooms that take it as Enter).
    bool entered(int virtualKey, bool altToo = false) const;
    // The continue box's key: once the task is answered, the answer goes and the next task
    // follows.
    void goOn();

private:
    RoomForm& room_;
    QLabel* label_;
    std::function<void()> nextTask_;
    TaskSeriesOptions options_;
    AnswerBox* answer_ = nullptr;
    ContinueBox* continue_ = nullptr;
    bool answered_ = false;
};

} // namespace game
