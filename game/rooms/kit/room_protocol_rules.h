#pragma once

// The rules every room keeps that need no widget: which characters an answer box takes, when a
// key judges the answer, how a typed answer is compared with TestAnswer, and how the count of
// right answers becomes the room's exit direction.

#include "shell/exit.h"

#include <QChar>
#include <QString>

namespace game {

// Whether the answer box keeps a typed character (its key-press filter). Enter is always
// swallowed. While letters are not allowed, ',', '-', '.' and every character above '9' are
// swallowed too; Backspace, digits, the blank, '!'..'+' and '/' pass.
bool answerBoxKeepsChar(QChar c, bool lettersAllowed);

// A typed answer with the blanks between groups of three digits taken out ("400 000" is
// 400000, "1 234 567" is 1234567); every other blank stays ("6 7", "12 34", "95 %").
QString withoutDigitGroupBlanks(const QString& typed);

// Whether a key pressed in the answer box (after the global keys have seen it) judges the
// answer: Enter, with something in the box, while the room is not finished.
bool answerBoxKeyJudges(int virtualKey, const QString& boxText, bool roomFinished);

// The three ways a room compares a typed answer with TestAnswer. An empty TestAnswer matches
// nothing.
bool equalsTestAnswerAsTyped(const QString& answer, const QString& testAnswer);
bool equalsTestAnswerUpperCased(const QString& answer, const QString& testAnswer);
// The answer's first character, upper-cased, as a one-letter text against the whole of
// TestAnswer: only the one-letter value of test mode can match.
bool firstLetterEqualsTestAnswer(const QString& answer, const QString& testAnswer);

// In test mode the key of TestAnswer's first letter lets letters into the answer boxes, so that
// TestAnswer can be typed where digits only are taken.
bool keyAllowsLetters(int virtualKey, const QString& testAnswer, bool testMode);

// The standard outcome: all tasks right "up", one short "left", otherwise "down".
Exit standardOutcome(int rightAnswers, int taskCount);

// The protocol's own items of the running room: the finished flag, the right answers so far,
// the number of tasks and the exit direction (the room starts as failed).
struct RoomTally {
    int taskCount = 0;
    int rightAnswers = 0;
    bool finished = false;
    Exit exitDirection = Exit::down;

    void start(int tasks);
    void countRight() { ++rightAnswers; }
    // Sets the finished flag and the exit direction by the standard outcome; returns it.
    Exit leave();
};

} // namespace game
