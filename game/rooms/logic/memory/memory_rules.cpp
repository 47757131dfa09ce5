/*
 * Deals the cards and keeps the state of the game: the attempt in hand, the tries left and the
 * cards found. turn() fills first_ and then second_, and judges the two; clearAttempt() must free
 * them before another card can be turned. Found cards are marked gone at that clearing, not when
 * they are matched.
 */
#include "rooms/logic/memory/memory_rules.h"

#include "platform/random.h"

#include <algorithm>

namespace game::memory {

// Some values stand on four cards, such as 25, and any two of them make a pair. Every value must
// keep an even number of cards, or the table could not be emptied.
const std::array<Calculation, CardCount>& calculations() {
    static const std::array<Calculation, CardCount> table{{
        {"6x7", 42}, {"2x21", 42},  {"30/2", 15},  {"3x5", 15},  {"55-11", 44}, {"4x11", 44},
        {"4x9", 36}, {"3x12", 36},  {"16+17", 33}, {"3x11", 33}, {"10x9", 90},  {"5x9x2", 90},
        {"5x5", 25}, {"100/4", 25}, {"50/2", 25},  {"75/3", 25}, {"3x6", 18},   {"9+9", 18},
        {"2x9", 18}, {"18", 18},    {"29-7", 22},  {"66/3", 22}, {"2x11", 22},  {"110/5", 22},
    }};
    return table;
}

void MemoryGame::start(int tries) {
    cards_ = {};
    std::array<bool, CardCount> taken{};
    for (const Calculation& c : calculations()) {
        // Each calculation goes to one of the places still empty, all equally likely.
        int pick =
            platform::Random::below(CardCount - int(std::count(taken.begin(), taken.end(), true)));
        // Counts `pick` down over the free places: with 0 and 2 taken and a pick of 1, place 1 is
        // passed over and place 3 gets the card.
        for (int k = 0; k < CardCount; ++k) {
            if (taken[std::size_t(k)])
                continue;
            if (pick-- == 0) {
                taken[std::size_t(k)] = true;
                cards_[std::size_t(k)] = {QString::fromLatin1(c.text), c.value, false};
                break;
            }
        }
    }
    triesLeft_ = tries;
    cardsFound_ = 0;
    first_ = second_ = -1;
    matched_ = solved_ = finished_ = ladderEarned_ = false;
}

Cleared MemoryGame::clearAttempt() {
    Cleared c;
    if (finished_ || first_ < 0 || second_ < 0)
        return c;
    // Copied before the reset, so the caller still learns which cards to remove or turn back.
    c = {true, matched_, first_, second_};
    if (matched_) {
        cards_[std::size_t(first_)].gone = true;
        cards_[std::size_t(second_)].gone = true;
    }
    first_ = second_ = -1;
    matched_ = false;
    return c;
}

Turn MemoryGame::turn(int k) {
    if (finished_ || k < 0 || k >= CardCount || cards_[std::size_t(k)].gone || k == first_ ||
        k == second_)
        return Turn::Ignored;
    if (first_ < 0) {
        first_ = k;
        return Turn::First;
    }
    if (second_ >= 0)
        return Turn::Ignored;
    second_ = k;
    // A pair costs a try just as a miss does, and the ladder is judged on the count after this.
    --triesLeft_;
    matched_ = cards_[std::size_t(first_)].value == cards_[std::size_t(second_)].value;
    if (matched_)
        countPair();
    // Follows countPair(), so a last pair found with the last try still counts as solved.
    if (triesLeft_ <= 0 || cardsFound_ >= CardCount)
        leave();
    return matched_ ? Turn::Pair : Turn::NoPair;
}

void MemoryGame::countPair() {
    cardsFound_ += 2;
    if (cardsFound_ >= CardCount) {
        solved_ = true;
        ladderEarned_ = triesLeft_ > LadderTriesAbove;
    }
}

void MemoryGame::winUnsolved() {
    if (finished_)
        return;
    // Set directly rather than through countPair(), so solved_ stays false.
    cardsFound_ = CardCount;
    leave();
}

void MemoryGame::winSolved() {
    if (finished_)
        return;
    triesLeft_ = 5;
    // Two short of the full table, so countPair() brings it to 24 and sets solved_ and the ladder
    // by the normal rule, with 5 tries left.
    cardsFound_ = CardCount - 2;
    countPair();
    leave();
}

} // namespace game::memory
