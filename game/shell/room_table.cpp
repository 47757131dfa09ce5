#include "room_table.h"

#include "common/language_rules.h"

namespace game {

namespace {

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
    std::optional<Way> second;
    bool corridor;
};

using K = RoomKind;

// clang-format off
const std::vector<Row>& rooms() {
    static const std::vector<Row> kRooms = {
    {1,  {K::Arithmetic, "RTadd", {12, 12, 1, 0}}, {}, false},
    {2,  {K::Arithmetic, "RTsub", {12, 12, 1, 0}}, {}, false},
    {3,  {K::Hanoi, "RTtorn", {3, 0}}, {}, false},
    {4,  {K::Arithmetic, "RTmult", {8, 10, 1, 0}}, {}, true},
    {5,  {K::Areas, "RTfyrkant", {}}, {}, false},
    {6,  {K::WindowsMarket, "RTmark", {}}, {}, false},
    {7,  {K::Arithmetic, "RTadd", {100, 12, 1, 0}}, {}, false},
    {8,  {K::Nim, "RTnim", {1}}, {}, true},
    {9,  {K::Pairs, "RTpara100", {10, 16}}, {}, false},
    {10, {K::Arithmetic, "RTdiv", {100, 11, 1, 0}}, {}, false},
    {11, {K::Percent, "", {10}}, {}, false},
    {12, {K::Arithmetic, "RTover", {200, 10, 1, 0}}, {}, true},
    {13, {K::CodeBreaking, "RTmast", {2}}, {}, false},
    {14, {K::Coordinates, "RTkoord1", {}}, {}, false},
    {15, {K::Tetris, "RTtetris", {100, 5, 1000}}, {}, false},
    {16, {K::Arithmetic, "RTsub", {100, 20, 0, 0}}, Way{K::ShapesSolids, "RTtwodim", {}}, false},
    {17, {K::CamelCinema, "RTkamelbio", {}}, {}, false},
    {18, {K::Arithmetic, "RTmult", {11, 11, 1, 1}}, {}, false},
    {19, {K::Angles, "RTvink", {90}}, {}, true},
    {20, {K::TicTacToe, "", {1}}, {}, false},
    {21, {K::NumberGuessing, "RTgis", {1000}}, {}, true},
    {22, {K::Areas, "RTtrekant", {}}, {}, false},
    {23, {K::PrefixesSequences, "RTprefix1", {}}, {}, false},
    {24, {K::Arithmetic, "RTadd", {100, 100, 1, 0}}, Way{K::Arithmetic, "RTover", {200, 20, 1, 1}}, false},
    {25, {K::Diagrams, "RTdiastapel", {}}, {}, false},
    {26, {K::Inequalities, "RTolikhet", {10}}, {}, false},
    {27, {K::Arithmetic, "RTdiv", {80, 20, 1, 0}}, {}, false},
    {28, {K::Arithmetic, "RTprocav", {100, 140, 1, 0}}, {}, true},
    {29, {K::Hanoi, "RTtorn", {4, 0}}, {}, false},
    {30, {K::Minnas, "RTminnas2", {}}, {}, false},
    {31, {K::Coordinates, "RTkoord2", {}}, {}, false},
    {32, {K::Arithmetic, "RTekva", {1, 8, 1, 0}}, {}, true},
    {33, {K::Percent, "", {20}}, {}, false},
    {34, {K::PrefixesSequences, "RTfoljd1", {}}, {}, true},
    {35, {K::Arithmetic, "RTadd", {200, 100, 0, 0}}, {}, false},
    {36, {K::MagicSquare, "RTmag1", {}}, {}, false},
    {37, {K::Minnas, "RTklockan", {}}, {}, false},
    {38, {K::Areas, "RTpusselbit", {}}, {}, true},
    {39, {K::Arithmetic, "RTprocav", {200, 100, 1, 0}}, {}, false},
    {40, {K::Arithmetic, "RTekva", {2, 30, 1, 0}}, {}, false},
    {41, {K::ShapesSolids, "RTkub", {}}, {}, true},
    {42, {K::Nim, "RTnim", {2}}, {}, false},
    {43, {K::Arithmetic, "RTover", {200, 200, 1, 1}}, Way{K::Arithmetic, "RTsub", {200, 50, 1, 0}}, false},
    {44, {K::Minnas, "RTminnas3", {}}, {}, false},
    {45, {K::ShapesSolids, "RTthreedim", {}}, {}, true},
    {46, {K::Arithmetic, "RTmult", {25, 10, 0, 0}}, {}, false},
    {47, {K::Memory, "RTmem", {32}}, {}, false},
    {48, {K::Arithmetic, "RTekva", {3, 40, 1, 0}}, {}, false},
    {49, {K::Cipher, "RTchiffer", {1}}, {}, false},
    {50, {K::Angles, "RTvink", {180}}, {}, true},
    {51, {K::Arithmetic, "RTbland", {100, 100, 1, 0}}, {}, false},
    {52, {K::Diagrams, "RTdiacirkel", {}}, {}, false},
    {53, {K::PrefixesSequences, "RTprefix2", {}}, Way{K::Arithmetic, "RTproc", {200, 10, 1, 0}}, false},
    {54, {K::Arithmetic, "RTekva", {4, 10, 1, 0}}, {}, false},
    {55, {K::Units, "RTenhet1", {1}}, {}, true},
    {56, {K::TicTacToe, "", {2}}, {}, false},
    {57, {K::Diagrams, "RTdialinje", {}}, {}, false},
    {58, {K::Arithmetic, "RTdiv", {500, 15, 1, 0}}, Way{K::Cipher, "RTchiffer", {2}}, false},
    {59, {K::Arithmetic, "RTproc", {500, 10, 1, 0}}, {}, false},
    {60, {K::CodeBreaking, "RTmast", {3}}, {}, true},
    {61, {K::Arithmetic, "RTsub", {200, 100, 0, 1}}, {}, false},
    {62, {K::WindowsMarket, "RTwindows", {}}, {}, false},
    {63, {K::Tetris, "RTtetris", {200, 5, 800}}, {}, false},
    {64, {K::Arithmetic, "RTekva", {5, 10, 1, 0}}, {}, false},
    {65, {K::Memory, "RTmem", {26}}, {}, false},
    {66, {K::Arithmetic, "RTmult", {100, 12, 1, 0}}, {}, true},
    {67, {K::Areas, "RTcirk", {}}, {}, false},
    {68, {K::Units, "RTenhet2", {2}}, {}, false},
    {69, {K::PrefixesSequences, "RTfoljd2", {}}, {}, false},
    {70, {K::ShapesSolids, "RTguld", {}}, {}, true},
    {71, {K::VictoryFinal, "", {}}, {}, false},
    {72, {K::GameEnd, "", {}}, {}, false},
    };
    return kRooms;
}

const struct { int room; const char* key; } kCorridors[] = {
    {4, "RTland"},  {8, "RTmum"},    {12, "RTpyrams"}, {19, "RTstone"},  {21, "RTyear"},  {28, "RTcp"},
    {32, "RTriver"}, {34, "RTrom"},  {38, "RTsquare"}, {41, "RTstars"},  {45, "RTstatue"}, {50, "RTelise"},
    {55, "RTtower"}, {60, "RTchest"}, {66, "RTpil45"}, {70, "RTzorv"},
};

// clang-format on

RoomEntry entryOf(const Way& way, bool corridor) {
    return RoomEntry{way.kind, QString::fromLatin1(way.key), way.numbers, corridor};
}

} // namespace

std::optional<RoomEntry> roomFor(int roomNumber, int subChoice) {
    for (const Row& row : rooms()) {
        if (row.room != roomNumber) {
            continue;
        }
        if (!row.second) {
            return entryOf(row.first, row.corridor);
        }
        if (subChoice == 1) {
            return entryOf(row.first, row.corridor);
        }
        if (subChoice == 2) {
            return entryOf(*row.second, row.corridor);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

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

QString roomCaption(const QString& languageCode, int roomNumber) {
    return roomWord(languageCode) + QString::number(roomNumber);
}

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
    return "";
}

} // namespace game
