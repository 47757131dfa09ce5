/*
 * Lists what the three chart rooms take from the game's stores: pictures, sounds, text entries and
 * answer-table rows, each with a note on its use. It is plain data, and it has to agree with the
 * names that the room and its rules ask for by string or number.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::diagrams {

const FamilyResources& resources() {
    // The last line of each geom.txt range is the highest entry line its chart's tasks read: 22
    // for the bars, 19 for the pie, 12 for the line. A question moved further down the entry needs
    // a wider range here. Picture and answer numbers do not run in parallel: zor512 is the line
    // chart's right mark, while answer type 512 belongs to the pie chart. A new picture or sound
    // has to be named both here and where it is loaded or played.
    static const FamilyResources needs{
        .pictures =
            {
                {"zor511", "bar chart room: the right mark"},
                {"zor511g", "bar chart room: the wrong mark"},
                {"zor509", "pie chart room: the right mark"},
                {"zor509g", "pie chart room: the wrong mark"},
                {"zor512", "line chart room: the right mark"},
                {"zor512g", "line chart room: the wrong mark"},
                {"zor602a", "bar chart room: the picture beside the questions"},
                {"zor422", "pie chart room: the picture beside the questions"},
                {"zor212", "line chart room: the picture beside the questions"},
            },
        .sounds =
            {
                {"knapp", "diagrams rooms: an answer is sent"},
                {"pond", "line chart room: the room ends; its picture clicked"},
                {"zorvhaha", "bar and pie chart rooms: passed"},
                {"haha", "bar and pie chart rooms: failed; the pie picture clicked"},
                {"ojojoj", "bar chart room: its picture clicked"},
            },
        .textEntries =
            {
                {"rules.txt", "RTdiastapel", 0, 1, "bar chart room: the rules card"},
                {"rules.txt", "RTdiacirkel", 0, 1, "pie chart room: the rules card"},
                {"rules.txt", "RTdialinje", 0, 1, "line chart room: the rules card"},
                {"helps.txt", "RTdiastapel", 0, 1, "bar chart room: the help card"},
                {"helps.txt", "RTdiacirkel", 0, 1, "pie chart room: the help card"},
                {"helps.txt", "RTdialinje", 0, 1, "line chart room: the help card"},
                {"geom.txt", "RTdiastapel", 0, 22, "bar chart room: title and questions", true},
                {"geom.txt", "RTdiacirkel", 0, 19, "pie chart room: title and questions", true},
                {"geom.txt", "RTdialinje", 0, 12, "line chart room: title and questions", true},
            },
        .answers =
            {
                {511, 5, "bar chart room, task 5: the chart's name"},
                {512, 2, "pie chart room, task 2: the slices' colour words"},
                {512, 4, "pie chart room, task 4: the chart's name"},
                {513, 4, "line chart room, task 4: the chart's name"},
            },
    };
    return needs;
}

} // namespace game::rooms::diagrams
