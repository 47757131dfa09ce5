#pragma once

namespace game {

struct RoomFamily;

// Three in a row against the computer: level 1 in room 20, level 2 in room 56.
const RoomFamily& ticTacToeFamily();

} // namespace game
