/*
 * Holds the rules of the flash-number and clock rooms without any widget. A FlashRound counts up
 * to six tasks: nextTask() draws the numbers or picks the clock question, judge() then compares
 * one typed answer, and stopwatchStopped() handles the last clock task with its tries. Both
 * replies tell the room whether to leave. Stopwatch only measures; its seconds have to be handed
 * to the round by the caller.
 */
#include "rooms/logic/flash_numbers/flash_numbers_rules.h"

#include "platform/random.h"

#include <cmath>

namespace game::flash {

// An unknown key gives no variant, and the caller chooses the fallback.
std::optional<Variant> variantForKey(const QString& roomKey) {
    if (roomKey == QLatin1String("RTminnas2")) {
        return Variant::TwoNumbers;
    }
    if (roomKey == QLatin1String("RTminnas3")) {
        return Variant::ThreeNumbers;
    }
    if (roomKey == QLatin1String("RTklockan")) {
        return Variant::Clock;
    }
    return std::nullopt;
}

namespace {

using platform::Random;

// Two seconds or three, one to three, one or two.
int secondsMs(int low, int high) {
    return Random::between(low, high) * 1000;
}

// Adds a random offset to the base position: a base of 120 gives a left edge from 120 to 439, and
// the top lies between 100 and 279.
Flash flashAt(int label, int value, int leftBase, int showMs, int pauseMs, bool sound) {
    Flash f;
    f.label = label;
    f.value = value;
    f.left = leftBase + Random::between(0, 319);
    f.top = 100 + Random::between(0, 179);
    f.showMs = showMs;
    f.pauseBeforeMs = pauseMs;
    f.sound = sound;
    return f;
}

// The meaning of an operation number depends on the variant: 2 is minus with two numbers but times
// with three, where only two operations exist.
QString sign(Variant variant, int operation, const QString& times) {
    const QString multiply = u' ' + times + u' ';
    if (variant == Variant::ThreeNumbers) {
        return operation == 1 ? QStringLiteral(" + ") : multiply;
    }
    switch (operation) {
    case 1:
        return QStringLiteral(" + ");
    case 2:
        return QStringLiteral(" - ");
    case 3:
        return multiply;
    default:
        return QStringLiteral(" / ");
    }
}

} // namespace

// Joins the numbers in the order they flashed, as in "12 / 4 = 3". A subtraction shows the first
// number minus the second, even when that is negative.
QString FlashTask::workedCalculation(const QString& times) const {
    QString text;
    for (int i = 0; i < flashes.size(); ++i) {
        if (i > 0) {
            text += sign(variant, operation, times);
        }
        text += QString::number(flashes.at(i).value);
    }
    return text + QStringLiteral(" = ") + expected;
}

FlashTask drawTwoNumberTask() {
    FlashTask t;
    t.variant = Variant::TwoNumbers;
    t.operation = Random::between(1, 4);
    t.questionLine = t.operation - 1;
    const int limit = t.operation == 3 ? 12 : 18;
    int p = Random::between(2, limit);
    if (t.operation == 4) {
        // Replaces the first draw for a division by an even number from 4 to 36: the limit is 18,
        // so the draw runs from 0 to 16.
        p = 2 * Random::between(0, limit - 2) + 4;
    }
    const Flash first = flashAt(1, p, 120, secondsMs(2, 3), 0, true);
    int q = Random::between(2, limit);
    // Draws until the division comes out whole. The loop can always end, because p is even and 2
    // is among the possible divisors.
    while (t.operation == 4 && p % q != 0) {
        q = Random::between(2, limit);
    }
    const Flash second = flashAt(2, q, 180, secondsMs(1, 3), 0, true);
    t.flashes = {first, second};
    switch (t.operation) {
    case 1:
        t.expected = QString::number(p + q);
        break;
    case 2:
        t.expected = QString::number(p - q);
        // Either order of subtraction counts: for 5 and 9 the expected answer is -4, and 4 is
        // accepted too.
        t.secondAccepted = QString::number(q - p);
        break;
    case 3:
        t.expected = QString::number(p * q);
        break;
    default:
        t.expected = QString::number(p / q);
        break;
    }
    return t;
}

FlashTask drawThreeNumberTask() {
    FlashTask t;
    t.variant = Variant::ThreeNumbers;
    t.operation = Random::between(1, 2);
    t.questionLine = t.operation - 1;
    const int p = Random::between(2, 10);
    const Flash first = flashAt(1, p, 120, secondsMs(2, 3), 0, true);
    const int q = Random::between(2, 10);
    const Flash second = flashAt(2, q, 180, secondsMs(1, 3), secondsMs(1, 3), true);
    const int r = Random::between(2, 10);
    const Flash third = flashAt(3, r, 180, secondsMs(1, 2), secondsMs(1, 3), false);
    t.flashes = {first, second, third};
    // Sums run from 6 to 30 and products from 8 to 1000.
    t.expected = QString::number(t.operation == 1 ? p + q + r : p * q * r);
    return t;
}

// Drops the last blank and what follows it, so "60 s" becomes "60". Text without a blank is kept
// whole, and a single leading blank leaves nothing.
QString answerFromBox(const QString& boxText) {
    const qsizetype blank = boxText.lastIndexOf(u' ');
    return blank < 0 ? boxText : boxText.left(blank);
}

// Compares text, not values, so "060" does not equal "60". The second answer is set only for
// subtraction and is skipped when empty.
bool isRight(const QString& answer, const QString& expected, const QString& secondAccepted,
             const QString& testAnswer) {
    if (answer.isEmpty()) {
        return false;
    }
    return answer == expected || (!secondAccepted.isEmpty() && answer == secondAccepted) ||
           game::equalsTestAnswerAsTyped(answer, testAnswer);
}

ClockQuestion clockQuestion(int task) {
    switch (task) {
    case 1:
        return {0, -1, QStringLiteral("60")};
    case 2:
        return {1, -1, QStringLiteral("3600")};
    case 3:
        return {2, 3, QStringLiteral("135")};
    case 4:
        return {4, -1, QStringLiteral("90")};
    case 5:
        return {5, -1, QStringLiteral("108")};
    default:
        return {6, 7, QString()};
    }
}

void Stopwatch::start(double nowDays) {
    startDays_ = nowDays;
    running_ = true;
}

int Stopwatch::stop(double nowDays) {
    if (!running_) {
        return 0;
    }
    running_ = false;
    // Times are in days, and a day has 86400 seconds: 0.0001 day is 8.64 seconds and gives 9. If
    // the clock was set back meanwhile, the result is 0 and not negative.
    const double seconds = (nowDays - startDays_) * 86400.0;
    return seconds <= 0 ? 0 : int(std::lround(seconds));
}

FlashRound::FlashRound(Variant variant) : variant_(variant) {
    tally_.start(TaskCount);
}

// Refuses a seventh task. It does not check that the current one was judged; the caller has to see
// to that.
bool FlashRound::nextTask() {
    if (tally_.finished || taskNumber_ >= TaskCount) {
        return false;
    }
    ++taskNumber_;
    judged_ = false;
    if (variant_ == Variant::TwoNumbers) {
        task_ = drawTwoNumberTask();
    } else if (variant_ == Variant::ThreeNumbers) {
        task_ = drawThreeNumberTask();
    } else {
        // Clock tasks start from an empty task and carry just the expected text, so judge() can
        // treat all variants alike.
        task_ = FlashTask{};
        task_.variant = Variant::Clock;
        task_.expected = clockQuestion(taskNumber_).expected;
    }
    return true;
}

// Takes one answer a task: judged_ blocks a second one until nextTask() clears it, so no task can
// be counted right twice.
std::optional<FlashRound::Judged> FlashRound::judge(const QString& boxText,
                                                    const QString& testAnswer) {
    if (tally_.finished || taskNumber_ == 0 || judged_ || stopwatchTask()) {
        return std::nullopt;
    }
    judged_ = true;
    Judged j;
    j.right = isRight(answerFromBox(boxText), task_.expected, task_.secondAccepted, testAnswer);
    if (j.right) {
        tally_.countRight();
    }
    j.leave = tally_.rightAnswers == TaskCount || taskNumber_ == TaskCount;
    return j;
}

// A miss costs one try, and the miss that uses the last one asks the room to leave. A hit counts
// as the right answer to task 6 and leaves the tries as they were.
std::optional<FlashRound::Stopped> FlashRound::stopwatchStopped(int seconds) {
    if (tally_.finished || !stopwatchTask() || tries_ <= 0) {
        return std::nullopt;
    }
    Stopped s;
    s.seconds = seconds;
    s.right = seconds == StopwatchTarget;
    if (s.right) {
        tally_.countRight();
        s.leave = true;
    } else {
        --tries_;
        s.leave = tries_ == 0;
    }
    s.triesLeft = tries_;
    return s;
}

} // namespace game::flash
