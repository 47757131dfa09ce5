/*
 * Holds the chart rooms' rules without any widget. Four values are drawn and adjusted so that one
 * is clearly the largest, and each task is then built from them as question lines plus accepted
 * texts, a number window, or both. DiagramRound carries one visit: nextTask() draws the values on
 * its first call and builds the task, judge() compares an answer with the current task and counts
 * it when right, and the exit and closing sound follow from that count.
 */
#include "diagram_rules.h"

#include "common/language_rules.h"
#include "platform/random.h"
#include "rooms/kit/room_protocol_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::diagrams {

namespace {

// Nearest whole number, a half to the even neighbour (the default rounding mode).
int roundEven(double v) {
    // For example, 12.5 gives 12 and 37.5 gives 38.
    return static_cast<int>(std::nearbyint(v));
}

// Both ends are included. A line the entry lacks comes back as an empty string, so the result
// keeps its length.
QStringList lines(const QStringList& entry, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) {
        out << entry.value(i);
    }
    return out;
}

struct Draw {
    int base;
    int spread;
};
Draw drawFor(Chart chart) {
    switch (chart) {
    case Chart::Bar:
        return {4, 20};
    case Chart::Pie:
        return {100, 250};
    case Chart::Line:
        break;
    }
    return {100, 600};
}

// The first position holding the largest value, 0-based.
int firstLargest(const std::array<int, 4>& a) {
    // max_element returns the first of equal maxima, which settles ties: {5, 9, 3, 9} gives 1.
    return static_cast<int>(std::max_element(a.begin(), a.end()) - a.begin());
}

} // namespace

std::optional<Chart> chartForKey(const QString& roomKey) {
    if (roomKey == QLatin1String("RTdiastapel"))
        return Chart::Bar;
    if (roomKey == QLatin1String("RTdiacirkel"))
        return Chart::Pie;
    if (roomKey == QLatin1String("RTdialinje"))
        return Chart::Line;
    return std::nullopt;
}

int taskCount(Chart chart) {
    return chart == Chart::Bar ? 5 : 4;
}

ChartPictures picturesFor(Chart chart) {
    switch (chart) {
    case Chart::Bar:
        return {"zor511", "zor511g", "zor602a", "ojojoj"};
    case Chart::Pie:
        return {"zor509", "zor509g", "zor422", "haha"};
    case Chart::Line:
        break;
    }
    return {"zor512", "zor512g", "zor212", "pond"};
}

// Example: {10, 20, 20, 5} has its first 20 raised to 21, so the total is 56. The first three
// percentages are 18, 38 (from 37.5) and 36, and the fourth takes the remaining 8, though 5 of 56
// alone would round to 9. That remainder is what keeps the sum at 100.
Values finishValues(std::array<int, 4> drawn) {
    Values v;
    v.a = drawn;
    v.smallest = *std::min_element(drawn.begin(), drawn.end());
    const int at = firstLargest(drawn);
    int largest = drawn[static_cast<size_t>(at)] + 1;
    // The test looks at the value already raised: 99 becomes 100 and stays, while 100 becomes 101
    // and then 111.
    if (largest > 100) {
        largest += 10;
    }
    v.a[static_cast<size_t>(at)] = largest;
    v.largest = largest;
    v.largestPosition = at + 1;
    v.total = v.a[0] + v.a[1] + v.a[2] + v.a[3];
    for (size_t i = 0; i < 3; ++i) {
        v.percent[i] = roundEven(v.a[i] * 100.0 / v.total);
    }
    v.percent[3] = 100 - v.percent[0] - v.percent[1] - v.percent[2];
    return v;
}

Values drawValues(Chart chart) {
    const Draw d = drawFor(chart);
    std::array<int, 4> a{};
    // Raising the first largest does not move it, so checking the raw draw is enough to keep
    // largestPosition within 1..3. A tie that includes position 4 is kept, because the earlier one
    // counts.
    do {
        for (int& x : a) {
            x = d.base + platform::Random::between(0, d.spread);
        }
    } while (firstLargest(a) == 3);
    return finishValues(a);
}

// Builds a task from scratch for each call. What a case leaves alone keeps its default: no
// accepted text, digits only, and a window that contains nothing. A number outside the chart's
// tasks gives a task with no text and no answer.
DiagramTask taskFor(Chart chart, int number, const Values& v, const QStringList& entry,
                    const QString& languageCode, const AnswerLookup& lookup) {
    DiagramTask t;
    t.number = number;
    t.accepted.fill(QString());
    // Fills the slots from the front; the array has seven, so no case may pass more.
    auto accept = [&t](std::initializer_list<QString> answers) {
        size_t i = 0;
        for (const QString& a : answers) {
            t.accepted[i++] = a;
        }
    };
    auto within = [&t](int value, int n) { t.window = {value - n, value + n}; };
    auto lookUp = [&](int type) {
        const AnswerSlots found = lookup(type, number);
        std::copy(found.begin(), found.end(), t.accepted.begin());
    };
    switch (chart) {
    case Chart::Bar:
        switch (number) {
        case 1:
            t.text = lines(entry, 1, 6);
            accept({QString::number(v.largest)});
            break;
        case 2:
            t.text = lines(entry, 8, 10);
            accept({QString::number(v.largestPosition)});
            break;
        case 3:
            t.text = lines(entry, 12, 14);
            accept({QString::number(v.smallest)});
            break;
        case 4:
            t.text = lines(entry, 16, 18);
            accept({QString::number(v.total)});
            break;
        case 5:
            t.lettersAllowed = true;
            lookUp(511);
            t.text = lines(entry, 20, 22);
            break;
        }
        break;
    case Chart::Pie:
        switch (number) {
        case 1:
            t.text = lines(entry, 1, 6);
            accept({QStringLiteral("100"), QStringLiteral("100%")});
            break;
        case 2: {
            t.lettersAllowed = true;
            // The table gives the colour words of slices 1..4; only the largest slice's counts.
            const AnswerSlots colours = lookup(512, number);
            // The slice number counts as well as its colour: with slice 2 largest, both colours[1]
            // and "2" are right.
            accept({colours[static_cast<size_t>(v.largestPosition - 1)],
                    QString::number(v.largestPosition)});
            t.text = lines(entry, 8, 10);
            break;
        }
        case 3: {
            // Integer division cuts the total down to full hundreds. With a total of 987 and a
            // third value of 250, the question uses 900, x is 228 (from 227.96) and the window is
            // 217..239. No text is accepted here, so the window does the work.
            const int hundreds = v.total / 100 * 100;
            t.text = QStringList{entry.value(12) + u' ' + QString::number(hundreds) + u' '} +
                     lines(entry, 13, 15);
            const int x = roundEven(double(hundreds) * v.a[2] / v.total);
            t.window = {roundEven(0.95 * x), roundEven(1.05 * x)};
            break;
        }
        case 4:
            t.lettersAllowed = true;
            lookUp(512);
            t.text = lines(entry, 17, 19);
            break;
        }
        break;
    case Chart::Line:
        switch (number) {
        case 1:
            t.text = QStringList{entry.value(1), entry.value(2), QString(12, u' '), entry.value(3)};
            accept({QString::number(v.largest)});
            // Leaves room for reading the value off the chart: a largest value of 640 accepts
            // 615..665.
            within(v.largest, 25);
            break;
        case 2:
            t.text = lines(entry, 5, 6);
            accept({QString::number(v.largestPosition)});
            break;
        case 3: {
            // The gap between the second and third values, whichever is higher. For a small gap
            // the window reaches below zero: 10 gives -20..40.
            const int d = std::abs(v.a[2] - v.a[1]);
            t.text = lines(entry, 8, 9);
            accept({QString::number(d)});
            within(d, 30);
            break;
        }
        case 4:
            t.lettersAllowed = true;
            lookUp(513);
            // For such a language the slots just looked up are overwritten and the task becomes a
            // number task: a smallest value of 120 accepts 85..155.
            if (common::languageRules(languageCode).lineChartSmallest) {
                // The question asks for a value: the chart's name is never its answer.
                t.accepted.fill(QStringLiteral("x"));
                t.accepted[0] = QString::number(v.smallest);
                within(v.smallest, 35);
            }
            t.text = lines(entry, 11, 12);
            break;
        }
        break;
    }
    return t;
}

// "45%" gives 45 and "%45" gives 0. Blanks are skipped, so "1 200" gives 1200.
int numericValue(const QString& typed) {
    int value = 0;
    for (const QChar ch : typed) {
        if (ch == u' ') {
            continue;
        }
        // The size is tested before the next digit is added, so the result never passes 1000000009
        // and fits an int.
        if (ch < u'0' || ch > u'9' || value > 100000000) {
            break;
        }
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

bool isRight(const QString& typed, const DiagramTask& task, const QString& testAnswer) {
    QString answer = typed;
    answer.remove(u' ');
    // An empty answer stops here, before it could equal an empty slot or an empty TestAnswer.
    if (answer.isEmpty()) {
        return false;
    }
    for (const QString& a : task.accepted) {
        if (!a.isEmpty() && a == answer) {
            return true;
        }
    }
    // Text without a leading digit has the numeric value 0, which would fall inside a window such
    // as -20..40; this test keeps words out of the window check.
    const bool startsWithDigit = answer.front() >= u'0' && answer.front() <= u'9';
    return equalsTestAnswerAsTyped(answer, testAnswer) ||
           (startsWithDigit && task.window.contains(numericValue(answer)));
}

DiagramRound::DiagramRound(Chart chart, QString languageCode, AnswerLookup lookup)
    : chart_(chart), language_(std::move(languageCode)), lookup_(std::move(lookup)) {}

const DiagramTask& DiagramRound::nextTask(const QStringList& entryLines) {
    // A fresh task has number 0, so the first call gives task 1.
    const int number = task_.number + 1;
    // Values put in beforehand with setValues() set drawn_ and are kept instead of a new draw.
    if (number == 1 && !drawn_) {
        values_ = drawValues(chart_);
        drawn_ = true;
    }
    task_ = taskFor(chart_, number, values_, entryLines, language_, lookup_);
    return task_;
}

// Each right call adds to the count, so it must be called once per task.
bool DiagramRound::judge(const QString& typed, const QString& testAnswer) {
    const bool right = isRight(typed, task_, testAnswer);
    if (right) {
        ++right_;
    }
    return right;
}

Exit DiagramRound::exitDirection() const {
    return standardOutcome(right_, taskCount(chart_));
}

QString DiagramRound::closingSound() const {
    if (chart_ == Chart::Line) {
        return QStringLiteral("pond");
    }
    // The sound follows the exit, so the two cannot disagree about whether the visit was passed.
    return exitDirection() == Exit::up ? QStringLiteral("zorvhaha") : QStringLiteral("haha");
}

} // namespace game::diagrams
