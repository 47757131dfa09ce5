/*
 * Describes the camel cinema as a room family: its name, its room kind, how to open it, the
 * resources it needs and a set of sample runs. A sample run plays the room by writing into the
 * answer box and emitting the signals of its boxes, so the room's own handlers judge the answers
 * and move on.
 */
#include "camel_cinema_family.h"

#include "camel_cinema_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::camel_cinema {
// camel_cinema_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::camel_cinema

namespace game {

namespace {

// The answers a pupil who watched the movie gives, the `wrong`-th of them (from 1) wrong.
std::function<void(platform::Form*)> answer(int tasks, int wrong) {
    return [tasks, wrong](platform::Form* form) {
        auto* bio = qobject_cast<TFBio*>(form);
        if (bio == nullptr) {
            return;
        }
        // An answer can end the room, so the loop checks before each task and again before asking
        // to go on.
        for (int k = 1; k <= tasks && !bio->finished(); ++k) {
            const QString right = bio->round().task().answers[0];
            // Tasks count from 1, so a `wrong` of 0 makes every answer right.
            bio->ESvar->setText(k == wrong ? QStringLiteral("7") : right);
            Q_EMIT bio->ESvar->keyUp(bio->ESvar->text());
            Q_EMIT bio->ESvar->keyDown(platform::vk::Return, 0);
            // Nothing is sent after the last answer, so answer(3, 2) stops with task 3 judged and
            // task 2 wrong.
            if (k < tasks && !bio->finished()) {
                Q_EMIT bio->EReturn->proceed();
            }
        }
    };
}

} // namespace

const RoomFamily& camelCinemaFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("camel cinema"),
        .kinds = {RoomKind::CamelCinema},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFBio::open(services, entry);
        },
        .resources = &rooms::camel_cinema::resources(),
        .samples =
            {
                {QStringLiteral("room17-camel-cinema-start"), 17, 1, {}},
                {QStringLiteral("room17-camel-cinema-third"), 17, 1, answer(2, 0)},
                {QStringLiteral("room17-camel-cinema-task4"), 17, 1, answer(3, 2)},
                {QStringLiteral("room17-camel-cinema-task5"), 17, 1, answer(4, 2)},
            },
    };
    return family;
}

} // namespace game
