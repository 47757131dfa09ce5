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
    // The journey's screens.
    {"mBlack", "start screen: black face of the picture buttons before they appear"},
    {"zor412a", "start screen: straight to room 1, few colours"},
    {"zor412b", "start screen: the story button, few colours"},
    {"zor412c", "start screen: the story button"},
    {"zor412d", "start screen: straight to room 1"},
    {"varnum", "start screen: the maker's name"},
    {"zor411", "rules and help cards: background"},
    {"zor211", "map screen: the pyramid with a niche at every room place"},
    {"zor211a", "results screen: the map under the message"},
    {"zor351", "results screen: the fork, door 1 at x 220..310, door 2 at x 330..420, above y 300"},
    {"zor352a", "results screen: a corridor passed, rooms below 20"},
    {"zor353", "results screen: a corridor passed, rooms 20..39; a corridor failed"},
    {"zor354", "results screen: a corridor passed, rooms 40..70"},
    {"zor408H", "results screen: the walking figure (frames of 75 x 110)"},
    {"bblack", "finals: black"},
    {"zor114", "victory final, step 4"},
    {"zor114a", "victory final, step 5"},
    {"zor114b", "victory final, step 6"},
    {"zor207", "mummy final, step 2"},
    {"zor208", "mummy final, step 5"},
    {"zor616", "game end: the goodbye picture (198 x 300)"},
    {"zor001", "finals: the scroll, Swedish"},
    {"zor001eng", "finals: the scroll, other languages"},
    {"swe/zor_swe", "finals: the Swedish title picture"},
    {"eng/zor_eng", "finals: the English title picture"},
    {"zor407", "victory final: the torch figure (frames of 100 x 150)"},
    {"zor306", "rope-ladder screen: the ladder strip (frames of 110 x 307)"},
    {"zor309", "rope-ladder screen: the floor"},
    {"zor310", "rope-ladder screen: the roof"},
    {"zorvico", "info screen: the close button"},
};

constexpr NamedResource kSounds[] = {
    {"zorv2", "logo screen, before the logo movie"},
    {"tyst", "silence, played to cut off the current sound"},
    {"eeshort", "the rules card opens (panel button Rules, F2, Alt+R)"},
    {"panelup", "the button panel opens"},
    {"paneldn", "the button panel closes"},
    {"thunder", "hourglass steps 2 to 12"},
    {"ojojoj", "hourglass step 13, nearly run out"},
    {"mysko1", "results screen: a room passed"},
    {"mysko2", "map screen and language dialog open; a rope ladder kept"},
    {"zorv5b", "results screen: a corridor passed"},
    {"zorv1a", "results screen: a room failed; mummy final"},
    {"zorv1", "mummy final, step 7"},
    {"femman", "results screen: a corridor failed"},
    {"footstep", "results screen: the same room again"},
    {"git", "results screen: a journey fetched"},
    {"yeahh", "help card opens"},
    {"star", "game end"},
    {"zorvhaha", "game end"},
    {"plupp", "movie screen: a movie clicked away"},
    {"virvel", "rope ladders: an award"},
    {"zorv2d", "rope ladders: the ladder unrolls or rolls up"},
};

constexpr NamedResource kSpokenSounds[] = {
    {"remind", "clock reminder at 1.00.00, 2.00.00 and 2.55.00 ... 8.55.00 of play"},
    {"timeout", "hourglass step 14, the time of the room is up"},
    {"veljveg", "results screen: the way divides"},
    {"gottord", "victory final, step 2"},
    {"story7", "language dialog: first voice sample"},
    {"story8", "language dialog: second voice sample"},
};

constexpr NamedResource kMovies[] = {
    {"vlogo", "logo screen, played in its panel at 224,168"},
    {"vabout", "about screens (a click on the clock or the room-number panel)"},
};

constexpr FontResource kFonts[] = {
    {"merlinn.ttf", "Merlin"},      {"tt0604m_.ttf", "DomCasual BT"}, {"head.ttf", "Head"},
    {"comic.ttf", "Comic Sans MS"}, {"comicbd.ttf", "Comic Sans MS"},
};

constexpr const char* kTextFiles[] = {"geom.txt", "korr.txt", "files.txt", "games.txt", "rules.txt", "helps.txt", "info.txt"};

constexpr TextEntryNeed kTextEntries[] = {
    {"files.txt", "RTknapp", 0, 9, "captions of the ten panel buttons, top to bottom"},
    {"files.txt", "RTknapp", 10, 10, "caption of the sound box"},
    {"files.txt", "RTknapp", 11, 11, "caption of the big-mode box"},
    {"files.txt", "RTremind", 0, 0, "the words of the spoken clock reminder (sound remind)"},
    {"files.txt", "RTtimeout", 0, 0, "the words of the spoken hourglass time-out (sound timeout)"},
    {"files.txt", "RTabout", 0, 1, "about screens: title and the maker's name"},
    {"files.txt", "RTabout", 2, 3, "about screens: a short line about the game and how to go on",
     true},
    {"files.txt", "RTtitel", 0, 2, "start screen: title, hints of the two picture buttons"},
    {"files.txt", "RTlanguage", 0, 3, "language dialog: title, the two sample buttons, close"},
    {"files.txt", "RTsample7", 0, 0, "the words of the first voice sample (sound story7)"},
    {"files.txt", "RTsample8", 0, 0, "the words of the second voice sample (sound story8)"},
    {"files.txt", "RTresttid", 0, 3, "map: title, time left, room; results: room"},
    {"korr.txt", "RTnyttrum", 0, 5, "results screen: the six messages by outcome"},
    {"files.txt", "RTfinal", 1, 6, "victory final, step 2"},
    {"files.txt", "RTfinal", 8, 10, "victory final, step 4"},
    {"files.txt", "RTfinal", 12, 14, "victory final, step 6"},
    {"files.txt", "RTmakemumie", 0, 3, "mummy final, steps 4 and 6"},
    {"files.txt", "RToldrep", 0, 5, "rope ladders: count line and instructions"},
    {"files.txt", "RTusedrep", 0, 2, "rope ladders: climbing, and leaving without climbing"},
    {"files.txt", "RTnyttrep", 0, 3, "rope ladders: an award, and the most that can be carried"},
    {"files.txt", "RTveljveg", 0, 0, "the words spoken at a fork (sound veljveg)"},
    {"files.txt", "RTgottord", 0, 0, "the words spoken by the victory final (sound gottord)"},
    {"helps.txt", "RTno", 0, 0, "help card: a room without help"},
};

constexpr ResourceManifest kManifest{kPictures, kSounds,    kSpokenSounds, kMovies,
                                     kFonts,    kTextFiles, kTextEntries};

} // namespace

const ResourceManifest& resourceManifest() {
    return kManifest;
}

} // namespace game
