/*
 * Declares by name what the cipher room loads: its picture, sounds, movie, text entries and answer
 * slots. The names repeat the strings that TFChiff passes to its services, so a name changed in
 * one place must change in the other. The answer slots follow the word drawing: table 514 + level,
 * so level 2 reads table 516, with items 1 to 8 as in MaxItem.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::cipher {

const FamilyResources& resources() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // address that cipherFamily() stores stays valid.
    static const FamilyResources needs{
        .pictures =
            {
                {"zor116", "cipher room: background"},
            },
        .sounds =
            {
                {"efast2", "cipher room: the letter is in the word"},
                {"nonono", "cipher room: the letter is not"},
                {"zorv2c", "cipher room: solved, before the movie"},
            },
        .movies =
            {
                {"chiff", "cipher room: the movie of the ciphers"},
            },
        .textEntries =
            {
                {"rules.txt", "RTchiffer", 0, 1, "rules of the cipher room: title and first rule"},
                {"helps.txt", "RTchiffer", 0, 1, "help of the cipher room: title and first hint"},
                {"geom.txt", "RTchiffer", 0, 0, "cipher room: the tries caption"},
            },
        .answers =
            {
                {515, 1, "cipher word, level 1"},
                {515, 2, "cipher word, level 1"},
                {515, 3, "cipher word, level 1"},
                {515, 4, "cipher word, level 1"},
                {515, 5, "cipher word, level 1"},
                {515, 6, "cipher word, level 1"},
                {515, 7, "cipher word, level 1"},
                {515, 8, "cipher word, level 1"},
                {516, 1, "cipher word, level 2"},
                {516, 2, "cipher word, level 2"},
                {516, 3, "cipher word, level 2"},
                {516, 4, "cipher word, level 2"},
                {516, 5, "cipher word, level 2"},
                {516, 6, "cipher word, level 2"},
                {516, 7, "cipher word, level 2"},
                {516, 8, "cipher word, level 2"},
            },
    };
    return needs;
}

} // namespace game::rooms::cipher
