#pragma once

namespace game {

struct RoomFamily;

// The angles room (rooms 19 and 50).
const RoomFamily& anglesFamily();

} // namespace game
