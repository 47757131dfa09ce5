/*
 * Holds the questions and the judging of the camel cinema, with CinemaRound keeping the state of
 * one visit. nextTask builds the running task, and judge cuts the typed text, compares it with
 * that task's slots and counts a right answer; judge therefore belongs once after each nextTask.
 * The count becomes the exit direction at the end.
 */
#include "camel_cinema_rules.h"

#include "platform/random.h"
#include "rooms/kit/room_protocol_rules.h"

#include <algorithm>

namespace game::camel_cinema {

namespace {

QString line(const QStringList& lines, int n) {
    // value() gives an empty text for a missing line, so a short entry shows a blank question.
    return lines.value(n);
}

} // namespace

CinemaTask taskFor(int number, const QStringList& entryLines, int a) {
    CinemaTask t;
    t.number = number;
    // An unfilled slot would be empty and so match the empty answer that cutAnswer returns for "
    // 6".
    t.answers.fill(QStringLiteral("x"));
    switch (number) {
    case 1:
        t.picture = QStringLiteral("zor216");
        t.answers[0] = QStringLiteral("6");
        t.quest2 = {line(entryLines, 0), true};
        break;
    case 2:
        t.picture = QStringLiteral("zor115a");
        t.answers[0] = QStringLiteral("5");
        t.quest2 = {line(entryLines, 1), true};
        break;
    case 3:
        t.picture = QStringLiteral("zor215");
        t.answers[0] = QStringLiteral("1");
        t.quest2 = {line(entryLines, 2), true};
        break;
    case 4:
        t.picture = QStringLiteral("zor213");
        t.answers[0] = QStringLiteral("400000");
        t.answers[1] = QStringLiteral("400.000");
        t.quest2 = {line(entryLines, 3), true};
        t.quest3 = {line(entryLines, 4), true};
        break;
    case 5:
        t.picture = QStringLiteral("zor216");
        t.answers[0] = QString::number(20 * a);
        t.quest = {line(entryLines, 5) + u' ' + QString::number(a) + u' ' + line(entryLines, 6),
                   true};
        t.quest2 = {line(entryLines, 7), true};
        t.quest3 = {line(entryLines, 8), true};
        break;
    default:
        break;
    }
    return t;
}

int drawTaskFiveNumber() {
    return platform::Random::between(2, 5);
}

QString cutAnswer(const QString& boxText) {
    const QString text = boxText.left(50);
    // The later of the two marks counts, and -1 means that neither is there: "400 000" is cut to
    // "400".
    const qsizetype cut = std::max(text.lastIndexOf(u' '), text.lastIndexOf(u'P'));
    return cut < 0 ? text : text.left(cut);
}

bool isRight(const QString& answer, const AnswerSlots& answers, const QString& testAnswer) {
    for (int i = 0; i < 4; ++i) {
        if (answer == answers[static_cast<size_t>(i)]) {
            return true;
        }
    }
    return equalsTestAnswerAsTyped(answer, testAnswer);
}

const CinemaTask& CinemaRound::nextTask(const QStringList& entryLines) {
    const int number = task_.number + 1;
    // The number is drawn before taskFor, which needs it for both the question and the answer.
    if (number == TaskCount) {
        a_ = drawTaskFiveNumber();
    }
    task_ = taskFor(number, entryLines, a_);
    return task_;
}

bool CinemaRound::judge(const QString& boxText, const QString& testAnswer) {
    const bool right = isRight(cutAnswer(boxText), task_.answers, testAnswer);
    if (right) {
        ++right_;
    }
    return right;
}

Exit CinemaRound::exitDirection() const {
    return standardOutcome(right_, TaskCount);
}

} // namespace game::camel_cinema
