/*
 * Describes the tower of Hanoi to the room kit: one RoomFamily says how the room opens, which
 * resources it needs and which sample states can be rendered. The samples drive the real form
 * through TFTorn::aktiv(), the same entry a click uses, so what they show comes from ordinary
 * play.
 */
#include "hanoi_family.h"

#include "hanoi_room.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::hanoi {
// hanoi_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::hanoi

namespace game {

namespace {

// Plays the optimal moves for `discs` discs until `movesLeft` remain, then lifts the next disc
// when `lift` is set: the states a pupil sees on the way.
std::function<void(platform::Form*)> playUntil(int movesLeft, bool lift) {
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
            // Peg numbers add up to 6, so 6 - from - to is the spare peg: 6 - 1 - 3 = 2.
            solve(n - 1, from, 6 - from - to);
            moves.emplace_back(from, to);
            solve(n - 1, 6 - from - to, to);
        };
        solve(room->tower().discCount(), 1, 3);
        // Three discs take 7 moves, so movesLeft 5 plays two (1 to 3, 1 to 2) and the lift then
        // takes the disc back up from peg 3. movesLeft must not exceed the number of moves.
        const int made = int(moves.size()) - movesLeft;
        for (int i = 0; i < made; ++i) {
            room->aktiv(moves[size_t(i)].first);
            room->aktiv(moves[size_t(i)].second);
        }
        if (lift && made < int(moves.size())) {
            room->aktiv(moves[size_t(made)].first);
        }
    };
}

} // namespace

const RoomFamily& hanoiFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("hanoi"),
        .kinds = {RoomKind::Hanoi},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFTorn::Rum(services, entry);
        },
        .resources = &rooms::hanoi::resources(),
        // The renderer's states.
        .samples =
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
