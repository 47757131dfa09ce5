/*
 * Keeps the score of a room visit: points per game, best result, games left and fall speed.
 * newGame() opens a game, linesFull() adds to it and gameEnded() settles it.
 */
#include "rooms/logic/tetris/tetris_rules.h"

#include <algorithm>

namespace game::tetris {

namespace {

// numerator / denominator rounded to the nearest whole number, a half to the even neighbour.
int roundHalfEven(long long numerator, long long denominator) {
    long long q = numerator / denominator;
    const long long twiceRest = 2 * (numerator % denominator);
    // Exactly half goes to the even side: 16650 / 100 gives 166, 16150 / 100 gives 162. Expects a
    // numerator of zero or more and a positive denominator.
    if (twiceRest > denominator || (twiceRest == denominator && q % 2 != 0)) {
        ++q;
    }
    return int(q);
}

} // namespace

int spedUp(int intervalMs) {
    if (intervalMs > 180) {
        return roundHalfEven(90LL * intervalMs, 100);
    }
    // The rounding ends the speed-up at 10: 9.5 rounds back to 10, so the interval never falls to
    // zero.
    return roundHalfEven(95LL * intervalMs, 100);
}

int pointsForRows(int k, int emptyRowsAfter) {
    return emptyRowsAfter + 5 * k - 1;
}

TetrisRound::TetrisRound(int pointsNeeded, int gamesAllowed, int firstIntervalMs)
    : pointsNeeded_(pointsNeeded), firstIntervalMs_(firstIntervalMs),
      gamesLeft_(std::max(0, gamesAllowed)), intervalMs_(firstIntervalMs) {}

void TetrisRound::newGame() {
    // reached_, best_ and gamesLeft_ are left alone, since they belong to the whole visit.
    points_ = 0;
    rows_ = 0;
    intervalMs_ = firstIntervalMs_;
    running_ = true;
}

TetrisRound::Scored TetrisRound::linesFull(int k, int emptyRowsAfter) {
    Scored s;
    if (k <= 0) {
        return s;
    }
    rows_ += k;
    points_ += pointsForRows(k, emptyRowsAfter);
    if (points_ >= pointsNeeded_) {
        s.reachedFirstTime = !reached_;
        reached_ = true;
    }
    // With 60 points needed, the ladder is in reach from 120 to 170 and lost above that.
    s.ladderInReach = points_ >= 2 * pointsNeeded_ && points_ <= 2 * pointsNeeded_ + 50;
    return s;
}

void TetrisRound::gameEnded() {
    // A second call for the same game must not use up another one.
    if (!running_) {
        return;
    }
    running_ = false;
    gamesLeft_ = std::max(0, gamesLeft_ - 1);
    best_ = std::max(best_, points_);
}

} // namespace game::tetris
