#include "tetris_family.h"

#include "rooms/kit/room_family.h"
#include "rooms/logic/tetris/tetris_room.h"
#include "rooms/logic/tetris/tetris_widget.h"

namespace game::rooms::tetris {
// tetris_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::tetris

namespace game {

namespace {

// A well in the middle of a game: a few rows at the bottom with holes, a piece on its way.
void midGame(platform::Form* form) {
    auto* room = qobject_cast<TFTetris*>(form);
    if (room == nullptr) {
        return;
    }
    auto& well = room->KTetris->well();
    const char* rows[] = {"..XX....X...", ".XXXX..XXX.X", "XXXXX.XXXXXX", "XXXXXXXX.XXX"};
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 12; ++c) {
            if (rows[i][c] == 'X') {
                // c + 1 runs from 1 to 12 and 16 + i from 16 to 19, the bottom of the 19 rows. The
                // first X (i = 0, c = 2) goes to column 3, row 16 with value 3.
                well.setCell(c + 1, 16 + i, 1 + (c + i) % 10);
            }
        }
    }
    well.bringPiece(4);
    well.placeFalling(5, 9);
    // Scores two rows without clearing any: each row above has a gap, so none would be full by
    // itself.
    room->KTetrisLineFull(2);
    room->KTetris->update();
}

// The points needed reached (and, for a ladder, twice as many) in the running game.
std::function<void(platform::Form*)> scored(int times) {
    return [times](platform::Form* form) {
        midGame(form);
        auto* room = qobject_cast<TFTetris*>(form);
        for (int i = 0; room != nullptr && i < times; ++i) {
            // Each call adds 19 points for its four rows, plus the empty rows on top; three calls
            // thus bring 57 before those extras.
            room->KTetrisLineFull(4);
        }
    };
}

} // namespace

const RoomFamily& tetrisFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("tetris"),
        .kinds = {RoomKind::Tetris},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFTetris::open(services, entry);
        },
        .resources = &rooms::tetris::resources(),
        .samples =
            {
                {QStringLiteral("room15-tetris-start"), 15, 1, {}},
                {QStringLiteral("room15-tetris-play"), 15, 1, midGame},
                {QStringLiteral("room15-tetris-reached"), 15, 1, scored(3)},
                {QStringLiteral("room63-tetris-ladder"), 63, 1, scored(12)},
            },
    };
    return family;
}

} // namespace game
