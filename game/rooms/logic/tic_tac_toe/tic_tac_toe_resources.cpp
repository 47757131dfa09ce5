/*
 * Lists the pictures, sounds and text entries that the three-in-a-row room loads by name, each
 * with a short description. The names must stay the same as the strings TFTic passes to the media
 * and text services, and the text key the same as the room key set in TFTic::open.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::tic_tac_toe {

const FamilyResources& resources() {
    // Built on the first call and kept until the program ends, because the room family stores the
    // address of this object rather than a copy.
    static const FamilyResources needs{
        .pictures =
            {
                {"zor401", "three in a row: the chamber with the board and the panel of counts"},
                {"zor413c", "three in a row: the computer's piece"},
                {"zor413d", "three in a row: the pupil's piece"},
                {"ttComp", "three in a row: the computer's piece on a display of few colours"},
                {"ttHum", "three in a row: the pupil's piece on a display of few colours"},
                {"ttVald", "three in a row: the pupil's piece lifted for moving"},
                {"sBlack", "three in a row: an empty cell"},
            },
        .sounds =
            {
                {"git", "three in a row: a new game begins"},
                {"tic", "three in a row: the computer starts to think"},
                {"tac", "three in a row: the computer has moved"},
                {"tictac", "three in a row: a game is over"},
            },
        .textEntries =
            {
                {"rules.txt", "RTtic", 0, 1, "rules of three in a row: title and first rule"},
                {"helps.txt", "RTtic", 0, 1, "help of three in a row: title and first hint"},
                {"games.txt", "RTtic", 0, 6,
                 "three in a row: the three captions and the four endings of a game"},
            },
    };
    return needs;
}

} // namespace game::rooms::tic_tac_toe
