#pragma once

#include "map_places.h"

#include <QPoint>
#include <QString>

namespace game {

struct GameState;

// What the results screen shows for an outcome; the screen plays and places what it says.
struct ResultOutcome {
    QString sound;           // played with PlaySoundIfOn; empty: none
    QString picture;         // the result picture; empty: none
    int messageLine = -1;    // entry line of "RTnyttrum"; -1: no message
    int messageY = 0;        // the message's top on the play area
    bool showMap = false;    // the map labels, marker and time left
    bool walking = false;    // the walking figure
    bool screenShown = true; // false when the journey has gone past room 70
};

// Handles the outcome of the screen that closed last: moves RoomNumber, records a failure in
// the pupil record, clears CorridorPassed and SubChoice as the outcome asks.
ResultOutcome handleOutcome(GameState& state);

// Records one failure of a room (1..70): its title (cut to 30) and one more on its count.
void recordFailure(GameState& state, int room);

// The rooms where the pyramid forks and the pupil chooses the way.
bool isForkRoom(int room);

// The way chosen by a press on the fork picture: 1 left, 2 right, 0 none.
int wayFromFork(QPoint press);
// The way chosen by a key (a Qt key code): 1 or 2, or 0 for a key that chooses nothing.
int wayFromKey(int qtKey);

// Time left of a maximum of `maxHours` hours after `elapsedDays` of play, as "h.mm.ss"
// (hours with two digits when `twoDigitHours`), never below zero, at most 8 characters.
QString timeLeftText(int maxHours, double elapsedDays, bool twoDigitHours = false);
// Whether the system's long time format writes the hours with two digits.
bool systemUsesTwoDigitHours();

} // namespace game
