/*
 * Declares the pictures, the sound and the text lines the pairs room uses, each with a note on its
 * use.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::pairs {

const FamilyResources& resources() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // address that pairsFamily() keeps stays valid.
    static const FamilyResources needs{
        .pictures =
            {
                {"bakPara", "pairs room: background"},
                {"zor411a", "pairs room: the card; the lottery: the frame of the drawn number"},
            },
        .sounds =
            {
                {"plupp", "pairs room: a wrong pick is released"},
            },
        .textEntries =
            {
                {"rules.txt", "RTpara100", 0, 1, "rules of the pairs room: title and first rule"},
                {"helps.txt", "RTpara100", 0, 1, "help of the pairs room: title and first hint"},
                {"geom.txt", "RTpara100", 0, 0, "pairs room: the tries caption"},
                {"geom.txt", "RTleave", 0, 2, "a room's result: solved, nearly, not solved"},
            },
    };
    return needs;
}

} // namespace game::rooms::pairs
