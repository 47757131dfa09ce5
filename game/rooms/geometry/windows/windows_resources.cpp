/*
 * Lists the pictures, sounds, movie, text entries and answer table that the windows and market
 * rooms draw on, each with a note on its use. The room's code names several of these again as
 * plain strings, such as "zor311" and "glas2", so a name changed there is changed here too.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::windows {

// The list is a local static, built once on the first call, so the address windowsFamily() takes
// of it stays good after the call returns.
const FamilyResources& resources() {
    // The closing line of the solved windows room has an RTleave row of its own, apart from the
    // other closing lines. The single answer row serves the market's question about the money's
    // name.
    static const FamilyResources needs{
        // Pictures.
        .pictures =
            {
                {"zor204a", "windows: the tower of 110 windows"},
                {"zor204b", "windows: the window of 7 panes"},
                {"zor204c", "windows: the window of 13 panes, 30 x 60 cm"},
                {"zor204d", "windows: the shop window, 80 x 90 cm"},
                {"zor311", "windows: the closing picture"},
                {"zor503", "windows: right mark"},
                {"zor503g", "windows: wrong mark"},
                {"zor209", "market: the stall with the money's sign"},
                {"zor210", "market: saffron, 5 a gram"},
                {"zor210a", "market: the note of 100"},
                {"zor210b", "market: the 20 figs"},
                {"zor210c", "market: the 20 figs at 6 each"},
                {"zor516", "market: right mark"},
                {"zor516g", "market: wrong mark"},
            },
        // Sounds.
        .sounds =
            {
                {"next", "windows and market: an answer is taken"},
                {"glas1", "windows: a right answer"},
                {"glas2", "windows: the closing picture"},
                {"egypt20", "market: before the market movie"},
            },
        // Movies.
        .movies =
            {
                {"market", "market: the movie when the room is solved"},
            },
        // Text entries.
        .textEntries =
            {
                {"rules.txt", "RTwindows", 0, 1, "rules of the windows room: title and first rule"},
                {"rules.txt", "RTmark", 0, 1, "rules of the market room: title and first rule"},
                {"geom.txt", "RTwindows", 0, 14, "windows questions"},
                {"geom.txt", "RTmark", 0, 9, "market questions"},
                {"geom.txt", "RTleave", 0, 2, "windows: the closing lines"},
                {"geom.txt", "RTleave", 5, 5, "windows: the closing line when solved"},
            },
        // Answer tables.
        .answers =
            {
                {501, 1, "market: the money's name"},
            },
    };
    return needs;
}

} // namespace game::rooms::windows
