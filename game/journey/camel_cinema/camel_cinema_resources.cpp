/*
 * Lists the pictures, sounds, movie and text entries the camel cinema uses, each with a note on
 * where it appears. The room's code names the same resources in strings of its own, so a name
 * changed there must be changed here too.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::camel_cinema {

const FamilyResources& resources() {
    // Built at the first call and kept until the program ends, which lets the family record hold
    // its address.
    static const FamilyResources needs{
        .pictures =
            {
                {"zor502", "camel cinema: the right mark"},
                {"zor502g", "camel cinema: the wrong mark"},
                {"zor216", "camel cinema, tasks 1 and 5: a camel's head"},
                {"zor115a", "camel cinema, task 2: a rider"},
                {"zor215", "camel cinema, task 3: the empty desert"},
                {"zor213", "camel cinema, task 4: four camels with 100 000 grains each"},
            },
        .sounds =
            {
                {"next", "camel cinema: an answer is sent"},
                {"lib27", "camel cinema: with the camel movie"},
            },
        .movies =
            {
                {"camels", "camel cinema: the camel ride the questions ask about"},
            },
        .textEntries =
            {
                {"rules.txt", "RTkamelbio", 0, 1, "camel cinema: the rules card"},
                {"helps.txt", "RTkamelbio", 0, 1, "camel cinema: the help card"},
                {"geom.txt", "RTkamelbio", 0, 8, "camel cinema: the five questions"},
            },
    };
    return needs;
}

} // namespace game::rooms::camel_cinema
