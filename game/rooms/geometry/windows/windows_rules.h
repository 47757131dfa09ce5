#pragma once

// The windows and market rooms without any widget: five picture questions each, the pictures
// and their transitions, the answers each task accepts, the weight drawn for the market's
// price, judging, and the marks of the two rooms.

#include "rooms/kit/room_protocol_rules.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace game::windows {

// "RTwindows" (room 62) or "RTmark" (room 6).
enum class Variant { Windows, Market };
std::optional<Variant> variantForKey(const QString& roomKey);

constexpr int TaskCount = 5;

// One question label: entry line `line` followed by `suffix`; line -1 hides the label.
struct QuestionLine {
    int line = -1;
    QString suffix;
};

struct Task {
    int number = 0;
    std::array<QuestionLine, 3> questions; // LQuest1, LQuest2, LQuest3
    QString picture;                       // shown in MB1
    QChar transition;                      // 'h' (windows) or 'f' (market)
    int speed = 0;
    bool lettersAllowed = true;
    QStringList accepted;   // the fixed answers; empty when a table names them
    int lookupType = 0;     // answer table of the task (sub-index = task number), 0 for none
    bool hidePanel = false; // PHide covers the answer on the first market picture
};

// The right and the wrong mark of the room.
QString rightMark(Variant variant);
QString wrongMark(Variant variant);

// A weight from 8 to 15 g: a number from 1 to 15, drawn again while it is 7 or less.
int drawWeight();
constexpr int PricePerGram = 5;

class WindowsRound {
public:
    // The language sets the spacing of the fixed question mark (French " g ?").
    explicit WindowsRound(Variant variant, const QString& languageCode = QString());
    Variant variant() const { return variant_; }
    std::optional<Task> next();
    int weight() const { return weight_; }

private:
    Variant variant_;
    QString questionMark_;
    int number_ = 0;
    int weight_ = 0;
};

// Blanks removed, the answer is right when it equals one of the task's fixed answers, one of
// the first four slots of the task's table lookup, or TestAnswer.
bool isRight(const Task& task, const QString& typed, const QStringList& tableSlots,
             const QString& testAnswer);

// The line of "RTleave" the windows room shows for its exit: 5 solved, 1 nearly, 2 not.
int leaveLine(Exit exitDirection);

} // namespace game::windows
