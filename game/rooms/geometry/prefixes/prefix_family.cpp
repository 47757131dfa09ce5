/*
 * Describes the prefixes and sequences rooms as one record: the room kind, how a room is opened,
 * the resources it needs and a list of sample scenes. A sample that goes beyond the first screen
 * carries a function that plays the open form through the signals of its answer and continue
 * boxes, so the room's own judging and reward code runs. The record is a function-local static,
 * built on the first call and handed out by reference.
 */
#include "prefix_family.h"

#include "platform/virtual_keys.h"
#include "prefix_room.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::prefixes {
// prefix_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::prefixes

namespace game {

namespace {

// The first `tasks` tasks answered with the expected answer, the `wrong`-th (from 1) wrongly.
std::function<void(platform::Form*)> answer(int tasks, int wrong) {
    // The two numbers are captured by value because the function is kept in the family record and
    // runs after answer() has returned. With answer(4, 3) tasks 1, 2 and 4 get the right text and
    // task 3 gets 7; a `wrong` of 0 matches no task.
    return [tasks, wrong](platform::Form* form) {
        auto* room = qobject_cast<TFPrefix*>(form);
        if (room == nullptr) {
            return;
        }
        for (int k = 1; k <= tasks && !room->finished(); ++k) {
            // Read before sending, because judge() empties answers[0].
            const QString right = room->round().task().answers[0];
            room->ESvar->setText(k == wrong ? QStringLiteral("7") : right);
            Q_EMIT room->ESvar->keyUp(room->ESvar->text());
            Q_EMIT room->ESvar->keyDown(platform::vk::Return, 0);
            // There is no going on after the last one, so the scene rests on the answered task.
            if (k < tasks) {
                Q_EMIT room->EReturn->proceed();
            }
        }
    };
}

} // namespace

const RoomFamily& prefixesFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("prefixes"),
        .kinds = {RoomKind::PrefixesSequences},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFPrefix::open(services, entry);
        },
        .resources = &rooms::prefixes::resources(),
        .samples =
            {
                {QStringLiteral("room23-prefixes-start"), 23, 1, {}},
                {QStringLiteral("room23-prefixes-mid"), 23, 1, answer(3, 2)},
                // Task 6, the two letters "da".
                {QStringLiteral("room23-prefixes-deca"), 23, 1,
                 [](platform::Form* form) {
                     // This stops at the answered fifth task; one more proceed poses task 6.
                     answer(5, 0)(form);
                     if (auto* room = qobject_cast<TFPrefix*>(form)) {
                         Q_EMIT room->EReturn->proceed();
                     }
                 }},
                {QStringLiteral("room53-prefixes-mid"), 53, 1, answer(5, 0)},
                {QStringLiteral("room34-sequences-start"), 34, 1, {}},
                {QStringLiteral("room34-sequences-mid"), 34, 1, answer(4, 3)},
                {QStringLiteral("room69-sequences-mid"), 69, 1, answer(5, 0)},
                // Task 6, the widest sequence, while the fifth task's firework still burns.
                {QStringLiteral("room69-sequences-last"), 69, 1,
                 [](platform::Form* form) {
                     answer(5, 0)(form);
                     if (auto* room = qobject_cast<TFPrefix*>(form)) {
                         Q_EMIT room->EReturn->proceed();
                     }
                 }},
            },
    };
    return family;
}

} // namespace game
