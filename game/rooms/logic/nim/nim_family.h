#pragma once

namespace game {

struct RoomFamily;

// Nim against the computer: level 1 in room 8, level 2 in room 42.
const RoomFamily& nimFamily();

} // namespace game
