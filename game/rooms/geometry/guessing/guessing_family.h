#pragma once

namespace game {

struct RoomFamily;

// The guessing room (room 21).
const RoomFamily& guessingFamily();

} // namespace game
