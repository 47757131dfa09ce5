/*
 * Declares by name the picture, sounds and text entries that the code breaker loads; the names
 * must match those TFMast asks for.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::code_breaking {

const FamilyResources& resources() {
    // The line ranges follow the room's indices: games.txt 0 to 2 are the headings and 3 the
    // last-guess notice, while geom.txt 0 to 2 are the closing lines in the order leave() picks
    // them.
    static const FamilyResources needs{
        .pictures = {{"zor305",
                      "code breaker: the mummy case and the hourglass behind the guesses"}},
        .sounds =
            {
                {"next", "code breaker: a guess is taken"},
                {"knock", "code breaker: the code is found"},
            },
        .textEntries =
            {
                {"rules.txt", "RTmast", 0, 1, "rules of the code breaker: title and first rule"},
                {"helps.txt", "RTmast", 0, 1, "help of the code breaker: title and first hint"},
                {"games.txt", "RTmast", 0, 3,
                 "code breaker: the column headings and the last guess"},
                {"geom.txt", "RTleave", 0, 2, "closing lines: solved, nearly solved, not solved"},
            },
    };
    return needs;
}

} // namespace game::rooms::code_breaking
