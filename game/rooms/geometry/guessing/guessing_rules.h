#pragma once

// The number guessing room's rules without any widget: the hidden number, the hints drawn
// between the bounds, the guesses that move them, and the outcome after at most twelve rows.

#include "shell/exit.h"

#include <QString>
#include <QStringList>

namespace game::guessing {

constexpr int RowCount = 12;

// How the hidden number X relates to a hint or a guess.
enum class Relation { XAbove, XBelow, Equal };

struct Hint {
    QString text;
    int value = 0;
    Relation relation = Relation::Equal; // Equal: the text is "?" and the bounds stay
};

// One hint candidate of kind 1..14 drawn inside the bounds (lower, upper) from platform::Random,
// before it is checked against them. `entryLines` are the room's entry lines (the lead-ins of
// the square, cube and root hints at 5..7, the facts at 8..14, the Italian lead-in at 15).
struct Candidate {
    QString text;
    int value = 0;
};
Candidate drawCandidate(int kind, int lower, int upper, const QStringList& entryLines,
                        const QString& languageCode);

// The value of fact hint e (1..7), entry line 7 + e.
int factValue(int e);

// Whether a whole number lies strictly between the bounds, so that a hint can be drawn at all.
bool roomBetween(int lower, int upper);

// The whole number formed by the leading digits of a guess (0 when it begins otherwise).
int leadingNumber(const QString& guess);

// The sign a row shows after its guess: "< X", "> X" or "= X".
QString signText(Relation relation);

// One visit: the bounds, the hidden number and the rows used.
class GuessingGame {
public:
    // Bounds 0 and `upperBound`; X drawn uniformly from 0 .. upperBound - 1.
    void start(int upperBound, const QStringList& entryLines, const QString& languageCode);
    // Drawn again until its value lies strictly between the bounds, then the bounds move. When
    // no whole number lies between them (X is 0 and the upper bound has come down to 1) no draw
    // could ever succeed: the hint is then "?", as for a hint equal to X, and the bounds stay.
    Hint drawHint();
    // Judges the guess of the current row (TestAnswer counts as X) and moves a bound. After a
    // guess that is not the end, the next row becomes current.
    Relation guess(const QString& typed, const QString& testAnswer);
    bool over() const { return found_ || rowsJudged_ == RowCount; }
    bool found() const { return found_; }
    Exit exitDirection() const { return found_ ? Exit::up : Exit::down; }

    int row() const { return row_; } // 0..11
    int lower() const { return lower_; }
    int upper() const { return upper_; }
    int hidden() const { return hidden_; }
    // For tests: a game at chosen bounds and hidden number.
    void setState(int lower, int upper, int hidden);

private:
    int lower_ = 0;
    int upper_ = 0;
    int hidden_ = 0;
    int row_ = 0;
    int rowsJudged_ = 0;
    bool found_ = false;
    QStringList lines_;
    QString language_;
};

} // namespace game::guessing
