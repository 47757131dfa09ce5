#pragma once

// One visit of an arithmetic room without its widgets: the ten rows, which row is current, the
// judging and marking of answers, the moves between rows in retry and single-pass rooms, and
// the outcome.

#include "arithmetic_tasks.h"
#include "rooms/kit/room_protocol_rules.h"

#include <QChar>
#include <QString>
#include <array>
#include <optional>

namespace game::arithmetic {

// How a mark label is coloured: right (green, or gold against the hourglass) or wrong (red).
enum class MarkColour { Green, Gold, Red };
// The colour as 0xRRGGBB: green 0,128,0; the game's gold 233,165,22; red 255,0,0.
constexpr unsigned markColourRgb(MarkColour colour) {
    return colour == MarkColour::Green  ? 0x008000u
           : colour == MarkColour::Gold ? 0xE9A516u
                                        : 0xFF0000u;
}

struct RowMark {
    int row = 0; // 1..10
    bool right = false;
    QString labelText; // the field's text and the mark
    MarkColour colour = MarkColour::Red;
};

// What one key in an answer field did.
struct KeyOutcome {
    bool taken = false;          // Enter, Up or Down while the room runs; nothing else acts
    bool playNext = false;       // the sound "next" (not against the hourglass)
    QString fieldText;           // the field's text afterwards ("RTproc" adds its "%")
    std::optional<RowMark> mark; // set when the row was judged
    bool leave = false;          // the room is done and exitDirection() is final
    int currentRow = 1;          // the row whose field is active afterwards
};

class ArithmeticRound {
public:
    // The characters an answer field discards (Enter and Escape); it takes at most this many.
    static bool fieldKeepsChar(QChar c);
    static constexpr int FieldMaxLength = 5;
    // Alt becomes a blank in the fields, so that it does nothing there.
    static int remappedKey(int virtualKey);

    ArithmeticRound(Kind kind, const ProblemSet& problems, bool retry, bool hourglass,
                    const QString& languageCode, const QString& testAnswer);

    // A key pressed in the current row's field, with the field's text.
    KeyOutcome keyDown(int virtualKey, const QString& fieldText);

    Kind kind() const { return kind_; }
    bool retry() const { return retry_; }
    bool hourglass() const { return hourglass_; }
    int currentRow() const { return current_; }
    bool solved(int row) const { return solved_.at(index(row)); }
    const Problem& problem(int row) const { return problems_.at(index(row)); }
    int rightAnswers() const { return tally_.rightAnswers; }
    bool finished() const { return tally_.finished; }
    // "down" until the room is left, then its outcome.
    Exit exitDirection() const { return tally_.exitDirection; }

private:
    static std::size_t index(int row) { return static_cast<std::size_t>(row - 1); }
    RowMark judge(const QString& fieldText);
    void move(int virtualKey, const QString& fieldText);
    int nextUnsolved(int row, int step) const;

    Kind kind_;
    ProblemSet problems_;
    bool retry_;
    bool hourglass_;
    QString languageCode_;
    QString testAnswer_;
    std::array<bool, ProblemCount> solved_{};
    int current_ = 1;
    RoomTally tally_;
};

} // namespace game::arithmetic
