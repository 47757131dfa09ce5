/*
 * Describes the windows and market rooms to the room kit as one family: how to open them, which
 * pictures, sounds, movie, texts and answer table they use, and which states the renderer can
 * show. Both rooms are opened through TFWind::open. A renderer state names a room and may carry a
 * function that plays the room forward, through the same answer and goOn calls that stand for a
 * pupil's keys.
 */
#include "windows_family.h"

#include "windows_room.h"

namespace game {

namespace {

// Answers the first `count` tasks, right except the task numbered `wrong`, moving on after each
// but the last, as a pupil midway sees the room.
std::function<void(platform::Form*)> answered(int count, int wrong = 0,
                                              bool goOnAfterLast = false) {
    // Captures by value, because the returned function runs after the arguments of answered() are
    // gone.
    return [=](platform::Form* form) {
        auto* room = qobject_cast<TFWind*>(form);
        // A form of another class is left untouched.
        if (room == nullptr)
            return;
        // On a newly opened room i runs in step with the task number. The loop also ends when the
        // room has no task left.
        for (int i = 1; i <= count && room->task(); ++i) {
            // rightAnswer() is asked afresh on each pass, as it belongs to the task now shown. The
            // wrong answer is the right one with a digit added: answered(3, 3) gives "110", "7"
            // and then "131" instead of "13". The default wrong = 0 matches no task, since i
            // starts at 1.
            room->answer(i == wrong ? room->rightAnswer() + QStringLiteral("1")
                                    : room->rightAnswer());
            // Without goOnAfterLast the room stays on the last answered task with its mark
            // showing; with it the next question is up. So answered(1, 0, true) ends on task 2,
            // and answered(3, 3) stays on task 3.
            if (i < count || goOnAfterLast)
                room->goOn();
        }
    };
}

} // namespace

const RoomFamily& windowsFamily() {
    // Built once, on the first call, and kept for the life of the program, so callers may hold the
    // reference.
    static const RoomFamily family{
        QStringLiteral("windows"),
        {RoomKind::WindowsMarket},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFWind::open(services, entry);
        },
        // Pictures.
        {
            {"zor204a", "windows: the tower of 110 windows"},
            {"zor204b", "windows: the window of 7 panes"},
            {"zor204c", "windows: the window of 13 panes, 30 x 60 cm"},
            {"zor204d", "windows: the shop window, 80 x 90 cm"},
            {"zor311", "windows: the closing picture"},
            {"zor503", "windows: right mark"},
            {"zor503g", "windows: wrong mark"},
            {"zor209", "market: the stall with the money's sign"},
            {"zor210", "market: saffron, 5 a gram"},
            {"zor210a", "market: the note of 100"},
            {"zor210b", "market: the 20 figs"},
            {"zor210c", "market: the 20 figs at 6 each"},
            {"zor516", "market: right mark"},
            {"zor516g", "market: wrong mark"},
        },
        // Sounds.
        {
            {"next", "windows and market: an answer is taken"},
            {"glas1", "windows: a right answer"},
            {"glas2", "windows: the closing picture"},
            {"egypt20", "market: before the market movie"},
        },
        {},
        // Movies.
        {
            {"market", "market: the movie when the room is solved"},
        },
        // Text entries.
        {
            {"rules.txt", "RTwindows", 0, 1, "rules of the windows room: title and first rule"},
            {"rules.txt", "RTmark", 0, 1, "rules of the market room: title and first rule"},
            {"geom.txt", "RTwindows", 0, 14, "windows questions"},
            {"geom.txt", "RTmark", 0, 9, "market questions"},
            {"geom.txt", "RTleave", 0, 2, "windows: the closing lines"},
            {"geom.txt", "RTleave", 5, 5, "windows: the closing line when solved"},
        },
        // Answer tables.
        {
            {501, 1, "market: the money's name"},
        },
        // The renderer's states.
        {
            {QStringLiteral("room62-windows-start"), 62, 1, {}},
            {QStringLiteral("room62-windows-panes"), 62, 1, answered(1, 0, true)},
            {QStringLiteral("room62-windows-wrong"), 62, 1, answered(3, 3)},
            {QStringLiteral("room62-windows-shop"), 62, 1, answered(4, 0, true)},
            {QStringLiteral("room06-market-start"), 6, 1, {}},
            {QStringLiteral("room06-market-price"), 6, 1, answered(1, 0, true)},
            {QStringLiteral("room06-market-change"), 6, 1, answered(2, 0, true)},
            {QStringLiteral("room06-market-figs"), 6, 1, answered(4, 0, true)},
        },
    };
    return family;
}

} // namespace game
