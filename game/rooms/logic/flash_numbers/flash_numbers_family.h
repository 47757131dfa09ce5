#pragma once

namespace game {

struct RoomFamily;

// The flash-numbers and clock room (rooms 30, 37 and 44).
const RoomFamily& flashNumbersFamily();

} // namespace game
