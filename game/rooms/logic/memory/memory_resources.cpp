/*
 * Lists the pictures, sounds and text lines the memory room needs, each with a note of its use.
 * The list is built on the first call and then lives on, so memoryFamily() can keep its address.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::memory {

const FamilyResources& resources() {
    // The picture names must stay equal to those memory_room.cpp loads.
    static const FamilyResources needs{
        .pictures =
            {
                {"bakMem", "memory room: background"},
                {"zor410", "memory room: the card back"},
                {"zor410a", "memory room: the card front"},
            },
        .sounds =
            {
                {"kortSnd", "memory room: a pair is found"},
                {"plupp", "memory room: a non-pair is turned back"},
            },
        .textEntries =
            {
                {"rules.txt", "RTmem", 0, 1, "rules of the memory room: title and first rule"},
                {"helps.txt", "RTmem", 0, 1, "help of the memory room: title and first hint"},
                {"games.txt", "RTmem", 0, 2, "memory room: tries caption, solved, not solved"},
            },
    };
    return needs;
}

} // namespace game::rooms::memory
