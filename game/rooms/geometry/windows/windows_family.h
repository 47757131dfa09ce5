#pragma once

#include "rooms/kit/room_family.h"

namespace game {

// The windows room (62) and the market room (6): five picture questions each.
const RoomFamily& windowsFamily();

} // namespace game
