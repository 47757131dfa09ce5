/*
 * Describes the Hanoi room to the rest of the program: how its form is opened, which pictures,
 * sounds, movies and texts it uses, and which states the renderer shows. The description is one
 * table that hanoiFamily() hands out by reference. The states beyond the opening position are
 * reached by playUntil(), which works out the shortest solution and plays part of it through
 * TFTorn::aktiv(), so the form must already have its tower.
 */
#include "hanoi_family.h"

#include "hanoi_room.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// Plays the optimal moves for `discs` discs until `movesLeft` remain, then lifts the next disc
// when `lift` is set: the states a pupil sees on the way.
std::function<void(platform::Form*)> playUntil(int movesLeft, bool lift) {
    // Both values are captured by copy because the function runs long after playUntil() has
    // returned. A form of another class is left alone.
    return [movesLeft, lift](platform::Form* form) {
        auto* room = qobject_cast<TFTorn*>(form);
        if (room == nullptr) {
            return;
        }
        std::vector<std::pair<int, int>> moves;
        std::function<void(int, int, int)> solve = [&](int n, int from, int to) {
            if (n == 0) {
                return;
            }
            // The peg numbers add up to 6, so 6 - from - to is the spare peg: from 1 to 3 it is 2.
            // The smaller discs go to the spare peg, the largest moves, then the smaller ones
            // follow it.
            solve(n - 1, from, 6 - from - to);
            moves.emplace_back(from, to);
            solve(n - 1, 6 - from - to, to);
        };
        solve(room->tower().discCount(), 1, 3);
        // Three discs need 7 moves, so 5 left means 2 are played, 1 to 3 and 1 to 2. movesLeft
        // must lie between 0 and the length of the solution, 15 for four discs.
        const int made = int(moves.size()) - movesLeft;
        for (int i = 0; i < made; ++i) {
            // A move is two calls, the first lifting the disc and the second setting it down. With
            // movesLeft at 0 the last call would complete the pile and start the room's ending.
            room->aktiv(moves[size_t(i)].first);
            room->aktiv(moves[size_t(i)].second);
        }
        // With no move left there is nothing to lift, and the index would lie past the end of the
        // list.
        if (lift && made < int(moves.size())) {
            room->aktiv(moves[size_t(made)].first);
        }
    };
}

} // namespace

const RoomFamily& hanoiFamily() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The names must match those TFTorn asks for, and the four RTtorn lines of
    // games.txt are read there by index: 0 and 1 as instructions, 2 and 3 as captions. In the last
    // states, 8 moves left of 15 has the three smaller discs on peg 2 and the largest still on peg
    // 1.
    static const RoomFamily family{
        QStringLiteral("hanoi"),
        {RoomKind::Hanoi},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFTorn::Rum(services, entry);
        },
        // Pictures: a peg for every set of the four discs, the discs in the air, the painting.
        {
            {"t_0", "Hanoi: an empty peg"},
            {"t_1", "Hanoi: a peg with disc 1"},
            {"t_2", "Hanoi: a peg with disc 2"},
            {"t_3", "Hanoi: a peg with disc 3"},
            {"t_4", "Hanoi: a peg with disc 4"},
            {"t_12", "Hanoi: a peg with discs 1 and 2"},
            {"t_13", "Hanoi: a peg with discs 1 and 3"},
            {"t_14", "Hanoi: a peg with discs 1 and 4"},
            {"t_23", "Hanoi: a peg with discs 2 and 3"},
            {"t_24", "Hanoi: a peg with discs 2 and 4"},
            {"t_34", "Hanoi: a peg with discs 3 and 4"},
            {"t_123", "Hanoi: a peg with discs 1, 2 and 3"},
            {"t_124", "Hanoi: a peg with discs 1, 2 and 4"},
            {"t_134", "Hanoi: a peg with discs 1, 3 and 4"},
            {"t_234", "Hanoi: a peg with discs 2, 3 and 4"},
            {"t_1234", "Hanoi: a peg with all four discs"},
            {"r_1", "Hanoi: disc 1 in the air"},
            {"r_2", "Hanoi: disc 2 in the air"},
            {"r_3", "Hanoi: disc 3 in the air"},
            {"r_4", "Hanoi: disc 4 in the air"},
            {"zor214", "Hanoi: the monks' painting that starts their movie"},
        },
        // Sounds.
        {
            {"dupp", "Hanoi: a disc lifted or put back"},
            {"drupp", "Hanoi: a disc set down"},
        },
        {},
        // Movies.
        {
            {"monks", "Hanoi: the monks' movie (room 29, and a click on the painting)"},
        },
        // Text entries.
        {
            {"rules.txt", "RTtorn", 0, 1, "rules of the tower of Hanoi: title and first rule"},
            {"helps.txt", "RTtorn", 0, 1, "help of the tower of Hanoi: title and first hint"},
            {"games.txt", "RTtorn", 0, 3, "Hanoi: the two instructions and the two captions"},
            {"games.txt", "RTresult", 0, 0, "Hanoi: the message when the tower is complete"},
        },
        {},
        // The renderer's states.
        {
            {QStringLiteral("room03-hanoi-start"), 3, 1, {}},
            {QStringLiteral("room03-hanoi-lifted"), 3, 1, playUntil(5, true)},
            {QStringLiteral("room29-hanoi-midway"), 29, 1, playUntil(8, false)},
            {QStringLiteral("room29-hanoi-last-disc"), 29, 1, playUntil(1, true)},
        },
    };
    return family;
}

} // namespace game
