#pragma once

namespace game {

struct RoomFamily;

// The arithmetic rooms: sums, estimates, percentages and equations, ten problems a room.
const RoomFamily& arithmeticFamily();

} // namespace game
