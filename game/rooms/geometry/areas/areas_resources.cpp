/*
 * Lists what the areas rooms load by name: slates, animation strips, sounds, text lines and answer
 * tables. One list serves all four shapes, so a single room uses only a part of it, such as its
 * own slate and its own questions. The entries for the bomb, the fuse and the wall belong to the
 * shared ending.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::areas {

// Returns the same object on each call; it lives until the program ends, so the family record can
// hold a pointer to it.
const FamilyResources& resources() {
    static const FamilyResources needs{
        // Pictures.
        .pictures =
            {
                {"zor301", "areas: the rectangle room's slate"},
                {"zor302", "areas: the triangle room's slate"},
                {"zor303", "areas: the circle room's slate"},
                {"bblack", "areas: the composite room's black ground"},
                {"zor404", "areas: the bomb strip"},
                {"zor307", "areas: the wall strip"},
                {"zor308", "areas: the passage behind the wall"},
                {"mBlack", "areas: the black first picture of the passage's transition"},
                {"zor406a", "areas: fuse piece 1"},
                {"zor406b", "areas: fuse piece 2"},
                {"zor406c", "areas: fuse piece 3"},
                {"zor406d", "areas: fuse piece 4"},
                {"zor406e", "areas: fuse piece 5"},
                {"zor406f", "areas: fuse piece 6"},
            },
        // Sounds.
        .sounds =
            {
                {"knapp", "areas: a right answer"},
                {"nono", "areas: a wrong answer"},
                {"match", "areas: the fuse is lit"},
                {"stub", "areas: the fuse burns (loop)"},
                {"explode", "areas: the bomb"},
                {"zorv2d", "areas: the wall starts to fall"},
                {"kanon", "areas: the wall falls open"},
            },
        // Text entries.
        .textEntries =
            {
                {"rules.txt", "RTfyrkant", 0, 1,
                 "rules of the rectangle room: title and first rule"},
                {"rules.txt", "RTtrekant", 0, 1,
                 "rules of the triangle room: title and first rule"},
                {"rules.txt", "RTpusselbit", 0, 1,
                 "rules of the composite room: title and first rule"},
                {"rules.txt", "RTcirk", 0, 1, "rules of the circle room: title and first rule"},
                {"geom.txt", "RTfyrkant", 0, 7, "rectangle questions"},
                {"geom.txt", "RTtrekant", 0, 9, "triangle questions"},
                {"geom.txt", "RTpusselbit", 0, 3, "composite questions"},
                {"geom.txt", "RTcirk", 0, 9, "circle questions"},
                {"geom.txt", "RTspreng", 0, 0, "the prompt to light the fuse"},
                {"geom.txt", "RTleave", 3, 4, "areas: the wall open, the fuse gone out"},
            },
        // Answer tables: the shapes' names.
        .answers =
            {
                {502, 1, "areas: the rectangle's name"},
                {502, 4, "areas: the square's name"},
                {503, 1, "areas: the triangle's name"},
                {505, 1, "areas: the circle's name"},
            },
    };
    return needs;
}

} // namespace game::rooms::areas
