#pragma once

namespace game {

struct RoomFamily;

// The prefixes and sequences rooms (rooms 23, 34, 53 on its first way, 69).
const RoomFamily& prefixesFamily();

} // namespace game
