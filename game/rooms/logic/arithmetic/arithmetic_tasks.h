#pragma once

// The arithmetic rooms' tasks without any widget: drawing the ten problems of a visit, their
// captions in the pupil's language, and judging a typed answer.

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace game::arithmetic {

// The problem kinds, one per room key ("RTadd" ... "RTekva").
enum class Kind { Add, Sub, Mult, Div, Bland, Over, ProcAv, Proc, Ekva };

// The four operations of the mixed and the rough-estimate kinds.
enum class Operation { Add, Sub, Mult, Div };

constexpr int ProblemCount = 10;

std::optional<Kind> kindForKey(const QString& roomKey);
QString keyForKind(Kind kind);

// Whether the ten expected answers of a visit must all differ.
bool needsDistinctAnswers(Kind kind);

// A uniform whole number in 1..n with 1 replaced by 2: values 2..n, 2 twice as likely as any
// other; draw(1) (and anything below) is always 2. Draws from platform::Random.
int draw(int n);

struct Problem {
    QString text;     // the caption of the row's problem label
    QString expected; // decimal text of the expected whole number, "-" in front when negative
};
using ProblemSet = std::array<Problem, ProblemCount>;

// What a visit is opened with. The percent kinds ignore b; for the equations a is the
// equation type (1..5) and b bounds the numbers.
struct TaskParameters {
    Kind kind = Kind::Add;
    int a = 0;
    int b = 0;
    int roomNumber = 0;   // the subtraction equations order their numbers below room 50
    QString languageCode; // "swe", "eng", "ger", ... (words and signs differ by language)
};

// A row of the room table as the arithmetic room reads it: the two bounds (or the equation type
// and bound, or the percent base), whether a wrong row may be tried again, and whether the
// hourglass runs.
struct RoomParameters {
    int a = 0;
    int b = 0;
    bool retry = true;
    bool hourglass = false;

    static RoomParameters fromNumbers(const std::vector<int>& numbers);
};

// The ten problems of one visit, rows 1..10 in order. Draws from platform::Random; the room
// reseeds it from the clock before calling, tests seed it.
ProblemSet generateProblems(const TaskParameters& parameters);

// The caption of a problem with the operands shown, for every kind but the equations. The
// operation matters for the mixed and rough-estimate kinds only; the others imply theirs.
QString problemText(Kind kind, Operation operation, int a, int first, int second,
                    const QString& languageCode);

// The caption of an equation row of kind 1..5 (see the drawing in the .cpp); z is used by kind 5.
QString equationText(int equationKind, int x, int y, int z = 0);

// The word between the two operands of the percent kinds.
QString percentOfWord(const QString& languageCode);   // "RTprocav": p % <word> base
QString percentWhatWord(const QString& languageCode); // "RTproc": X <word> Y

// The operand text with its leading blanks, for the width hint of the kind.
QString paddedOperand(int value, int widthHint, bool isFirst);

// A pupil's text read as a whole number: blanks around it, an optional sign, then digits only.
std::optional<int> readWholeNumber(const QString& text);

// Whether an estimate lies within ten percent of the exact value, bounds included.
bool withinEstimate(int exact, int estimate);

// Whether a typed answer is right for a row with the expected answer (the room's TestAnswer
// rule included: the first character upper-cased equal to the whole of testAnswer).
bool isRightAnswer(Kind kind, const QString& typed, const QString& expected,
                   const QString& testAnswer);

// The mark after a judged answer: "R" ("Ok" in Italian) when right; a blank, or "-" for the
// estimates, when wrong.
QString answerMark(Kind kind, bool right, const QString& languageCode);

// What the mark label of a row shows after judging: the field's text, then the mark after at
// least one blank and as many more as make the two at least six characters; empty text gives an
// empty label.
QString markLabelText(const QString& fieldText, const QString& mark);

} // namespace game::arithmetic
