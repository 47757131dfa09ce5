#pragma once

namespace game {

struct RoomFamily;

// The percent room (rooms 11 and 33).
const RoomFamily& percentFamily();

} // namespace game
