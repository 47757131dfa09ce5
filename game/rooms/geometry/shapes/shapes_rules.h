#pragma once

// One visit of a shapes-and-solids room without its widgets: the four rooms of one form (plane
// shapes, the cube puzzle, solids, gold), what each task shows and accepts, the judging and the
// outcome with its set-back of the room number when nothing was right.

#include "rooms/kit/room_protocol_rules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace game::shapes {

enum class Kind { PlaneShapes, Cube, Solids, Gold };

// The room of a text key ("RTtwodim", "RTkub", "RTthreedim", "RTguld").
std::optional<Kind> kindOfKey(const QString& key);

struct KindInfo {
    int tasks;         // 5 or 6
    int answerTable;   // the answer-table type the room looks up
    const char* right; // the right and wrong marks
    const char* wrong;
    int setBackRoom; // the room number when none was right; 0: none
};
const KindInfo& info(Kind kind);

// What a task shows: the question lines and the picture, and where its answers come from.
struct ShapesTask {
    int number = 0;
    // The upper question line: an entry line, Hidden, Emptied (shown without text) or Keep (as
    // the task before left it).
    static constexpr int Hidden = -1;
    static constexpr int Emptied = -2;
    static constexpr int Keep = -3;
    int upperLine = Keep;
    int lowerLine = 0;
    QString picture;             // the picture shown (solids, cube, gold); empty: none new
    int table = 0;               // answer-table type looked up; 0: the fixed answers
    QStringList fixed;           // the fixed accepted answers
    bool anyAnswer = false;      // gold task 6: whatever is typed is taken
    std::optional<bool> letters; // LettersAllowed set or cleared by the task
};

// The set-up of task `number` of a room.
ShapesTask taskOf(Kind kind, int number);

// The seven answer slots of an answer-table lookup (type, sub-index).
using SlotLookup = std::function<std::array<QString, 7>(int type, int subIndex)>;

class ShapesRound {
public:
    ShapesRound(Kind kind, SlotLookup lookup, const QString& testAnswer);

    const ShapesTask& nextTask();
    const ShapesTask& task() const { return task_; }
    Kind kind() const { return kind_; }
    int taskCount() const { return info(kind_).tasks; }
    int taskNumber() const { return task_.number; }
    // The answers the current task accepts (slots that hold "x" are never matched).
    QStringList accepted() const { return accepted_; }

    // Blanks removed, then apostrophes.
    static QString cleaned(const QString& typed);
    bool judge(const QString& typed);
    bool done() const;

    // Decides the outcome; returns the room number to set when none was right (0: unchanged).
    int leave();
    int rightAnswers() const { return tally_.rightAnswers; }
    bool finished() const { return tally_.finished; }
    Exit exitDirection() const { return tally_.exitDirection; }

private:
    Kind kind_;
    SlotLookup lookup_;
    QString testAnswer_;
    ShapesTask task_;
    QStringList accepted_;
    RoomTally tally_;
};

} // namespace game::shapes
