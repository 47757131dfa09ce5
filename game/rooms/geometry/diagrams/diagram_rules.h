#pragma once

// The diagrams room's rules without any widget: the four values and their percentages, each
// task's question lines and accepted answers (with a tolerance window), and judging.

#include "rooms/kit/answer_slots.h"
#include "shell/exit.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace game::diagrams {

// The answer-table lookup of the chosen language: (type, sub-index) to the seven slots.
using AnswerLookup = std::function<AnswerSlots(int type, int subIndex)>;

enum class Chart { Bar = 1, Pie = 2, Line = 3 };

std::optional<Chart> chartForKey(const QString& roomKey);
int taskCount(Chart chart); // 5 bars, 4 pie, 4 line

// The pictures of a chart kind: the right and wrong marks and the picture beside the questions.
struct ChartPictures {
    QString right, wrong, picture, clickSound;
};
ChartPictures picturesFor(Chart chart);

struct Values {
    std::array<int, 4> a{};       // the four values, the largest raised so it is unique
    std::array<int, 4> percent{}; // whole percentages summing to 100
    int total = 0;
    int smallest = 0;
    int largest = 0;
    int largestPosition = 0; // 1..3
};

// Draws four values base + 0..spread from platform::Random, again while the first largest
// stands at position 4, then finishes them.
Values drawValues(Chart chart);
// The values of a draw: the largest raised by 1 (and 10 more when it then exceeds 100), the
// total, and the percentages (p1..p3 rounded, a half to the even neighbour; p4 the rest).
Values finishValues(std::array<int, 4> drawn);

// A closed window of accepted numbers; empty when lower > upper.
struct Window {
    int lower = 2;
    int upper = 1;
    bool contains(int v) const { return v >= lower && v <= upper; }
};

struct DiagramTask {
    int number = 0;
    QStringList text; // the question box's lines
    std::array<QString, 7> accepted;
    Window window;
    bool lettersAllowed = false;
};

// Task `number` of a chart from the key's entry lines and the visit's values.
DiagramTask taskFor(Chart chart, int number, const Values& values, const QStringList& entryLines,
                    const QString& languageCode, const AnswerLookup& lookup);

// The whole number of the leading digits of an answer with its blanks removed (0 otherwise).
int numericValue(const QString& typed);
// Blanks removed; right when equal to an accepted answer or TestAnswer, or when the numeric
// value lies in the window.
bool isRight(const QString& typed, const DiagramTask& task, const QString& testAnswer);

// One visit.
class DiagramRound {
public:
    DiagramRound(Chart chart, QString languageCode, AnswerLookup lookup);
    // Task 1 draws the values; the later tasks use them.
    const DiagramTask& nextTask(const QStringList& entryLines);
    bool judge(const QString& typed, const QString& testAnswer);
    bool over() const { return right_ == taskCount(chart_) || task_.number == taskCount(chart_); }
    Exit exitDirection() const;
    // The closing sound: "pond" for the line chart, else "zorvhaha" when passed, "haha" not.
    QString closingSound() const;

    const Values& values() const { return values_; }
    void setValues(const Values& values) {
        values_ = values;
        drawn_ = true;
    }
    const DiagramTask& task() const { return task_; }
    int rightAnswers() const { return right_; }
    Chart chart() const { return chart_; }

private:
    Chart chart_;
    QString language_;
    AnswerLookup lookup_;
    Values values_;
    bool drawn_ = false;
    int right_ = 0;
    DiagramTask task_;
};

} // namespace game::diagrams
