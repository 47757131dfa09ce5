/*
 * Describes the prefixes and sequences rooms as one family: a single form class serves rooms 23
 * and 53 with prefixes and rooms 34 and 69 with sequences. The tables list the pictures, sounds,
 * movie and texts these rooms use, along with prepared views of them. A view with a script gets
 * there through answer(), which feeds answers to a real room through the signals of its boxes.
 */
#include "prefix_family.h"

#include "platform/virtual_keys.h"
#include "prefix_room.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// The first `tasks` tasks answered with the expected answer, the `wrong`-th (from 1) wrongly.
std::function<void(platform::Form*)> answer(int tasks, int wrong) {
    // Both numbers are captured by value, because the returned function runs after answer() has
    // ended.
    return [tasks, wrong](platform::Form* form) {
        auto* room = qobject_cast<TFPrefix*>(form);
        // The cast gives null for any other kind of form, and the script then does nothing.
        if (room == nullptr) {
            return;
        }
        // Also stops early if the room finishes before the wanted number of tasks is reached.
        for (int k = 1; k <= tasks && !room->finished(); ++k) {
            // A task can hold a list of answers; the first is enough here, but the list must not
            // be empty.
            const QString right = room->round().task().answers[0];
            // Tasks count from 1, so a `wrong` of 0 means no mistake. answer(3, 2) sends right,
            // "7", right. This relies on "7" not being accepted for the chosen task.
            room->ESvar->setText(k == wrong ? QStringLiteral("7") : right);
            // setText() makes no key events, so the signals are sent by hand: first the text, then
            // Return to hand it in.
            Q_EMIT room->ESvar->keyUp(room->ESvar->text());
            Q_EMIT room->ESvar->keyDown(platform::vk::Return, 0);
            // No continue signal follows the last answer, so the script ends on an answered task
            // and does not ask for a new one.
            if (k < tasks) {
                Q_EMIT room->EReturn->proceed();
            }
        }
    };
}

} // namespace

const RoomFamily& prefixesFamily() {
    // The values are matched to the fields of RoomFamily by position. The empty braces hold the
    // place of a list this family does not use, so removing them would shift all that follows.
    static const RoomFamily family{
        QStringLiteral("prefixes"),
        {RoomKind::PrefixesSequences},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFPrefix::open(services, entry);
        },
        {
            {"zor408v", "prefixes rooms: the reward torch on the left"},
            {"zor408h", "prefixes rooms: the reward torch on the right"},
            {"zor409", "sequences rooms: the reward firework"},
        },
        {
            {"next", "prefixes and sequences rooms: an answer is sent"},
            {"nono", "prefixes and sequences rooms: a wrong answer"},
            {"fyrverk1", "sequences rooms: solved, five fireworks"},
            {"fyrverk2", "sequences rooms: one right answer"},
            {"eelong", "prefixes rooms: before the fire movie"},
        },
        {},
        {
            {"fires", "prefixes rooms: the movie of a solved room"},
        },
        {
            {"rules.txt", "RTprefix1", 0, 1, "prefixes room 23: the rules card"},
            {"rules.txt", "RTprefix2", 0, 1, "prefixes room 53: the rules card"},
            {"rules.txt", "RTfoljd1", 0, 1, "sequences room 34: the rules card"},
            {"rules.txt", "RTfoljd2", 0, 1, "sequences room 69: the rules card"},
            {"helps.txt", "RTprefix1", 0, 1, "prefixes room 23: the help card"},
            {"helps.txt", "RTprefix2", 0, 1, "prefixes room 53: the help card"},
            {"helps.txt", "RTfoljd1", 0, 1, "sequences room 34: the help card"},
            {"helps.txt", "RTfoljd2", 0, 1, "sequences room 69: the help card"},
            {"geom.txt", "RTprefix1", 0, 13, "prefixes room 23: questions and displays"},
            {"geom.txt", "RTprefix2", 0, 13, "prefixes room 53: questions and displays"},
            {"geom.txt", "RTfoljd1", 0, 6, "sequences room 34: the question and six sequences"},
            {"geom.txt", "RTfoljd2", 0, 6, "sequences room 69: the question and six sequences"},
        },
        {
            {506, 1, "prefixes room 23, task 1"},
            {506, 2, "prefixes room 23, task 2"},
            {506, 3, "prefixes room 23, task 3"},
            {506, 4, "prefixes room 23, task 4"},
            {506, 5, "prefixes room 23, task 5"},
            {506, 6, "prefixes room 23, task 6"},
            {507, 1, "prefixes room 53, task 1"},
            {507, 2, "prefixes room 53, task 2"},
            {507, 3, "prefixes room 53, task 3"},
            {507, 4, "prefixes room 53, task 4"},
            {507, 5, "prefixes room 53, task 5"},
            {507, 6, "prefixes room 53, task 6"},
        },
        {
            {QStringLiteral("room23-prefixes-start"), 23, 1, {}},
            {QStringLiteral("room23-prefixes-mid"), 23, 1, answer(3, 2)},
            {QStringLiteral("room53-prefixes-mid"), 53, 1, answer(5, 0)},
            {QStringLiteral("room34-sequences-start"), 34, 1, {}},
            {QStringLiteral("room34-sequences-mid"), 34, 1, answer(4, 3)},
            {QStringLiteral("room69-sequences-mid"), 69, 1, answer(5, 0)},
        },
    };
    // The static object is built on the first call and lasts until the program ends, so callers
    // may keep the reference.
    return family;
}

} // namespace game
