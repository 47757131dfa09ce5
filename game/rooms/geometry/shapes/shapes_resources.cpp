/*
 * Lists what the shapes-and-solids rooms draw on: pictures, sounds, a movie, text entries and
 * answer-table rows, each with a note on its use. shapesFamily() puts the address of this table in
 * its record. Several names repeat literals in TFRymd, such as the sheet zor300, the black
 * picture, the sounds and the movie, so a change there has to be made here as well. The right and
 * wrong marks and the task pictures reach the form through the rules' kind and task data instead.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::shapes {

const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"zor300", "plane shapes: the sheet the shapes are drawn on"},
                {"zor200", "cube puzzle: the coloured cube of 3 x 3 x 3"},
                {"zor201", "solids: the sphere"},
                {"zor202", "solids: the cuboid"},
                {"zor203", "solids: the prism whose faces are counted"},
                {"zor205", "solids: the cone"},
                {"zor206", "solids: the cylinder"},
                {"zor204", "solids: the pyramid"},
                {"bBlack", "solids: the black picture between two solids"},
                {"zor421", "gold room: the treasure chamber"},
                {"zor508", "gold room: right mark"},
                {"zor508g", "gold room: wrong mark"},
                {"zor510", "cube puzzle: right mark"},
                {"zor510g", "cube puzzle: wrong mark"},
                {"zor513", "plane shapes and solids: right mark"},
                {"zor513g", "plane shapes and solids: wrong mark"},
            },
        .sounds =
            {
                {"next", "shapes rooms: an answer is taken"},
                {"soda", "plane shapes and solids: a right answer"},
                {"drick", "plane shapes and solids: solved"},
                {"grek15", "cube puzzle: before its movie"},
            },
        .movies =
            {
                {"kubrub", "cube puzzle: solved"},
            },
        .textEntries =
            {
                {"rules.txt", "RTtwodim", 0, 1, "rules of the plane shapes room"},
                {"rules.txt", "RTkub", 0, 1, "rules of the cube puzzle"},
                {"rules.txt", "RTthreedim", 0, 1, "rules of the solids room"},
                {"rules.txt", "RTguld", 0, 1, "rules of the gold room"},
                {"helps.txt", "RTtwodim", 0, 1, "help of the plane shapes room"},
                {"helps.txt", "RTkub", 0, 1, "help of the cube puzzle"},
                {"helps.txt", "RTthreedim", 0, 1, "help of the solids room"},
                {"helps.txt", "RTguld", 0, 1, "help of the gold room"},
                {"helps.txt", "RTrubkub", 0, 1, "cube puzzle: the hint of its last question"},
                {"geom.txt", "RTtwodim", 0, 4, "plane shapes: the questions"},
                {"geom.txt", "RTkub", 0, 8, "cube puzzle: the questions and the movie's title"},
                {"geom.txt", "RTthreedim", 0, 2, "solids: the questions"},
                {"geom.txt", "RTguld", 0, 21, "gold room: the questions and the facts"},
            },
        .answers =
            {
                {504, 1, "plane shapes: the rectangle"},
                {504, 2, "plane shapes: the ellipse"},
                {504, 3, "plane shapes: the sector"},
                {504, 4, "plane shapes: the seven-sided polygon"},
                {504, 5, "plane shapes: how many have no corners"},
                {520, 1, "cube puzzle: the cube's name"},
                {520, 6, "cube puzzle: the country of the puzzle"},
                {524, 1, "solids: the cylinder"},
                {524, 2, "solids: the sphere"},
                {524, 3, "solids: the cone"},
                {524, 4, "solids: the pyramid"},
                {524, 5, "solids: the cuboid"},
                {524, 6, "solids: the prism's faces"},
                {525, 4, "gold room: the carats of pure gold"},
                {525, 5, "gold room: a carat number of jewellery"},
            },
    };
    // The family record keeps a pointer to this table, so it must live as long as the program; a
    // static does.
    return needs;
}

} // namespace game::rooms::shapes
