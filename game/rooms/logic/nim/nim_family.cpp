/*
 * Describes the Nim room to the room kit in one static table: the factory that opens the form, the
 * picture, sounds and text entries it uses, and named scenes. A scene can carry an action that
 * plays a pupil's input into the opened form, through the same entry points as real clicks and
 * keys.
 */
#include "nim_family.h"

#include "nim_room.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLabel>

namespace game {

namespace {

// The pupil types a heap's letter and, when `count` is given, how many to take.
std::function<void(platform::Form*)> typed(QChar letter, QChar count = QChar()) {
    return [letter, count](platform::Form* form) {
        auto* room = qobject_cast<TFNim*>(form);
        if (room == nullptr) {
            return;
        }
        room->Click(letter);
        // A null count stops at the chosen heap. Otherwise keyUp is emitted by hand, since the
        // room takes the number from that signal and not from the box's text.
        if (!count.isNull()) {
            room->EFing2->setText(QString(count));
            Q_EMIT room->EFing2->keyUp(QString(count));
        }
    };
}

} // namespace

// Heap C always starts with 5 pieces, so the scenes' 9 is refused and their 2 accepted whatever A
// and B draw.
const RoomFamily& nimFamily() {
    static const RoomFamily family{
        QStringLiteral("nim"),
        {RoomKind::Nim},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFNim::open(services, entry);
        },
        {{"zor420", "Nim: the chamber of the three heaps"}},
        {
            {"nimmark", "Nim: a piece leaves the screen"},
            {"next", "Nim: a heap letter or a number is taken"},
            {"nono", "Nim: an input is refused"},
            {"knock", "Nim: the game is over"},
        },
        {},
        {},
        {
            {"rules.txt", "RTnim", 0, 1, "rules of Nim: title and first rule"},
            {"helps.txt", "RTnim", 0, 1, "help of Nim: title and first hint"},
            {"games.txt", "RTnim", 0, 8,
             "Nim: prompts, the computer's move, the refusal, the level, the two endings"},
        },
        {},
        {
            {QStringLiteral("room08-nim-start"), 8, 1, {}},
            {QStringLiteral("room08-nim-heap-chosen"), 8, 1, typed(u'C')},
            {QStringLiteral("room42-nim-refused"), 42, 1, typed(u'C', u'9')},
            {QStringLiteral("room42-nim-computer-thinks"), 42, 1, typed(u'C', u'2')},
        },
    };
    return family;
}

} // namespace game
