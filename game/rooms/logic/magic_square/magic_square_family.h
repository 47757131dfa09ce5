#pragma once

namespace game {

struct RoomFamily;

// The magic square of 1 to 9, in room 36.
const RoomFamily& magicSquareFamily();

} // namespace game
