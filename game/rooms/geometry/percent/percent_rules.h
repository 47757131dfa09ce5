#pragma once

// One visit of the percent room without its widgets: the board of coloured squares, the six
// tasks (what share is red, what share is not, then recolour to a given share; first on the
// large board, then on the small one), the judging of answers and the outcome.

#include "rooms/kit/room_protocol_rules.h"

#include <QString>
#include <array>

namespace game::percent {

// Where square i (1..20) stands on the grid of five columns and four rows (both from 1), so that
// the first squares fill the middle: 10 make two full rows, 4 a 2 x 2 block, 20 the whole grid.
struct GridPlace {
    int column;
    int row;
};
GridPlace gridPlace(int square);

// The board of the smaller tasks 4-6 after a first board of `size` squares.
int smallBoardSize(int size);

// What the room shows for a task.
struct PercentTask {
    int number = 0;        // 1..6
    int questionLine = 0;  // entry line of the first question line (0, 1 or 2)
    bool recolour = false; // tasks 3 and 6: the pupil clicks squares, the box holds a blank
    int target = 0;        // the share asked for in a recolouring task, in percent
};

class PercentRound {
public:
    static constexpr int TaskCount = 6;
    static constexpr int MaxSquares = 20;

    // A board of `size` squares (10 or 20); tasks are drawn with platform::Random.
    PercentRound(int size, const QString& testAnswer);

    // Sets up the next task: recolours at tasks 1 and 4, draws the target at tasks 3 and 6.
    PercentTask nextTask();
    const PercentTask& task() const { return task_; }

    int boardSize() const { return size_; }
    bool isRed(int square) const { return red_.at(static_cast<std::size_t>(square - 1)); }
    int redCount() const;
    int redAtStart() const { return k_; } // k of the last colouring
    // The expected answer of the current task as text ("30").
    QString expected() const { return expected_; }

    // A click on square i: turns it over in a recolouring task; false when it did nothing.
    bool click(int square);

    // Judges the current task with the typed text; the answer is the board's share in a
    // recolouring task. Returns whether it was right and counts it.
    bool judge(const QString& typed);

    // Whether the room is done after the task just judged.
    bool done() const;
    int taskNumber() const { return task_.number; }
    int rightAnswers() const { return tally_.rightAnswers; }
    bool finished() const { return tally_.finished; }
    Exit leave() { return tally_.leave(); }
    Exit exitDirection() const { return tally_.exitDirection; }
    // The share of squares 1..n that are red, in whole percent (remainder dropped).
    int redShare() const;

    // The text that is compared: cut before its last blank or "%" when it has one.
    static QString cutAtLastSign(const QString& text);

private:
    void colour();

    int size_;
    int k_ = 0;
    std::array<bool, MaxSquares> red_{};
    PercentTask task_;
    QString expected_;
    QString testAnswer_;
    RoomTally tally_;
};

} // namespace game::percent
