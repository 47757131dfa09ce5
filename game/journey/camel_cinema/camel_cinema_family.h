#pragma once

namespace game {

struct RoomFamily;

// The camel cinema (room 17).
const RoomFamily& camelCinemaFamily();

} // namespace game
