#pragma once

// The memory room without any widget: 24 face-down calculations, two turned at a time, a pair
// when their values are equal; the tries, the cards found, the outcome and the ladder award.

#include <QString>
#include <array>

namespace game::memory {

constexpr int CardCount = 24;
constexpr int PairCount = CardCount / 2;
// More tries than this left when the last pair is found earn a rope ladder.
constexpr int LadderTriesAbove = 4;

struct Calculation {
    const char* text; // "x" times, "/" division
    int value;
};

// The 24 calculations in the order they are dealt.
const std::array<Calculation, CardCount>& calculations();

struct Card {
    QString text;
    int value = 0;
    bool gone = false; // found in a pair and taken off the table
};

// What a click did to the previous attempt before it turned the new card.
struct Cleared {
    bool cleared = false; // an attempt of two cards was taken back
    bool wasPair = false; // ... and it was a pair (its cards are now gone)
    int first = -1;
    int second = -1;
};

enum class Turn {
    Ignored, // the room is finished, the card is gone or is the attempt's first card
    First,   // the first card of an attempt
    NoPair,  // the second card; the two differ
    Pair,    // the second card; a pair was found
};

class MemoryGame {
public:
    // Deals the calculations (table order, each to a random empty place, from platform::Random)
    // and sets the tries.
    void start(int tries);

    // A click on card k (0..23): the previous attempt is taken back first, then card k turned.
    Cleared clearAttempt();
    Turn turn(int k);

    // The test-mode buttons: "Win 1" ends the room unsolved, "Win 2" solves it with a ladder.
    void winUnsolved();
    void winSolved();

    const Card& card(int k) const { return cards_[std::size_t(k)]; }
    int triesLeft() const { return triesLeft_; }
    int cardsFound() const { return cardsFound_; }
    int firstCard() const { return first_; }
    int secondCard() const { return second_; }
    bool finished() const { return finished_; }
    bool ladderEarned() const { return ladderEarned_; }
    // "up" when all pairs were found, otherwise "down" (no "left" in this room).
    QString exitDirection() const {
        return solved_ ? QStringLiteral("up") : QStringLiteral("down");
    }

private:
    void countPair();
    void leave() { finished_ = true; }

    std::array<Card, CardCount> cards_{};
    int triesLeft_ = 0;
    int cardsFound_ = 0;
    int first_ = -1;
    int second_ = -1;
    bool matched_ = false;
    bool solved_ = false;
    bool finished_ = false;
    bool ladderEarned_ = false;
};

} // namespace game::memory
