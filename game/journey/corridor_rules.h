#pragma once

#include "answer_tables.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace game {

// The riddle corridors between the rooms, apart from their form.

enum class CorridorKind { Typed, PictureClick, Chest, Darts, SlideShow, Stars };

struct CorridorRow {
    const char* key;
    int afterRoom;
    int answerType; // 0: no table lookup
    const char* picture;
    CorridorKind kind;
};

// The sixteen corridors in the order of the journey.
const std::vector<CorridorRow>& corridorTable();
// The corridor that follows a room, if one does.
std::optional<CorridorRow> corridorAfter(int room);

// A typed answer: leading blanks removed, then its first four characters compared exactly with
// the slots and the test answer. Nothing but blanks is no answer at all.
enum class TypedAnswer { Empty, Right, Wrong };
TypedAnswer checkCorridorAnswer(const QString& typed, const AnswerSlots& accepted,
                                const QString& testAnswer);
// The field's text as the check leaves it (leading blanks gone).
QString withoutLeadingBlanks(const QString& typed);

// The picture-click corridor: right only on the answer spot (picture-box coordinates).
bool romClickIsRight(QPoint click);

// The chest corridor: which hint a click (panel coordinates) opens, given the drawn answer
// ("B" or "C"). The middle and right chests swap their hints with the drawn answer.
struct ChestHint {
    int entryLine;
    QString languageSound;
    QRect box;
};
std::optional<ChestHint> chestHintFor(QPoint click, const QString& drawnAnswer);

// The dart corridor: five throws at the board, 45 in all passes.
class DartGame {
public:
    static constexpr int kThrows = 5;
    static constexpr int kTarget = 45;
    static QPoint centre() { return {310, 230}; }
    // Points for a throw at a point of the board (a miss counts straight below the centre).
    static int pointsFor(QPoint click);

    // Takes a throw; false once five have been thrown.
    bool throwAt(QPoint click);
    int throws() const { return throws_; }
    int total() const { return total_; }
    bool finished() const { return throws_ >= kThrows; }
    // The points so far joined by "+", as the answer label shows them.
    QString scoreText() const { return text_; }
    bool passed() const { return total_ == kTarget; }

private:
    int throws_ = 0;
    int total_ = 0;
    QString text_;
};

} // namespace game
