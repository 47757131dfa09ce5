#include "flash_numbers_family.h"

#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/flash_numbers/flash_numbers_room.h"

#include <QLabel>
#include <QTimer>

namespace game::rooms::flash_numbers {
// flash_numbers_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::flash_numbers

namespace game {

namespace {

// Waits (on the timing service) until the room's numbers have flashed.
void untilAsked(TFMinnas* room) {
    for (int i = 0; i < 400 && room->flashing(); ++i) {
        room->timing().waitMilliseconds(20);
    }
}

// A number on the screen as the pupil sees it flash, held there for the picture (the room's
// timers stop, as the screenshot waits a moment before it is taken).
void numberShowing(platform::Form* form) {
    auto* room = qobject_cast<TFMinnas*>(form);
    if (room == nullptr) {
        return;
    }
    auto showing = [room] {
        for (QLabel* l : room->LTal) {
            if (l->isVisible()) {
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < 2000 && !showing(); ++i) {
        room->timing().waitMilliseconds(1);
    }
    for (QTimer* t : room->findChildren<QTimer*>()) {
        t->stop();
    }
}

// `tasks` answered, the last of them wrongly, with the worked calculation showing.
std::function<void(platform::Form*)> answered(int tasks) {
    return [tasks](platform::Form* form) {
        auto* room = qobject_cast<TFMinnas*>(form);
        if (room == nullptr) {
            return;
        }
        for (int t = 1; t <= tasks; ++t) {
            // In the flash rooms an answer sent while numbers still flash would be dropped, as
            // answerOpen_ is false until the question shows.
            untilAsked(room);
            // The expected answer comes from the round itself, so randomly drawn tasks are
            // answered correctly too; the clock room keeps its tasks in a structure of their own.
            const QString right = room->round().variant() == flash::Variant::Clock
                                      ? room->round().clockTask().expected
                                      : room->round().flashTask().expected;
            // A digit added at the end spoils the last answer: an expected 12 is sent as 121.
            const QString typed = t == tasks ? right + QStringLiteral("1") : right;
            room->ESvar->setText(typed);
            // The visible label is set along with the box, because it is the label that shows the
            // answer in the picture.
            room->LSvar->setText(typed);
            room->ESvarKeyDown(platform::vk::Return);
            // After the last task the continue step is left out, since nextTask() would clear the
            // answer and hide the worked calculation.
            if (t < tasks) {
                room->EReturnKeyDown();
            }
        }
    };
}

// The clock room's stopwatch running.
void stopwatch(platform::Form* form) {
    auto* room = qobject_cast<TFMinnas*>(form);
    if (room == nullptr) {
        return;
    }
    // One answer for each of the five clock questions, in the order they are asked. The stopwatch
    // task comes after them, and B1Click() does nothing before that task is reached.
    const QStringList right{"60", "3600", "135", "90", "108"};
    for (const QString& a : right) {
        room->ESvar->setText(a);
        room->ESvarKeyDown(platform::vk::Return);
        // Moves on to the next question; without it the following answer would meet a closed
        // answer box and be ignored.
        room->EReturnKeyDown();
    }
    room->B1Click();
}

} // namespace

const RoomFamily& flashNumbersFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("flash_numbers"),
        .kinds = {RoomKind::Minnas},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFMinnas::open(services, entry);
        },
        .resources = &rooms::flash_numbers::resources(),
        .samples =
            {
                {QStringLiteral("room30-flash-number"), 30, 1, numberShowing},
                {QStringLiteral("room30-flash-wrong"), 30, 1, answered(2)},
                {QStringLiteral("room44-flash-three"), 44, 1, answered(1)},
                {QStringLiteral("room37-clock-question"), 37, 1, answered(3)},
                {QStringLiteral("room37-clock-stopwatch"), 37, 1, stopwatch},
            },
    };
    return family;
}

} // namespace game
