/*
 * Lists the pictures, sounds, movies, fonts, text files and text entries that are loaded by name,
 * in one constant table for each kind. The tables have static storage, and kManifest only holds
 * spans over them, so nothing is built at run time and the reference handed out stays valid for
 * the whole run. A further resource of a listed kind needs just a row in its table.
 */
#include "shell/resource_manifest.h"

namespace game {

namespace {

constexpr NamedResource kPictures[] = {
    // Start-up and every screen's raised buttons.
    {"butUp1", "raised button, second state (ButUp1Picture)"},
    {"butUp2", "raised button, third state (ButUp2Picture)"},
    // Clock and room-number panels.
    {"zor405", "background of the clock and of the room-number panel"},
    // The panel button: open/closed, rich and plain colours.
    {"zor413a", "panel button, plain colours, second picture"},
    {"zor413b", "panel button, plain colours, first picture"},
    {"zor413c", "panel button, rich colours, second picture"},
    {"zor413d", "panel button, rich colours, first picture"},
    // The hourglass of the timed arithmetic rooms.
    {"zor414", "hourglass sign of a timed arithmetic room"},
    {"zor4151", "hourglass, step 1 (full)"},
    {"zor4152", "hourglass, step 2"},
    {"zor4153", "hourglass, step 3"},
    {"zor4154", "hourglass, step 4"},
    {"zor4155", "hourglass, step 5"},
    {"zor4156", "hourglass, step 6"},
    {"zor4157", "hourglass, step 7"},
    {"zor4158", "hourglass, step 8"},
    {"zor4159", "hourglass, step 9"},
    {"zor41510", "hourglass, step 10"},
    {"zor41511", "hourglass, step 11"},
    {"zor41512", "hourglass, step 12"},
    {"zor41513", "hourglass, step 13"},
    {"zor41514", "hourglass, step 14 (run out)"},
    {"zor402", "background of the arithmetic rooms"},
    {"Vlogo", "the maker's logo strip of the start screen (frames of 100 x 110)"},
};

constexpr NamedResource kSounds[] = {
    {"zorv2", "logo screen, before the logo movie"},
    {"tyst", "silence, played to cut off the current sound"},
    {"eeshort", "the rules card opens (panel button Rules, F2, Alt+R)"},
    {"panelup", "the button panel opens"},
    {"paneldn", "the button panel closes"},
    {"thunder", "hourglass steps 2 to 12"},
    {"ojojoj", "hourglass step 13, nearly run out"},
};

// Kept apart from kSounds because a row here stands for one file in each language folder, while a
// row there stands for a single file shared by the languages.
constexpr NamedResource kSpokenSounds[] = {
    {"remind", "clock reminder at 1.00.00, 2.00.00 and 2.55.00 ... 8.55.00 of play"},
    {"timeout", "hourglass step 14, the time of the room is up"},
};

constexpr NamedResource kMovies[] = {
    {"vlogo", "logo screen, played in its panel at 224,168"},
    {"vabout", "about screens (a click on the clock or the room-number panel)"},
};

// A face name does not identify a file: comic.ttf and comicbd.ttf both make "Comic Sans MS" known.
constexpr FontResource kFonts[] = {
    {"merlinn.ttf", "Merlin"},      {"tt0604m_.ttf", "DomCasual BT"}, {"head.ttf", "Head"},
    {"comic.ttf", "Comic Sans MS"}, {"comicbd.ttf", "Comic Sans MS"},
};

constexpr const char* kTextFiles[] = {"geom.txt", "korr.txt", "files.txt", "games.txt"};

constexpr TextEntryNeed kTextEntries[] = {
    {"files.txt", "RTknapp", 0, 9, "captions of the ten panel buttons, top to bottom"},
    {"files.txt", "RTknapp", 10, 10, "caption of the sound box"},
    {"files.txt", "RTknapp", 11, 11, "caption of the big-mode box"},
    {"files.txt", "RTremind", 0, 0, "the words of the spoken clock reminder (sound remind)"},
    {"files.txt", "RTtimeout", 0, 0, "the words of the spoken hourglass time-out (sound timeout)"},
    {"files.txt", "RTabout", 0, 1, "about screens: title and the maker's name"},
    {"files.txt", "RTabout", 2, 3, "about screens: a short line about the game and how to go on",
     true},
};

// Filled by position, so the order must follow the fields of ResourceManifest. The first four
// tables have the same row type, and swapping two of them would still compile. The last two
// fields, languagePictures and answers, get no value here and stay empty spans.
constexpr ResourceManifest kManifest{kPictures, kSounds,    kSpokenSounds, kMovies,
                                     kFonts,    kTextFiles, kTextEntries};

} // namespace

const ResourceManifest& resourceManifest() {
    return kManifest;
}

} // namespace game
