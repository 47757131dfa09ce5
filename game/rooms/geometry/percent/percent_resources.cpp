/*
 * Declares the pictures, sounds and text entries that the percent room asks for by name while it
 * runs; the geom.txt range 0 to 4 covers the question lines its tasks read.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::percent {

const FamilyResources& resources() {
    // Built on the first call and kept until the program ends, so the pointer that percentFamily()
    // stores stays valid.
    static const FamilyResources needs{
        .pictures =
            {
                {"zor505", "percent room: right mark"},
                {"zor505g", "percent room: wrong mark"},
                {"bblack", "percent room: the black picture before the closing picture"},
                {"zor217", "percent room: closing picture of a solved room"},
            },
        .sounds =
            {
                {"next", "percent room: an answer is taken"},
                {"knock", "percent room: solved"},
            },
        .textEntries =
            {
                {"rules.txt", "RTprocen", 0, 1, "rules of the percent room: title and first rule"},
                {"helps.txt", "RTprocen", 0, 1, "help of the percent room"},
                {"geom.txt", "RTprocen", 0, 4, "percent room: the questions"},
            },
    };
    return needs;
}

} // namespace game::rooms::percent
