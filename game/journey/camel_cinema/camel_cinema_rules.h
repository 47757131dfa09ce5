#pragma once

// The camel cinema's rules without any widget: the five questions after the camel-ride movie,
// the answers each accepts, how a typed answer is cut and judged, and the room's outcome.

#include "rooms/kit/answer_slots.h"
#include "shell/exit.h"

#include <QString>
#include <QStringList>

namespace game::camel_cinema {

constexpr int TaskCount = 5;

// The three question lines under the picture; an empty text with `shown` false stays hidden.
struct QuestionLine {
    QString text;
    bool shown = false;
};

// One question as the room shows it.
struct CinemaTask {
    int number = 0;  // 1..5
    QString picture; // shown in the picture box, faded in from black
    QuestionLine quest, quest2, quest3;
    AnswerSlots answers; // main answer first; the first four slots take part in judging
};

// The question of task `number` (1..5) from the room's entry lines 0..8; `a` is the drawn number
// of task 5 (2..5) and is ignored by the others. Every slot a task does not fill holds "x".
CinemaTask taskFor(int number, const QStringList& entryLines, int a);

// The number of task 5: a uniform whole number 2..5, drawn from platform::Random.
int drawTaskFiveNumber();

// The answer read from the box: at most 50 characters, cut before its last blank or capital P
// (so "6 " reads as "6" and " 6" as the empty answer).
QString cutAnswer(const QString& boxText);

// Whether a cut answer is right: equal as text to the main answer or one of the first three
// alternatives, or to TestAnswer.
bool isRight(const QString& answer, const AnswerSlots& answers, const QString& testAnswer);

// One visit of the room: the task number, the right answers so far, the running task.
class CinemaRound {
public:
    // Moves on to the next task; `a` is drawn here for task 5.
    const CinemaTask& nextTask(const QStringList& entryLines);
    // Judges the typed box text against the running task; counts a right answer.
    bool judge(const QString& boxText, const QString& testAnswer);
    // The room ends when every task is right or the last task has been judged.
    bool over() const { return right_ == TaskCount || task_.number == TaskCount; }
    // The standard outcome of five tasks: 5 "up", 4 "left", fewer "down".
    Exit exitDirection() const;

    const CinemaTask& task() const { return task_; }
    int rightAnswers() const { return right_; }
    int a() const { return a_; }

private:
    CinemaTask task_;
    int right_ = 0;
    int a_ = 0;
};

} // namespace game::camel_cinema
