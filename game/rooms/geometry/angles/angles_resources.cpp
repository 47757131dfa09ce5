/*
 * Lists the pictures, sounds and text lines that the angles room asks for by name.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::angles {

// The list is built on the first call and lives until the program ends, so the family record can
// keep its address. A name changed here must change in TFVink too.
const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"zor507", "angles room: right mark"},
                {"zor507g", "angles room: wrong mark"},
            },
        .sounds =
            {
                {"next", "angles room: an estimate is taken"},
                {"knock", "angles room: the six angles are done"},
            },
        .textEntries =
            {
                {"rules.txt", "RTvink", 0, 1, "rules of the angles room: title and first rule"},
                {"helps.txt", "RTvink", 0, 1, "help of the angles room"},
                {"geom.txt", "RTvink", 0, 1,
                 "angles room: the question and the true size's lead-in"},
            },
    };
    return needs;
}

} // namespace game::rooms::angles
