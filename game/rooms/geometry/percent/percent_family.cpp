#include "percent_family.h"

#include "percent_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLabel>

namespace game::rooms::percent {
// percent_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::percent

namespace game {

namespace {

// Makes the board show `red` red squares among the first ones, by clicks.
void clickTo(TFProcen* room, int red) {
    for (int i = 1; i <= room->round().boardSize(); ++i) {
        // A click turns a square over, so only squares with the wrong colour are clicked. This
        // works in a recolouring task only; elsewhere the room ignores clicks.
        if (room->round().isRed(i) != (i <= red)) {
            room->PanelClick(i);
        }
    }
}

// Answers the tasks before `task`: right but the second, as a pupil midway sees them; in the
// recolouring task of `task` itself, two squares clicked.
std::function<void(platform::Form*)> playTo(int task) {
    return [task](platform::Form* form) {
        auto* room = qobject_cast<TFProcen*>(form);
        if (room == nullptr) {
            return;
        }
        while (room->round().taskNumber() < task && !room->round().finished()) {
            // This refers to the round's current task, which EReturnKeyDown() replaces, so read it
            // before that call.
            const percent::PercentTask& t = room->round().task();
            // The typed "1" is certain to be wrong, as the shares on boards of 10 or 20 squares
            // are multiples of 10 or 5.
            const bool wrong = t.number == 2;
            if (t.recolour) {
                // Turns the share back into a count of squares: 30 percent of 10 squares is 3.
                clickTo(room, t.target * room->round().boardSize() / 100);
            } else {
                room->ESvar->setText(wrong ? QStringLiteral("1") : room->round().expected());
            }
            // Return judges the answer, and only a judged task lets the continue box move on, so
            // the order matters.
            room->ESvarKeyDown(platform::vk::Return);
            room->EReturnKeyDown();
        }
        if (room->round().task().recolour) {
            room->PanelClick(room->round().boardSize());
            room->PanelClick(room->round().boardSize() - 1);
        } else if (task > 1) {
            // The answer is typed but not sent, which leaves the task open in the view.
            room->ESvar->setText(room->round().expected() + QStringLiteral("%"));
            room->LSvar->setText(room->ESvar->text());
        }
    };
}

} // namespace

const RoomFamily& percentFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("percent"),
        .kinds = {RoomKind::Percent},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            RoomEntry own = entry;
            own.key = QStringLiteral("RTprocen"); // the room sets its own key
            return TFProcen::open<TFProcen>(services, own);
        },
        .resources = &rooms::percent::resources(),
        .samples =
            {
                {QStringLiteral("room11-percent-start"), 11, 1, playTo(1)},
                {QStringLiteral("room11-percent-recolour"), 11, 1, playTo(3)},
                {QStringLiteral("room33-percent-small-board"), 33, 1, playTo(5)},
                {QStringLiteral("room33-percent-last"), 33, 1, playTo(6)},
            },
    };
    return family;
}

} // namespace game
