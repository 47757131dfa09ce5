/*
 * Describes the three chart rooms to the room kit as one family: how a room is opened, what it
 * loads, and a start and a mid-visit sample for each chart. A mid-visit sample is played by a
 * script that types into the room's own answer box and emits its key signals, so the answers pass
 * through the same judging as a player's.
 */
#include "diagram_family.h"

#include "diagram_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::diagrams {
// diagram_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::diagrams

namespace game {

namespace {

// The first `tasks` tasks answered, the `wrong`-th (from 1) wrongly.
std::function<void(platform::Form*)> answer(int tasks, int wrong) {
    // Both numbers are captured by value because the script runs after this function has returned.
    // Tasks count from 1, so a wrong of 0 spoils none of them.
    return [tasks, wrong](platform::Form* form) {
        auto* room = qobject_cast<TFDiag*>(form);
        if (room == nullptr) {
            return;
        }
        for (int k = 1; k <= tasks && !room->finished(); ++k) {
            const diagrams::DiagramTask& task = room->round().task();
            // A task with no accepted text, such as the pie chart's third, has just a number
            // window, so its midpoint is typed: 217..239 gives 228.
            const QString right =
                !task.accepted[0].isEmpty()
                    ? task.accepted[0]
                    : QString::number((task.window.lower + task.window.upper) / 2);
            room->ESvar->setText(k == wrong ? QStringLiteral("9999") : right);
            Q_EMIT room->ESvar->keyUp(room->ESvar->text());
            Q_EMIT room->ESvar->keyDown(platform::vk::Return, 0);
            // After the last scripted task nothing proceeds, which leaves the room standing on the
            // judged answer with its mark showing.
            if (k < tasks) {
                Q_EMIT room->EReturn->proceed();
            }
        }
    };
}

} // namespace

const RoomFamily& diagramsFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("diagrams"),
        .kinds = {RoomKind::Diagrams},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFDiag::open(services, entry);
        },
        .resources = &rooms::diagrams::resources(),
        .samples =
            {
                {QStringLiteral("room25-bar-chart-start"), 25, 1, {}},
                {QStringLiteral("room25-bar-chart-mid"), 25, 1, answer(3, 2)},
                {QStringLiteral("room52-pie-chart-start"), 52, 1, {}},
                {QStringLiteral("room52-pie-chart-mid"), 52, 1, answer(2, 0)},
                {QStringLiteral("room57-line-chart-start"), 57, 1, {}},
                {QStringLiteral("room57-line-chart-mid"), 57, 1, answer(2, 1)},
            },
    };
    return family;
}

} // namespace game
