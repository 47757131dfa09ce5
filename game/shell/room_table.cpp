/*
 * Answers which exercise a numbered room holds and with which numbers it is started. Small builder
 * functions turn named numbers into the positional list a Way carries, and rooms() keeps one Row
 * per room number. roomFor finds the row, picks the way by the sub-choice and lets entryOf copy it
 * into a RoomEntry for the caller. The corridor keys stand in a table of their own, so a room's
 * corridor mark and its entry there have to be changed together. Captions take their word from the
 * language rules, and nothing here changes once it is built.
 */
#include "room_table.h"

#include "common/language_rules.h"

namespace game {

namespace {

// The numbers have no names here: the entry routine of the kind takes them by position, so their
// order and count have to fit it. The key points at a string literal, which lives as long as the
// program.
struct Way {
    RoomKind kind;
    const char* key;
    std::vector<int> numbers;
};

// One row per room number; a second way for the rooms after a fork. The corridor mark is the
// same for both ways.
struct Row {
    int room;
    Way first;
    // Rooms 16, 24, 43, 53 and 58 fill this; in the other rows it stays empty, and roomFor then
    // ignores the sub-choice.
    std::optional<Way> second{};
    bool corridor = false;
};

using K = RoomKind;

// The ways of each kind, with its numbers by the names its entry routine gives them, in the
// order it takes them.
struct ArithmeticNumbers {
    int a;         // the two bounds (or the equation type and bound, or the percent base)
    int b;
    int retry;     // 1: a wrong row may be tried again
    int hourglass; // 1: the hourglass runs
};
// The order inside the braces matters, since all four values are int and a swap would still
// compile. Room 18 becomes {11, 11, 1, 1}: two bounds, retry on, hourglass on.
Way arithmetic(const char* key, ArithmeticNumbers n) {
    return {K::Arithmetic, key, {n.a, n.b, n.retry, n.hourglass}};
}
Way hanoi(int discs) {
    return {K::Hanoi, "RTtorn", {discs, 0}};
}
struct PairsNumbers {
    int tries;
    int cards;
};
Way pairs(const char* key, PairsNumbers n) {
    return {K::Pairs, key, {n.tries, n.cards}};
}
struct TetrisNumbers {
    int pointsNeeded;
    int gamesAllowed;
    int firstIntervalMs;
};
// Rooms 15 and 63 share the key and differ in {100, 5, 1000} against {200, 5, 800}: twice the
// points in the same five games, starting at a shorter interval.
Way tetris(const char* key, TetrisNumbers n) {
    return {K::Tetris, key, {n.pointsNeeded, n.gamesAllowed, n.firstIntervalMs}};
}
Way nim(const char* key, int level) {
    return {K::Nim, key, {level}};
}
// Both percent rooms hand in an empty key, so the count, 10 in room 11 and 20 in room 33, is what
// differs.
Way percent(const char* key, int tasks) {
    return {K::Percent, key, {tasks}};
}
Way codeBreaking(const char* key, int codeLength) {
    return {K::CodeBreaking, key, {codeLength}};
}
Way angles(const char* key, int degrees) {
    return {K::Angles, key, {degrees}};
}
Way ticTacToe(const char* key, int level) {
    return {K::TicTacToe, key, {level}};
}
Way guessing(const char* key, int highest) {
    return {K::NumberGuessing, key, {highest}};
}
Way inequalities(const char* key, int target) {
    return {K::Inequalities, key, {target}};
}
Way memory(const char* key, int cards) {
    return {K::Memory, key, {cards}};
}
Way cipher(const char* key, int level) {
    return {K::Cipher, key, {level}};
}
Way units(const char* key, int kind) {
    return {K::Units, key, {kind}};
}
// A kind whose entry routine takes no numbers.
Way plain(RoomKind kind, const char* key) {
    // With an empty number list the key is all that separates ways of one kind: those of the areas
    // rooms 5, 22, 38 and 67 differ only in RTfyrkant, RTtrekant, RTpusselbit and RTcirk.
    return {kind, key, {}};
}

// clang-format off
const std::vector<Row>& rooms() {
    // Built at the first call and kept for the whole run, so the reference handed out stays valid.
    // Each room number may stand here once, because roomFor stops at the first match. The named
    // initialisers must follow the order of the fields in Row: room, first, second, corridor.
    static const std::vector<Row> kRooms = {
    {.room = 1, .first = arithmetic("RTadd", {.a = 12, .b = 12, .retry = 1, .hourglass = 0})},
    {.room = 2, .first = arithmetic("RTsub", {.a = 12, .b = 12, .retry = 1, .hourglass = 0})},
    {.room = 3, .first = hanoi(3)},
    {.room = 4, .first = arithmetic("RTmult", {.a = 8, .b = 10, .retry = 1, .hourglass = 0}), .corridor = true},
    {.room = 5, .first = plain(K::Areas, "RTfyrkant")},
    {.room = 6, .first = plain(K::WindowsMarket, "RTmark")},
    {.room = 7, .first = arithmetic("RTadd", {.a = 100, .b = 12, .retry = 1, .hourglass = 0})},
    {.room = 8, .first = nim("RTnim", 1), .corridor = true},
    {.room = 9, .first = pairs("RTpara100", {.tries = 10, .cards = 16})},
    {.room = 10, .first = arithmetic("RTdiv", {.a = 100, .b = 11, .retry = 1, .hourglass = 0})},
    {.room = 11, .first = percent("", 10)},
    {.room = 12, .first = arithmetic("RTover", {.a = 200, .b = 10, .retry = 1, .hourglass = 0}), .corridor = true},
    {.room = 13, .first = codeBreaking("RTmast", 2)},
    {.room = 14, .first = plain(K::Coordinates, "RTkoord1")},
    {.room = 15, .first = tetris("RTtetris", {.pointsNeeded = 100, .gamesAllowed = 5, .firstIntervalMs = 1000})},
    {.room = 16, .first = arithmetic("RTsub", {.a = 100, .b = 20, .retry = 0, .hourglass = 0}), .second = plain(K::ShapesSolids, "RTtwodim")},
    {.room = 17, .first = plain(K::CamelCinema, "RTkamelbio")},
    {.room = 18, .first = arithmetic("RTmult", {.a = 11, .b = 11, .retry = 1, .hourglass = 1})},
    {.room = 19, .first = angles("RTvink", 90), .corridor = true},
    {.room = 20, .first = ticTacToe("", 1)},
    {.room = 21, .first = guessing("RTgis", 1000), .corridor = true},
    {.room = 22, .first = plain(K::Areas, "RTtrekant")},
    {.room = 23, .first = plain(K::PrefixesSequences, "RTprefix1")},
    {.room = 24, .first = arithmetic("RTadd", {.a = 100, .b = 100, .retry = 1, .hourglass = 0}), .second = arithmetic("RTover", {.a = 200, .b = 20, .retry = 1, .hourglass = 1})},
    {.room = 25, .first = plain(K::Diagrams, "RTdiastapel")},
    {.room = 26, .first = inequalities("RTolikhet", 10)},
    {.room = 27, .first = arithmetic("RTdiv", {.a = 80, .b = 20, .retry = 1, .hourglass = 0})},
    {.room = 28, .first = arithmetic("RTprocav", {.a = 100, .b = 140, .retry = 1, .hourglass = 0}), .corridor = true},
    {.room = 29, .first = hanoi(4)},
    {.room = 30, .first = plain(K::Minnas, "RTminnas2")},
    {.room = 31, .first = plain(K::Coordinates, "RTkoord2")},
    {.room = 32, .first = arithmetic("RTekva", {.a = 1, .b = 8, .retry = 1, .hourglass = 0}), .corridor = true},
    {.room = 33, .first = percent("", 20)},
    {.room = 34, .first = plain(K::PrefixesSequences, "RTfoljd1"), .corridor = true},
    {.room = 35, .first = arithmetic("RTadd", {.a = 200, .b = 100, .retry = 0, .hourglass = 0})},
    {.room = 36, .first = plain(K::MagicSquare, "RTmag1")},
    {.room = 37, .first = plain(K::Minnas, "RTklockan")},
    {.room = 38, .first = plain(K::Areas, "RTpusselbit"), .corridor = true},
    {.room = 39, .first = arithmetic("RTprocav", {.a = 200, .b = 100, .retry = 1, .hourglass = 0})},
    {.room = 40, .first = arithmetic("RTekva", {.a = 2, .b = 30, .retry = 1, .hourglass = 0})},
    {.room = 41, .first = plain(K::ShapesSolids, "RTkub"), .corridor = true},
    {.room = 42, .first = nim("RTnim", 2)},
    {.room = 43, .first = arithmetic("RTover", {.a = 200, .b = 200, .retry = 1, .hourglass = 1}), .second = arithmetic("RTsub", {.a = 200, .b = 50, .retry = 1, .hourglass = 0})},
    {.room = 44, .first = plain(K::Minnas, "RTminnas3")},
    {.room = 45, .first = plain(K::ShapesSolids, "RTthreedim"), .corridor = true},
    {.room = 46, .first = arithmetic("RTmult", {.a = 25, .b = 10, .retry = 0, .hourglass = 0})},
    {.room = 47, .first = memory("RTmem", 32)},
    {.room = 48, .first = arithmetic("RTekva", {.a = 3, .b = 40, .retry = 1, .hourglass = 0})},
    {.room = 49, .first = cipher("RTchiffer", 1)},
    {.room = 50, .first = angles("RTvink", 180), .corridor = true},
    {.room = 51, .first = arithmetic("RTbland", {.a = 100, .b = 100, .retry = 1, .hourglass = 0})},
    {.room = 52, .first = plain(K::Diagrams, "RTdiacirkel")},
    {.room = 53, .first = plain(K::PrefixesSequences, "RTprefix2"), .second = arithmetic("RTproc", {.a = 200, .b = 10, .retry = 1, .hourglass = 0})},
    {.room = 54, .first = arithmetic("RTekva", {.a = 4, .b = 10, .retry = 1, .hourglass = 0})},
    {.room = 55, .first = units("RTenhet1", 1), .corridor = true},
    {.room = 56, .first = ticTacToe("", 2)},
    {.room = 57, .first = plain(K::Diagrams, "RTdialinje")},
    {.room = 58, .first = arithmetic("RTdiv", {.a = 500, .b = 15, .retry = 1, .hourglass = 0}), .second = cipher("RTchiffer", 2)},
    {.room = 59, .first = arithmetic("RTproc", {.a = 500, .b = 10, .retry = 1, .hourglass = 0})},
    {.room = 60, .first = codeBreaking("RTmast", 3), .corridor = true},
    {.room = 61, .first = arithmetic("RTsub", {.a = 200, .b = 100, .retry = 0, .hourglass = 1})},
    {.room = 62, .first = plain(K::WindowsMarket, "RTwindows")},
    {.room = 63, .first = tetris("RTtetris", {.pointsNeeded = 200, .gamesAllowed = 5, .firstIntervalMs = 800})},
    {.room = 64, .first = arithmetic("RTekva", {.a = 5, .b = 10, .retry = 1, .hourglass = 0})},
    {.room = 65, .first = memory("RTmem", 26)},
    {.room = 66, .first = arithmetic("RTmult", {.a = 100, .b = 12, .retry = 1, .hourglass = 0}), .corridor = true},
    {.room = 67, .first = plain(K::Areas, "RTcirk")},
    {.room = 68, .first = units("RTenhet2", 2)},
    {.room = 69, .first = plain(K::PrefixesSequences, "RTfoljd2")},
    {.room = 70, .first = plain(K::ShapesSolids, "RTguld"), .corridor = true},
    {.room = 71, .first = plain(K::VictoryFinal, "")},
    {.room = 72, .first = plain(K::GameEnd, "")},
    };
    return kRooms;
}

// Holds the same sixteen rooms as the rows marked .corridor = true, from 4 to 70; a new corridor
// room needs an entry in both places.
const struct { int room; const char* key; } kCorridors[] = {
    {4, "RTland"},  {8, "RTmum"},    {12, "RTpyrams"}, {19, "RTstone"},  {21, "RTyear"},  {28, "RTcp"},
    {32, "RTriver"}, {34, "RTrom"},  {38, "RTsquare"}, {41, "RTstars"},  {45, "RTstatue"}, {50, "RTelise"},
    {55, "RTtower"}, {60, "RTchest"}, {66, "RTpil45"}, {70, "RTzorv"},
};

// clang-format on

RoomEntry entryOf(const Way& way, bool corridor) {
    // Turns the literal into a QString and copies the numbers, so the caller owns its entry and
    // can change it without touching the table.
    return RoomEntry{way.kind, QString::fromLatin1(way.key), way.numbers, corridor};
}

} // namespace

// Room 16 shows the three outcomes: way 1 gives arithmetic with {100, 20, 0, 0}, way 2 gives the
// shapes room, and way 0 gives nothing.
std::optional<RoomEntry> roomFor(int roomNumber, int subChoice) {
    for (const Row& row : rooms()) {
        if (row.room != roomNumber) {
            continue;
        }
        // Comes before the tests of the sub-choice, so a stale or unset one cannot shut out a room
        // that has no fork.
        if (!row.second) {
            return entryOf(row.first, row.corridor);
        }
        if (subChoice == 1) {
            return entryOf(row.first, row.corridor);
        }
        if (subChoice == 2) {
            return entryOf(*row.second, row.corridor);
        }
        // A forked room without a valid choice gives no entry; falling back to the first way would
        // hide that the choice was never made.
        return std::nullopt;
    }
    return std::nullopt;
}

// Looks only in kCorridors and not at the rows, so the answer goes by room number alone, whichever
// way was taken: room 8 gives "RTmum", room 5 an empty string.
QString corridorKeyFor(int roomNumber) {
    for (const auto& c : kCorridors) {
        if (c.room == roomNumber) {
            return QString::fromLatin1(c.key);
        }
    }
    return {};
}

QString roomWord(const QString& languageCode) {
    return common::languageRules(languageCode).roomWord;
}

// No space is added here, because the word brings its own: "Room " and 5 make "Room 5". With an
// unknown language the word is empty and the caption is the bare number.
QString roomCaption(const QString& languageCode, int roomNumber) {
    return roomWord(languageCode) + QString::number(roomNumber);
}

// The switch has no default, so a compiler that checks enum switches can point at a kind added to
// RoomKind and forgotten here.
const char* roomKindName(RoomKind kind) {
    switch (kind) {
    case RoomKind::Arithmetic:
        return "arithmetic";
    case RoomKind::Hanoi:
        return "tower of Hanoi";
    case RoomKind::Areas:
        return "areas";
    case RoomKind::WindowsMarket:
        return "windows and market";
    case RoomKind::Nim:
        return "Nim";
    case RoomKind::Pairs:
        return "pairs";
    case RoomKind::Percent:
        return "percent";
    case RoomKind::CodeBreaking:
        return "code-breaking";
    case RoomKind::Coordinates:
        return "coordinates";
    case RoomKind::Tetris:
        return "Tetris";
    case RoomKind::ShapesSolids:
        return "shapes and solids";
    case RoomKind::CamelCinema:
        return "camel cinema";
    case RoomKind::Angles:
        return "angles";
    case RoomKind::TicTacToe:
        return "tic-tac-toe";
    case RoomKind::NumberGuessing:
        return "number guessing";
    case RoomKind::PrefixesSequences:
        return "prefixes and sequences";
    case RoomKind::Diagrams:
        return "diagrams";
    case RoomKind::Inequalities:
        return "inequalities";
    case RoomKind::Minnas:
        return "Minnas";
    case RoomKind::MagicSquare:
        return "magic square";
    case RoomKind::Memory:
        return "memory";
    case RoomKind::Cipher:
        return "cipher";
    case RoomKind::Units:
        return "units";
    case RoomKind::VictoryFinal:
        return "victory final";
    case RoomKind::GameEnd:
        return "game end";
    }
    // Reached only by a value outside the enumerators, such as a wrong cast; the caller still gets
    // an empty string and no null pointer.
    return "";
}

} // namespace game
