/*
 * Keeps the board, draws the six tasks and judges them. nextTask() sets both the task and its
 * expected text, judge() compares against that text, and done() tells the caller when to stop. The
 * red squares and k_ carry over from one task to the next, so the tasks build on their order.
 */
#include "percent_rules.h"

#include "platform/random.h"

#include <algorithm>

namespace game::percent {

GridPlace gridPlace(int square) {
    static constexpr GridPlace places[PercentRound::MaxSquares] = {
        {2, 2}, {3, 2}, {2, 3}, {3, 3}, {4, 2}, {1, 2}, {1, 3}, {5, 2}, {4, 3}, {5, 3},
        {2, 4}, {3, 4}, {2, 1}, {3, 1}, {5, 4}, {1, 4}, {1, 1}, {4, 4}, {4, 1}, {5, 1},
    };
    if (square < 1 || square > PercentRound::MaxSquares) {
        return {0, 0};
    }
    return places[square - 1];
}

// 10 gives 4 and other sizes give 5; both divide 100, so a share such as 3 of 4 is a whole 75.
int smallBoardSize(int size) {
    return size == 10 ? 4 : 5;
}

// The lower bound of 2 leaves colour() a range to draw from and lets the search for m in
// nextTask() end.
PercentRound::PercentRound(int size, const QString& testAnswer)
    : size_(size < 2 ? 2 : (size > MaxSquares ? MaxSquares : size)), testAnswer_(testAnswer) {
    tally_.start(TaskCount);
}

int PercentRound::redCount() const {
    int n = 0;
    for (int i = 0; i < size_; ++i) {
        n += red_.at(static_cast<std::size_t>(i)) ? 1 : 0;
    }
    return n;
}

int PercentRound::redShare() const {
    return redCount() * 100 / size_;
}

// Only turns squares red, so the board must be all black before; at least one square stays black.
void PercentRound::colour() {
    k_ = platform::Random::between(1, size_ - 1);
    for (int i = 0; i < k_; ++i) {
        red_.at(static_cast<std::size_t>(i)) = true;
    }
}

PercentTask PercentRound::nextTask() {
    PercentTask t;
    t.number = task_.number + 1;
    switch (t.number) {
    case 4:
        size_ = smallBoardSize(size_);
        red_.fill(false);
        [[fallthrough]];
    case 1:
        colour();
        t.questionLine = 0;
        expected_ = QString::number(k_ * 100 / size_);
        break;
    case 2:
    case 5:
        t.questionLine = 1;
        expected_ = QString::number((size_ - k_) * 100 / size_);
        break;
    default: { // 3 and 6
        int m = k_;
        // A target equal to the present share would be met without a click, so m is drawn until it
        // differs from k_.
        while (m == k_) {
            m = platform::Random::between(1, size_);
        }
        t.questionLine = 2;
        t.recolour = true;
        t.target = m * 100 / size_;
        expected_ = QString::number(t.target);
        break;
    }
    }
    task_ = t;
    return task_;
}

bool PercentRound::click(int square) {
    if (!task_.recolour || tally_.finished || square < 1 || square > size_) {
        return false;
    }
    auto& cell = red_.at(static_cast<std::size_t>(square - 1));
    cell = !cell;
    return true;
}

// "30% red" loses " red" first, then the sign, and leaves "30"; text with neither blank nor "%" is
// kept whole.
QString PercentRound::cutAtLastSign(const QString& text) {
    const qsizetype at = std::max(text.lastIndexOf(u' '), text.lastIndexOf(u'%'));
    QString answer = at >= 0 ? text.left(at) : text;
    // "95 %", with the blank Swedish puts before the sign, is 95 as "95%" is.
    while (answer.endsWith(u' ') || answer.endsWith(u'%')) {
        answer.chop(1);
    }
    return answer;
}

bool PercentRound::judge(const QString& typed) {
    const QString answer = task_.recolour ? QString::number(redShare()) : typed;
    const bool right =
        cutAtLastSign(answer) == expected_ || equalsTestAnswerAsTyped(typed, testAnswer_);
    if (right) {
        tally_.countRight();
    }
    return right;
}

bool PercentRound::done() const {
    return tally_.rightAnswers == TaskCount || task_.number >= TaskCount;
}

} // namespace game::percent
