/*
 * Describes the Nim room to the room kit: its name and kind, how it is opened, its resources and
 * its sample states. The samples drive the form by the paths a pupil uses, or call showOutcome()
 * directly to show an ending without playing a game.
 */
#include "nim_family.h"

#include "nim_room.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLabel>

namespace game::rooms::nim {
// nim_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::nim

namespace game {

namespace {

// The pupil types a heap's letter and, when `count` is given, how many to take.
std::function<void(platform::Form*)> typed(QChar letter, QChar count = QChar()) {
    // The letter and count are captured by value, since the function runs long after typed() has
    // returned.
    return [letter, count](platform::Form* form) {
        auto* room = qobject_cast<TFNim*>(form);
        if (room == nullptr) {
            return;
        }
        room->Click(letter);
        if (!count.isNull()) {
            room->EFing2->setText(QString(count));
            // Setting the text alone starts nothing; the keyUp signal runs the handler connected
            // in TFNim's constructor. That handler needs a chosen heap, so Click() must come
            // first.
            Q_EMIT room->EFing2->keyUp(QString(count));
        }
    };
}

} // namespace

const RoomFamily& nimFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("nim"),
        .kinds = {RoomKind::Nim},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFNim::open(services, entry);
        },
        .resources = &rooms::nim::resources(),
        .samples =
            {
                {QStringLiteral("room08-nim-start"), 8, 1, {}},
                {QStringLiteral("room08-nim-heap-chosen"), 8, 1, typed(u'C')},
                {QStringLiteral("room42-nim-refused"), 42, 1, typed(u'C', u'9')},
                {QStringLiteral("room42-nim-computer-thinks"), 42, 1, typed(u'C', u'2')},
                {QStringLiteral("room42-nim-lost"), 42, 1,
                 [](platform::Form* form) {
                     if (auto* room = qobject_cast<TFNim*>(form)) {
                         // Only the closing line appears: the knock and the leaving belong to
                         // TFNim::leave(), which is not called here.
                         room->showOutcome(false);
                     }
                 }},
                {QStringLiteral("room08-nim-won"), 8, 1,
                 [](platform::Form* form) {
                     if (auto* room = qobject_cast<TFNim*>(form)) {
                         room->showOutcome(true);
                     }
                 }},
            },
    };
    return family;
}

} // namespace game
