#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace game {

// The kinds of room the journey is made of; each has one entry routine.
enum class RoomKind {
    Arithmetic,
    Hanoi,
    Areas,
    WindowsMarket,
    Nim,
    Pairs,
    Percent,
    CodeBreaking,
    Coordinates,
    Tetris,
    ShapesSolids,
    CamelCinema,
    Angles,
    TicTacToe,
    NumberGuessing,
    PrefixesSequences,
    Diagrams,
    Inequalities,
    Minnas,
    MagicSquare,
    Memory,
    Cipher,
    Units,
    VictoryFinal,
    GameEnd,
};

// One room as its entry routine is called: kind, text key (may be empty) and numbers.
struct RoomEntry {
    RoomKind kind = RoomKind::Arithmetic;
    QString key;
    std::vector<int> numbers;
    bool corridorAfter = false; // CorridorNext is set when this room is opened
};

// The room for a room number and way (SubChoice); none for a number outside 1..72 and for a
// room with two ways when the way is neither 1 nor 2.
std::optional<RoomEntry> roomFor(int roomNumber, int subChoice);

// The corridor key of a room number ("RTland" for 4); empty when the room has no corridor.
QString corridorKeyFor(int roomNumber);

// The word in front of the room number ("Room " in English); empty for an unknown language.
QString roomWord(const QString& languageCode);
// The room-number caption: word and number ("Room 5").
QString roomCaption(const QString& languageCode, int roomNumber);

// The name of a room kind, for messages.
const char* roomKindName(RoomKind kind);

} // namespace game
