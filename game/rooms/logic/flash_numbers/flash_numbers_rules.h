#pragma once

// The flash-numbers and clock rooms without any widget: the numbers flashed and where, the
// question and the answers accepted, the clock room's five questions, the stopwatch, and the
// visit's tally of six tasks.

#include "rooms/kit/room_protocol_rules.h"

#include <QList>
#include <QString>
#include <optional>

namespace game::flash {

// "RTminnas2" two numbers, "RTminnas3" three numbers, "RTklockan" the clock.
enum class Variant { TwoNumbers, ThreeNumbers, Clock };
std::optional<Variant> variantForKey(const QString& roomKey);

constexpr int TaskCount = 6;

// One number shown on the screen: which label (1..3) shows it, where, for how long, after how
// long a pause, and whether "dupp" plays as it appears.
struct Flash {
    int label = 1;
    int value = 0;
    int left = 0;
    int top = 0;
    int pauseBeforeMs = 0;
    int showMs = 0;
    bool sound = true;
};

// Operations: two numbers 1 add, 2 subtract, 3 multiply, 4 divide; three numbers 1 add,
// 2 multiply.
struct FlashTask {
    Variant variant = Variant::TwoNumbers;
    int operation = 1;
    QList<Flash> flashes;
    QString expected;
    QString secondAccepted; // subtraction only: q - p
    int questionLine = 0;   // entry line of the question

    // "p + q = answer" as the room shows it after a wrong answer, `times` between the factors
    // of a multiplication.
    QString workedCalculation(const QString& times = QStringLiteral("x")) const;
};

// Draws from platform::Random.
FlashTask drawTwoNumberTask();
FlashTask drawThreeNumberTask();

// The answer the box holds: its text cut before the last blank (empty when a blank comes
// first), so "12 " reads 12 and "1 2" reads 1.
QString answerFromBox(const QString& boxText);

// Right when the answer is the expected one, subtraction's second accepted one, or TestAnswer
// as typed. An empty answer is never right.
bool isRight(const QString& answer, const QString& expected, const QString& secondAccepted,
             const QString& testAnswer);

// The clock room's tasks 1 to 5: the entry lines of the question (the second -1 when none) and
// the expected answer.
struct ClockQuestion {
    int line = 0;
    int secondLine = -1;
    QString expected;
};
ClockQuestion clockQuestion(int task);

// The stopwatch of the clock room's sixth task. It measures the time passed between START and
// STOP (days of the clock service), in whole seconds, rounded to the nearest.
class Stopwatch {
public:
    void start(double nowDays);
    // The seconds since start; 0 when it was never started. Stops the watch.
    int stop(double nowDays);
    bool running() const { return running_; }

private:
    double startDays_ = 0;
    bool running_ = false;
};

constexpr int StopwatchTarget = 10;
constexpr int StopwatchTries = 5;

// One visit: six tasks, the right answers counted, the stopwatch's tries.
class FlashRound {
public:
    explicit FlashRound(Variant variant);

    Variant variant() const { return variant_; }
    int taskNumber() const { return taskNumber_; }
    const game::RoomTally& tally() const { return tally_; }
    bool finished() const { return tally_.finished; }
    // The clock room's sixth task is the stopwatch.
    bool stopwatchTask() const { return variant_ == Variant::Clock && taskNumber_ == TaskCount; }

    // The next task (task number + 1); nothing after the sixth. Answers whether one began.
    bool nextTask();
    // The current task's numbers (flash rooms) or question (clock room, tasks 1 to 5).
    const FlashTask& flashTask() const { return task_; }
    ClockQuestion clockTask() const { return clockQuestion(taskNumber_); }

    struct Judged {
        bool right = false;
        bool leave = false; // the sixth judgement, or all right
    };
    // Judges the box's text once per task; nullopt when nothing is to be judged (finished, no
    // task, the stopwatch task, or this task already judged).
    std::optional<Judged> judge(const QString& boxText, const QString& testAnswer);
    bool judged() const { return judged_; }

    struct Stopped {
        int seconds = 0;
        bool right = false;
        int triesLeft = 0;
        bool leave = false;
    };
    // The stopwatch stopped after `seconds`; nullopt outside the stopwatch task or when done.
    std::optional<Stopped> stopwatchStopped(int seconds);
    int triesLeft() const { return tries_; }

    // Sets the finished flag and the exit direction by the standard rule of six tasks.
    game::Exit leave() { return tally_.leave(); }

private:
    Variant variant_;
    game::RoomTally tally_;
    int taskNumber_ = 0;
    FlashTask task_;
    bool judged_ = false;
    int tries_ = StopwatchTries;
};

} // namespace game::flash
