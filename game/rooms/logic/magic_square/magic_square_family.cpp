#include "magic_square_family.h"

#include "magic_square_room.h"
#include "platform/timing.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::magic_square {
// magic_square_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::magic_square

namespace game {

namespace {

// The pupil fills cells in turn: a click on the cell, then one on the tile of its number (0
// leaves the cell out), and last clicks `lastCell` (0: none). `thenWait` lets the room show what
// follows a right square.
std::function<void(platform::Form*)> fill(std::array<int, 9> numbers, int lastCell,
                                          bool thenWait = false) {
    return [numbers, lastCell, thenWait](platform::Form* form) {
        auto* room = qobject_cast<TFMag*>(form);
        if (room == nullptr) {
            return;
        }
        for (int k = 1; k <= 9; ++k) {
            if (numbers[size_t(k - 1)] != 0) {
                room->PanelMouseDown(k);
                room->LNrMouseDown(numbers[size_t(k - 1)]);
                room->LNrMouseUp();
            }
        }
        if (lastCell != 0) {
            room->PanelMouseDown(lastCell);
        }
        if (thenWait) {
            room->timing().waitMilliseconds(3300);
        }
    };
}

} // namespace

const RoomFamily& magicSquareFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("magic_square"),
        .kinds = {RoomKind::MagicSquare},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFMag::open(services, entry);
        },
        .resources = &rooms::magic_square::resources(),
        .samples =
            {
                {QStringLiteral("room36-magic-start"), 36, 1, {}},
                {QStringLiteral("room36-magic-filling"), 36, 1,
                 fill({0, 0, 0, 0, 5, 0, 8, 0, 6}, 2)},
                {QStringLiteral("room36-magic-full-not-right"), 36, 1,
                 fill({2, 7, 6, 9, 5, 1, 3, 4, 8}, 0)},
                {QStringLiteral("room36-magic-right"), 36, 1,
                 fill({2, 7, 6, 9, 5, 1, 4, 3, 8}, 0, true)},
            },
    };
    return family;
}

} // namespace game
