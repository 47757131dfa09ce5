#pragma once

// The inequalities drill without any widget: the numbers of each question, the pupil's signs,
// the points (never below 0), the countdown and the room's own outcome with its ladder.

#include "shell/exit.h"

#include <QString>
#include <optional>

namespace game::inequalities {

constexpr int LowestNumber = -100;
constexpr int HighestNumber = 99;
constexpr int StartTime = 91;     // the first tick shows 90
constexpr int LadderSeconds = 30; // the target reached with this much time left earns a ladder

// " <", " =" or " >" between a and b.
QString rightSign(int a, int b);
// A number as the table shows it: right-aligned in four characters.
QString tableNumber(int value);

class InequalitiesDrill {
public:
    explicit InequalitiesDrill(int target);

    // Draws the two numbers of the next question (platform::Random); question numbers count
    // from 1.
    void nextQuestion();
    int questionNumber() const { return question_; }
    int a() const { return a_; }
    int b() const { return b_; }

    struct Judged {
        bool right = false;
        bool firstTimeAtTarget = false; // "git" plays, the go-on button shows
        int points = 0;
    };
    // The pupil's sign (" <", " =", " >"); nullopt once the room is finished or while the
    // question already has its sign.
    std::optional<Judged> click(const QString& sign);
    bool answered() const { return answered_; }

    struct Tick {
        int timeLeft = 0;
        bool red = false;   // 10 seconds or less
        bool leave = false; // the time has run out
    };
    // One second of the countdown. At 1 the room is finished (no more clicks count); at 0 it
    // leaves. Nothing once it has left.
    std::optional<Tick> tick();

    struct Outcome {
        game::Exit exitDirection = game::Exit::down;
        bool ladder = false;
        int resultLine = 0; // entry line of "RTleave"
    };
    // Finishes the room (once): "up" at the target or above, "left" for at least one point,
    // "down" for none; the ladder for the target with at least 30 seconds left.
    std::optional<Outcome> leave();

    int target() const { return target_; }
    int points() const { return points_; }
    int timeLeft() const { return timeLeft_; }
    bool finished() const { return finished_; }
    bool left() const { return left_; }
    bool targetReached() const { return points_ >= target_; }

private:
    int target_;
    int points_ = 0;
    int timeLeft_ = StartTime;
    int question_ = 0;
    int a_ = 0;
    int b_ = 0;
    bool answered_ = false;
    bool gitPlayed_ = false;
    bool finished_ = false;
    bool left_ = false;
};

} // namespace game::inequalities
