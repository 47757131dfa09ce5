/*
 * Names the pictures, sounds and text lines the falling-blocks room needs, each with a note on its
 * use.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::tetris {

const FamilyResources& resources() {
    static const FamilyResources needs{
        // Pictures.
        .pictures =
            {
                {"zor1org", "background of the falling-blocks and flash-number rooms"},
                {"zortkeys", "the falling-blocks room's key help"},
                {"zorolk3", "face of the falling-blocks and inequalities rooms' big buttons"},
                {"zorolk4",
                 "pressed face of the falling-blocks and inequalities rooms' big buttons"},
            },
        // Sounds.
        .sounds =
            {
                {"git", "the points needed are reached"},
                {"virvel", "a rope ladder is in reach"},
            },
        .textEntries =
            {
                {"rules.txt", "RTtetris", 0, 1,
                 "rules of the falling blocks: title and first rule"},
                {"helps.txt", "RTtetris", 0, 1, "help of the falling blocks: title and first hint"},
                {"games.txt", "RTtetris", 0, 19,
                 "falling blocks: headings, key help, buttons, texts"},
            },
    };
    return needs;
}

} // namespace game::rooms::tetris
