#pragma once

#include "rooms/kit/room_family.h"

namespace game {

// The areas rooms (5, 22, 38, 67): the rectangle, triangle, composite and circle tasks.
const RoomFamily& areasFamily();

} // namespace game
