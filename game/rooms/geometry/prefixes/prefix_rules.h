#pragma once

// The prefixes and sequences rooms' rules without any widget: which tasks a key poses, what
// the display and the question lines show, which answers each task accepts, and judging.

#include "rooms/kit/answer_slots.h"
#include "shell/exit.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace game::prefixes {

// The answer-table lookup of the chosen language: (type, sub-index) to the seven slots.
using AnswerLookup = std::function<AnswerSlots(int type, int subIndex)>;

enum class Kind { Prefix1, Prefix2, Sequence1, Sequence2 };

std::optional<Kind> kindForKey(const QString& roomKey);
bool isPrefixKind(Kind kind);
// 6, but 5 for the second prefixes room in Norwegian.
int taskCount(Kind kind, const QString& languageCode);
// The answer-table type of a prefix kind (506, 507); 0 for the sequences.
int answerTableType(Kind kind);
// The fixed answer of sequence task 1..6.
QString sequenceAnswer(Kind kind, int task);

// What one task changes on the screen: a text that is not set keeps what the label showed.
struct PrefixTask {
    int number = 0;
    std::optional<QString> quest1, quest2, quest3;
    QString display;
    AnswerSlots answers; // the first four slots take part in judging
};

// Task `number` from the key's entry lines; prefix tasks look their answers up.
PrefixTask taskFor(Kind kind, int number, const QStringList& entryLines,
                   const AnswerLookup& lookup);

// The answer as judged: blanks removed, every comma a full stop.
QString normalise(const QString& typed);

// Right when the normalised answer equals one of the first four slots or TestAnswer.
bool isRight(const QString& typed, const AnswerSlots& answers, const QString& testAnswer);

// One visit: the running task, the right answers and the tasks posed.
class PrefixRound {
public:
    PrefixRound(Kind kind, QString languageCode, AnswerLookup lookup);
    const PrefixTask& nextTask(const QStringList& entryLines);
    // Judges once: the accepted main answer is emptied afterwards, so the task cannot be
    // judged right a second time.
    bool judge(const QString& typed, const QString& testAnswer);
    bool over() const { return right_ == count_ || task_.number == count_; }
    Exit exitDirection() const;
    int rightAnswers() const { return right_; }
    int taskCount() const { return count_; }
    const PrefixTask& task() const { return task_; }

private:
    Kind kind_;
    QString language_;
    AnswerLookup lookup_;
    int count_;
    int right_ = 0;
    PrefixTask task_;
};

} // namespace game::prefixes
