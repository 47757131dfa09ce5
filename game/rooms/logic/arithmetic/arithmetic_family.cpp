/*
 * Describes the arithmetic rooms to the rest of the game in one constant record: how a room is
 * opened, which pictures, sounds and texts it uses, and which partly answered states the renderer
 * shows. The states are produced by playing: answerRows builds a function that types answers into
 * an open TFHead and sends them through the room's own key handling, so marks, moves and fields
 * come out as in a real visit.
 */
#include "arithmetic_family.h"

#include "arithmetic_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLineEdit>

namespace game {

namespace {

// The first `answered` rows answered, the third of them wrongly, as a pupil midway sees them.
std::function<void(platform::Form*)> answerRows(int answered) {
    // The count is captured by value because the returned function runs after this call has ended.
    return [answered](platform::Form* form) {
        auto* head = qobject_cast<TFHead*>(form);
        if (head == nullptr) {
            return;
        }
        // i counts the answers sent, not the rows. The row is read anew each time because KeyNer
        // moves the round on, and the loop stops early if an answer ends the room.
        for (int i = 1; i <= answered && !head->round().finished(); ++i) {
            const int row = head->round().currentRow();
            QLineEdit* field = head->Edits[static_cast<std::size_t>(row - 1)];
            const QString right = head->round().problem(row).expected;
            // The third answer gets an extra digit: an expected "12" is sent as "121".
            field->setText(i == 3 ? right + QStringLiteral("1") : right);
            // KeyNer reads the text back from the field, so setText must come first. Calling it
            // directly needs no key event and no keyboard focus.
            head->KeyNer(platform::vk::Return);
        }
    };
}

} // namespace

const RoomFamily& arithmeticFamily() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The text entries for "RTejretta" and geom.txt name the lines that TFHead::start reads, so
    // both places must change together.
    static const RoomFamily family{
        QStringLiteral("arithmetic"),
        {RoomKind::Arithmetic},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            // One opener serves every room of the family, as TFHead takes its kind, numbers and
            // flags from the entry.
            return TFHead::open(services, entry);
        },
        // Pictures.
        {
            {"zor402", "background of the arithmetic rooms"},
            {"zor414", "hourglass sign of a timed arithmetic room"},
            {"bakKrit1", "background of the mixed-operations room RTbland"},
        },
        // Sounds.
        {
            {"next", "an answer is sent (rooms without the hourglass)"},
        },
        {},
        {},
        // Text entries: rules (line 0 the title), help, the single-pass notice, instructions.
        {
            {"rules.txt", "RTadd", 0, 1, "rules of addition: title and first rule"},
            {"rules.txt", "RTsub", 0, 1, "rules of subtraction: title and first rule"},
            {"rules.txt", "RTmult", 0, 1, "rules of multiplication: title and first rule"},
            {"rules.txt", "RTdiv", 0, 1, "rules of division: title and first rule"},
            {"rules.txt", "RTbland", 0, 1, "rules of mixed operations: title and first rule"},
            {"rules.txt", "RTover", 0, 1, "rules of rough estimates: title and first rule"},
            {"rules.txt", "RTprocav", 0, 1, "rules of percent of a number: title and first rule"},
            {"rules.txt", "RTproc", 0, 1, "rules of what percentage: title and first rule"},
            {"rules.txt", "RTekva", 0, 1, "rules of equations: title and first rule"},
            {"rules.txt", "RTejretta", 1, 1, "notice of a single-pass arithmetic room"},
            {"helps.txt", "RTadd", 0, 1, "help of addition: title and first hint"},
            {"helps.txt", "RTsub", 0, 1, "help of subtraction: title and first hint"},
            {"helps.txt", "RTmult", 0, 1, "help of multiplication: title and first hint"},
            {"helps.txt", "RTdiv", 0, 1, "help of division: title and first hint"},
            {"helps.txt", "RTbland", 0, 1, "help of mixed operations: title and first hint"},
            {"helps.txt", "RTover", 0, 1, "help of rough estimates: title and first hint"},
            {"helps.txt", "RTprocav", 0, 1, "help of percent of a number: title and first hint"},
            {"helps.txt", "RTproc", 0, 1, "help of what percentage: title and first hint"},
            {"helps.txt", "RTekva", 0, 1, "help of equations: title and first hint"},
            {"geom.txt", "RTprocav", 0, 0, "instruction line of percent of a number"},
            {"geom.txt", "RTproc", 0, 0, "instruction line of what percentage"},
            {"geom.txt", "RTekva", 0, 0, "instruction line of equations"},
        },
        {},
        // The renderer's states: a room of each kind partly answered.
        {
            {QStringLiteral("room01-addition"), 1, 1, answerRows(4)},
            {QStringLiteral("room24-estimate-hourglass"), 24, 2, answerRows(3)},
            {QStringLiteral("room32-equations"), 32, 1, answerRows(2)},
            {QStringLiteral("room35-single-pass"), 35, 1, answerRows(5)},
            {QStringLiteral("room51-mixed"), 51, 1, answerRows(2)},
            {QStringLiteral("room59-percent"), 59, 1, answerRows(2)},
        },
    };
    return family;
}

} // namespace game
