/*
 * Keeps the state of one visit to the drill: question, points and countdown. The caller alternates
 * nextQuestion() and click(), with tick() running alongside; nullopt means that the call changed
 * nothing. finished_ stops further signs, and left_ also stops questions and ticks.
 */
#include "rooms/geometry/inequalities/inequalities_rules.h"

#include "platform/random.h"

namespace game::inequalities {

QString rightSign(int a, int b) {
    if (a < b) {
        return QStringLiteral(" <");
    }
    if (a > b) {
        return QStringLiteral(" >");
    }
    return QStringLiteral(" =");
}

QString tableNumber(int value) {
    return QString::number(value).rightJustified(4, u' ');
}

InequalitiesDrill::InequalitiesDrill(int target) : target_(target) {}

void InequalitiesDrill::nextQuestion() {
    if (left_) {
        return;
    }
    ++question_;
    a_ = platform::Random::between(LowestNumber, HighestNumber);
    b_ = platform::Random::between(LowestNumber, HighestNumber);
    answered_ = false;
}

std::optional<InequalitiesDrill::Judged> InequalitiesDrill::click(const QString& sign) {
    if (finished_ || question_ == 0 || answered_) {
        return std::nullopt;
    }
    answered_ = true;
    Judged j;
    // Whole strings are compared, so a "<" without its leading blank is judged wrong.
    j.right = sign == rightSign(a_, b_);
    if (j.right) {
        ++points_;
        // Points can drop below the target and climb back; gitPlayed_ keeps the signal to the
        // first time.
        if (points_ >= target_ && !gitPlayed_) {
            gitPlayed_ = true;
            j.firstTimeAtTarget = true;
        }
    } else if (points_ > 0) {
        --points_;
    }
    j.points = points_;
    return j;
}

std::optional<InequalitiesDrill::Tick> InequalitiesDrill::tick() {
    if (left_) {
        return std::nullopt;
    }
    Tick t;
    if (timeLeft_ > 0) {
        --timeLeft_;
    }
    t.timeLeft = timeLeft_;
    t.red = timeLeft_ <= 10;
    if (timeLeft_ <= 1) {
        finished_ = true;
    }
    // From 91, the 90th tick gives 1 and ends the answering, and the 91st gives 0. This only asks
    // to leave: the caller must still call leave().
    t.leave = timeLeft_ == 0;
    return t;
}

std::optional<InequalitiesDrill::Outcome> InequalitiesDrill::leave() {
    if (left_) {
        return std::nullopt;
    }
    left_ = true;
    finished_ = true;
    Outcome o;
    if (points_ >= target_) {
        o.exitDirection = game::Exit::up;
        o.resultLine = 0;
        o.ladder = timeLeft_ >= LadderSeconds;
    } else if (points_ > 0) {
        o.exitDirection = game::Exit::left;
        o.resultLine = 6;
    } else {
        o.exitDirection = game::Exit::down;
        o.resultLine = 2;
    }
    return o;
}

} // namespace game::inequalities
