#pragma once

// Nim without any widget: three heaps A, B and C, the pupil's inputs and the computer's two
// levels of play. Whoever takes the last piece wins.

#include <QChar>
#include <QString>
#include <array>
#include <optional>

namespace game::nim {

constexpr int HeapCount = 3;
constexpr std::array<int, HeapCount> MaxHeap{7, 7, 5};
using Heaps = std::array<int, HeapCount>;

struct Move {
    int heap = 0;  // 0 = A, 1 = B, 2 = C
    int count = 0; // pieces taken
    bool operator==(const Move&) const = default;
};

// A and B a whole number from 4 to 7 each, C always 5. Draws from platform::Random.
Heaps drawHeaps();

int heapsLeft(const Heaps& heaps);
bool legal(const Heaps& heaps, const Move& move);
QChar heapLetter(int heap);

// The heap a typed or clicked letter names (lower case too); nothing for any other character
// and for an empty heap, which the room refuses alike.
std::optional<int> chosenHeap(const Heaps& heaps, QChar letter);
// The number typed for a chosen heap: one digit from 1 to the heap's size; nothing otherwise.
std::optional<int> chosenCount(const Heaps& heaps, int heap, const QString& typed);

// The level's choice from one random draw (a heap and a number from 1 to that heap's size,
// which may be an illegal move on an empty heap). The result may be illegal too: the computer
// then draws again.
//  - One heap left: the whole drawn heap.
//  - Two heaps left: level 1 takes 1 piece from the largest heap (the drawn heap unless another
//    is strictly larger, the first such in A, B, C order); level 2 scans A, B, C letting any
//    heap at least as large replace the candidate, so the last of the largest heaps is taken,
//    and takes all of it but one piece (at least one).
//  - Three heaps left: the draw stands.
Move choose(const Heaps& heaps, int level, const Move& draw);

// The computer's move: random draws through choose() until the move is legal. Heaps must not
// all be empty.
Move computerMove(const Heaps& heaps, int level);

// One game: the heaps, whose turn it is, and who took the last piece.
class Game {
public:
    explicit Game(const Heaps& heaps) : heaps_(heaps) {}

    const Heaps& heaps() const { return heaps_; }
    bool pupilsTurn() const { return pupilsTurn_; }
    bool over() const { return heapsLeft(heaps_) == 0; }
    // Whether the pupil took the last piece (meaningful once the game is over).
    bool pupilWon() const { return over() && !pupilsTurn_; }

    // One piece off a heap, as the room's animation takes them one by one.
    void takeOne(int heap);
    // The move is done: the turn passes to the other player.
    void passTurn() { pupilsTurn_ = !pupilsTurn_; }

private:
    Heaps heaps_;
    bool pupilsTurn_ = true;
};

} // namespace game::nim
