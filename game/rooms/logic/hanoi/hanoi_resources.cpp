/*
 * Lists the pictures, sounds, movie and text entries of the tower of Hanoi in one table, which
 * hanoiFamily() points to. The names have to match those TFTorn spells out or builds from disc
 * numbers while it runs, so a renamed picture or a larger pile means a change here too.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::hanoi {

// The declaration is repeated by hand in hanoi_family.cpp, so name, namespace and return type must
// agree in both places.
const FamilyResources& resources() {
    // Four discs form 2^4 = 16 sets, hence sixteen peg pictures from t_0 to t_1234; a pile of
    // three needs the eight without a 4. The span 0 to 3 in games.txt covers the lines TFTorn
    // reads: 0 and 1 as instructions, 2 and 3 as captions.
    static const FamilyResources needs{
        // Pictures: a peg for every set of the four discs, the discs in the air, the painting.
        .pictures =
            {
                {"t_0", "Hanoi: an empty peg"},
                {"t_1", "Hanoi: a peg with disc 1"},
                {"t_2", "Hanoi: a peg with disc 2"},
                {"t_3", "Hanoi: a peg with disc 3"},
                {"t_4", "Hanoi: a peg with disc 4"},
                {"t_12", "Hanoi: a peg with discs 1 and 2"},
                {"t_13", "Hanoi: a peg with discs 1 and 3"},
                {"t_14", "Hanoi: a peg with discs 1 and 4"},
                {"t_23", "Hanoi: a peg with discs 2 and 3"},
                {"t_24", "Hanoi: a peg with discs 2 and 4"},
                {"t_34", "Hanoi: a peg with discs 3 and 4"},
                {"t_123", "Hanoi: a peg with discs 1, 2 and 3"},
                {"t_124", "Hanoi: a peg with discs 1, 2 and 4"},
                {"t_134", "Hanoi: a peg with discs 1, 3 and 4"},
                {"t_234", "Hanoi: a peg with discs 2, 3 and 4"},
                {"t_1234", "Hanoi: a peg with all four discs"},
                {"r_1", "Hanoi: disc 1 in the air"},
                {"r_2", "Hanoi: disc 2 in the air"},
                {"r_3", "Hanoi: disc 3 in the air"},
                {"r_4", "Hanoi: disc 4 in the air"},
                {"zor214", "Hanoi: the monks' painting that starts their movie"},
            },
        // Sounds.
        .sounds =
            {
                {"dupp", "Hanoi: a disc lifted or put back"},
                {"drupp", "Hanoi: a disc set down"},
            },
        // Movies.
        .movies =
            {
                {"monks", "Hanoi: the monks' movie (room 29, and a click on the painting)"},
            },
        // Text entries.
        .textEntries =
            {
                {"rules.txt", "RTtorn", 0, 1, "rules of the tower of Hanoi: title and first rule"},
                {"helps.txt", "RTtorn", 0, 1, "help of the tower of Hanoi: title and first hint"},
                {"games.txt", "RTtorn", 0, 3, "Hanoi: the two instructions and the two captions"},
                {"games.txt", "RTresult", 0, 0, "Hanoi: the message when the tower is complete"},
            },
    };
    // The table is static, so the address kept by hanoiFamily() stays valid.
    return needs;
}

} // namespace game::rooms::hanoi
