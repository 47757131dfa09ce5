#pragma once

namespace game {

struct RoomFamily;

// The falling-blocks room: five games in a well to reach the points (rooms 15 and 63).
const RoomFamily& tetrisFamily();

} // namespace game
