/*
 * Names the pictures, sounds and text entries that the units room and its lottery use, each with a
 * note on its purpose. It loads nothing itself; the room code asks for the same names when it
 * needs them, so a name changed in one place must be changed in the other.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::units {

// units_family.cpp declares this function itself instead of including a header, so the name,
// namespace and return type must stay in step there.
const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"bakEnhet", "units room: background"},
                {"zor515", "units room: the mark of a right row (a ticket)"},
                {"zor515g", "units room: the mark of a wrong row"},
                {"zor407", "units room: the torch in its niche (frames of 100 x 150)"},
                {"zor305", "lottery: background"},
                {"zor411a", "lottery: the frame of the drawn number"},
            },
        .sounds =
            {
                {"lott", "units room: a ticket earned"},
                {"applad", "lottery: the chance is right"},
                {"lottery", "lottery: the wheel turns"},
                {"arab", "lottery: a wrong chance, or no tickets"},
                {"virvel", "lottery: a won draw"},
            },
        .textEntries =
            {
                {"rules.txt", "RTenhet1", 0, 1, "rules of the lengths: title and first rule"},
                {"rules.txt", "RTenhet2", 0, 1, "rules of the areas: title and first rule"},
                {"rules.txt", "RTenhet3", 0, 1, "rules of the volumes: title and first rule"},
                {"rules.txt", "RTbast", 0, 1, "rules of the temperatures: title and first rule"},
                {"helps.txt", "RTenhet1", 0, 1, "help of the lengths: title and first hint"},
                {"helps.txt", "RTenhet2", 0, 1, "help of the areas: title and first hint"},
                {"helps.txt", "RTenhet3", 0, 1, "help of the volumes: title and first hint"},
                {"helps.txt", "RTbast", 0, 1, "help of the temperatures: title and first hint"},
                {"geom.txt", "RTlott", 0, 12, "the lottery's messages and the prompt to open it"},
            },
    };
    return needs;
}

} // namespace game::rooms::units
