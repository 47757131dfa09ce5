#pragma once

// The falling-blocks room's score keeping without any widget: games left, points of the running
// game, best points, the fall interval and its speed-up, and what the room owes the pupil.

#include "rooms/kit/room_protocol_rules.h"

#include <QString>

namespace game::tetris {

// The fall interval after one speed-up: 0.9 of itself above 180 ms, else 0.95, rounded to whole
// milliseconds (a half to the even neighbour), so it settles at 10 ms.
int spedUp(int intervalMs);

// Points for k rows removed at once, with `emptyRowsAfter` empty rows on top of the well.
int pointsForRows(int k, int emptyRowsAfter);

class TetrisRound {
public:
    TetrisRound(int pointsNeeded, int gamesAllowed, int firstIntervalMs);

    struct Scored {
        bool reachedFirstTime = false; // the go-on button moves up, "git" plays
        bool ladderInReach = false;    // "virvel" plays, the reward text changes
    };

    // A new game starts: points and rows 0, the fall interval back at the first one.
    void newGame();
    Scored linesFull(int k, int emptyRowsAfter);
    // Every 9 seconds of a running game.
    void speedUp() { intervalMs_ = spedUp(intervalMs_); }
    // A game ended: one game fewer, best points kept.
    void gameEnded();

    // What "Go On" earns: a ladder when the points of the game now shown are at least twice
    // the points needed.
    bool ladderOnGoOn() const { return points_ >= 2 * pointsNeeded_; }
    // "up" when any game of this visit reached the points needed, otherwise "down".
    game::Exit exitDirection() const { return reached_ ? game::Exit::up : game::Exit::down; }

    int pointsNeeded() const { return pointsNeeded_; }
    int gamesLeft() const { return gamesLeft_; }
    int points() const { return points_; }
    int bestPoints() const { return best_; }
    int rowsRemoved() const { return rows_; }
    int intervalMs() const { return intervalMs_; }
    bool reached() const { return reached_; }
    bool gameRunning() const { return running_; }

private:
    int pointsNeeded_;
    int firstIntervalMs_;
    int gamesLeft_;
    int points_ = 0;
    int best_ = 0;
    int rows_ = 0;
    int intervalMs_;
    bool reached_ = false;
    bool running_ = false;
};

} // namespace game::tetris
