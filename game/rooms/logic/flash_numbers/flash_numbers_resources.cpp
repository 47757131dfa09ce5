/*
 * Names the pictures, sounds and text lines that the flash-number and clock rooms load by key, in
 * one table that is built on the first call and shared by later ones. A key here has to match the
 * string the room code passes to the media or text service, so renaming one means changing both
 * places.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::flash_numbers {

const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"zor1org", "background of the flash-number and clock rooms"},
                {"zor506", "right mark of the flash-number rooms"},
                {"zor506g", "wrong mark of the flash-number rooms"},
                {"PKlock1", "right mark of the clock room"},
                {"PKlock2", "wrong mark of the clock room"},
                {"urTavla", "the clock room's clock face"},
            },
        .sounds =
            {
                {"dupp", "a flash number appears"},
                {"next", "an answer is sent"},
                {"nonono", "a wrong flash-number answer"},
                {"mama1", "first right answer"},
                {"mama2", "second right answer"},
                {"mama3", "third right answer"},
                {"mama4", "fourth right answer"},
                {"mama5", "fifth right answer"},
                {"mama6", "sixth right answer, and the end of a room not passed"},
                {"knock", "a flash-number room passed"},
                {"ktick", "the clock ticking, in a loop"},
                {"zorv2b", "the stopwatch starts"},
                {"stop", "the stopwatch stops"},
                {"cuco", "the stopwatch stopped at 10 seconds; a mark clicked in the clock room"},
            },
        .textEntries =
            {
                {"rules.txt", "RTminnas2", 0, 1,
                 "rules of two flash numbers: title and first rule"},
                {"rules.txt", "RTminnas3", 0, 1,
                 "rules of three flash numbers: title and first rule"},
                {"rules.txt", "RTklockan", 0, 1, "rules of the clock room: title and first rule"},
                {"helps.txt", "RTminnas2", 0, 1, "help of two flash numbers"},
                {"helps.txt", "RTminnas3", 0, 1, "help of three flash numbers"},
                {"helps.txt", "RTklockan", 0, 1, "help of the clock room"},
                {"geom.txt", "RTminnas2", 0, 3,
                 "the questions for add, subtract, multiply, divide"},
                {"geom.txt", "RTminnas3", 0, 1, "the questions for add and multiply"},
                {"geom.txt", "RTklockan", 0, 11,
                 "the five questions, the stopwatch's instruction, tries and results, its unit"},
            },
    };
    // Callers may keep the reference or its address, as the family table does, because the static
    // object lives until the program ends.
    return needs;
}

} // namespace game::rooms::flash_numbers
