#pragma once

namespace game {

struct RoomFamily;

// The shapes-and-solids rooms (room 16 on its second way, rooms 41, 45 and 70).
const RoomFamily& shapesFamily();

} // namespace game
