/*
 * Lists the picture, sounds and text lines the Nim room needs, each with a note of its use. The
 * list is built on the first call and then lives on, so nimFamily() can keep its address.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::nim {

const FamilyResources& resources() {
    // The games.txt entry ends with 8, the highest line nim_room.cpp asks for, shown when the
    // pupil wins.
    static const FamilyResources needs{
        .pictures = {{"zor420", "Nim: the chamber of the three heaps"}},
        .sounds =
            {
                {"nimmark", "Nim: a piece leaves the screen"},
                {"next", "Nim: a heap letter or a number is taken"},
                {"nono", "Nim: an input is refused"},
                {"knock", "Nim: the game is over"},
            },
        .textEntries =
            {
                {"rules.txt", "RTnim", 0, 1, "rules of Nim: title and first rule"},
                {"helps.txt", "RTnim", 0, 1, "help of Nim: title and first hint"},
                {"games.txt", "RTnim", 0, 8,
                 "Nim: prompts, the computer's move, the refusal, the level, the two endings"},
            },
    };
    return needs;
}

} // namespace game::rooms::nim
