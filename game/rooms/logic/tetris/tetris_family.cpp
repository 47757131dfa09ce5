/*
 * Describes the falling-blocks room to the rest of the game: how to open it, which pictures,
 * sounds and texts it uses, and named scenes for rooms 15 and 63. All scenes but the starting one
 * carry a function that brings an opened room into a given state by filling the well and calling
 * the room's own scoring method.
 */
#include "tetris_family.h"

#include "rooms/kit/room_family.h"
#include "rooms/logic/tetris/tetris_room.h"
#include "rooms/logic/tetris/tetris_widget.h"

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
    // Built on the first call and kept, so the returned reference stays valid.
    static const RoomFamily family{
        QStringLiteral("tetris"),
        {RoomKind::Tetris},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFTetris::open(services, entry);
        },
        // Pictures.
        {
            {"zor1org", "background of the falling-blocks and flash-number rooms"},
            {"zortkeys", "the falling-blocks room's key help"},
            {"zorolk3", "face of the falling-blocks and inequalities rooms' big buttons"},
            {"zorolk4", "pressed face of the falling-blocks and inequalities rooms' big buttons"},
        },
        // Sounds.
        {
            {"git", "the points needed are reached"},
            {"virvel", "a rope ladder is in reach"},
        },
        {},
        {},
        {
            {"rules.txt", "RTtetris", 0, 1, "rules of the falling blocks: title and first rule"},
            {"helps.txt", "RTtetris", 0, 1, "help of the falling blocks: title and first hint"},
            {"games.txt", "RTtetris", 0, 19, "falling blocks: headings, key help, buttons, texts"},
        },
        {},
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
