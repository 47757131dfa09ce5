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
    // The arithmetic rooms: the dark tablet of mixed operations (silver problems).
    {"bakKrit1", "background of the mixed-operations room RTbland"},
    // The corridors' riddle pictures, in the order of the journey.
    {"zor601", "corridor RTland (after room 4)"},
    {"zor602", "corridor RTmum (after room 8)"},
    {"zor603", "corridor RTpyrams (after room 12): pyramids A, B, C"},
    {"zor605", "corridor RTstone (after room 19)"},
    {"zor604", "corridor RTyear (after room 21)"},
    {"zor608", "corridor RTcp (after room 28)"},
    {"zor606", "corridor RTriver (after room 32)"},
    {"zor615", "corridor RTrom (after room 34): the storeroom, 337 x 300"},
    {"zor607", "corridor RTsquare (after room 38)"},
    {"zor609", "corridor RTstars (after room 41)"},
    {"zor609a", "corridor RTstars: the stars revealed after a right answer"},
    {"zor610", "corridor RTstatue (after room 45)"},
    {"zor611", "corridor RTelise (after room 50)"},
    {"zor612", "corridor RTtower (after room 55)"},
    {"zor613", "corridor RTchest (after room 60): chests A, B, C"},
    {"zor614", "corridor RTpil45 (after room 66): the dart board, 640 x 480"},
    // The corridors' black pictures of the transitions.
    {"BBlack", "corridor RTcp: the slide show begins"},
    {"bBlack", "corridor RTstars: before the revealed stars"},
    // The slide show of corridor RTcp.
    {"bokperm1", "RTcp slide 1"},
    {"pyramid2", "RTcp slide 2"},
    {"lege2", "RTcp slide 3"},
    {"sal2150", "RTcp slide 4"},
    {"sal2160", "RTcp slide 5"},
    {"sal2170", "RTcp slide 6"},
    {"KTtrian2", "RTcp slide 7"},
    {"eratos1", "RTcp slide 8"},
    {"sal3010", "RTcp slide 9"},
    {"sal3080", "RTcp slide 10"},
    {"sal4010", "RTcp slide 11"},
    {"slotbak1", "RTcp slide 12"},
    {"helikop", "RTcp slide 13"},
    {"KTlast", "RTcp slide 14, the last"},
    // The intro story.
    {"zor112", "intro, step 5"},
    {"zor115", "intro, step 6"},
    {"zor111", "intro, step 7"},
    {"zor117", "intro page of step 9"},
    {"zor113", "intro page of step 10"},
    {"zor113a", "intro page of step 11"},
    {"zor305", "intro page of step 12"},
    {"zor400", "intro page of step 15"},
};

// Pictures with the language's words: pic/<language>/<stem><language>.
constexpr NamedResource kLanguagePictures[] = {
    {"per1_", "intro page of step 16"},
    {"per2_", "intro page of step 17"},
};

constexpr NamedResource kSounds[] = {
    {"zorv2", "logo screen, before the logo movie"},
    {"tyst", "silence, played to cut off the current sound"},
    {"eeshort", "the rules card opens (panel button Rules, F2, Alt+R)"},
    {"panelup", "the button panel opens"},
    {"paneldn", "the button panel closes"},
    {"thunder", "hourglass steps 2 to 12"},
    {"ojojoj", "hourglass step 13, nearly run out"},
    // The arithmetic rooms.
    {"next", "an answer is sent (rooms without the hourglass)"},
    // The corridors.
    {"nono", "a wrong corridor answer"},
    {"egypt", "music at the entry of corridor RTland"},
    {"elise", "music at the entry of corridor RTelise"},
    {"haha", "corridor RTmum: a click on the picture; RTchest and RTmum failed"},
    {"zorvhaha", "corridors RTchest and RTmum passed"},
    {"cuco", "corridor RTrom answered"},
    {"fanfar", "corridors RTstone and RTtower passed"},
    {"arab", "corridors RTsquare and RTstatue answered"},
    {"star", "corridor RTzorv answered; RTstars; the RTcp slide show starts"},
    {"swisch", "a dart is thrown (RTpil45)"},
    {"knock", "corridor RTpyrams answered"},
    {"lib19", "with the movies pyrams and maren"},
    {"lib27", "with the movie nile"},
    {"cheops", "music of the RTcp slide show"},
    // The save dialog.
    {"git", "the position was saved (RTsparat)"},
    // The intro story.
    {"zorv1", "intro step 1, the opening gong"},
};

constexpr NamedResource kSpokenSounds[] = {
    {"remind", "clock reminder at 1.00.00, 2.00.00 and 2.55.00 ... 8.55.00 of play"},
    {"timeout", "hourglass step 14, the time of the room is up"},
    // The corridors' spoken riddles, named by the corridor key.
    {"RTland", "spoken riddle of corridor RTland"},
    {"RTmum", "spoken riddle of corridor RTmum"},
    {"RTpyrams", "spoken riddle of corridor RTpyrams"},
    {"RTstone", "spoken riddle of corridor RTstone"},
    {"RTyear", "spoken riddle of corridor RTyear"},
    {"RTcp", "spoken riddle of corridor RTcp"},
    {"RTriver", "spoken riddle of corridor RTriver"},
    {"RTrom", "spoken riddle of corridor RTrom"},
    {"RTsquare", "spoken riddle of corridor RTsquare"},
    {"RTstars1", "spoken riddle of corridor RTstars"},
    {"RTstars2", "corridor RTstars: the stars revealed"},
    {"RTstatue", "spoken riddle of corridor RTstatue"},
    {"RTelise", "spoken riddle of corridor RTelise (after a click)"},
    {"RTtower", "spoken riddle of corridor RTtower"},
    {"RTchest", "spoken riddle of corridor RTchest"},
    {"RTchest1", "corridor RTchest: what chest A says"},
    {"RTchest2", "corridor RTchest: entry line 4 spoken"},
    {"RTchest3", "corridor RTchest: entry line 5 spoken"},
    {"RTpil45", "spoken riddle of corridor RTpil45"},
    {"RTzorv", "spoken riddle of corridor RTzorv"},
    // The intro story, one part a page.
    {"story1", "intro page of step 9"},
    {"story2", "intro page of step 10"},
    {"story3", "intro page of step 11"},
    {"story4", "intro page of step 12"},
    {"story5", "intro page of step 13"},
    {"story6a", "intro page of step 14"},
    {"story6b", "intro page of step 15"},
    {"story7", "intro page of step 16"},
    {"story8", "intro page of step 17"},
};

constexpr NamedResource kMovies[] = {
    {"vlogo", "logo screen, played in its panel at 224,168"},
    {"vabout", "about screens (a click on the clock or the room-number panel)"},
    {"observa", "corridor RTstars, before the riddle (The Telescope)"},
    {"pyrams", "corridor RTpyrams passed (The Giza Pyramids)"},
    {"maren", "corridor RTyear passed (Maren)"},
    {"nile", "corridor RTriver passed (The River)"},
};

constexpr FontResource kFonts[] = {
    {"merlinn.ttf", "Merlin"},      {"tt0604m_.ttf", "DomCasual BT"}, {"head.ttf", "Head"},
    {"comic.ttf", "Comic Sans MS"}, {"comicbd.ttf", "Comic Sans MS"},
};

constexpr const char* kTextFiles[] = {"geom.txt",  "korr.txt",  "files.txt",
                                      "games.txt", "rules.txt", "helps.txt"};

constexpr TextEntryNeed kTextEntries[] = {
    {"files.txt", "RTknapp", 0, 9, "captions of the ten panel buttons, top to bottom"},
    {"files.txt", "RTknapp", 10, 10, "caption of the sound box"},
    {"files.txt", "RTknapp", 11, 11, "caption of the big-mode box"},
    {"files.txt", "RTremind", 0, 0, "the words of the spoken clock reminder (sound remind)"},
    {"files.txt", "RTtimeout", 0, 0, "the words of the spoken hourglass time-out (sound timeout)"},
    {"files.txt", "RTabout", 0, 1, "about screens: title and the maker's name"},
    {"files.txt", "RTabout", 2, 3, "about screens: a short line about the game and how to go on",
     true},
    // The arithmetic rooms: rules (line 0 the title), help, the single-pass notice, instructions.
    {"rules.txt", "RTadd", 0, 1, "rules of addition: title and first rule"},
    {"rules.txt", "RTsub", 0, 1, "rules of subtraction: title and first rule"},
    {"rules.txt", "RTmult", 0, 1, "rules of multiplication: title and first rule"},
    {"rules.txt", "RTdiv", 0, 1, "rules of division: title and first rule"},
    {"rules.txt", "RTbland", 0, 1, "rules of mixed operations: title and first rule"},
    {"rules.txt", "RTover", 0, 1, "rules of rough estimates: title and first rule"},
    {"rules.txt", "RTprocav", 0, 1, "rules of percent of a number: title and first rule"},
    {"rules.txt", "RTproc", 0, 1, "rules of what percentage: title and first rule"},
    {"rules.txt", "RTekva", 0, 1, "rules of equations: title and first rule"},
    {"rules.txt", "RTejretta", 1, 1, "notice of a single-pass arithmetic room"},
    {"helps.txt", "RTadd", 0, 1, "help of addition: title and first hint"},
    {"helps.txt", "RTsub", 0, 1, "help of subtraction: title and first hint"},
    {"helps.txt", "RTmult", 0, 1, "help of multiplication: title and first hint"},
    {"helps.txt", "RTdiv", 0, 1, "help of division: title and first hint"},
    {"helps.txt", "RTbland", 0, 1, "help of mixed operations: title and first hint"},
    {"helps.txt", "RTover", 0, 1, "help of rough estimates: title and first hint"},
    {"helps.txt", "RTprocav", 0, 1, "help of percent of a number: title and first hint"},
    {"helps.txt", "RTproc", 0, 1, "help of what percentage: title and first hint"},
    {"helps.txt", "RTekva", 0, 1, "help of equations: title and first hint"},
    {"geom.txt", "RTprocav", 0, 0, "instruction line of percent of a number"},
    {"geom.txt", "RTproc", 0, 0, "instruction line of what percentage"},
    {"geom.txt", "RTekva", 0, 0, "instruction line of equations"},
    // The corridors: name and question lines; grade texts; hints, slide and star texts.
    {"korr.txt", "RTbetyg", 0, 1, "corridor grade texts: right, wrong"},
    {"korr.txt", "RTland", 0, 2, "corridor RTland: name and two question lines"},
    {"korr.txt", "RTmum", 0, 2, "corridor RTmum: name and two question lines"},
    {"korr.txt", "RTpyrams", 0, 2, "corridor RTpyrams: name and two question lines"},
    {"korr.txt", "RTstone", 0, 2, "corridor RTstone: name and two question lines"},
    {"korr.txt", "RTyear", 0, 2, "corridor RTyear: name and two question lines"},
    {"korr.txt", "RTcp", 0, 6, "corridor RTcp: name, question, slide-show lines 3..6"},
    {"korr.txt", "RTriver", 0, 2, "corridor RTriver: name and two question lines"},
    {"korr.txt", "RTrom", 0, 2, "corridor RTrom: name and two question lines"},
    {"korr.txt", "RTsquare", 0, 2, "corridor RTsquare: name and two question lines"},
    {"korr.txt", "RTstatue", 0, 2, "corridor RTstatue: name and two question lines"},
    {"korr.txt", "RTelise", 0, 2, "corridor RTelise: name and two question lines"},
    {"korr.txt", "RTtower", 0, 2, "corridor RTtower: name and two question lines"},
    {"korr.txt", "RTchest", 0, 5, "corridor RTchest: name, question, chest hints 3..5"},
    {"korr.txt", "RTpil45", 0, 2, "corridor RTpil45: name and two question lines"},
    {"korr.txt", "RTzorv", 0, 2, "corridor RTzorv: name and two question lines"},
    {"korr.txt", "RTstars", 1, 4, "corridor RTstars: question lines, revealed lines 3 and 4"},
    // The save dialog.
    {"files.txt", "RTfiles", 0, 4, "save dialog labels: name, code, drive, folder, room"},
    {"files.txt", "RTfilknapp", 0, 3, "save dialog buttons: save, fetch, change, close"},
    {"files.txt", "RTavsluta", 0, 3, "end question: two lines, yes, no"},
    {"files.txt", "RTsparat", 0, 0, "message after saving"},
    {"files.txt", "RThemtat", 0, 0, "message after fetching"},
    {"files.txt", "RTbytt", 0, 0, "message after changing room"},
    {"files.txt", "RTfelkod", 0, 0, "message: wrong name or code"},
    {"files.txt", "RTnofile", 0, 0, "message: no such pupil file"},
    {"files.txt", "RTfelbytt", 0, 0, "message: that room cannot be chosen"},
    {"files.txt", "RTfelnamn", 0, 0, "message: a name that cannot be a file name"},
    {"files.txt", "error9", 0, 1, "error 9: cannot save or read; line 1 has %s for the drive"},
    {"files.txt", "error10", 0, 1, "error 10: no readable disk; line 1 has %s for the drive"},
    // The intro story: the heading and the lines of the pages.
    {"files.txt", "RTintro", 1, 3, "intro page of step 9"},
    {"files.txt", "RTintro", 5, 7, "intro page of step 10"},
    {"files.txt", "RTintro", 9, 11, "intro page of step 11"},
    {"files.txt", "RTintro", 13, 15, "intro page of step 12"},
    {"files.txt", "RTintro", 17, 19, "intro page of step 13"},
    {"files.txt", "RTintro", 21, 23, "intro pages of steps 14 and 15"},
    {"files.txt", "RTper1", 0, 3, "words of the intro picture per1_ and of story7"},
    {"files.txt", "RTper2", 0, 2, "words of the intro picture per2_ and of story8"},
};

constexpr ResourceManifest kManifest{kPictures, kSounds,    kSpokenSounds, kMovies,
                                     kFonts,    kTextFiles, kTextEntries,  kLanguagePictures};

} // namespace

const ResourceManifest& resourceManifest() {
    return kManifest;
}

} // namespace game
