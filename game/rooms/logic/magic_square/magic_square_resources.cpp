/*
 * Lists the background, two sounds and text entries of the magic square in one static table, which
 * magicSquareFamily() points to.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::magic_square {

const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures = {{"zor403",
                      "magic square: the chamber with the grid's frame, the sum and the tiles"}},
        .sounds =
            {
                {"plupp", "magic square: a number placed or taken back"},
                {"knock", "magic square: the square is right"},
            },
        .textEntries =
            {
                {"rules.txt", "RTmag1", 0, 1, "rules of the magic square: title and first rule"},
                {"helps.txt", "RTmag1", 0, 1, "help of the magic square: title and first hint"},
                {"geom.txt", "RTleave", 0, 0, "magic square: the message when the square is right"},
            },
    };
    return needs;
}

} // namespace game::rooms::magic_square
