/*
 * Describes the diagrams rooms as one table: how a room is opened, which pictures, sounds and
 * texts go with it, and which example states it can be put into. The states in mid-round are
 * reached by a small script that answers tasks through the same signals as the keyboard. That
 * script takes its right answers from the running round, so it holds no solutions of its own.
 */
#include "diagram_family.h"

#include "diagram_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// The first `tasks` tasks answered, the `wrong`-th (from 1) wrongly.
std::function<void(platform::Form*)> answer(int tasks, int wrong) {
    // The counts are captured by value because the function is stored in the table and runs long
    // after answer has returned. A form that is not a TFDiag is left untouched.
    return [tasks, wrong](platform::Form* form) {
        auto* room = qobject_cast<TFDiag*>(form);
        if (room == nullptr) {
            return;
        }
        for (int k = 1; k <= tasks && !room->finished(); ++k) {
            const diagrams::DiagramTask& task = room->round().task();
            // The first accepted text is used if there is one; otherwise the middle of the allowed
            // window, so limits of 10 and 14 give 12. The answer is copied before anything is
            // sent, as sending may change the round.
            const QString right =
                !task.accepted[0].isEmpty()
                    ? task.accepted[0]
                    : QString::number((task.window.lower + task.window.upper) / 2);
            // Tasks count from 1, so a `wrong` of 0 matches none and every answer is right.
            room->ESvar->setText(k == wrong ? QStringLiteral("9999") : right);
            // Setting the text raises no key events, so both signals are sent by hand: first keyUp
            // with the new text, then Return to hand the answer in.
            Q_EMIT room->ESvar->keyUp(room->ESvar->text());
            Q_EMIT room->ESvar->keyDown(platform::vk::Return, 0);
            // After the last task nothing is sent to go on, so the form stays on the judged
            // answer. With answer(3, 2) that is the third task, after one right, one wrong and one
            // right answer.
            if (k < tasks) {
                Q_EMIT room->EReturn->proceed();
            }
        }
    };
}

} // namespace

const RoomFamily& diagramsFamily() {
    // Built once, on the first call, and shared by all callers through the reference. The lists
    // are matched to the members by position, so the two empty ones must stay: without them the
    // later lists would land in the wrong members. The start states carry an empty function, the
    // mid states one made by answer.
    static const RoomFamily family{
        QStringLiteral("diagrams"),
        {RoomKind::Diagrams},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFDiag::open(services, entry);
        },
        {
            {"zor511", "bar chart room: the right mark"},
            {"zor511g", "bar chart room: the wrong mark"},
            {"zor509", "pie chart room: the right mark"},
            {"zor509g", "pie chart room: the wrong mark"},
            {"zor512", "line chart room: the right mark"},
            {"zor512g", "line chart room: the wrong mark"},
            {"zor602a", "bar chart room: the picture beside the questions"},
            {"zor422", "pie chart room: the picture beside the questions"},
            {"zor212", "line chart room: the picture beside the questions"},
        },
        {
            {"knapp", "diagrams rooms: an answer is sent"},
            {"pond", "line chart room: the room ends; its picture clicked"},
            {"zorvhaha", "bar and pie chart rooms: passed"},
            {"haha", "bar and pie chart rooms: failed; the pie picture clicked"},
            {"ojojoj", "bar chart room: its picture clicked"},
        },
        {},
        {},
        {
            {"rules.txt", "RTdiastapel", 0, 1, "bar chart room: the rules card"},
            {"rules.txt", "RTdiacirkel", 0, 1, "pie chart room: the rules card"},
            {"rules.txt", "RTdialinje", 0, 1, "line chart room: the rules card"},
            {"helps.txt", "RTdiastapel", 0, 1, "bar chart room: the help card"},
            {"helps.txt", "RTdiacirkel", 0, 1, "pie chart room: the help card"},
            {"helps.txt", "RTdialinje", 0, 1, "line chart room: the help card"},
            {"geom.txt", "RTdiastapel", 0, 22, "bar chart room: title and questions", true},
            {"geom.txt", "RTdiacirkel", 0, 19, "pie chart room: title and questions", true},
            {"geom.txt", "RTdialinje", 0, 12, "line chart room: title and questions", true},
        },
        {
            {511, 5, "bar chart room, task 5: the chart's name"},
            {512, 2, "pie chart room, task 2: the slices' colour words"},
            {512, 4, "pie chart room, task 4: the chart's name"},
            {513, 4, "line chart room, task 4: the chart's name"},
        },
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
