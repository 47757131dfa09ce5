/*
 * Lists the picture, sounds and text entries the guessing room loads, as plain data that must
 * agree with the names the room asks for.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::guessing {

const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"zor304", "guessing room: the tablet of twelve rows"},
            },
        .sounds =
            {
                {"next", "guessing room: a guess is judged"},
                {"applad", "guessing room: the hidden number is found"},
            },
        .textEntries =
            {
                {"rules.txt", "RTgis", 0, 1, "guessing room: the rules card"},
                {"helps.txt", "RTgis", 0, 1, "guessing room: the help card"},
                {"games.txt", "RTgis", 0, 14,
                 "guessing room: headings, relations, hint lead-ins, facts"},
                {"geom.txt", "RTleave", 0, 2, "closing lines of a room: solved, nearly, not"},
            },
    };
    return needs;
}

} // namespace game::rooms::guessing
