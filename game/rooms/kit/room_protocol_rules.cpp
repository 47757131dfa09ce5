/*
 * Holds the typing and scoring rules of a room as functions of their arguments, so they need no
 * form. A typed character is filtered first, a key may then judge the text, and one of the
 * comparisons decides whether it is right. `RoomTally` counts the right answers and turns them
 * into an exit through `standardOutcome`.
 */
#include "room_protocol_rules.h"

#include "platform/virtual_keys.h"

namespace game {

bool answerBoxKeepsChar(QChar c, bool lettersAllowed) {
    if (c == u'\r') {
        return false;
    }
    if (lettersAllowed || c == u'\b') {
        return true;
    }
    // Compares character codes, so letters and the no-break blank (0x00A0) fall above '9' and are
    // refused.
    return c != u',' && c != u'-' && c != u'.' && c <= u'9';
}

QString withoutDigitGroupBlanks(const QString& typed) {
    const auto isBlank = [](QChar c) { return c == u' ' || c == QChar(0x00A0); };
    QString out;
    out.reserve(typed.size());
    const qsizetype n = typed.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Looks at the typed text, not at `out`, so a blank already dropped does not disturb the
        // next group. In "1 234 567" both blanks have exactly three digits after them and go; in
        // "12 3456" the count is four and the blank stays.
        if (isBlank(typed[i]) && i > 0 && typed[i - 1].isDigit()) {
            // A group: exactly three digits after the blank, then the end or no digit.
            qsizetype digits = 0;
            while (i + 1 + digits < n && typed[i + 1 + digits].isDigit()) {
                ++digits;
            }
            if (digits == 3) {
                continue;
            }
        }
        out += typed[i];
    }
    return out;
}

bool answerBoxKeyJudges(int virtualKey, const QString& boxText, bool roomFinished) {
    return virtualKey == platform::vk::Return && !boxText.isEmpty() && !roomFinished;
}

bool equalsTestAnswerAsTyped(const QString& answer, const QString& testAnswer) {
    return !testAnswer.isEmpty() && answer == testAnswer;
}

bool equalsTestAnswerUpperCased(const QString& answer, const QString& testAnswer) {
    return !testAnswer.isEmpty() && answer.toUpper() == testAnswer;
}

bool firstLetterEqualsTestAnswer(const QString& answer, const QString& testAnswer) {
    return !testAnswer.isEmpty() && !answer.isEmpty() &&
           QString(answer.front()).toUpper() == testAnswer;
}

bool keyAllowsLetters(int virtualKey, const QString& testAnswer, bool testMode) {
    // The letter keys' virtual codes equal their upper-case character codes, so 'a' in TestAnswer
    // matches key 65.
    return testMode && !testAnswer.isEmpty() &&
           virtualKey == static_cast<int>(testAnswer.front().toUpper().unicode());
}

// With five tasks, 5 right gives up, 4 left and 3 down. With a single task, none right is still
// one short and gives left.
Exit standardOutcome(int rightAnswers, int taskCount) {
    if (rightAnswers >= taskCount) {
        return Exit::up;
    }
    if (rightAnswers == taskCount - 1) {
        return Exit::left;
    }
    return Exit::down;
}

void RoomTally::start(int tasks) {
    taskCount = tasks;
    rightAnswers = 0;
    finished = false;
    exitDirection = Exit::down;
}

Exit RoomTally::leave() {
    finished = true;
    exitDirection = standardOutcome(rightAnswers, taskCount);
    return exitDirection;
}

} // namespace game
