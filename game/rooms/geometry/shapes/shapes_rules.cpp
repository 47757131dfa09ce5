/*
 * Works out what a task of a shapes room shows and accepts, then judges the typed answers and
 * keeps the score of one visit. taskOf has the room's builder fill a ShapesTask, and ShapesRound
 * steps through the tasks with it. A caller takes nextTask(), then judge() once, then done(), and
 * ends with leave().
 */
#include "shapes_rules.h"

#include <algorithm>

namespace game::shapes {

std::optional<Kind> kindOfKey(const QString& key) {
    if (key == QLatin1String("RTtwodim")) {
        return Kind::PlaneShapes;
    }
    if (key == QLatin1String("RTkub")) {
        return Kind::Cube;
    }
    if (key == QLatin1String("RTthreedim")) {
        return Kind::Solids;
    }
    if (key == QLatin1String("RTguld")) {
        return Kind::Gold;
    }
    return std::nullopt;
}

// Rows stand in the order of Kind, since its value is the index. The builders below repeat the
// table numbers, so the two change together.
const KindInfo& info(Kind kind) {
    static constexpr KindInfo kinds[] = {
        {5, 504, "zor513", "zor513g", 2},
        {6, 520, "zor510", "zor510g", 0},
        {6, 524, "zor513", "zor513g", 14},
        {6, 525, "zor508", "zor508g", 0},
    };
    return kinds[static_cast<int>(kind)];
}

namespace {

ShapesTask planeShapes(int n) {
    ShapesTask t;
    t.table = 504;
    switch (n) {
    case 3:
        t.upperLine = ShapesTask::Emptied;
        t.lowerLine = 2;
        break;
    case 5:
        t.upperLine = 3;
        t.lowerLine = 4;
        break;
    default:
        t.upperLine = 0;
        t.lowerLine = 1;
        break;
    }
    return t;
}

ShapesTask cube(int n) {
    ShapesTask t;
    static const char* const fixed[] = {nullptr, nullptr, "6", "27", "54", "27", nullptr};
    static constexpr int lower[] = {0, 0, 1, 3, 5, 6, 7};
    t.lowerLine = lower[n];
    if (fixed[n] == nullptr) {
        t.table = 520;
    } else {
        t.fixed = {QString::fromLatin1(fixed[n])};
    }
    if (n == 1) {
        t.picture = QStringLiteral("zor200");
        t.upperLine = ShapesTask::Hidden;
    } else if (n == 3) {
        t.upperLine = 2;
    } else if (n == 4) {
        t.upperLine = 4;
    } else if (n == 6) {
        t.upperLine = ShapesTask::Hidden;
    }
    return t;
}

ShapesTask solids(int n) {
    // The pyramid has a picture of its own, in the niche as the other solids: the corridor's
    // picture of it is a top view.
    static const char* const pictures[] = {"",       "zor206", "zor201", "zor205",
                                           "zor204", "zor202", "zor203"};
    ShapesTask t;
    t.table = 524;
    t.picture = QString::fromLatin1(pictures[n]);
    if (n == 6) {
        t.upperLine = 1;
        t.lowerLine = 2;
    } else {
        t.upperLine = ShapesTask::Hidden;
        t.lowerLine = 0;
    }
    return t;
}

ShapesTask gold(int n) {
    ShapesTask t;
    static constexpr int lower[] = {0, 1, 2, 3, 4, 5, 7};
    t.lowerLine = lower[n];
    // Task 1 turns letters off and tasks 2 to 5 leave the setting alone; task 6 allows them again.
    switch (n) {
    case 1:
        t.picture = QStringLiteral("zor421");
        t.upperLine = 0;
        t.fixed = {QStringLiteral("600")};
        t.letters = false;
        break;
    case 2:
        t.upperLine = ShapesTask::Hidden;
        t.fixed = {QStringLiteral("800")};
        break;
    case 3:
        t.fixed = {QStringLiteral("16"), QStringLiteral("15")};
        break;
    case 4:
    case 5:
        t.table = 525;
        break;
    default:
        t.upperLine = 6;
        t.anyAnswer = true;
        t.letters = true;
        break;
    }
    return t;
}

} // namespace

// The clamp keeps the builders' array indexes in range: cube task 7 becomes 6. The number is set
// last, as a builder returns a fresh task with number 0.
ShapesTask taskOf(Kind kind, int number) {
    const int n = std::clamp(number, 1, info(kind).tasks);
    ShapesTask t;
    switch (kind) {
    case Kind::PlaneShapes:
        t = planeShapes(n);
        break;
    case Kind::Cube:
        t = cube(n);
        break;
    case Kind::Solids:
        t = solids(n);
        break;
    case Kind::Gold:
        t = gold(n);
        break;
    }
    t.number = n;
    return t;
}

ShapesRound::ShapesRound(Kind kind, SlotLookup lookup, const QString& testAnswer)
    : kind_(kind), lookup_(std::move(lookup)), testAnswer_(testAnswer) {
    tally_.start(info(kind).tasks);
}

// The number starts at 0, so the first call gives task 1, and a call after the last task gives the
// last again. A lookup replaces the fixed answers.
const ShapesTask& ShapesRound::nextTask() {
    task_ = taskOf(kind_, task_.number + 1);
    accepted_ = task_.fixed;
    if (task_.table != 0 && lookup_) {
        accepted_.clear();
        for (const QString& slot : lookup_(task_.table, task_.number)) {
            // "x" is what an unfilled slot holds; the box upper-cases, so it never matches.
            if (slot != QLatin1String("x")) {
                accepted_.append(slot);
            }
        }
    }
    return task_;
}

QString ShapesRound::cleaned(const QString& typed) {
    QString s = typed;
    s.remove(u' ');
    s.remove(u'\'');
    return s;
}

// Only the typed side is stripped, so "2 7" matches the "27" of cube task 3. A right answer goes
// to the tally on each call, so a task is judged once.
bool ShapesRound::judge(const QString& typed) {
    const QString answer = cleaned(typed);
    const bool right = task_.anyAnswer || accepted_.contains(answer) ||
                       equalsTestAnswerAsTyped(answer, testAnswer_);
    if (right) {
        tally_.countRight();
    }
    return right;
}

// The second test already holds when the last task is set up, so ask this after judge(), not
// before.
bool ShapesRound::done() const {
    return tally_.rightAnswers == taskCount() || task_.number >= taskCount();
}

// With nothing right, plane shapes give room 2 and solids room 14; the cube and gold give 0.
int ShapesRound::leave() {
    tally_.leave();
    return tally_.rightAnswers == 0 ? info(kind_).setBackRoom : 0;
}

} // namespace game::shapes
