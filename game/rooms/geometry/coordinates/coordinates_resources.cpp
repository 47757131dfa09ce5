/*
 * Names the pictures, sounds and text entries that the coordinates rooms ask for, as one constant
 * table.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::coordinates {

// The table is a function-local static, built on the first call and alive until the program ends,
// because coordinatesFamily() keeps its address rather than a copy.
const FamilyResources& resources() {
    static const FamilyResources needs{
        // Pictures.
        .pictures =
            {
                {"zor514", "coordinates: right mark"},
                {"zor514g", "coordinates: wrong mark"},
            },
        // Sounds.
        .sounds =
            {
                {"knapp", "coordinates: an answer is taken"},
                {"nono", "coordinates: a wrong answer"},
            },
        // Text entries.
        .textEntries =
            {
                {"rules.txt", "RTkoord1", 0, 1, "rules of placing points: title and first rule"},
                {"rules.txt", "RTkoord2", 0, 1, "rules of reading points: title and first rule"},
                {"geom.txt", "RTkoord1", 0, 1, "placing points: the question lines"},
                {"geom.txt", "RTkoord2", 0, 1, "reading points: the question lines"},
            },
    };
    return needs;
}

} // namespace game::rooms::coordinates
