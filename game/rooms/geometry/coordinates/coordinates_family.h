#pragma once

#include "rooms/kit/room_family.h"

namespace game {

// The coordinates rooms (14 and 31): points on a grid placed with a marker or read off.
const RoomFamily& coordinatesFamily();

} // namespace game
