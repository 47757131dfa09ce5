#include "arithmetic_round.h"

#include "platform/virtual_keys.h"

namespace game::arithmetic {

bool ArithmeticRound::fieldKeepsChar(QChar c) {
    return c != u'\r' && c != QChar(27);
}

int ArithmeticRound::remappedKey(int virtualKey) {
    return virtualKey == platform::vk::Menu ? platform::vk::Space : virtualKey;
}

ArithmeticRound::ArithmeticRound(Kind kind, const ProblemSet& problems, bool retry, bool hourglass,
                                 const QString& languageCode, const QString& testAnswer)
    : kind_(kind), problems_(problems), retry_(retry), hourglass_(hourglass),
      languageCode_(languageCode), testAnswer_(testAnswer) {
    tally_.start(ProblemCount);
}

KeyOutcome ArithmeticRound::keyDown(int virtualKey, const QString& fieldText) {
    KeyOutcome outcome;
    outcome.currentRow = current_;
    outcome.fieldText = fieldText;
    const int key = remappedKey(virtualKey);
    if (tally_.finished ||
        (key != platform::vk::Return && key != platform::vk::Up && key != platform::vk::Down)) {
        return outcome;
    }
    outcome.taken = true;
    outcome.playNext = !hourglass_;
    if (kind_ == Kind::Proc && !fieldText.isEmpty() && !fieldText.endsWith(u'%')) {
        outcome.fieldText += u'%';
    }
    // A row answered right is never judged again, even when its field is shown once more.
    if (!solved(current_)) {
        outcome.mark = judge(outcome.fieldText);
    }
    if (tally_.rightAnswers == ProblemCount || (current_ == ProblemCount && !retry_)) {
        tally_.leave();
        outcome.leave = true;
        return outcome;
    }
    move(key, outcome.fieldText);
    outcome.currentRow = current_;
    return outcome;
}

RowMark ArithmeticRound::judge(const QString& fieldText) {
    const bool right = isRightAnswer(kind_, fieldText, problem(current_).expected, testAnswer_);
    solved_[index(current_)] = right;
    if (right) {
        tally_.countRight();
    }
    RowMark mark;
    mark.row = current_;
    mark.right = right;
    mark.labelText = markLabelText(fieldText, answerMark(kind_, right, languageCode_));
    mark.colour = !right ? MarkColour::Red : hourglass_ ? MarkColour::Gold : MarkColour::Green;
    return mark;
}

void ArithmeticRound::move(int virtualKey, const QString& fieldText) {
    if (tally_.rightAnswers == ProblemCount) {
        return;
    }
    if (virtualKey == platform::vk::Up) {
        // A single-pass room keeps the row, so that it can be answered anew.
        if (retry_) {
            current_ = nextUnsolved(current_, -1);
        }
        return;
    }
    if (!retry_ && fieldText.isEmpty()) {
        return;
    }
    current_ = nextUnsolved(current_, +1);
}

// One row on in the direction of step, wrapping between 10 and 1, past every solved row. At
// least one row is unsolved when this is called, so the walk ends within ten steps.
int ArithmeticRound::nextUnsolved(int row, int step) const {
    int r = row;
    for (int steps = 0; steps < ProblemCount; ++steps) {
        r = (r - 1 + step + ProblemCount) % ProblemCount + 1;
        if (!solved(r)) {
            return r;
        }
    }
    return row;
}

} // namespace game::arithmetic
