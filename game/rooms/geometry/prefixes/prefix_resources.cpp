/*
 * Lists what the prefixes and sequences rooms draw on: pictures, sounds, a movie, text entries and
 * answer-table rows, each with a note on its use. prefixesFamily() puts the address of this table
 * in its record. The picture, sound and movie names repeat the literals TFPrefix passes to the
 * media services, so a name changed there has to change here too. The answer rows repeat the types
 * 506 and 507 of answerTableType(); the sequences rooms have no rows because sequenceAnswer()
 * holds their answers in code.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::prefixes {

const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"zor408v", "prefixes rooms: the reward torch on the left"},
                {"zor408h", "prefixes rooms: the reward torch on the right"},
                {"zor409", "sequences rooms: the reward firework"},
            },
        .sounds =
            {
                {"next", "prefixes and sequences rooms: an answer is sent"},
                {"nono", "prefixes and sequences rooms: a wrong answer"},
                {"fyrverk1", "sequences rooms: solved, five fireworks"},
                {"fyrverk2", "sequences rooms: one right answer"},
                {"eelong", "prefixes rooms: before the fire movie"},
            },
        .movies =
            {
                {"fires", "prefixes rooms: the movie of a solved room"},
            },
        .textEntries =
            {
                {"rules.txt", "RTprefix1", 0, 1, "prefixes room 23: the rules card"},
                {"rules.txt", "RTprefix2", 0, 1, "prefixes room 53: the rules card"},
                {"rules.txt", "RTfoljd1", 0, 1, "sequences room 34: the rules card"},
                {"rules.txt", "RTfoljd2", 0, 1, "sequences room 69: the rules card"},
                {"helps.txt", "RTprefix1", 0, 1, "prefixes room 23: the help card"},
                {"helps.txt", "RTprefix2", 0, 1, "prefixes room 53: the help card"},
                {"helps.txt", "RTfoljd1", 0, 1, "sequences room 34: the help card"},
                {"helps.txt", "RTfoljd2", 0, 1, "sequences room 69: the help card"},
                {"geom.txt", "RTprefix1", 0, 13, "prefixes room 23: questions and displays"},
                {"geom.txt", "RTprefix2", 0, 13, "prefixes room 53: questions and displays"},
                {"geom.txt", "RTfoljd1", 0, 6, "sequences room 34: the question and six sequences"},
                {"geom.txt", "RTfoljd2", 0, 6, "sequences room 69: the question and six sequences"},
            },
        .answers =
            {
                {506, 1, "prefixes room 23, task 1"},
                {506, 2, "prefixes room 23, task 2"},
                {506, 3, "prefixes room 23, task 3"},
                {506, 4, "prefixes room 23, task 4"},
                {506, 5, "prefixes room 23, task 5"},
                {506, 6, "prefixes room 23, task 6"},
                {507, 1, "prefixes room 53, task 1"},
                {507, 2, "prefixes room 53, task 2"},
                {507, 3, "prefixes room 53, task 3"},
                {507, 4, "prefixes room 53, task 4"},
                {507, 5, "prefixes room 53, task 5"},
                {507, 6, "prefixes room 53, task 6"},
            },
    };
    return needs;
}

} // namespace game::rooms::prefixes
