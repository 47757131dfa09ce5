#pragma once

// How a pupil plays each room family, reading only what the screen shows. One file a family in
// tests/journey/pupils/<family>.cpp, defining `testsupport::pupils::<family>::pupil()`; the
// table of them is made from the file names, and a room kind finds its pupil through the game's
// registry of families.

#include "journey_player.h"
#include "shell/room_table.h"

#include <functional>
#include <vector>

namespace testsupport {

struct RoomPupil {
    QString family; // the family's name in the game's registry
    QString form;   // the object name of the family's room form ("FHead")
    // Queues the steps that play the room in front to its success (true) or its failure.
    std::function<void(JourneyPlayer& pupil, bool succeed)> play;
    // Whether the pupil can play this room table row to its failure; unset: every row. A room
    // that only all answers right can end is not failed by answering.
    std::function<bool(const game::RoomEntry& entry)> canFail = {};
    // Queues the steps that play the room to its success by keys alone (no mouse); unset: the
    // family's pupil has no such way.
    std::function<void(JourneyPlayer& pupil)> playByKeys = {};
};

const std::vector<RoomPupil>& roomPupils();
// The pupil of the family that opens a kind; none when no family or no pupil has it.
const RoomPupil* pupilFor(game::RoomKind kind);
// The pupil of the room that room number `room` on way `way` opens.
const RoomPupil* pupilForRoom(int room, int way = 1);
// Whether room `room` on way `way` has a pupil who can play it to its failure.
bool pupilCanFail(int room, int way = 1);

} // namespace testsupport
